#pragma once
// The properties panel without a window: which page the selection shows, the
// values of its controls filled from the selected element (or the board), and
// a user edit of one control written back into that element through one edit
// transaction. The window's dock and the command line's `prop` line drive the
// same model; each control is reachable by its lower-case name without the
// type prefix ("breite1", "aussen", "thermalpad", "th3", "hatchraster", ...).
//
// Lengths are held in millimetres, as the fields return them; labels are
// finished texts in the display unit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/layers.h"
#include "core/objekt.h"
#include "edit/editor_types.h"
#include "render/unit_mode.h"

namespace corvane {

class TEditor;

// The pages, in the order of the panel's notebook.
enum TPropertiesPage : int {
  ppPad = 0,
  ppTrack = 1,
  ppZone = 2,
  ppText = 3,
  ppSmd = 4,
  ppCircle = 5,
  ppSelection = 6,
  ppBoard = 7,
};
inline constexpr int kPropertiesPageCount = 8;

// Settings the pages read.
struct TPropertiesSettings {
  TUnitMode Unit = umMm;
  int32_t ImaxCu = 35;                 // copper thickness, µm
  int32_t ImaxDt = 20;                 // allowed temperature rise, °C
  bool SchrifthoeheBegrenzen = false;  // minimum text heights per thickness
};

// Board sizes the board page accepts, mm. The drawing surface takes 32-bit
// coordinates, so boards up to 500 mm fit.
inline constexpr double kBoardPageMinMm = 1.0;
inline constexpr double kBoardPageMaxMm = 500.0;
// Coordinate fields, mm.
inline constexpr double kCoordinateFieldMaxMm = 500.0;
inline constexpr std::size_t kMaxTextLength = 50;

// The values of every control. Only the fields of the shown page are
// meaningful. Spoke buttons are in screen directions (already rotated by the
// element's angle).
struct TPropertyValues {
  // Page 0, pad.
  double X = 0, Y = 0;           // centre relative to the origin, y downwards
  double Aussen = 0, Innen = 0;  // outer diameter, drill
  uint8_t Form = psCircular;     // shape glyph
  bool Via = false, ViaEnabled = false;
  bool ThermalPad = false, ThermalPadEnabled = false;
  std::array<bool, 8> Th{};
  int ThermalWidth = 100;  // spoke width, % (50..300)
  std::string THWidth;     // spoke width label
  // Page 1, track.
  double Breite1 = 0;
  std::string Laenge, KnotenAnz, IMax, ImaxCaption;
  bool TrackSperrflaeche = false, TrackSperrflaecheEnabled = false;
  // Page 2, zone.
  double Breite2 = 0;
  std::string KnotenAnz2;
  bool Hatch = false, HatchEnabled = false;
  bool Aussenlinie = true, HatchModeEnabled = false;  // outline only, else the self-defined grid
  double HatchRaster = 0;
  bool HatchRasterEnabled = false;
  bool Sperrflaeche = false, SperrflaecheEnabled = false;
  // Page 3, text.
  std::string Text;  // code page 1252 bytes, at most 50
  double Hoehe = 0;
  int Dicke = 1;  // 0 thin, 1 normal, 2 bold
  int Stil = 1;   // 0 narrow, 1 normal, 2 wide
  bool SpiegelH = false, SpiegelV = false;
  int Winkel = 0;
  bool TextSperrflaeche = false, TextSperrflaecheEnabled = false;
  // Page 4, SMD pad.
  double SmdX = 0, SmdY = 0, SmdBreite = 0, SmdHoehe = 0;
  bool SmdThermalPad = false, SmdThermalPadEnabled = false;
  std::array<bool, 8> SmdTh{};
  int SmdThermalWidth = 100;
  std::string SmdTHWidth;
  // Page 5, circle or arc.
  double RingX = 0, RingY = 0, Breite3 = 0, Durchmesser = 0;
  int StartWinkel = 0, StopWinkel = 0;
  bool Fuellung = false;
  bool RingSperrflaeche = false, RingSperrflaecheEnabled = false;
  // Page 6, several elements.
  std::string Summary;
  // Page 7, board.
  double BoardX = 0, BoardY = 0;
  std::string BoardName;  // code page 1252 bytes
  std::string Area;
  bool InnerLayer = false;
};

// Selected elements by kind.
struct TSelectionCounts {
  std::size_t Pads = 0, SmdPads = 0, Tracks = 0, Zones = 0, Texts = 0, Circles = 0, Total = 0;
};
// The summary of page 6: one line per kind present (count, tab, word), a
// line of 40 "-", the total, tab, "Elements". `words` are the seven words
// in that order (Pads, SMD-Pads, Tracks, Zones, Texts, Segments, Elements).
std::string SelectionSummary(const TSelectionCounts& counts, const std::array<std::string, 7>& words);
const std::array<std::string, 7>& EnglishSummaryWords();

// Imax of a track of `widthMm` as the track page shows it: 3 significant
// digits followed by " A".
std::string ImaxText(double widthMm, int32_t copperUm, int32_t riseDegrees);
// The spoke mask in screen directions: rotated by round(angle / 45) steps.
int32_t SpokesToScreen(int32_t mask, double angle);
int32_t SpokesFromScreen(int32_t mask, double angle);
// Whether an element lies wholly outside a board of w x h world units.
bool WhollyOutsideBoard(const TObjekt& e, int32_t w, int32_t h, const TLayerState& layers);

// What a control is.
enum class TPropertyKind : uint8_t { Number, Flag, Integer, Text, Button, Label };

// A control of a page.
struct TPropertyControl {
  const char* Name;  // lower case, without prefix
  TPropertiesPage Page;
  TPropertyKind Kind;
};
const std::vector<TPropertyControl>& PropertyControls();
const TPropertyControl* FindPropertyControl(const std::string& name);

// Why an edit was refused.
enum class TPropertyError : uint8_t { None, UnknownName, NotShown, Disabled, BadValue };

class TPropertiesModel {
 public:
  explicit TPropertiesModel(TEditor& editor) : editor_(editor) {}

