/*
 * Shows the board in a scrolled viewport and turns Qt mouse, wheel and key events into the
 * program's view events. TBoardView holds the zoom, the scroll position and the origin. The scroll
 * bars mirror the view through UpdateScrollBars and write back through scrollContentsBy; syncing_
 * keeps the two from feeding each other. The board is painted into a cache by PaintBoardImage and
 * copied on paint. Feedback and the route window are drawn over a scratch copy, and the origin
 * marker can be dragged, with timed auto-scroll.
 */
#include "app/drawing_area.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "core/units.h"
#include "render/canvas.h"
#include "render/grid_lines.h"
#include "render/paint_board.h"

namespace corvane {
namespace {

// Colours are stored with red in the low byte: 0x0000FF is red and 0xFF0000 is blue.
QColor FromBgr(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Half the size of the origin marker and the distance at which it is grabbed.
constexpr int kOriginMarkerRadius = 6;
// Interval of the automatic scroll steps while the origin marker is dragged.
constexpr int kAutoScrollIntervalMs = 40;

// Maps the single button of a press or release to its flag; any other button gives vbNone.
uint8_t ButtonFlag(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeft;
    case Qt::RightButton: return vbRight;
    case Qt::MiddleButton: return vbMiddle;
    default: return vbNone;
  }
}

// Combines all held buttons; for example, left and right held give vbLeft | vbRight.
uint8_t ButtonFlags(Qt::MouseButtons b) {
  uint8_t flags = vbNone;
  if (b & Qt::LeftButton) flags |= vbLeft;
  if (b & Qt::RightButton) flags |= vbRight;
  if (b & Qt::MiddleButton) flags |= vbMiddle;
  return flags;
}

}  // namespace

// The cache calls PaintBoardImage for each stale part. The colours come from the standard scheme
// until SetColours is called. With both scroll bars kept on, the viewport does not change size
// when the board's size changes.
DrawingArea::DrawingArea(TBoardView& view, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view), cache_([this](TCanvas& canvas) { PaintBoardImage(canvas); }) {
  const TFarbschema standard = StandardColourScheme();
  background_ = static_cast<uint32_t>(standard.Farben[fsBackground]);
  grid_ = static_cast<uint32_t>(standard.Farben[fsGrid]);
  setFocusPolicy(Qt::StrongFocus);
  // Tracking lets moves without a pressed button reach mouseMoveEvent, which reports the cursor
  // position.
  viewport()->setMouseTracking(true);
  // paintEvent fills every exposed pixel itself, so Qt does not need to clear the viewport first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  BuildZoomMenu();
  view_.SetVisibleSize(viewport()->width(), viewport()->height());
  UpdateScrollBars();
  originScroll_.setInterval(kAutoScrollIntervalMs);
  connect(&originScroll_, &QTimer::timeout, this, &DrawingArea::OriginDragScroll);
}

// Each entry stores its command name as data and emits ZoomCommandRequested with that name; the
// menu itself does no zooming.
void DrawingArea::BuildZoomMenu() {
  zoomMenu_ = new QMenu(this);
  auto entry = [this](const QString& caption, const char* command) {
    QAction* action = zoomMenu_->addAction(caption);
    action->setData(QLatin1String(command));
    connect(action, &QAction::triggered, this, [this, command] { emit ZoomCommandRequested(QLatin1String(command)); });
    return action;
  };
  zoomPreviousAction_ = entry(tr("Zoom previous"), "zoom-previous");
  zoomMenu_->addSeparator();
  entry(tr("Zoom board"), "zoom-board");
  zoomObjectsAction_ = entry(tr("Zoom objects"), "zoom-objects");
  zoomSelectionAction_ = entry(tr("Zoom selection"), "zoom-selection");
}

void DrawingArea::SetColours(const TFarbschema& scheme) {
  background_ = static_cast<uint32_t>(scheme.Farben[fsBackground]);
  grid_ = static_cast<uint32_t>(scheme.Farben[fsGrid]);
  Repaint();
}

void DrawingArea::SetElementPainter(TElementPainter painter) {
  elementPainter_ = std::move(painter);
  Repaint();
}

// Only one board source is kept: setting the fixed list clears the list source, and SetBoardSource
// does the reverse. The index is invalidated because the elements changed.
void DrawingArea::SetBoard(const ElementList* elements, TContextSource context) {
  boardSource_ = nullptr;
  boardElements_ = elements;
  boardContext_ = std::move(context);
  index_->Invalidate();
  Repaint();
}

void DrawingArea::SetBoardSource(TListSource elements, TContextSource context) {
  boardElements_ = nullptr;
  boardSource_ = std::move(elements);
  boardContext_ = std::move(context);
  index_->Invalidate();
  Repaint();
}

void DrawingArea::SetSceneHooks(TSceneHooks hooks) {
  sceneHooks_ = std::move(hooks);
  Repaint();
}

void DrawingArea::AddDrcMarkerPainter(TMarkerPainter painter) {
  drcMarkerPainters_.push_back(std::move(painter));
  Repaint();
}

void DrawingArea::SetElementIndex(TElementIndex* index) {
  // A null index falls back to the area's own index.
  index_ = index != nullptr ? index : &ownIndex_;
  index_->Invalidate();
  Repaint();
}

void DrawingArea::InvalidateBoard() {
  cache_.InvalidateAll();
  viewport()->update();
}

// The mapping is set first, so the world rectangle is turned into the pixels of the current view.
void DrawingArea::InvalidateWorld(const TIntRect& world) {
  cache_.SetView(viewport()->size(), ScreenMapping(view_));
  cache_.InvalidateWorld(world);
  viewport()->update();
}

void DrawingArea::UpdateBoardImage() {
  cache_.SetView(viewport()->size(), ScreenMapping(view_));
  cache_.Update();
}

// Draws nothing without elements or a context source. The clip is narrowed to the board surface,
// so everything outside it stays as the caller filled it.
void DrawingArea::PaintBoardImage(TCanvas& canvas) {
  const ElementList* elements = ShownElements();
  if (elements == nullptr || !boardContext_) return;
  TRenderContext ctx = boardContext_();
  ctx.Zoom = view_.Zoom();
  ctx.Screen = true;
  // The surface only: outside it the area stays white.
  const QRect surface(-view_.HPos(), -view_.VPos(), view_.SurfaceWidth(), view_.SurfaceHeight());
  canvas.SetClipDevice(canvas.ClipDevice().intersected(surface));
  if (canvas.ClipDevice().isEmpty()) return;
  canvas.SetBackdrop(ctx.Colours.Background);
  TBoardScene scene;
  scene.Elements = elements;
  scene.Breite = view_.BoardWidth();
  scene.Hoehe = view_.BoardHeight();
  scene.View = &view_;
  scene.Index = index_;
  // The hooks may change the scene and the context before painting.
  if (sceneHooks_) sceneHooks_(scene, ctx);
  // All DRC marker painters run in the order they were added, through one callback.
  if (!drcMarkerPainters_.empty())
    scene.DrcMarkers = [this](TCanvas& c) {
      for (const TMarkerPainter& paint : drcMarkerPainters_) paint(c);
    };
  PaintBoard(canvas, scene, ctx);
}

QSize DrawingArea::SurfaceSize() const { return {view_.SurfaceWidth(), view_.SurfaceHeight()}; }

// While syncing_ is set, scrollContentsBy ignores the value changes made here; otherwise they
// would scroll the view to its own position and emit ViewChanged again. The page steps are at
// least 1, even for a zero-sized viewport.
void DrawingArea::UpdateScrollBars() {
  syncing_ = true;
  horizontalScrollBar()->setRange(0, view_.MaxHPos());
  verticalScrollBar()->setRange(0, view_.MaxVPos());
  horizontalScrollBar()->setPageStep(std::max(1, view_.VisibleWidth()));
  verticalScrollBar()->setPageStep(std::max(1, view_.VisibleHeight()));
  horizontalScrollBar()->setSingleStep(view_.HIncrement());
  verticalScrollBar()->setSingleStep(view_.VIncrement());
  horizontalScrollBar()->setValue(view_.HPos());
  verticalScrollBar()->setValue(view_.VPos());
  syncing_ = false;
}

void DrawingArea::AfterViewChange() {
  UpdateScrollBars();
  viewport()->update();
  emit ViewChanged();
}

// Does the same work as resizeEvent, for a view that changed from outside.
void DrawingArea::SyncFromView() {
  view_.SetVisibleSize(viewport()->width(), viewport()->height());
  // Another board or board size may show at the same zoom and position.
  index_->Invalidate();
  cache_.InvalidateAll();
  AfterViewChange();
}

void DrawingArea::Repaint() { InvalidateBoard(); }

// Surface coordinates are viewport coordinates plus the scroll position: at HPos 100, viewport x
// 20 is surface x 120.
TIntPoint DrawingArea::ViewportToSurface(QPoint p) const { return {p.x() + view_.HPos(), p.y() + view_.VPos()}; }

QPoint DrawingArea::SurfaceToViewport(TIntPoint p) const { return {p.x - view_.HPos(), p.y - view_.VPos()}; }

void DrawingArea::MovePointerToSurface(TIntPoint surface) {
  QCursor::setPos(viewport()->mapToGlobal(SurfaceToViewport(surface)));
}

// The view returns nothing when the zoom cannot change. Otherwise it returns the surface point now
// under the same board spot, and the mouse pointer is moved there.
bool DrawingArea::ZoomInAt(QPoint viewportPos) {
  const std::optional<TIntPoint> pointer = view_.ZoomInAt(ViewportToSurface(viewportPos));
  if (!pointer) return false;
  AfterViewChange();
  MovePointerToSurface(*pointer);
  return true;
}

bool DrawingArea::ZoomOutAt(QPoint viewportPos) {
  const std::optional<TIntPoint> pointer = view_.ZoomOutAt(ViewportToSurface(viewportPos));
  if (!pointer) return false;
  AfterViewChange();
  MovePointerToSurface(*pointer);
  return true;
}

// On each timer tick the timer stops itself once the drag has ended. When the view did scroll, the
// drag target is recomputed for the same viewport position, because the board under it has moved.
void DrawingArea::OriginDragScroll() {
  if (!draggingOrigin_) {
    originScroll_.stop();
    return;
  }
  const TScrollStep step = view_.AutoScroll(ViewportToSurface(originDragPos_).x, ViewportToSurface(originDragPos_).y);
  if (!step.Scrolled()) return;
  originDragTarget_ = view_.OriginDragTarget(ViewportToSurface(originDragPos_), originDragCtrl_);
  AfterViewChange();
}

// The old rectangle is repainted too, so the previous feedback is erased.
void DrawingArea::FeedbackChanged(const QRect& now) {
  viewport()->update(feedbackRect_);
  viewport()->update(now);
  feedbackRect_ = now;
}

// An unchanged window repaints nothing. Otherwise the union of the old and new frames is repainted
// at once, clipped to the viewport.
void DrawingArea::SetRouteWindow(const std::optional<TIntRect>& world) {
  if (world == routeWindow_) return;
  // The viewport rectangle of a frame, one pixel wider for the rounding.
  auto area = [this](const std::optional<TIntRect>& w) {
    if (!w) return QRect();
    const QPoint a = SurfaceToViewport(view_.WorldToDevice({static_cast<float>(w->left), static_cast<float>(w->top)}));
    const QPoint b =
        SurfaceToViewport(view_.WorldToDevice({static_cast<float>(w->right), static_cast<float>(w->bottom)}));
    // normalized() gives a valid rectangle whichever corner ends up left or top after the mapping.
    return QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
  };
  const QRect dirty = area(routeWindow_).united(area(world));
  routeWindow_ = world;
  viewport()->repaint(dirty.intersected(viewport()->rect()));
}

void DrawingArea::ResetOriginTopLeft() {
  view_.ResetOriginTopLeft();
  emit OriginChanged();
  AfterViewChange();
}

void DrawingArea::SetOriginBottomLeft() {
  view_.SetOriginBottomLeft();
  emit OriginChanged();
  AfterViewChange();
}

// During a drag the marker follows the drag target; otherwise it sits at the view's origin.
QPoint DrawingArea::OriginMarkerPos() const {
  if (draggingOrigin_ && originDragTarget_) return SurfaceToViewport(view_.WorldToDevice(*originDragTarget_));
  return SurfaceToViewport(view_.OriginPixel());
}

// The hit test is a square: within 6 pixels in both x and y. For example, an offset of (5, -6)
// hits and (7, 0) does not.
bool DrawingArea::OverOriginMarker(QPoint viewportPos) const {
  const QPoint d = viewportPos - OriginMarkerPos();
  return std::abs(d.x()) <= kOriginMarkerRadius && std::abs(d.y()) <= kOriginMarkerRadius;
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  view_.SetVisibleSize(viewport()->width(), viewport()->height());
  // Another board or board size may show at the same zoom and position.
  index_->Invalidate();
  cache_.InvalidateAll();
  AfterViewChange();
}

// Qt's pixel deltas are ignored: the view is moved to the scroll bars' values and the whole
// viewport is repainted.
void DrawingArea::scrollContentsBy(int, int) {
  if (syncing_) return;
  view_.ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
  viewport()->update();
  emit ViewChanged();
}

// Three ways of painting: an installed element painter takes priority, then the cached board
// image, and otherwise a plain background with grid lines. The origin marker is drawn last, over
// all of them.
void DrawingArea::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  const QRect surface(-view_.HPos(), -view_.VPos(), view_.SurfaceWidth(), view_.SurfaceHeight());
  // White outside the board.
  painter.fillRect(exposed, Qt::white);
  if (elementPainter_) {
    // The board painter draws background, grid and elements of the board.
    painter.save();
    painter.setClipRect(surface.intersected(exposed));
    elementPainter_(painter, surface.intersected(exposed));
    painter.restore();
  } else if (boardContext_ && ShownElements() != nullptr) {
    // Stale parts of the board image are drawn again, then the exposed part
    // is copied; overlays are drawn over the copy.
    cache_.SetView(viewport()->size(), ScreenMapping(view_));
    // The cache is copied straight to the viewport only when there is no feedback and no route
    // window to overlay.
    if ((feedback_ && !feedback_->Empty()) || routeWindow_)
      PaintFeedback(painter, exposed);
    else
      cache_.Paint(painter, exposed);
  } else {
    painter.fillRect(surface.intersected(exposed), FromBgr(background_));
    PaintGridLines(painter, surface.intersected(exposed));
  }
  PaintOriginMarker(painter);
}

