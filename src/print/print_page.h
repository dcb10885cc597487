#pragma once
// Printing a board at true scale (or a chosen scale): the options of the
// print dialog, the page drawn through the element routines in their print
// modes (PrintPage), the mappings of printer, preview and clipboard picture,
// the preview sheet, the info line, and whole print jobs on a paint device
// or into a PDF file.
//
// Mappings follow the printer's anisotropic mapping: a world length L prints
// as L / 100 * fx / r mm horizontally and L / 100 * fy / r mm vertically.
// The canvas maps isotropically; where the two axes differ, PrintPage puts a
// scale of at least 1 in one axis around the canvas as a painter transform
// (so one-pixel pens stay at least one device pixel). Raster targets are
// always given isotropic mappings.

#include <QDateTime>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/element_list.h"
#include "core/layers.h"
#include "io/io_error.h"
#include "print/print_settings.h"
#include "render/colour.h"
#include "render/template_drawing.h"

namespace corvane {

// ---------------------------------------------------------------------------
// Options of the dialog (kept while the program runs, not stored)

inline constexpr int kScalePositionMin = 2, kScalePositionMax = 100, kScalePositionDefault = 20;
inline constexpr int kTilesMax = 20;
inline constexpr int32_t kTileGapMax = 5000;  // 50 mm
inline constexpr double kCalibrationMin = 0.8, kCalibrationMax = 1.2;

struct TPrintOptions {
  // Check boxes "C1", "S1", "C2", "S2", "I1", "I2", "O" (index layer - 1).
  std::array<bool, kLayerCount> Layers{true, true, true, true, true, true, true};
  bool Mask1 = false;      // "Soldermask 1"
  bool Mask2 = false;      // "Soldermask 2"
  bool Drillings = false;  // "Drillings": the drill plan
  bool Mirror = false;
  bool Targets = false;
  bool Outline = false;      // "Board outline"
  bool ScannedCopy = false;  // "Scanned copy"
  bool Invert = false;
  bool Grid = true;      // "Grid", starts from TPrintSettings::Gitter
  bool InfoLine = true;  // "Info line", starts from TPrintSettings::Infozeile

  // "1:1" or "Scale:" with the scroll bar position 2..100 (percent = 5 * position).
  bool OneToOne = true;
  int ScalePosition = kScalePositionDefault;

  // Where the top-left corner of the board lies relative to the top-left
  // corner of the printable area, world units: (-100, 100) is 1 mm right and
  // 1 mm down.
  double OffsetX = -100;
  double OffsetY = 100;

  // Copies ("Tile"): 1..20 in each direction, gap 0..5000 world units.
  int TilesX = 1;
  int TilesY = 1;
  int32_t TileGap = 0;

  // Solder-mask check boxes of the dialog "Options".
  bool MaskPads = true;
  bool MaskSmdPads = true;
  bool MaskOthers = true;

  // Printer calibration, 0.8 .. 1.2.
  double Fx = 1.0;
  double Fy = 1.0;

  // Drill-plan numbers in mil instead of mm (the current unit).
  bool Mil = false;

  bool LayerChecked(int layer) const { return IsValidLayer(layer) && Layers[layer - 1]; }
  // r = 20 / position, 1 for "1:1".
  double ScaleFactor() const;
  // 100 for "1:1", else 5 * position.
  int ScalePercent() const;
};

// Both factors within 0.8 .. 1.2 (NaN is not).
bool ValidCalibration(double fx, double fy);

// Switches between "1:1" and a scroll bar position (clamped to 2..100); the
// offsets are multiplied by newR / oldR so the board keeps its place on the
// sheet relative to the scale.
void ChangeScale(TPrintOptions& options, bool oneToOne, int position);

// ---------------------------------------------------------------------------
// What is printed

struct TPrintSource {
  const ElementList* Elements = nullptr;  // not changed by printing
  int32_t Breite = 0;                     // board W x H, world units
  int32_t Hoehe = 0;
  std::array<uint8_t, kLayerCount> MasseAn{};  // ground plane per layer 1..7
  // Placement of the scanned-copy bitmaps of side 1 and side 2 (index side - 1)
  // and the bitmaps themselves (may be null, as may their images).
  std::array<TTemplateSide, 2> TemplateSides{};
  const TTemplateBitmaps* Templates = nullptr;
  // File name (without folder) + " [" + board name + "]".
  std::string InfoText;

