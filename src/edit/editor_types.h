#pragma once
// The values the editor hands out: what an input did (TEditorResponse), the
// interaction state, cursors, hints, the coordinate read-out and the context
// menus as data. Nothing here knows a widget.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/float_point.h"
#include "core/objekt.h"
#include "edit/tool_mode.h"
#include "geom/int_point.h"

namespace corvane {

// What one input (mouse event, key, command, mode change) did.
struct TEditorResponse {
  std::vector<TIntRect> Repaint;  // world areas of the board image to draw again
  bool RepaintAll = false;        // the whole board image
  bool ElementsChanged = false;   // element list or contents: index, command states, properties
  // With ElementsChanged: the list kept its order and length and only these
  // elements changed in place (TElementIndex::Refresh); else the index is rebuilt.
  bool ListChanged = false;
  std::vector<ObjRef> ChangedElements;
  bool SelectionChanged = false;  // command states and properties follow the selection
  bool FeedbackChanged = false;   // the feedback overlay changed
  bool ViewChanged = false;       // zoom or scroll position changed
  bool ModeChanged = false;
  bool StatusChanged = false;     // coordinate display or hint
  bool SizesChanged = false;      // the current sizes for new elements
  bool LayersChanged = false;     // active layer or visibility
  bool OriginChanged = false;     // the coordinate origin moved
  // "Copy" put the selection on the element clipboard: the window adds its picture to the system clipboard.
  bool Copied = false;
  // Elements a command changed or added that now lie wholly outside the
  // board (saving removes them): the window and the command line say so.
  std::size_t OutsideBoard = 0;

  void Merge(const TEditorResponse& o) {
    Repaint.insert(Repaint.end(), o.Repaint.begin(), o.Repaint.end());
    RepaintAll |= o.RepaintAll;
    ListChanged |= o.ListChanged;
    ChangedElements.insert(ChangedElements.end(), o.ChangedElements.begin(), o.ChangedElements.end());
    ElementsChanged |= o.ElementsChanged;
    SelectionChanged |= o.SelectionChanged;
    FeedbackChanged |= o.FeedbackChanged;
    ViewChanged |= o.ViewChanged;
    ModeChanged |= o.ModeChanged;
    StatusChanged |= o.StatusChanged;
    Copied |= o.Copied;
    SizesChanged |= o.SizesChanged;
    LayersChanged |= o.LayersChanged;
    OriginChanged |= o.OriginChanged;
    OutsideBoard += o.OutsideBoard;
  }
};

// Mouse cursors over the drawing area: 0 the normal arrow, the others the
// program's own.
enum class TCursorKind : uint8_t {
  Arrow = 0,
  Magnifier = 1,
  TestProbe = 2,
  CornerMove = 3,
  Connect = 4,
  Autoroute = 5,
  Circle = 6,
};

// The status-line hints of the modes (texts in edit/editor_texts.h).
enum class THint : uint8_t {
  None,
  EditNode,
  EditFrame,
  Edit,
  TrackStart,
  TrackDrawing,
  Pad,
  ZoomIdle,
  ZoomDragging,
  ZoneStart,
  ZoneDrawing,
  Circle,
  Text,
  Test,
  ConnectionFirst,
  ConnectionSecond,
  SpecialForm,
  Autoroute,
  Measure,
  SmdPad,
  SolderMask,
};

// The coordinate panel: a point, or while something is moved the displacement
// ("dX:"/"dY:" on red).
struct TCoordinateDisplay {
  TFloatPoint Point{};     // world units: the point, or the displacement
  bool Displacement = false;
  // While an arc end is dragged: start and stop angle in degrees.
  std::optional<std::pair<int, int>> ArcAngles;
  friend bool operator==(const TCoordinateDisplay&, const TCoordinateDisplay&) = default;
};

// An entry of a context menu. Captions are the English source texts; the
// window and the command line translate them.
struct TMenuItem {
  std::string Command;  // what Command() carries out; empty for a submenu or separator
  std::string Caption;  // English; empty for a separator
  std::string Suffix;   // shown after the caption untranslated ("Select: " + name)
  bool Enabled = true;
  bool Checkable = false;
  bool Checked = false;
  std::vector<TMenuItem> Items;  // submenu
};

// Options of the settings file the editor reads.
struct TEditorOptions {
  bool VirtuelleKnoten = true;  // segment midpoints are nodes
  bool Fadenkreuz = true;       // cross-hair in the drawing modes
};

// The interaction state of the drawing area.
struct TInteractionState {
  ToolMode Mode = ToolMode::Edit;
  TFloatPoint AnchorPoint{};  // where the drag started / the last fixed vertex
  TFloatPoint CursorPoint{};  // pointer after snapping; while moving: the displacement
  TFloatPoint KneePoint{};
  TFloatPoint FirstVertex{};
  bool OperationInProgress = false;
  bool Moving = false;
  bool NodeDrag = false;
  long NodeElement = -1;
  int NodeIndex = -1;  // 10000 + i: the virtual node of segment i
  bool SnapshotPending = false;
  bool VirtualNodeInserted = false;
  int BendMode = 0;
  bool SnapMarkerOn = false;
  std::vector<TFloatPoint> SnapMarkers;
  std::optional<TIntRect> SelectionRect;
  long HoveredPad = -1;
  long PendingPad = -1;
  long HoveredElement = -1;
  bool SwallowNextClick = false;
  // The mode to return to when Space is released (temporary Zoom).
  std::optional<ToolMode> RememberedMode;
  bool LeftHeld = false;
};

}  // namespace corvane
