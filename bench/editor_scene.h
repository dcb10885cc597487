#pragma once
// The editor on the drawing benchmark's board of 100,000 elements, shown in a
// 1920 x 1080 drawing area with its board image, and the feedback drawn over
// that image as the window draws it. Shared by the editor benchmarks.
#include <QImage>
#include <QPainter>

#include <memory>

#include "bench/bench_board.h"
#include "core/project.h"
#include "edit/editor.h"
#include "geom/int_point.h"
#include "io/colour_scheme.h"
#include "render/board_image_cache.h"
#include "render/feedback.h"
#include "render/paint_board.h"
#include "render/render_context.h"

namespace corvane::bench {

struct EditorScene {
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TEditorHost host;
  std::unique_ptr<TEditor> editor;
  TRenderContext ctx;
  TElementIndex paintIndex;
  TBoardImageCache cache{[this](TCanvas& canvas) { Paint(canvas); }};
  QImage scratch;  // the part of the view the feedback is drawn on
  QRect shown;     // where the feedback stands in the view

  EditorScene() {
    project.NewProject(1);
    project.ActiveBoard().Elemente = MakeBenchBoard();
    project.View.Breite = kBoardWidth;
    project.View.Hoehe = kBoardHeight;
    view.SetBoardSize(kBoardWidth, kBoardHeight);
    view.SetVisibleSize(kVisibleWidth, kVisibleHeight);
    view.ZoomBoard();
    TPlatinenKopf header;
    header.Breite = kBoardWidth;
    header.Hoehe = kBoardHeight;
    ctx = ScreenContext(header, StandardColourScheme(), TRenderSettings{}, view.Zoom());
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
    cache.SetView(QSize(kVisibleWidth, kVisibleHeight), ScreenMapping(view));
    cache.Update();
  }

  void Paint(TCanvas& canvas) {
    TBoardScene scene;
    scene.Elements = &project.ActiveElements();
    scene.Breite = kBoardWidth;
    scene.Hoehe = kBoardHeight;
    scene.View = &view;
    scene.Index = &paintIndex;
    PaintBoard(canvas, scene, ctx);
  }

  // The board image follows a changed view (zoom, scroll position).
  void ViewChanged() {
    cache.SetView(QSize(kVisibleWidth, kVisibleHeight), ScreenMapping(view));
    cache.Update();
  }

  TViewMouseEvent Event(TViewMouseAction action, TFloatPoint world, uint8_t button, uint8_t buttons) {
    return MakeViewMouseEvent(view, action, view.WorldToDevice(world), button, buttons, false, false, false);
  }

  // What the window does with a response: the changed areas drawn again.
  void Apply(const TEditorResponse& r) {
    if (r.ElementsChanged && r.ListChanged) paintIndex.Invalidate();
    if (r.ElementsChanged && !r.ListChanged) paintIndex.Refresh(project.ActiveElements(), r.ChangedElements);
    const int32_t grow = static_cast<int32_t>(5 / view.Zoom()) + 1;
    for (const TIntRect& a : r.Repaint) cache.InvalidateWorld(GrowRect(a, grow));
    if (r.RepaintAll) cache.InvalidateAll();
    cache.Update();
  }

  // The feedback erased at its old place (copied from the board image) and
  // drawn at its new one.
  void DrawFeedbackAsWindow() {
    const QRect now = FeedbackDeviceRect(editor->Feedback(), cache.Mapping(), project.LayerState(), cache.Size());
    const QRect r = shown | now;
    scratch = cache.Image().copy(r);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    TDeviceMapping m = cache.Mapping();
    m.left -= r.left();
    m.top -= r.top();
    canvas.SetMapping(m);
    DrawFeedback(canvas, editor->Feedback(), ctx);
    shown = now;
  }
};

// The scene of a benchmark program, built once on first use and shared by
// its benchmarks.
inline EditorScene& TheScene() {
  static EditorScene scene;
  return scene;
}

}  // namespace corvane::bench
