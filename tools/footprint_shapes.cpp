/*
 * Builders that make elements with the geometry factories and append them to an element list
 * through Place, which gives each the default clearance and returns a reference to the stored
 * element. The silk-screen helpers all end up as tracks or circles on S1.
 */
#include "footprint_shapes.h"

#include "drc/drc_check.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"

namespace corvane::examples {

namespace {

TObjekt& Place(ElementList& list, TObjekt e) {
  e.Freistanz = kDefaultClearance;
  return list.Add(std::move(e));
}

int TextWeightFor(double height) {
  const int32_t minimum = DefaultDrcRules().LimitOf(TDrcRule::SilkMin);
  // Normal strokes are used when their width at this height meets the default DRC silk minimum,
  // otherwise thick ones.
  return TextStrokeWidth(height, tdNormal) >= minimum ? tdNormal : tdDick;
}

}  // namespace

TObjekt& AddPad(ElementList& list, TFloatPoint centre, uint8_t shape, double diameter, double drill, uint8_t layer) {
  // CreatePad takes the drill before the outer size, and both halved, e.g. Mm(1.6) and Mm(0.8)
  // become 80 and 40.
  return Place(list, CreatePad(centre, layer, shape, drill / 2.0, diameter / 2.0));
}

TObjekt& AddSmd(ElementList& list, TFloatPoint centre, double w, double h, uint8_t layer) {
  return Place(list, CreateSmdPad(centre, w, h, layer));
}

TObjekt& AddTrack(ElementList& list, const std::vector<TFloatPoint>& points, int32_t width, uint8_t layer) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = points;
  return Place(list, std::move(t));
}

TObjekt& AddSilkLine(ElementList& list, const std::vector<TFloatPoint>& points, int32_t width) {
  return AddTrack(list, points, width, lyS1);
}

TObjekt& AddSilkRect(ElementList& list, TFloatPoint a, TFloatPoint b, int32_t width) {
  // Five points, the last repeating the first, close the outline.
  return AddSilkLine(list, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}}, width);
}

TObjekt& AddSilkArc(ElementList& list, TFloatPoint centre, double r, int startDeg, int stopDeg, int32_t width) {
  // Outer and inner radius lie half a width either side of r, so r is the centre line.
  TObjekt c = CreateCircle(centre, r + width / 2.0, r - width / 2.0, lyS1, psCircular);
  // The start angle goes to Wert2 and the stop angle to Wert1.
  c.Wert2 = startDeg;
  c.Wert1 = stopDeg;
  return Place(list, std::move(c));
}

TObjekt& AddSilkDot(ElementList& list, TFloatPoint centre, double r) {
  // An inner radius of 0 fills the disc.
  return Place(list, CreateCircle(centre, r, 0, lyS1, psCircular));
}

TObjekt& AddText(ElementList& list, const std::string& content, TFloatPoint at, double height, uint8_t layer) {
  TTextParams params;
  params.content = content;
  params.height = height;
  params.thickness = TextWeightFor(height);
  TTextEditorState editor;
  editor.AktiverLayer = layer;
  editor.Freistanz = kDefaultClearance;
  TObjekt text = CreateText(at, params, layer, editor);
  return Place(list, std::move(text));
}

}  // namespace corvane::examples