  bool GroundPlaneOn(int layer) const { return IsValidLayer(layer) && MasseAn[layer - 1] != 0; }
};

// The info text: the file name without its folder + " [" + the board's name + "]".
std::string PrintInfoText(const std::string& projectFile, const std::string& boardName);

// A source for a board of the project, its template placement from the header.
TPrintSource PrintSourceOf(const TPlatine& board, const TTemplateBitmaps* templates, const std::string& projectFile);

// The printer's document title: "Corvane 5.0 - [" + the project file's full name + "]".
QString PrintDocumentTitle(const std::string& projectFile);

// ---------------------------------------------------------------------------
// Mappings

// World units to device pixels of one target (the printer's mapping): copy
// (i, j) maps world point (x, y) to
//   Origin + ((x - originX(i)) * ScaleX, (y - originY(j)) * ScaleY)
// with the window origin of PrintPage's step 1. ScaleX is negative when
// mirrored; ScaleY is always negative (world Y up, device Y down).
struct TPrintMapping {
  QPointF Origin;       // device position of the viewport origin
  double ScaleX = 1.0;  // device pixels per world unit, signed
  double ScaleY = -1.0;
  // Device rectangle the drawing is limited to (the preview area); empty: none.
  QRect Clip;

  bool Mirrored() const { return ScaleX < 0; }
};

// The printer: viewport extent (rnd(10 * dpiX / 25.4), -rnd(10 * dpiY / 25.4))
// for window extent (rnd(1000 * r / fx), rnd(1000 * r / fy)), x negated when
// mirrored; viewport origin (0, 0), the corner of the printable area.
TPrintMapping PrinterMapping(double dpiX, double dpiY, const TPrintOptions& options);

// The window origin of copy (column i, row j), both from 1 (PrintPage step 1):
// (x0 - (W + gap) * (i - 1), oy + (H + gap) * (j - 1)), x0 = ox, or
// W * nx + (nx - 1) * gap - ox when mirrored.
QPointF CopyWindowOrigin(const TPrintSource& source, const TPrintOptions& options, int i, int j);

// ---------------------------------------------------------------------------
// The page

// The colour the board area is filled with before the layers (PrintPage step
// 3), or none when planePrinted equals "Invert". planePrinted: a checked
// copper layer (C1, C2, I1, I2) has its ground plane on; the colour: the print
// colour of the last checked copper layer in the order I2, I1, C2, C1 whose
// plane state differs from "Invert".
std::optional<TRgb> PlaneFillColour(const TPrintSource& source, const TPrintOptions& options,
                                    const TPrintSettings& settings);

// The render context's PrintFillColour: the plane fill colour when the board
// is filled; otherwise (inverted print of a plane) the print colour of the
// last checked copper layer in the order I2, I1, C2, C1 with its plane on, in
// which the cut-outs of that plane then print. Black when neither applies.
TRgb PrintFillColourOf(const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings);

// Draws all copies of the selected content onto the painter's device through
// the element routines in their print modes: per copy the window origin, the
// clip to the board, the plane fill, the scanned copy, the layers I1, I2, C1,
// C2, S1, S2, O, their drill holes, the solder masks; then unclipped the drill
// plan, the targets and the board outline. The painter must be active; its
// transform and clip are changed.
void PrintPage(QPainter& painter, const TPrintMapping& mapping, const TPrintSource& source,
               const TPrintOptions& options, const TPrintSettings& settings);

// The drill diameter of a pad with drill radius r as the drill plan writes
// it: mm 2r/100 with two decimals, mil 2r*39.37/100 with one, at most 10
// characters, no unit.
std::string DrillPlanNumber(double drillRadius, bool mil);

// The current date and time as the info line shows them: the system's short
// date and long time.
QString PrintDateTime(const QDateTime& when);

// The info line at the bottom of a device rectangle: a = rnd(height / 60), a
// black frame of pen width w = rnd(0.05 a) from (w, bottom - a - w) to
// (right - w, bottom - w), the info text in black Arial of height rnd(0.8 a)
// at x = rnd(0.3 a) and the date and time right-aligned with that margin,
// both centred vertically in the frame.
void DrawInfoLine(QPainter& painter, const QRect& area, const QString& info, const QString& dateTime);

// ---------------------------------------------------------------------------
// Page geometry and the preview

// What the printer (or PDF page) offers, from its page layout and resolution.
struct TPageGeometry {
  double PageWidthMm = 210;  // physical sheet
  double PageHeightMm = 297;
  double PrintableLeftMm = 0;  // physical offsets of the printable area
  double PrintableTopMm = 0;
  double PrintableWidthMm = 210;
  double PrintableHeightMm = 297;
  double DpiX = 600;
  double DpiY = 600;
  // The printable area in device pixels (the painter's origin is its corner).
  int PrintableWidthPx = 4961;
  int PrintableHeightPx = 7016;
};

// The geometry of a paged device (a printer, a PDF writer).
TPageGeometry PageGeometryOf(const QPagedPaintDevice& device);

// A ruler tick: its position along the ruler in panel pixels, its length
// (4 every 10 mm, 15 with a number every 50 mm) and the millimetres it marks.
struct TSheetRulerTick {
  int Position = 0;
  int Length = 0;
  int Millimetres = 0;
  bool Labelled = false;
};

// The preview sheet laid out in a panel: everything in panel pixels.
struct TPreviewLayout {
  double MmPerPixel = 1;  // s
  QRect Sheet;            // the page, centred in the panel less 20 pixels on every side
  QRect Shadow;           // grey, 4 pixels down and right of the sheet
  QRect Printable;        // white, red dotted border
  QRect HorizontalRuler;  // above the sheet
  QRect VerticalRuler;    // left of the sheet
  std::vector<TSheetRulerTick> HorizontalTicks;  // positions are x in the panel
  std::vector<TSheetRulerTick> VerticalTicks;    // positions are y in the panel
  // Guide lines at a quarter, half and three quarters of the printable area.
  std::array<int, 3> GridX{};
  std::array<int, 3> GridY{};
};

TPreviewLayout PreviewLayout(const TPageGeometry& page, QSize panel);

// The preview's mapping: viewport extent (printable width px / r / 2,
// printable height px / r / 2) of the sheet's printable rectangle for window
// extent (printable width mm * 50, -printable height mm * 50), x negated when
// mirrored, clipped to the printable rectangle. Isotropic: one scale from the
// width, as the sheet keeps the page's proportions.
TPrintMapping PreviewMapping(const TPreviewLayout& layout, const TPageGeometry& page, const TPrintOptions& options);

// Draws the whole preview into a panel-sized painter: the panel background is
// left alone; shadow, sheet, printable area with its border, guide lines
// (with "Grid"), the info line (with "Info line"), PrintPage, the rulers.
void DrawPreviewSheet(QPainter& painter, const TPreviewLayout& layout, const TPageGeometry& page,
                      const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings,
                      const QString& dateTime);

// Dragging the board on the preview by (dx, dy) panel pixels: the offsets
// change by (printable width mm * 100 / preview width px) * r per pixel so
// the board follows the mouse.
void DragOffset(TPrintOptions& options, QPoint delta, const TPreviewLayout& layout, const TPageGeometry& page);

// "Centre": centres the block of copies on the printable area at the current
// scale. Without "Board outline" and "Targets" the block is that of the
// bounds of the elements on the checked layers; otherwise that of the whole
// boards (nx * W + (nx - 1) * gap by ny * H + (ny - 1) * gap). Nothing
// changes when there is nothing to centre.
void CentreBoard(TPrintOptions& options, const TPrintSource& source, const TPageGeometry& page);

// "Clipboard": a 24-bit picture of one board at 300 dpi, rnd(W / 100 / 25.4 *
// 300) x rnd(H / 100 / 25.4 * 300) pixels, offset (0, 0); a null image when the
// board is empty or too large for a picture.
QImage PreviewBitmap(const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings);

// ---------------------------------------------------------------------------
// Print jobs

// One page on an active painter of a paged device (a printer opened by the
// dialog, or a PDF writer): the info line over the printable area (with
// "Info line"), then PrintPage with the printer mapping. The caller begins
// and ends the document and sets its title (PrintDocumentTitle).
void PrintJobPage(QPainter& painter, const TPageGeometry& page, const TPrintSource& source,
                  const TPrintOptions& options, const TPrintSettings& settings, const QString& dateTime);

enum class TPaper { A4, Letter };

// PDF pages are written at this resolution.
inline constexpr int kPdfResolution = 1200;

// The geometry of a PDF page of this paper: the whole sheet is printable.
TPageGeometry PdfPageGeometry(TPaper paper);

// One page into a vector PDF at true scale: the sheet is the printable area
// (margins 0), the title PrintDocumentTitle(projectFile). The file is written
// completely or not at all; an existing one stays until the new one is whole.
// The result names the file on failure (CannotWrite with the reason).
IoError PrintToPdf(const std::string& path, const TPrintSource& source, const TPrintOptions& options,
                   const TPrintSettings& settings, TPaper paper, const std::string& projectFile,
                   const QDateTime& when);

}  // namespace corvane