void DrawingArea::PaintFeedback(QPainter& painter, const QRect& exposed) {
  // The feedback is drawn with raster operations over a copy of the board
  // image, so that the image itself never holds it.
  if (scratch_.size() != viewport()->size()) scratch_ = QImage(viewport()->size(), QImage::Format_RGB32);
  {
    QPainter copy(&scratch_);
    copy.fillRect(exposed, Qt::white);
    cache_.Paint(copy, exposed);
    TCanvas canvas(copy);
    canvas.SetMapping(cache_.Mapping());
    canvas.SetClipDevice(exposed.intersected(scratch_.rect()));
    TRenderContext ctx = boardContext_();
    ctx.Zoom = view_.Zoom();
    ctx.Screen = true;
    if (feedback_) DrawFeedback(canvas, *feedback_, ctx);
    if (routeWindow_) {
      const TIntRect& w = *routeWindow_;
      const TIntPoint frame[] = {{w.left, w.top}, {w.right, w.top}, {w.right, w.bottom}, {w.left, w.bottom},
                                 {w.left, w.top}};
      // The frame is drawn with an XOR pen in blue; width 0 gives a one-pixel line.
      canvas.SetPenMode(TPenMode::Xor);
      canvas.SetPenColour(kBlue);
      canvas.SetPenWidth(0);
      canvas.SetPenStyle(TPenStyle::Solid);
      canvas.Polyline(frame);
    }
  }
  // Only the exposed part of the scratch image reaches the viewport.
  painter.drawImage(exposed.topLeft(), scratch_, exposed);
}

