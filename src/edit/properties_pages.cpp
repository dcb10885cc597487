/*
 * Backs the properties panel: Fill reads the selected element, the element being drawn or the
 * board into the values record and picks the page to show, and UpdateDerived computes the
 * read-only labels and the enabled states. Controls are addressed by name through the tables
 * below, whose member pointers lead into that record. Each Set call parses the text, runs Check
 * and clamps the value, then Changed applies the page's rules, refreshes the derived values and
 * writes the record back to the element through one editor transaction. Fields are in millimetres;
 * world coordinates are hundredths of a millimetre. The shown element is kept as an index plus its
 * Id, so a changed list makes Changed refill instead of writing to another element.
 */
#include "edit/properties_pages.h"

#include <algorithm>
#include <cmath>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/layers.h"
#include "core/units.h"
#include "edit/corner_drawing.h"
#include "edit/editor.h"
#include "geom/element_bounds.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/spoke_mask.h"
#include "geom/text_strokes.h"
#include "geom/transforms.h"
#include "render/number_format.h"

namespace corvane {

namespace {

// A number field: its value in the values record, range and decimals (mm).
struct TNumberField {
  const char* Name;
  // Member pointer into the values record, read by Get and Number and written by SetNumber.
  double TPropertyValues::*Value;
  double Min, Max;
  int Decimals;
};

// Upper bound in millimetres for the size fields; coordinates use the coordinate limits and the
// circle diameter has its own limit of 299.99.
constexpr double kSizeMax = 99.99;
// SetNumber clamps a typed value into [Min, Max], so "aussen" set to 0 becomes 0.05; Get prints
// the value with Decimals places, so "hoehe" shows one decimal.
const TNumberField kNumbers[] = {
    {"x", &TPropertyValues::X, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"y", &TPropertyValues::Y, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"aussen", &TPropertyValues::Aussen, 0.05, kSizeMax, 2},
    {"innen", &TPropertyValues::Innen, 0, kSizeMax, 2},
    {"breite1", &TPropertyValues::Breite1, 0, kSizeMax, 2},
    {"breite2", &TPropertyValues::Breite2, 0, kSizeMax, 2},
    {"hatchraster", &TPropertyValues::HatchRaster, 0, kSizeMax, 2},
    {"hoehe", &TPropertyValues::Hoehe, 0.1, kSizeMax, 1},
    {"smd_x", &TPropertyValues::SmdX, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"smd_y", &TPropertyValues::SmdY, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"smdpad_x", &TPropertyValues::SmdBreite, 0.05, kSizeMax, 2},
    {"smdpad_y", &TPropertyValues::SmdHoehe, 0.05, kSizeMax, 2},
    {"ring_x", &TPropertyValues::RingX, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"ring_y", &TPropertyValues::RingY, -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 2},
    {"breite3", &TPropertyValues::Breite3, 0, kSizeMax, 2},
    {"durchmesser", &TPropertyValues::Durchmesser, 0.01, 299.99, 2},
    {"boardx", &TPropertyValues::BoardX, kBoardPageMinMm, kBoardPageMaxMm, 2},
    {"boardy", &TPropertyValues::BoardY, kBoardPageMinMm, kBoardPageMaxMm, 2},
};

// Integer fields, clamped into [Min, Max] by SetInteger; angles are clamped, not wrapped, so
// "winkel" 400 becomes 359.
struct TIntegerField {
  const char* Name;
  int TPropertyValues::*Value;
  int Min, Max;
};
const TIntegerField kIntegers[] = {
    {"thermalwidth", &TPropertyValues::ThermalWidth, 50, 300},
    {"smd_thermalwidth", &TPropertyValues::SmdThermalWidth, 50, 300},
    {"dicke", &TPropertyValues::Dicke, 0, 2},
    {"stil", &TPropertyValues::Stil, 0, 2},
    {"winkel", &TPropertyValues::Winkel, 0, 359},
    {"startwinkel", &TPropertyValues::StartWinkel, 0, 359},
    {"stopwinkel", &TPropertyValues::StopWinkel, 0, 359},
};

// Check reports a flag as disabled when its Enabled member in the values record is false.
struct TFlagField {
  const char* Name;
  bool TPropertyValues::*Value;
  bool TPropertyValues::*Enabled;  // null: always enabled
};
const TFlagField kFlags[] = {
    {"via", &TPropertyValues::Via, &TPropertyValues::ViaEnabled},
    {"thermalpad", &TPropertyValues::ThermalPad, &TPropertyValues::ThermalPadEnabled},
    {"tracksperrflaeche", &TPropertyValues::TrackSperrflaeche, &TPropertyValues::TrackSperrflaecheEnabled},
    {"hatch", &TPropertyValues::Hatch, &TPropertyValues::HatchEnabled},
    {"aussenlinie", &TPropertyValues::Aussenlinie, &TPropertyValues::HatchModeEnabled},
    {"sperrflaeche", &TPropertyValues::Sperrflaeche, &TPropertyValues::SperrflaecheEnabled},
    {"spiegelh", &TPropertyValues::SpiegelH, nullptr},
    {"spiegelv", &TPropertyValues::SpiegelV, nullptr},
    {"textsperrflaeche", &TPropertyValues::TextSperrflaeche, &TPropertyValues::TextSperrflaecheEnabled},
    {"smd_thermalpad", &TPropertyValues::SmdThermalPad, &TPropertyValues::SmdThermalPadEnabled},
    {"fuellung", &TPropertyValues::Fuellung, nullptr},
    {"ringsperrflaeche", &TPropertyValues::RingSperrflaeche, &TPropertyValues::RingSperrflaecheEnabled},
    {"innerlayer", &TPropertyValues::InnerLayer, nullptr},
};

// Linear search by name; returns the first entry whose name matches, or nullptr. The three tables
// are searched separately, so a name should appear in at most one of them.
template <typename T, std::size_t N>
const T* FindIn(const T (&table)[N], const std::string& name) {
  for (const T& f : table)
    if (name == f.Name) return &f;
  return nullptr;
}

// A track being drawn is shown as it is on the screen: its placed corners and
// the rubber band, i.e. the track it becomes with a click at the pointer. The
// knee is computed afresh from the last corner and the pointer by the rule the
// click uses; the state's knee is the band's last one and is stale right after
// a click, when the pointer is on the last corner and the band adds nothing.
std::vector<TFloatPoint> WithRubberBand(std::vector<TFloatPoint> points, const TInteractionState& s) {
  // With no corners, or with the pointer still on the band's anchor, there is no rubber band to
  // add.
  if (points.empty() || s.CursorPoint == s.AnchorPoint) return points;
  const TFloatPoint last = points.back();
  const std::optional<TFloatPoint> knee = BendKnee(s.AnchorPoint, s.CursorPoint, s.BendMode);
  // Points equal to the last corner are skipped, so a click that would add nothing does not raise
  // the corner count.
  if (knee && !(*knee == last)) points.push_back(*knee);
  if (!(s.CursorPoint == last)) points.push_back(s.CursorPoint);
  return points;
}

// Spoke button i + 1 of the pad ("th3") or SMD page ("smd_th3"): the button index, or -1.
int SpokeButton(const std::string& name, const char* prefix) {
  // The name must be exactly the prefix plus one digit from 1 to 8: "th3" gives 2, "th9" and
  // "thwidth" give -1, and "smd_th1" tested with prefix "th" gives -1 because its length is wrong.
  const std::string p(prefix);
  if (name.size() != p.size() + 1 || name.compare(0, p.size(), p) != 0) return -1;
  const char d = name.back();
  return d >= '1' && d <= '8' ? d - '1' : -1;
}

// Each control's page decides where it can be used: Check answers NotShown for a control whose
// page is not the current one.
std::vector<TPropertyControl> BuildControls() {
  std::vector<TPropertyControl> c = {
      {"x", ppPad, TPropertyKind::Number},
      {"y", ppPad, TPropertyKind::Number},
      {"aussen", ppPad, TPropertyKind::Number},
      {"innen", ppPad, TPropertyKind::Number},
      {"via", ppPad, TPropertyKind::Flag},
      {"thermalpad", ppPad, TPropertyKind::Flag},
      {"th1", ppPad, TPropertyKind::Flag},
      {"th2", ppPad, TPropertyKind::Flag},
      {"th3", ppPad, TPropertyKind::Flag},
      {"th4", ppPad, TPropertyKind::Flag},
      {"th5", ppPad, TPropertyKind::Flag},
      {"th6", ppPad, TPropertyKind::Flag},
      {"th7", ppPad, TPropertyKind::Flag},
      {"th8", ppPad, TPropertyKind::Flag},
      {"thermalwidth", ppPad, TPropertyKind::Integer},
      {"thwidth", ppPad, TPropertyKind::Label},
      {"breite1", ppTrack, TPropertyKind::Number},
      {"laenge", ppTrack, TPropertyKind::Label},
      {"knotenanz", ppTrack, TPropertyKind::Label},
      {"imax", ppTrack, TPropertyKind::Label},
      {"tracksperrflaeche", ppTrack, TPropertyKind::Flag},
      {"breite2", ppZone, TPropertyKind::Number},
      {"knotenanz2", ppZone, TPropertyKind::Label},
      {"hatch", ppZone, TPropertyKind::Flag},
      {"aussenlinie", ppZone, TPropertyKind::Flag},
      {"rb_hatchraster", ppZone, TPropertyKind::Flag},
      {"hatchraster", ppZone, TPropertyKind::Number},
      {"sperrflaeche", ppZone, TPropertyKind::Flag},
      {"text", ppText, TPropertyKind::Text},
      {"hoehe", ppText, TPropertyKind::Number},
      {"dicke", ppText, TPropertyKind::Integer},
      {"stil", ppText, TPropertyKind::Integer},
      {"spiegelh", ppText, TPropertyKind::Flag},
      {"spiegelv", ppText, TPropertyKind::Flag},
      {"winkel", ppText, TPropertyKind::Integer},
      {"w0", ppText, TPropertyKind::Button},
      {"w90", ppText, TPropertyKind::Button},
      {"w180", ppText, TPropertyKind::Button},
      {"w270", ppText, TPropertyKind::Button},
      {"textsperrflaeche", ppText, TPropertyKind::Flag},
      {"smd_x", ppSmd, TPropertyKind::Number},
      {"smd_y", ppSmd, TPropertyKind::Number},
      {"smdpad_x", ppSmd, TPropertyKind::Number},
      {"smdpad_y", ppSmd, TPropertyKind::Number},
      {"smd_thermalpad", ppSmd, TPropertyKind::Flag},
      {"smd_th1", ppSmd, TPropertyKind::Flag},
      {"smd_th2", ppSmd, TPropertyKind::Flag},
      {"smd_th3", ppSmd, TPropertyKind::Flag},
      {"smd_th4", ppSmd, TPropertyKind::Flag},
      {"smd_th5", ppSmd, TPropertyKind::Flag},
      {"smd_th6", ppSmd, TPropertyKind::Flag},
      {"smd_th7", ppSmd, TPropertyKind::Flag},
      {"smd_th8", ppSmd, TPropertyKind::Flag},
      {"smd_thermalwidth", ppSmd, TPropertyKind::Integer},
      {"smd_thwidth", ppSmd, TPropertyKind::Label},
      {"ring_x", ppCircle, TPropertyKind::Number},
      {"ring_y", ppCircle, TPropertyKind::Number},
      {"breite3", ppCircle, TPropertyKind::Number},
      {"durchmesser", ppCircle, TPropertyKind::Number},
      {"startwinkel", ppCircle, TPropertyKind::Integer},
      {"stopwinkel", ppCircle, TPropertyKind::Integer},
      {"fuellung", ppCircle, TPropertyKind::Flag},
      {"ringsperrflaeche", ppCircle, TPropertyKind::Flag},
      {"summary", ppSelection, TPropertyKind::Label},
      {"boardx", ppBoard, TPropertyKind::Number},
      {"boardy", ppBoard, TPropertyKind::Number},
      {"board", ppBoard, TPropertyKind::Text},
      {"area", ppBoard, TPropertyKind::Label},
      {"innerlayer", ppBoard, TPropertyKind::Flag},
  };
  return c;
}

// Button i sets bit i, so buttons 0 and 2 on give mask 5.
int32_t ButtonsToMask(const std::array<bool, 8>& buttons) {
  int32_t m = 0;
  for (int i = 0; i < 8; ++i)
    if (buttons[static_cast<std::size_t>(i)]) m |= 1 << i;
  return m;
}

// Inverse of ButtonsToMask for the low eight bits; any higher bits are ignored.
std::array<bool, 8> MaskToButtons(int32_t mask) {
  std::array<bool, 8> b{};
  for (int i = 0; i < 8; ++i) b[static_cast<std::size_t>(i)] = ((mask >> i) & 1) != 0;
  return b;
}

// The number of 45-degree steps of an angle, 0..7 (8 counts as 0).
int EighthTurns(double angle) {
  // The angle is rounded to whole eighth turns and wrapped: 100 degrees gives 2, 360 gives 8 and
  // so 0, and -45 gives -1, which the next line turns into 7.
  const int n = static_cast<int>(RoundEven(angle / 45.0)) % 8;
  return n < 0 ? n + 8 : n;
}

double PathLength(const std::vector<TFloatPoint>& points) {
  double sum = 0;
  // Sums the straight distances between successive corners; fewer than two points give 0.
  for (std::size_t i = 1; i < points.size(); ++i) sum += Distance(points[i - 1], points[i]);
  return sum;
}

std::string Trim(const std::string& s) {
  // Only spaces are trimmed, not tabs or newlines; a string of spaces alone gives an empty string.
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Whether the element's stored values differ where a page writes them.
bool SameContents(const TObjekt& a, const TObjekt& b) {
  // Compares the fields the pages write plus the corner points and the text. Changed uses it to
  // skip writes that change nothing, and the text page uses it to regenerate strokes only after a
  // real change.
  return a.X == b.X && a.Y == b.Y && a.Mass1 == b.Mass1 && a.Mass2 == b.Mass2 && a.Wert1 == b.Wert1 &&
         a.Wert2 == b.Wert2 && a.Wert3 == b.Wert3 && a.Freistanz == b.Freistanz && a.Schalter1 == b.Schalter1 &&
         a.Schalter2 == b.Schalter2 && a.Sperrflaeche == b.Sperrflaeche && a.Fuellung == b.Fuellung &&
         a.ThermalStempel == b.ThermalStempel && a.Punkte == b.Punkte && a.Text == b.Text;
}

// Keeps a stored float unless the rounded field value differs from it rounded.
void SetRounded(float& stored, int32_t value) {
  // A stored radius of 74.6 with field value 75 stays 74.6, because it rounds to 75; an untouched
  // field therefore neither snaps fractional values nor counts as a change.
  if (Rnd(stored) != value) stored = static_cast<float>(value);
}

}  // namespace

const std::vector<TPropertyControl>& PropertyControls() {
  // Built once on first use and shared; FindPropertyControl returns pointers into this vector.
  static const std::vector<TPropertyControl> controls = BuildControls();
  return controls;
}

const TPropertyControl* FindPropertyControl(const std::string& name) {
  for (const TPropertyControl& c : PropertyControls())
    if (name == c.Name) return &c;
  return nullptr;
}

// The first six words go with the six per-type counts in SelectionSummary's order; the seventh
// goes with the total.
const std::array<std::string, 7>& EnglishSummaryWords() {
  static const std::array<std::string, 7> words = {"Pads", "SMD-Pads", "Tracks", "Zones",
                                                   "Texts", "Segments", "Elements"};
  return words;
}

std::string SelectionSummary(const TSelectionCounts& c, const std::array<std::string, 7>& words) {
  // Circles take the sixth word of the list.
  const std::size_t counts[6] = {c.Pads, c.SmdPads, c.Tracks, c.Zones, c.Texts, c.Circles};
  std::string s;
  for (std::size_t i = 0; i < 6; ++i)
    if (counts[i] > 0) s += std::to_string(counts[i]) + '\t' + words[i] + '\n';
  s += std::string(40, '-') + '\n';
  s += std::to_string(c.Total) + '\t' + words[6];
  return s;
}

std::string ImaxText(double widthMm, int32_t copperUm, int32_t riseDegrees) {
  const double c = copperUm / 1000.0, d = widthMm;
  // Width 1 mm, 35 µm copper and a 10-degree rise: c = 0.035 and d = 1, so c·d·(c+d)·10 = 0.36225,
  // its root is about 0.602, and times 0.7·5.25 gives about 2.21 amperes.
  const double amps = 0.7 * 5.25 * std::sqrt(c * d * (c + d) * riseDegrees);
  return FormatGeneral(amps, 3) + " A";
}

int32_t SpokesToScreen(int32_t mask, double angle) {
  mask &= 0xFF;
  // Turns the stored mask clockwise by one eighth turn per 45 degrees of the element's angle, so a
  // 90-degree pad turns it twice and the buttons match the directions seen on the screen.
  for (int i = EighthTurns(angle); i > 0; --i) mask = SpokesTurnCW45(mask);
  return mask;
}

int32_t SpokesFromScreen(int32_t mask, double angle) {
  mask &= 0xFF;
  // Turns a screen mask counterclockwise by the same count, the direction opposite to
  // SpokesToScreen, before it is stored.
  for (int i = EighthTurns(angle); i > 0; --i) mask = SpokesTurnCCW45(mask);
  return mask;
}

bool WhollyOutsideBoard(const TObjekt& e, int32_t w, int32_t h, const TLayerState& layers) {
  // Touching the board edge counts as inside, as the save's clean-up decides.
  const TIntRect r = ElementBounds(e, layers);
  // The board spans x from 0 to w and y from -h to 0; the element counts only when its bounds lie
  // entirely beyond one edge.
  return r.right < 0 || r.left > w || r.bottom < -h || r.top > 0;
}

// --- filling ---

void TPropertiesModel::Fill() {
  // Clears the counts and the shown element first, so the board and selection pages never keep a
  // stale element.
  counts_ = {};
  element_ = -1;
  elementId_ = kNoRef;
  long single = -1;
  if (editor_.HasBoard()) {
    const ElementList& list = editor_.List();
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      const TObjekt& e = list[i];
      if (!e.Markiert) continue;
      ++counts_.Total;
      // Keeps the index of the last selected element, which is used only when exactly one element
      // is selected.
      single = static_cast<long>(i);
      switch (e.Typ) {
        case otLoetauge: ++counts_.Pads; break;
        case otSmdPad: ++counts_.SmdPads; break;
        case otLeiterbahn: ++counts_.Tracks; break;
        case otFlaeche: ++counts_.Zones; break;
        case otText: ++counts_.Texts; break;
        case otKreis: ++counts_.Circles; break;
        default: break;
      }
    }
  }
  // While a track or zone is drawn and nothing is selected, the panel shows
  // the element being drawn, its rubber band's corners counted.
  const long drawn = counts_.Total == 0 ? editor_.DrawnElement() : -1;
  if (drawn >= 0) {
    // element_ is set before FillElement because the track and zone cases compare it with the
    // drawn element to add the rubber band.
    element_ = drawn;
    const TObjekt& e = editor_.List()[static_cast<std::size_t>(drawn)];
    elementId_ = e.Id();
    FillElement(e);
  } else if (counts_.Total == 0) {
    page_ = ppBoard;
    FillBoard();
  } else if (counts_.Total == 1 && counts_.Total == counts_.Pads + counts_.SmdPads + counts_.Tracks +
                                                           counts_.Zones + counts_.Texts + counts_.Circles) {
    element_ = single;
    const TObjekt& e = editor_.List()[static_cast<std::size_t>(single)];
    elementId_ = e.Id();
    FillElement(e);
  } else {
    page_ = ppSelection;
  }
  // The summary is rebuilt for every page, so it is current whenever the selection page is shown.
  values_.Summary = SelectionSummary(counts_, EnglishSummaryWords());
  UpdateDerived();
}

TFloatPoint TPropertiesModel::ToUser(TFloatPoint world) const {
  const TFloatPoint u = editor_.View().WorldToUser(world);
  // Dividing by 100 turns world units into millimetres for the fields.
  return {static_cast<float>(u.x / 100.0), static_cast<float>(u.y / 100.0)};
}

TFloatPoint TPropertiesModel::FromUser(double xMm, double yMm) const {
  const TBoardView& v = editor_.View();
  // Adds the view origin and flips y: 1.5 mm with a zero origin gives x = 150, and y = 2 mm gives
  // -200.
  return {static_cast<float>(Rnd(xMm * 100 + v.OriginX() / 1000.0)),
          static_cast<float>(Rnd(-(yMm * 100 - v.OriginY() / 1000.0)))};
}

bool TPropertiesModel::ThermalEnabled(const TObjekt& e) const {
  // On a copper layer, the active layer's ground plane on, and the element
  // part of that ground plane (through-plated pads are part of every one).
  const TLayerState layers = editor_.Layers();
  if (!IsCopperLayer(e.Layer) || !layers.GroundPlaneOn(layers.AktiverLayer)) return false;
  return e.Layer == layers.AktiverLayer || (IsPad(e) && IsThroughPad(e));
}

void TPropertiesModel::FillElement(const TObjekt& e) {
  TPropertyValues& v = values_;
  const bool copper = IsCopperLayer(e.Layer);
  switch (e.Typ) {
    case otLoetauge: {
      page_ = ppPad;
      const TFloatPoint c = ToUser({e.X, e.Y});
      v.X = c.x;
      v.Y = c.y;
      // Radii are stored in world units and shown as diameters in millimetres: radius 75 gives
      // 1.50.
      v.Aussen = PadOuterRadius(e) / 50.0;
      v.Innen = PadDrillRadius(e) / 50.0;
      v.Form = e.Form;
      v.Via = e.Durchkontaktiert != 0;
      v.ViaEnabled = copper;
      v.ThermalPad = ThermalOn(e) == 1;
      v.ThermalPadEnabled = ThermalEnabled(e);
      // The angle is remembered because WriteBack must turn the buttons back by the same angle,
      // even after the element changes.
      angle_ = PadAngle(e);
      v.Th = MaskToButtons(SpokesToScreen(SpokeMask(e), angle_));
      // Clamped to the same 50 to 300 range as the "thermalwidth" field, so the page never shows a
      // value that Set would refuse to keep.
      v.ThermalWidth = std::clamp(SpokePercent(e), 50, 300);
      break;
    }
    case otLeiterbahn: {
      page_ = ppTrack;
      v.Breite1 = LineWidth(e) / 100.0;
      const TInteractionState& s = editor_.State();
      // Only the track being drawn in the track tool gets the rubber band's corners in its length
      // and corner count.
      const bool drawn = s.Mode == ToolMode::Track && element_ == editor_.DrawnElement();
      const std::vector<TFloatPoint> points = drawn ? WithRubberBand(e.Punkte, s) : e.Punkte;
      const double length = PathLength(points);
      // A length of 1234.6 world units shows as "12.35 mm"; in mil mode the length is converted
      // and rounded to whole mils.
      v.Laenge = settings_.Unit == umMil ? std::to_string(Rnd(length * kMilPerMm / 100)) + " mil"
                                         : FormatFixed(Rnd(length) / 100.0, 2) + " mm";
      v.KnotenAnz = std::to_string(points.size());
      v.TrackSperrflaeche = e.Sperrflaeche != 0;
      v.TrackSperrflaecheEnabled = ThermalEnabled(e);
      break;
    }
    case otFlaeche: {
      page_ = ppZone;
      v.Breite2 = LineWidth(e) / 100.0;
      std::size_t nodes = e.Punkte.size();
      // The rubber band's corner, while the pointer is off the last corner (a
      // click at the pointer would add it).
      const TFloatPoint pointer = editor_.State().CursorPoint;
      // An open zone being drawn counts one corner more while the pointer is off its last corner.
      if (!e.Geschlossen && element_ == editor_.DrawnElement() && !e.Punkte.empty() && !(pointer == e.Punkte.back()))
        ++nodes;
      v.KnotenAnz2 = std::to_string(nodes);
      v.Hatch = ZoneHatched(e) != 0;
      v.Aussenlinie = HatchFollowsWidth(e) == 1;
      v.HatchRaster = ZoneHatchPitch(e) / 100.0;
      v.Sperrflaeche = e.Sperrflaeche != 0;
      v.SperrflaecheEnabled = copper;
      break;
    }
    case otText: {
      page_ = ppText;
      // Cut to the same maximum length that SetText and WriteBack use.
      v.Text = e.Text.substr(0, kMaxTextLength);
      v.Hoehe = TextHeight(e) / 100.0;
      v.Dicke = TextThickness(e);
      v.Stil = std::clamp(TextStyle(e), 0, 2);
      v.SpiegelH = TextMirroredH(e) != 0;
      v.SpiegelV = TextMirroredV(e) != 0;
      // The text angle is normalised for the field, whose range is 0 to 359.
      v.Winkel = NormaliseDegrees(TextAngle(e));
      v.TextSperrflaeche = e.Sperrflaeche != 0;
      v.TextSperrflaecheEnabled = copper;
      break;
    }
    case otSmdPad: {
      page_ = ppSmd;
      const TFloatPoint c = ToUser(SmdCentre(e));
      v.SmdX = c.x;
      v.SmdY = c.y;
      if (HasSmdCorners(e)) {
        // With corner points, width is the distance from corner 0 to 1 and height from 1 to 2,
        // rounded to world units: 60 and 120 give 0.60 and 1.20 mm.
        v.SmdBreite = Rnd(Distance(e.Punkte[0], e.Punkte[1])) / 100.0;
        v.SmdHoehe = Rnd(Distance(e.Punkte[1], e.Punkte[2])) / 100.0;
      } else {
        v.SmdBreite = Rnd(SmdWidth(e)) / 100.0;
        v.SmdHoehe = Rnd(SmdHeight(e)) / 100.0;
      }
      v.SmdThermalPad = ThermalOn(e) == 1;
      v.SmdThermalPadEnabled = ThermalEnabled(e);
      angle_ = SmdAngle(e);
      v.SmdTh = MaskToButtons(SpokesToScreen(SpokeMask(e), angle_));
      v.SmdThermalWidth = std::clamp(SpokePercent(e), 50, 300);
      break;
    }
    case otKreis: {
      page_ = ppCircle;
      const TFloatPoint c = ToUser({e.X, e.Y});
      v.RingX = c.x;
      v.RingY = c.y;
      // Outer radius 150 and inner 100 give a ring width of 0.50 mm and a mean diameter of 2.50
      // mm; WriteBack turns these back into 150 and 100.
      v.Breite3 = (RingOuterRadius(e) - RingInnerRadius(e)) / 100.0;
      v.Durchmesser = (RingOuterRadius(e) + RingInnerRadius(e)) / 100.0;
      v.StartWinkel = NormaliseDegrees(ArcStart(e));
      v.StopWinkel = NormaliseDegrees(ArcStop(e));
      v.Fuellung = e.Fuellung != 0;
      v.RingSperrflaeche = e.Sperrflaeche != 0;
      v.RingSperrflaecheEnabled = copper;
      break;
    }
    default: page_ = ppSelection; break;
  }
}

void TPropertiesModel::FillBoard() {
  // Without a board the board fields keep their previous values.
  if (!editor_.HasBoard()) return;
  const TProject& p = editor_.Project();
  values_.BoardX = p.View.Breite / 100.0;
  values_.BoardY = p.View.Hoehe / 100.0;
  values_.BoardName = Trim(p.ActiveBoard().TabCaption());
  values_.InnerLayer = p.View.Innenlagen != 0;
}

std::string TPropertiesModel::LengthLabel(double world, double tenthsOfMil) const {
  // In mil mode the result is rounded to 1/tenthsOfMil of a mil, a tenth of a mil for 10; in
  // millimetre mode it is not rounded.
  if (settings_.Unit == umMil) return FormatGeneral(Rnd(world / 100 * kMilPerMm * tenthsOfMil) / tenthsOfMil, 8) + " mil";
  return FormatGeneral(world / 100, 8) + " mm";
}

void TPropertiesModel::UpdateDerived() {
  TPropertyValues& v = values_;
  // Spoke widths from the fields: pads R / 1.5, SMD pads min(w, h) / 3, times the percentage.
  v.THWidth = LengthLabel(Rnd(v.Aussen * 50 / 1.5 / 100 * v.ThermalWidth), 10);
  // A pad of 0.6 by 1.2 mm: 60 divided by 3 is 20, and at 150 percent that is 30 world units, or
  // 0.3 mm.
  v.SmdTHWidth = LengthLabel(Rnd(std::min(v.SmdBreite, v.SmdHoehe) * 100 / 3 / 100 * v.SmdThermalWidth), 10);
  v.IMax = ImaxText(v.Breite1, settings_.ImaxCu, settings_.ImaxDt);
  v.ImaxCaption = " * (" + std::to_string(settings_.ImaxCu) + "\u00b5 / " + std::to_string(settings_.ImaxDt) + "\u00b0)";
  // Hatching is unavailable for a keep-out zone; the hatch mode needs hatching; the raster field
  // needs hatching, no outline mode and no keep-out.
  v.HatchEnabled = !v.Sperrflaeche;
  v.HatchModeEnabled = v.Hatch;
  v.HatchRasterEnabled = v.Hatch && !v.Aussenlinie && !v.Sperrflaeche;
  // Millimetres rounded to hundredths and divided by 100 give decimetres: a 160 by 100 mm board
  // gives 1.6 dm².
  v.Area = FormatGeneral(Rnd(v.BoardX * 100) / 10000.0 * (Rnd(v.BoardY * 100) / 10000.0), 4) + " dm\u00b2";
}

// --- applying ---

void TPropertiesModel::WriteBack(TObjekt& e) const {
  const TPropertyValues& v = values_;
  const bool copper = IsCopperLayer(e.Layer);
  // Moves only when the rounded position differs, so a coordinate shown with two decimals does not
  // move the element by a fraction of a unit.
  auto moveTo = [&e](TFloatPoint current, TFloatPoint target) {
    if (Rnd(current.x) == Rnd(target.x) && Rnd(current.y) == Rnd(target.y)) return;
    MoveElement(e, target.x - current.x, target.y - current.y);
  };
  auto thermal = [&e](bool on, int percent, const std::array<bool, 8>& buttons, double angle) {
    // Turning thermals on for a pad that had them off raises a clearance below 20 to 40.
    if (on && ThermalOn(e) != 1 && e.Freistanz < 20) e.Freistanz = 40;
    ThermalOn(e) = on ? 1 : 0;
    SpokePercent(e) = percent;
    // Only the low eight spoke bits come from the buttons; any higher bits of the stored mask are
    // kept.
    SpokeMask(e) = SpokesFromScreen(ButtonsToMask(buttons), angle) | (SpokeMask(e) & ~0xFF);
    e.ThermalStempel = kThermalStamp;
  };
  switch (page_) {
    case ppPad: {
      const TFloatPoint target = FromUser(v.X, v.Y);
      moveTo({e.X, e.Y}, target);
      // The old outer radius is kept so the pad's outline points are rebuilt only when that radius
      // actually changes.
      const float outer = PadOuterRadius(e);
      SetRounded(PadOuterRadius(e), Rnd(v.Aussen * 50));
      SetRounded(PadDrillRadius(e), Rnd(v.Innen * 50));
      // Keeps the drill within the pad; KeepRules already raises the outer field to at least the
      // drill field.
      if (PadDrillRadius(e) > PadOuterRadius(e)) PadDrillRadius(e) = PadOuterRadius(e);
      if (PadOuterRadius(e) != outer) RebuildPadPoints(e);
      thermal(v.ThermalPad, v.ThermalWidth, v.Th, angle_);
      break;
    }
    case ppTrack:
      LineWidth(e) = MmToWorld(v.Breite1);
      // The keep-out switch is written only on copper layers, matching the page, which enables it
      // only there.
      if (copper) e.Sperrflaeche = v.TrackSperrflaeche ? 1 : 0;
      break;
    case ppZone:
      LineWidth(e) = MmToWorld(v.Breite2);
      if (copper) e.Sperrflaeche = v.Sperrflaeche ? 1 : 0;
      ZoneHatched(e) = v.Hatch ? 1 : 0;
      HatchFollowsWidth(e) = v.Aussenlinie ? 1 : 0;
      ZoneHatchPitch(e) = MmToWorld(v.HatchRaster);
      break;
    case ppText: {
      // The copy before the edit decides whether the text strokes must be regenerated, which uses
      // the active layer and the clearance.
      const TObjekt before = e;
      e.Text = v.Text.substr(0, kMaxTextLength);
      TextHeight(e) = static_cast<float>(MmToWorld(v.Hoehe));
      TextWeight(e) = static_cast<float>(v.Dicke);
      TextStyle(e) = v.Stil;
      TextMirroredH(e) = v.SpiegelH ? 1 : 0;
      TextMirroredV(e) = v.SpiegelV ? 1 : 0;
      TextAngle(e) = v.Winkel;
      if (copper) e.Sperrflaeche = v.TextSperrflaeche ? 1 : 0;
      if (!SameContents(before, e))
        GenerateTextStrokes(e, TTextEditorState{editor_.Project().View.AktiverLayer, editor_.Clearance()});
      break;
    }
    case ppSmd: {
      moveTo(SmdCentre(e), FromUser(v.SmdX, v.SmdY));
      if (HasSmdCorners(e)) {
        const int32_t w = MmToWorld(v.SmdBreite), h = MmToWorld(v.SmdHoehe);
        // Each side is compared in rounded world units, and only a changed side is passed on; the
        // other gets -1.
        const bool wChanged = Rnd(Distance(e.Punkte[0], e.Punkte[1])) != w;
        const bool hChanged = Rnd(Distance(e.Punkte[1], e.Punkte[2])) != h;
        if (wChanged || hChanged) ResizeSmd(e, wChanged ? w : -1, hChanged ? h : -1);
      }
      thermal(v.SmdThermalPad, v.SmdThermalWidth, v.SmdTh, angle_);
      break;
    }
    case ppCircle: {
      moveTo({e.X, e.Y}, FromUser(v.RingX, v.RingY));
      SetRounded(RingOuterRadius(e), Rnd((v.Breite3 + v.Durchmesser) / 2 * 100));
      // The inner radius is at least 0, so a ring width larger than the diameter does not give a
      // negative radius.
      SetRounded(RingInnerRadius(e), std::max(0, Rnd((v.Durchmesser - v.Breite3) / 2 * 100)));
      ArcStart(e) = v.StartWinkel;
      ArcStop(e) = v.StopWinkel;
      e.Fuellung = v.Fuellung ? 1 : 0;
      if (copper) e.Sperrflaeche = v.RingSperrflaeche ? 1 : 0;
      break;
    }
    default: break;
  }
}

void TPropertiesModel::KeepRules() {
  TPropertyValues& v = values_;
  switch (page_) {
    case ppPad:
      // The pad's outer diameter is raised to the drill, so the drill never exceeds the pad.
      if (v.Aussen < v.Innen) v.Aussen = v.Innen;
      break;
    case ppZone:
      // The hatch raster may not exceed twice the zone line width: width 0.3 mm allows at most 0.6
      // mm.
      v.HatchRaster = std::min(v.HatchRaster, 2 * v.Breite2);
      break;
    case ppText:
      if (settings_.SchrifthoeheBegrenzen) {
        static constexpr double kMinimum[3] = {2.5, 1.5, 1.0};  // thin, normal, bold
        // With the height limit on, thin, normal and bold text need at least 2.5, 1.5 and 1.0 mm.
        v.Hoehe = std::max(v.Hoehe, kMinimum[std::clamp(v.Dicke, 0, 2)]);
      }
      break;
    default: break;
  }
}

TPropertyError TPropertiesModel::Changed(bool snapshot, TEditorResponse* response) {
  // The rules and derived values are applied before writing, so the element gets the corrected
  // values and the labels match them.
  KeepRules();
  UpdateDerived();
  if (page_ == ppBoard) {
    ApplyBoard(response);
    return TPropertyError::None;
  }
  // Only the board page can be written without a shown element; the selection page ends here.
  if (element_ < 0) return TPropertyError::NotShown;
  ElementList& list = editor_.List();
  const auto i = static_cast<std::size_t>(element_);
  // An index out of range or pointing at an element with another Id means the list changed since
  // Fill, so the page is refilled and nothing is written.
  if (i >= list.size() || list[i].Id() != elementId_) {
    Fill();
    return TPropertyError::NotShown;
  }
  // Only a real change makes an undo step.
  TObjekt probe = list[i];
  WriteBack(probe);
  if (SameContents(probe, list[i])) return TPropertyError::None;
  // The element being drawn has no undo step of its own yet: the step that
  // records it when the drawing ends takes its contents as they are then.
  const bool recordUndo = snapshot && element_ != editor_.DrawnElement();
  TEditorResponse r = editor_.Change([&](TEditTransaction& t) { WriteBack(t.Modify(i)); }, recordUndo);
  if (response) response->Merge(r);
  return TPropertyError::None;
}

void TPropertiesModel::ApplyBoard(TEditorResponse* response) {
  // The count of elements outside the board is reset each time and recounted only after a change
  // of size.
  outside_ = 0;
  if (!editor_.HasBoard()) return;
  TProject& p = editor_.Project();
  // The size, zoom and inner-layer flag from before are kept to tell what ApplyBoardProperties
  // changed.
  const int32_t w0 = p.View.Breite, h0 = p.View.Hoehe;
  const double zoom0 = p.View.Zoom;
  const bool inner0 = p.View.Innenlagen != 0;
  TBoardProperties props;
  props.BreiteMm = values_.BoardX;
  props.HoeheMm = values_.BoardY;
  props.Name = values_.BoardName;
  props.Multilayer = values_.InnerLayer;
  p.ApplyBoardProperties(props);
  TEditorResponse r;
  if (p.View.Breite != w0 || p.View.Hoehe != h0) {
    TBoardView& view = editor_.View();
    view.SetBoardSize(p.View.Breite, p.View.Hoehe);
    // The view's zoom is set only when applying the properties changed it.
    if (p.View.Zoom != zoom0) view.SetZoom(p.View.Zoom, false);
    r.ViewChanged = true;
    r.RepaintAll = true;
    const TLayerState layers = editor_.Layers();
    for (const TObjekt& e : editor_.List())
      if (WhollyOutsideBoard(e, p.View.Breite, p.View.Hoehe, layers)) ++outside_;
  }
  // Switching inner layers changes the layer set, which needs a full repaint.
  if ((p.View.Innenlagen != 0) != inner0) {
    r.LayersChanged = true;
    r.RepaintAll = true;
  }
  if (response) response->Merge(r);
}

// --- controls by name ---

TPropertyError TPropertiesModel::Check(const TPropertyControl* c) const {
  // Checks run in this order: unknown name, control on another page, read-only label, then the
  // enabled state of the control.
  if (!c) return TPropertyError::UnknownName;
  if (c->Page != page_) return TPropertyError::NotShown;
  if (c->Kind == TPropertyKind::Label) return TPropertyError::Disabled;
  const std::string name = c->Name;
  // Flags with a null Enabled member are never disabled here.
  if (const TFlagField* f = FindIn(kFlags, name); f && f->Enabled && !(values_.*(f->Enabled)))
    return TPropertyError::Disabled;
  if (name == "rb_hatchraster" && !values_.HatchModeEnabled) return TPropertyError::Disabled;
  if (name == "hatchraster" && !values_.HatchRasterEnabled) return TPropertyError::Disabled;
  // Spoke buttons and the spoke width are usable only while thermals are both on and enabled.
  if (SpokeButton(name, "th") >= 0 && !(values_.ThermalPad && values_.ThermalPadEnabled))
    return TPropertyError::Disabled;
  if (SpokeButton(name, "smd_th") >= 0 && !(values_.SmdThermalPad && values_.SmdThermalPadEnabled))
    return TPropertyError::Disabled;
  if ((name == "thermalwidth" && !(values_.ThermalPad && values_.ThermalPadEnabled)) ||
      (name == "smd_thermalwidth" && !(values_.SmdThermalPad && values_.SmdThermalPadEnabled)))
    return TPropertyError::Disabled;
  return TPropertyError::None;
}

std::optional<std::string> TPropertiesModel::Get(const std::string& name) const {
  // The lookup order matters: number, integer and flag tables first, then the radio button and
  // spoke buttons, then the text labels. Unknown names and buttons give nullopt.
  if (const TNumberField* f = FindIn(kNumbers, name)) return FormatFixed(values_.*(f->Value), f->Decimals);
  if (const TIntegerField* f = FindIn(kIntegers, name)) return std::to_string(values_.*(f->Value));
  if (const TFlagField* f = FindIn(kFlags, name)) return std::string(values_.*(f->Value) ? "1" : "0");
  // The raster radio button is the opposite of the outline mode.
  if (name == "rb_hatchraster") return std::string(values_.Aussenlinie ? "0" : "1");
  if (const int b = SpokeButton(name, "th"); b >= 0) return std::string(values_.Th[static_cast<std::size_t>(b)] ? "1" : "0");
  if (const int b = SpokeButton(name, "smd_th"); b >= 0)
    return std::string(values_.SmdTh[static_cast<std::size_t>(b)] ? "1" : "0");
  static const std::pair<const char*, std::string TPropertyValues::*> kTexts[] = {
      {"text", &TPropertyValues::Text},         {"board", &TPropertyValues::BoardName},
      {"thwidth", &TPropertyValues::THWidth},   {"smd_thwidth", &TPropertyValues::SmdTHWidth},
      {"laenge", &TPropertyValues::Laenge},     {"knotenanz", &TPropertyValues::KnotenAnz},
      {"imax", &TPropertyValues::IMax},         {"knotenanz2", &TPropertyValues::KnotenAnz2},
      {"summary", &TPropertyValues::Summary},   {"area", &TPropertyValues::Area},
  };
  for (const auto& [n, member] : kTexts)
    if (name == n) return values_.*member;
  return std::nullopt;
}

std::optional<double> TPropertiesModel::Number(const std::string& name) const {
  // Gives the raw number without formatting; only the number fields have one.
  if (const TNumberField* f = FindIn(kNumbers, name)) return values_.*(f->Value);
  return std::nullopt;
}

TPropertyError TPropertiesModel::Set(const std::string& name, const std::string& value, bool snapshot,
                                     TEditorResponse* response) {
  const TPropertyControl* c = FindPropertyControl(name);
  if (!c) return TPropertyError::UnknownName;
  switch (c->Kind) {
    case TPropertyKind::Number: {
      const std::optional<double> mm = ParseDecimal(value);
      if (!mm) return TPropertyError::BadValue;
      return SetNumber(name, *mm, snapshot, response);
    }
    case TPropertyKind::Flag:
      if (value != "0" && value != "1") return TPropertyError::BadValue;
      return SetFlag(name, value == "1", snapshot, response);
    case TPropertyKind::Integer: {
      const std::optional<double> n = ParseDecimal(value);
      // Whole numbers up to a million pass, checked before the cast so it cannot overflow; "45.0"
      // is accepted and "45.5" gives BadValue.
      if (!n || *n != std::floor(*n) || std::abs(*n) > 1e6) return TPropertyError::BadValue;
      return SetInteger(name, static_cast<int>(*n), snapshot, response);
    }
    case TPropertyKind::Text: return SetText(name, value, snapshot, response);
    case TPropertyKind::Button: return Press(name, response);
    // A label cannot be set: it gives Disabled on its own page and NotShown on others.
    case TPropertyKind::Label: return Check(c);
  }
  return TPropertyError::UnknownName;
}

TPropertyError TPropertiesModel::SetNumber(const std::string& name, double mm, bool snapshot,
                                           TEditorResponse* response) {
  const TNumberField* f = FindIn(kNumbers, name);
  // A known control that is not a number field gives BadValue rather than UnknownName.
  if (!f) return FindPropertyControl(name) ? TPropertyError::BadValue : TPropertyError::UnknownName;
  if (const TPropertyError e = Check(FindPropertyControl(name)); e != TPropertyError::None) return e;
  values_.*(f->Value) = std::clamp(mm, f->Min, f->Max);
  return Changed(snapshot, response);
}

TPropertyError TPropertiesModel::SetFlag(const std::string& name, bool on, bool snapshot, TEditorResponse* response) {
  if (const TPropertyError e = Check(FindPropertyControl(name)); e != TPropertyError::None) return e;
  // The via box does not go through Changed: the editor command toggles through-plating, and Fill
  // then shows the resulting pad.
  if (name == "via") {
    // The check box is the window's "Through pad" command; the page then
    // shows the pad as it is.
    if (on != values_.Via) {
      const TEditorResponse r = editor_.Command("through-pad");
      if (response) response->Merge(r);
    }
    Fill();
    return TPropertyError::None;
  }
  // Spoke buttons are tested before the flag table, so "thermalpad" and "th1" do not mix.
  if (const int b = SpokeButton(name, "th"); b >= 0) {
    values_.Th[static_cast<std::size_t>(b)] = on;
  } else if (const int sb = SpokeButton(name, "smd_th"); sb >= 0) {
    values_.SmdTh[static_cast<std::size_t>(sb)] = on;
  } else if (name == "rb_hatchraster") {
    // Choosing the raster turns the outline mode off.
    values_.Aussenlinie = !on;
  } else if (const TFlagField* f = FindIn(kFlags, name)) {
    values_.*(f->Value) = on;
  } else {
    return TPropertyError::BadValue;
  }
  return Changed(snapshot, response);
}

TPropertyError TPropertiesModel::SetInteger(const std::string& name, int value, bool snapshot,
                                            TEditorResponse* response) {
  const TIntegerField* f = FindIn(kIntegers, name);
  if (!f) return FindPropertyControl(name) ? TPropertyError::BadValue : TPropertyError::UnknownName;
  if (const TPropertyError e = Check(FindPropertyControl(name)); e != TPropertyError::None) return e;
  // Out-of-range integers are clamped, not refused: "thermalwidth" 20 becomes 50.
  values_.*(f->Value) = std::clamp(value, f->Min, f->Max);
  return Changed(snapshot, response);
}

TPropertyError TPropertiesModel::SetText(const std::string& name, const std::string& text, bool snapshot,
                                         TEditorResponse* response) {
  if (const TPropertyError e = Check(FindPropertyControl(name)); e != TPropertyError::None) return e;
  // Texts are cut to their maximum lengths before they are stored.
  if (name == "text")
    values_.Text = text.substr(0, kMaxTextLength);
  else if (name == "board")
    values_.BoardName = text.substr(0, kBoardNameLength);
  else
    return TPropertyError::BadValue;
  return Changed(snapshot, response);
}

TPropertyError TPropertiesModel::Press(const std::string& name, TEditorResponse* response) {
  if (const TPropertyError e = Check(FindPropertyControl(name)); e != TPropertyError::None) return e;
  // Each angle button sets the text angle with an undo step; SetInteger repeats the checks for
  // "winkel" on the same page.
  static const std::pair<const char*, int> kAngles[] = {{"w0", 0}, {"w90", 90}, {"w180", 180}, {"w270", 270}};
  for (const auto& [n, deg] : kAngles)
    if (name == n) return SetInteger("winkel", deg, true, response);
  return TPropertyError::BadValue;
}

}  // namespace corvane
