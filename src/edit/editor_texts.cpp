/*
 * Holds the editor's English source texts (mode hints, context-menu captions, Measure labels) and
 * returns them translated through Qt under one fixed context per family. Hints are found by a
 * linear search of a table keyed by THint. CoordinateTexts turns a point, a displacement or arc
 * angles into the coordinate panel's labels and values in mm or mil. EditorSourceTexts gathers
 * every source string with its context, so the translation files can be checked against the code.
 */
#include "edit/editor_texts.h"

#include <QCoreApplication>

#include <cmath>

#include "core/units.h"

namespace corvane {

namespace {

// One row of the hint table: the hint and its English text, which is also the key for the
// translation lookup.
struct THintEntry {
  THint Hint;
  const char* Source;
};

// THint::None has no row, so a lookup for it finds nothing and yields no text.
constexpr THintEntry kHints[] = {
    {THint::EditNode, "Move corners\nUse right mouse button to add/delete corners"},
    {THint::EditFrame, "Select: Draw a frame to select objects."},
    {THint::Edit, "Edit: Select, move, delete, copy or paste objects.\n<SPACE>=Zoom"},
    {THint::TrackStart, "Track: Click to start point"},
    {THint::TrackDrawing,
     "Track: Click to next point or abort with right mouse button.\nUse CTRL to turn capture off. Use SPACE to "
     "switch bend mode."},
    {THint::Pad, "Pad: Click to add a pad, abort with right mouse button"},
    {THint::ZoomIdle, "Zoom: Left=Zoom + / Right=Zoom - / Select range"},
    {THint::ZoomDragging, "Zoom: Select range"},
    {THint::ZoneStart, "Zone: Click to start point"},
    {THint::ZoneDrawing,
     "Zone: Click to next point or abort with right mouse button.\nUse CTRL to turn capture off. Use SPACE to "
     "switch bend mode."},
    {THint::Circle, "Circle: Click center and draw radius"},
    {THint::Text, "Text: Click to text position, abort with right mouse button"},
    {THint::Test, "Test: Click to find connected areas"},
    {THint::ConnectionFirst, "Connection: Select first pad"},
    {THint::ConnectionSecond, "Connection: Select second pad for connection, abort with right mouse button"},
    {THint::SpecialForm, "Polygon: Click to destination, abort with right mouse button"},
    {THint::Autoroute, "Autoroute: Click on a connection to autoroute.\nClick on an existing autoroute to resolve it"},
    {THint::Measure, "Distance: Click to starting point, then move the mouse with pushed mousebutton"},
    {THint::SmdPad, "SMD-Pad: Click to add a SMD-pad, abort with right mouse button"},
    {THint::SolderMask, "Select an element to add or delete it from the solder mask"},
};

// Only EditorSourceTexts reads this list; MenuCaption translates whatever caption it is given,
// listed here or not.
constexpr const char* kMenuCaptions[] = {
    "Remove corner", "Add corner", "Adjust corner to grid", "Adjust all corners to grid", "Split track",
    "Properties", "Copy", "Cut", "Paste", "Duplicate", "Tile...", "Delete", "Name...", "Select: ", "Rotate",
    "Mirror horizontal", "Mirror vertical", "Change board side", "Set to layer", "Build group", "Split group",
    "Set origin", "Set to top/left", "Set to bottom/left", "Set to click-position", "C1", "S1", "C2", "S2", "I1",
    "I2", "O",
};

constexpr const char* kMeasureLabels[] = {"dX:", "dY:", "Distance:", "Angle:"};

// General format with 4 significant digits, "." as decimal mark.
QString General4(double v) {
  // -0.0 compares equal to 0, so the assignment replaces a negative zero and the panel never shows
  // "-0". With 'g' and 4 digits, 12.7 prints as "12.7" and 12345.6 as "1.235e+04".
  if (v == 0) v = 0;  // no "-0"
  return QString::number(v, 'g', 4);
}

}  // namespace

// Linear search over the table; a hint without a row gives "".
const char* HintSource(THint hint) {
  for (const THintEntry& e : kHints)
    if (e.Hint == hint) return e.Source;
  return "";
}

QString HintText(THint hint) {
  const char* source = HintSource(hint);
  // An empty source gives a null QString rather than being passed to the translator.
  return *source ? QCoreApplication::translate(kHintContext, source) : QString();
}

QString MenuCaption(const std::string& english) {
  // When no translation exists, Qt's translate returns the English source text unchanged.
  return QCoreApplication::translate(kMenuContext, english.c_str());
}

TCoordinateTexts CoordinateTexts(const TCoordinateDisplay& d, const TBoardView& view) {
  TCoordinateTexts t;
  // Arc angles take precedence over the point and are shown as whole degrees.
  if (d.ArcAngles) {
    t.XLabel = QStringLiteral("Start:");
    t.YLabel = QStringLiteral("Stop:");
    t.X = QString::number(d.ArcAngles->first) + QStringLiteral(" \u00b0");
    t.Y = QString::number(d.ArcAngles->second) + QStringLiteral(" \u00b0");
    return t;
  }
  // A displacement is shown as it is; a point relative to the origin, y down.
  double x = d.Point.x, y = -static_cast<double>(d.Point.y);
  if (!d.Displacement) {
    x = d.Point.x - view.OriginX() / 1000.0;
    y = view.OriginY() / 1000.0 - d.Point.y;
  }
  t.Red = d.Displacement;
  t.XLabel = d.Displacement ? QStringLiteral("dX:") : QStringLiteral(" X:");
  t.YLabel = d.Displacement ? QStringLiteral("dY:") : QStringLiteral(" Y:");
  // Mil divides by 2.54 and rounds with Rnd, so 254 gives "100 mil". Millimetres divide by 100, so
  // 254 gives "2.54 mm".
  if (view.Unit() == umMil) {
    t.X = QString::number(Rnd(x / 2.54)) + QStringLiteral(" mil");
    t.Y = QString::number(Rnd(y / 2.54)) + QStringLiteral(" mil");
  } else {
    t.X = General4(x / 100.0) + QStringLiteral(" mm");
    t.Y = General4(y / 100.0) + QStringLiteral(" mm");
  }
  return t;
}

// The labels come back in the order of kMeasureLabels: dX, dY, Distance, Angle.
std::array<QString, 4> MeasureLabels() {
  std::array<QString, 4> labels;
  for (std::size_t i = 0; i < labels.size(); ++i)
    labels[i] = QCoreApplication::translate(kMeasureContext, kMeasureLabels[i]);
  return labels;
}

const std::vector<TEditorSourceText>& EditorSourceTexts() {
  // Built on the first call and kept for the program's life. It holds pointers to the static
  // literals: hints first, then menu captions, then Measure labels.
  static const std::vector<TEditorSourceText> texts = [] {
    std::vector<TEditorSourceText> all;
    for (const THintEntry& e : kHints) all.push_back({kHintContext, e.Source});
    for (const char* c : kMenuCaptions) all.push_back({kMenuContext, c});
    for (const char* c : kMeasureLabels) all.push_back({kMeasureContext, c});
    return all;
  }();
  return texts;
}

}  // namespace corvane