// The exposed viewport rectangle is turned into a world rectangle. The bottom right corner gets
// one pixel added, because QRect's bottomRight lies inside the last pixel.
void DrawingArea::PaintGridLines(QPainter& painter, const QRect& exposed) {
  if (exposed.isEmpty()) return;
  const TFloatPoint a = view_.DeviceToWorld(ViewportToSurface(exposed.topLeft()), false);
  const TFloatPoint b = view_.DeviceToWorld(ViewportToSurface(exposed.bottomRight() + QPoint(1, 1)), false);
  const TIntRect clip{Rnd(a.x), Rnd(a.y), Rnd(b.x), Rnd(b.y)};
  const TGridPicture picture = GridLines(view_, clip, grid_);
  painter.save();
  painter.setClipRect(exposed);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const TDeviceMapping m = view_.VisibleMapping();
  auto draw = [&](const TGridLine& line, QColor colour) {
    // The width in world units is scaled by the zoom, with a minimum of one pixel. For example,
    // width 2.4 at zoom 0.5 gives Rnd(1.2) = 1, and a width of zero or less gives one pixel.
    const int width = line.Width <= 0 ? 1 : std::max(1, Rnd(line.Width * m.zoom));
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (line.Vertical) {
      const int x = Rnd(m.DeviceX(line.At));
      painter.drawLine(x, Rnd(m.DeviceY(line.To)), x, Rnd(m.DeviceY(line.From)));
    } else {
      const int y = Rnd(m.DeviceY(line.At));
      painter.drawLine(Rnd(m.DeviceX(line.From)), y, Rnd(m.DeviceX(line.To)), y);
    }
  };
  for (const TGridLine& line : picture.Lines) draw(line, FromBgr(grid_));
  // The origin lines are drawn after the grid, so they lie on top of it.
  for (const TGridLine& line : picture.OriginLines) draw(line, FromBgr(picture.OriginColour));
  painter.restore();
}

