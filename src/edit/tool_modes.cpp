/*
 * Holds one table entry per tool mode and looks entries up by mode, by command-line name, or as
 * the leading run of buttons. Each entry's Make builds the mode's tool against the shared context,
 * so creating the tool for a mode needs no switch over the modes.
 */
#include "edit/tool_modes.h"

#include <string_view>

#include "edit/hotkeys.h"
#include "edit/tool_autoroute.h"
#include "edit/tool_circle.h"
#include "edit/tool_connections.h"
#include "edit/tool_edit.h"
#include "edit/tool_measure.h"
#include "edit/tool_pad.h"
#include "edit/tool_placement.h"
#include "edit/tool_solder_mask.h"
#include "edit/tool_special_form.h"
#include "edit/tool_test.h"
#include "edit/tool_text.h"
#include "edit/tool_track.h"
#include "edit/tool_zone.h"
#include "edit/tool_zoom.h"

namespace corvane {

namespace {

// Turns each tool class into a plain function pointer with the signature that the entry's Make
// field takes.
template <typename Tool>
std::unique_ptr<TTool> Make(TToolContext& context) {
  return std::make_unique<Tool>(context);
}

// The pad tool needs the mode as a constructor argument; taking it as a template argument keeps
// the factory a plain function without captured state.
template <ToolMode Mode>
std::unique_ptr<TTool> MakePad(TToolContext& context) {
  return std::make_unique<TPadTool>(context, Mode);
}

using M = ToolMode;
using H = THint;
using K = TCursorKind;

// ToolButtons takes this many leading entries, so the button entries must come before those
// without a button, and this count must not exceed the table's length.
constexpr std::size_t kButtonCount = kHotkeyRowCount;

// Fields in order: mode, photo-view flag, caption, command name, button, icon, button hint,
// hotkey, idle hint, cursor, snaps to grid, cross-hair, factory. Measure snaps to the grid but
// shows no cross-hair.
const TToolModeEntry kModes[] = {
    {M::Edit, false, "Edit", "edit", "SB_Standard", "sb_edit", "Edit mode", 0, H::Edit, K::Arrow, false, false,
     Make<TEditTool>},
    {M::Zoom, false, "Zoom", "zoom", "SB_Zoom", "sb_zoom", "Zoom mode", 'Z', H::ZoomIdle, K::Magnifier, false, false,
     Make<TZoomTool>},
    {M::Track, false, "Track", "track", "SB_Line", "sb_track", "Draw tracks", 'L', H::TrackStart, K::Arrow, true, true,
     Make<TTrackTool>},
    {M::Pad, false, "Pad", "pad", "SB_Circle", "sb_pad", "Add pads|Add pads. Click on the arrow to select a pad shape.",
     'P', H::Pad, K::Arrow, true, true, MakePad<M::Pad>},
    {M::SmdPad, false, "SMD-Pad", "smd-pad", "SB_SMDPad", "sb_smd_pad", "Add SMD-pads", 'S', H::SmdPad, K::Arrow, true,
     true, MakePad<M::SmdPad>},
    {M::Circle, false, "Circle", "circle", "SB_Ring", "sb_circle", "Circle/Arcs", 'R', H::Circle, K::Circle, true, true,
     Make<TCircleTool>},
    {M::Zone, false, "Zone", "zone", "SB_Polygon", "sb_zone", "Draw filled areas", 'F', H::ZoneStart, K::Arrow, true,
     true, Make<TZoneTool>},
    {M::SpecialForm, false, "Special form", "special-form", "SB_Vieleck", "sb_special_form",
     "Draw equilateral polygons or spirals", 'N', H::SpecialForm, K::Arrow, true, true, Make<TSpecialFormTool>},
    {M::Text, false, "Text", "text", "SB_LineText", "sb_text", "Add text", 'T', H::Text, K::Arrow, true, true,
     Make<TTextTool>},
    {M::Connections, false, "Connections", "connections", "SB_Connect", "sb_connections",
     "Connections|Draw rubberbands to mark connections", 'C', H::ConnectionFirst, K::Connect, false, false,
     Make<TConnectionsTool>},
    {M::Autoroute, false, "Autoroute", "autoroute", "SB_AutoRoute", "sb_autoroute",
     "Autorouter|Autorouter for routing rubberband connections", 'A', H::Autoroute, K::Autoroute, false, false,
     Make<TAutorouteTool>},
    {M::Test, false, "Test", "test", "SB_Test", "sb_test", "Test mode|Display all connected elements", 'X', H::Test,
     K::TestProbe, false, false, Make<TTestTool>},
    {M::Measure, false, "Measure", "measure", "SB_Messen", "sb_measure",
     "Measure|Mode for measuring distances and angles", 'M', H::Measure, K::Arrow, true, false, Make<TMeasureTool>},
    {M::Zoom, true, "Photoview", "", "SB_RealAnsicht", "sb_photoview", "Photoview|Display the board as WYSIWYG", 'V',
     H::ZoomIdle, K::Magnifier, false, false, Make<TZoomTool>},
    {M::SolderMask, false, "Solder mask", "solder-mask", "SB_Loetstopp", "sb_solder_mask",
     "Edit solder mask|Include or exclude elements from solder mask", 'O', H::SolderMask, K::Connect, false, false,
     Make<TSolderMaskTool>},
    // Placing the clipboard after Paste or Duplicate.
    {M::Placement, false, "Placement", "", "", "", "", 0, H::None, K::Arrow, false, false, Make<TPlacementTool>},
};

}  // namespace

std::span<const TToolModeEntry> ToolModes() { return kModes; }

std::span<const TToolModeEntry> ToolButtons() { return ToolModes().first(kButtonCount); }

const TToolModeEntry& ToolModeEntry(ToolMode mode) {
  // The photo-view entry shares the Zoom mode and is skipped, so Zoom resolves to its own button's
  // entry.
  for (const TToolModeEntry& e : kModes)
    if (e.Mode == mode && !e.ShowsPhotoView) return e;
  // Every ToolMode enumerator has an entry, so only a value outside them falls back to the Edit
  // entry.
  return kModes[0];
}

const TToolModeEntry* ToolModeNamed(std::string_view name) {
  // Entries with an empty name (the photo view and the placement) never match, not even an empty
  // query; the first entry with the name wins.
  for (const TToolModeEntry& e : kModes)
    if (*e.Name && name == e.Name) return &e;
  return nullptr;
}

}  // namespace corvane
