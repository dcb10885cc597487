/*
 * Builds the colours and switches of a drawing pass from a colour scheme, a board header and the
 * option settings. MakeRenderColours reads the scheme's entries and derives the via and
 * ground-plane colours. ScreenContext joins those colours with the board's active layer,
 * visibility and ground-plane flags.
 */
#include "render/render_context.h"

#include <algorithm>

#include "core/units.h"

namespace corvane {

namespace {

TRgb SchemeColour(const TFarbschema& scheme, int index) {
  return TRgb::FromColorRef(static_cast<uint32_t>(scheme.Farben[static_cast<std::size_t>(index)]));
}

// Example: channels 200 and 100 give Rnd(300 / 1.7) = 176, while 255 and 255 give 300, whose low 8
// bits leave 44.
uint8_t ViaChannel(int a, int b) { return static_cast<uint8_t>(Rnd((a + b) / 1.7) & 0xFF); }

// Example: 200 becomes 120, and 50 is clamped to 0.
uint8_t Darkened(uint8_t v) { return static_cast<uint8_t>(std::max(0, v - 80)); }

}  // namespace

TRgb ViaColour(const TFarbschema& scheme) {
  const TRgb c1 = SchemeColour(scheme, fsC1), c2 = SchemeColour(scheme, fsC2);
  return {ViaChannel(c1.r, c2.r), ViaChannel(c1.g, c2.g), ViaChannel(c1.b, c2.b)};
}

TRgb GroundPlaneColour(const TFarbschema& scheme, int activeLayer, bool darken) {
  // The layer entries lie one after another from fsC1, so layer n is found at fsC1 + n - 1.
  const TRgb c = IsValidLayer(activeLayer) ? SchemeColour(scheme, fsC1 + activeLayer - 1) : kBlack;
  return darken ? TRgb{Darkened(c.r), Darkened(c.g), Darkened(c.b)} : c;
}

TRenderColours MakeRenderColours(const TFarbschema& scheme, int activeLayer, bool darkenGroundPlane) {
  TRenderColours c;
  c.Background = SchemeColour(scheme, fsBackground);
  c.Grid = SchemeColour(scheme, fsGrid);
  // This uses the same layer-to-entry rule as GroundPlaneColour, for all kLayerCount layers.
  for (int layer = 1; layer <= kLayerCount; ++layer)
    c.Layers[static_cast<std::size_t>(layer - 1)] = SchemeColour(scheme, fsC1 + layer - 1);
  c.Connections = SchemeColour(scheme, fsConnections);
  c.Via = ViaColour(scheme);
  c.GroundPlane = GroundPlaneColour(scheme, activeLayer, darkenGroundPlane);
  return c;
}

// The layer tests of other routines take this TLayerState, so it must mirror the three board-state
// fields of the context.
TLayerState TRenderContext::LayerState() const {
  TLayerState s;
  s.Sichtbar = Visible;
  s.MasseAn = GroundPlane;
  s.AktiverLayer = ActiveLayer;
  return s;
}

TRgb TRenderContext::LayerColour(int layer) const {
  return IsValidLayer(layer) ? Colours.Layers[static_cast<std::size_t>(layer - 1)] : kBlack;
}

TRenderContext ScreenContext(const TPlatinenKopf& board, const TFarbschema& scheme, const TRenderSettings& settings,
                             double zoom) {
  TRenderContext ctx;
  ctx.ActiveLayer = board.AktiverLayer;
  ctx.GroundPlane = board.MasseAn;
  ctx.Visible = board.Sichtbar;
  // The AutoMasseDunkel setting decides whether the plane colour is darkened.
  ctx.Colours = MakeRenderColours(scheme, board.AktiverLayer, settings.AutoMasseDunkel);
  ctx.Zoom = zoom;
  ctx.Screen = true;
  ctx.Transparent = settings.Transparent;
  ctx.WhiteDrills = settings.BohrungenWeiss;
  ctx.ShowVirtualNodes = settings.VirtuelleKnoten;
  return ctx;
}

TRenderSettings RenderSettingsOf(const TOptionSettings& options) {
  TRenderSettings look;
  look.AutoMasseDunkel = options.AutoMasseDunkel;
  look.Transparent = options.Transparent;
  look.BohrungenWeiss = options.BohrungenWeiss;
  look.VirtuelleKnoten = options.VirtuelleKnoten;
  return look;
}

}  // namespace corvane