// Draws a yellow cross of radius 6 with a circle of radius 4, without antialiasing.
void DrawingArea::PaintOriginMarker(QPainter& painter) {
  const QPoint c = OriginMarkerPos();
  const int r = kOriginMarkerRadius;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::yellow, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(c, r - 2, r - 2);
  painter.drawLine(c.x() - r, c.y(), c.x() + r, c.y());
  painter.drawLine(c.x(), c.y() - r, c.x(), c.y() + r);
  painter.restore();
}

// Positions go in as surface coordinates, and Shift, Ctrl and Alt become three flags.
TViewMouseEvent DrawingArea::MakeEvent(TViewMouseAction action, const QMouseEvent* event, uint8_t button) const {
  const Qt::KeyboardModifiers mods = event->modifiers();
  return MakeViewMouseEvent(view_, action, ViewportToSurface(event->position().toPoint()), button,
                            ButtonFlags(event->buttons()), (mods & Qt::ShiftModifier) != 0,
                            (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0);
}

// Only the vertical wheel direction counts, and it gives one zoom step per event whatever the size
// of the delta. A zero delta does nothing. The event is accepted, so the area does not scroll.
void DrawingArea::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  const QPoint pos = event->position().toPoint();
  if (delta > 0)
    ZoomInAt(pos);
  else if (delta < 0)
    ZoomOutAt(pos);
  event->accept();
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = event->position().toPoint();
  // A left press on the enabled origin marker starts the origin drag and is not passed on as mouse
  // input; Ctrl at the press is kept for the drag target.
  if (event->button() == Qt::LeftButton && originHandleEnabled_ && OverOriginMarker(pos)) {
    draggingOrigin_ = true;
    originDragPos_ = pos;
    originDragCtrl_ = (event->modifiers() & Qt::ControlModifier) != 0;
    originDragTarget_ = view_.OriginDragTarget(ViewportToSurface(pos), originDragCtrl_);
    originScroll_.start();
    return;
  }
  // The press position is kept for the drag threshold in mouseMoveEvent.
  pressPos_ = pos;
  dragging_ = false;
  emit MouseInput(MakeEvent(TViewMouseAction::Press, event, ButtonFlag(event->button())));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Moving over the area gives it the keys (the hotkeys act only then).
  if (!hasFocus() && isActiveWindow()) setFocus(Qt::MouseFocusReason);
  // During an origin drag, a move only updates the target and the marker and reports the target as
  // the cursor position.
  if (draggingOrigin_) {
    originDragPos_ = pos;
    originDragCtrl_ = (event->modifiers() & Qt::ControlModifier) != 0;
    originDragTarget_ = view_.OriginDragTarget(ViewportToSurface(pos), originDragCtrl_);
    emit CursorMoved(*originDragTarget_);
    viewport()->update();
    return;
  }
  // With any button held, a move more than kDragThreshold pixels from the press in x or y marks a
  // drag, and the release then does not count as a click.
  if (event->buttons() != Qt::NoButton) {
    const QPoint d = pos - pressPos_;
    if (std::abs(d.x()) > kDragThreshold || std::abs(d.y()) > kDragThreshold) dragging_ = true;
  }
  const TViewMouseEvent e = MakeEvent(TViewMouseAction::Move, event, vbNone);
  emit CursorMoved(e.World);
  emit MouseInput(e);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  // Ending an origin drag sets the origin; OriginChanged is emitted only if SetOrigin reports a
  // change.
  if (event->button() == Qt::LeftButton && draggingOrigin_) {
    draggingOrigin_ = false;
    originScroll_.stop();
    if (originDragTarget_ && view_.SetOrigin(*originDragTarget_)) emit OriginChanged();
    originDragTarget_.reset();
    AfterViewChange();
    return;
  }
  TViewMouseEvent e = MakeEvent(TViewMouseAction::Release, event, ButtonFlag(event->button()));
  e.Click = !dragging_;
  // The drag flag is cleared only when no button is still held, so releasing one of two buttons
  // keeps the drag going.
  if (event->buttons() == Qt::NoButton) dragging_ = false;
  emit MouseInput(e);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
  emit MouseInput(MakeEvent(TViewMouseAction::DoubleClick, event, ButtonFlag(event->button())));
}

// Every key is forwarded and accepted, so it does not propagate to the parent widgets.
void DrawingArea::keyPressEvent(QKeyEvent* event) {
  emit KeyInput(event->key(), event->modifiers(), true, event->isAutoRepeat());
  event->accept();
}

void DrawingArea::keyReleaseEvent(QKeyEvent* event) {
  emit KeyInput(event->key(), event->modifiers(), false, event->isAutoRepeat());
  event->accept();
}

}  // namespace corvane
