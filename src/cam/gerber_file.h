#pragma once
// TGerberFile: writes layout elements as one RS-274X (Extended Gerber) file,
// in millimetres with two decimals, so an output coordinate is a world unit.
// The format is 3.2 (%FSLAX32Y32*%) as long as every coordinate fits in
// 999.99 mm, else it gets the integer digits the largest one needs.
//
// Apertures are made on demand while the image is written, so the image goes
// to a temporary body file first; Finish writes header lines, aperture
// definitions and body into the output file, which appears completely or not
// at all (TCamFile).

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cam/cam_file.h"
#include "core/objekt.h"
#include "geom/int_point.h"

namespace corvane {

// One aperture. kind 0 = round drawing aperture (size = diameter), 1 = round
// flash aperture (size = outer radius; hole only tells pads apart).
struct TBlende {
  uint8_t Kind = 0;
  int32_t Code = 0;
  int32_t Hole = 0;
  int32_t Size = 0;
  std::string Function;  // X2 aperture function, empty without X2
};

class TGerberFile {
 public:
  TGerberFile() = default;
  TGerberFile(const TGerberFile&) = delete;
  TGerberFile& operator=(const TGerberFile&) = delete;
  ~TGerberFile();

  std::string Path = "GERBER.GBR";
  bool Mirror = false;
  int32_t MirrorWidth = 0;  // mirrored output X = MirrorWidth - X
  int32_t YOffset = 0;      // added to every Y taken from an element
  // X2 output: the file attributes head the file, coordinates have six
  // decimals, apertures carry their function, and the old statements
  // (G54, %LN, G71, a G code with a D code) are left out.
  bool X2 = false;
  std::vector<std::string> FileAttributes;  // "%TF...*%" lines

  // Creates the output and the body file and writes the header; false (with
  // Error) when either cannot be created.
  bool Start(std::string_view layerName);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  // Selects (and if needed defines) the round drawing aperture of diameter w.
  void Penwidth(int32_t w);
  // Flashes the round flash aperture (hole, size) at the current point.
  void FlashRound(int32_t hole, int32_t size);
  // Flashes the selected aperture at the current point.
  void Flash();
  // X2: the function of the apertures selected from now on.
  void SetApertureFunction(std::string function) { function_ = std::move(function); }
  void RegionStart();
  void RegionEnd();
  void ClearPolarity();
  void DarkPolarity();
  void StartHoleLayer();
  // Writes one element enlarged by grow on every side; the element itself is
  // not touched.
  void PlotObjekt(const TObjekt& e, int32_t grow, bool clearancePass);
  void PlotThermalPad(const TObjekt& pad);
  void PlotThermalSMD(const TObjekt& smd);
  // Assembles and puts the output file in place; false (with Error) when
  // anything could not be written. The body file is removed either way.
  bool Finish();

  const std::vector<TBlende>& Blenden() const { return blenden_; }
  const std::string& Error() const { return error_; }

 private:
  void Body(std::string_view line);
  void Seen(int64_t v);  // a coordinate written, for the format line
  void FlushBody();
  int32_t FindBlende(uint8_t kind, int32_t hole, int32_t size);
  void SelectBlende(int32_t code);
  TIntPoint Out(TFloatPoint p) const;  // element point -> output point (before mirroring)
  void Polygon(const std::vector<TFloatPoint>& points, bool asRegion);
  void PlotPad(const TObjekt& pad, int32_t grow);
  void PlotGrown(const TObjekt& e, bool clearancePass);
  void Arc(TIntPoint c, TIntPoint s, TIntPoint e, bool filled);
  void CloseBody();

  TCamFile out_;
  std::FILE* body_ = nullptr;
  std::string bodyPath_;
  std::string bodyBuffer_;
  bool bodyFailed_ = false;
  std::vector<std::string> header_;
  std::vector<TBlende> blenden_;
  int32_t nextCode_ = 10;
  int64_t largest_ = 0;  // the largest magnitude of a coordinate or arc offset written
  int64_t scale_ = 1;    // output units per world unit: 1, or 10000 with X2
  std::string function_;
  std::string regionFunction_;  // the function the body's regions last got
  std::string error_;
};

// The format line for coordinates of hundredths of a millimetre whose largest
// magnitude is `largest`: "%FSLAX32Y32*%" up to 99999 (999.99 mm), one more
// integer digit for each further decimal digit ("%FSLAX62Y62*%" for 100 m).
std::string GerberFormatLine(int64_t largest);
// The same with six decimals and at least four integer digits, as X2 files
// have it: "%FSLAX46Y46*%" up to 9999.99 mm.
std::string GerberX2FormatLine(int64_t largest);

// The aperture size in millimetres with two decimals and "." ("0.25",
// "-1.05"), independent of the locale.
std::string GerberMillimetres(int64_t hundredths);

}  // namespace corvane