  void SetSettings(const TPropertiesSettings& s) { settings_ = s; }
  const TPropertiesSettings& Settings() const { return settings_; }

  // Fills page and values from the selection (the board when none).
  void Fill();
  TPropertiesPage Page() const { return page_; }
  const TPropertyValues& Values() const { return values_; }
  const TSelectionCounts& Counts() const { return counts_; }
  // The element the page shows (single selection), -1 for pages 6 and 7.
  long Element() const { return element_; }

  // A control's value as text: numbers in mm with the field's decimals,
  // flags 0/1, integers, texts. Nothing for an unknown name.
  std::optional<std::string> Get(const std::string& name) const;
  // A number field's value in mm as held, not rounded to the field's decimals.
  std::optional<double> Number(const std::string& name) const;
  // A user edit of one control (typed text or a click), applied at once.
  // `snapshot`: the edit takes an undo step (the first change of a field
  // edit, every click). Buttons take any value. The response is the
  // editor's, for the window to apply.
  TPropertyError Set(const std::string& name, const std::string& value, bool snapshot, TEditorResponse* response);
  // Typed variants for the window's widgets.
  TPropertyError SetNumber(const std::string& name, double mm, bool snapshot, TEditorResponse* response);
  TPropertyError SetFlag(const std::string& name, bool on, bool snapshot, TEditorResponse* response);
  TPropertyError SetInteger(const std::string& name, int value, bool snapshot, TEditorResponse* response);
  TPropertyError SetText(const std::string& name, const std::string& text, bool snapshot, TEditorResponse* response);
  TPropertyError Press(const std::string& name, TEditorResponse* response);

  // After a board page edit: the number of elements that lie wholly outside
  // the new board (saving removes them), 0 otherwise.
  std::size_t OutsideAfterResize() const { return outside_; }

 private:
  TPropertyError Check(const TPropertyControl* c) const;
  TPropertyError Changed(bool snapshot, TEditorResponse* response);
  void FillElement(const TObjekt& e);
  void FillBoard();
  void UpdateDerived();
  // The rules among a page's fields before it is written back.
  void KeepRules();
  void WriteBack(TObjekt& e) const;
  void ApplyBoard(TEditorResponse* response);
  bool ThermalEnabled(const TObjekt& e) const;
  TFloatPoint ToUser(TFloatPoint world) const;
  TFloatPoint FromUser(double xMm, double yMm) const;
  std::string LengthLabel(double world, double milFactor) const;

  TEditor& editor_;
  TPropertiesSettings settings_;
  TPropertiesPage page_ = ppBoard;
  TPropertyValues values_;
  TSelectionCounts counts_;
  long element_ = -1;
  ObjRef elementId_ = kNoRef;
  double angle_ = 0;  // pad or SMD angle, for the spoke buttons
  std::size_t outside_ = 0;
};

}  // namespace corvane
