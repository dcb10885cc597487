/*
 * Keeps the drawing area's view state consistent. Every change of board size, visible size or zoom
 * ends in ScrollTo, so the scroll positions stay within 0 to surface minus visible size. Zoom
 * commands compute a target zoom, pass it through SetZoom (quantised and limited), then re-centre
 * with CenterOn, which turns a device-direction world point back into scroll pixels. Conversions
 * between pixels and the world go through a TDeviceMapping built from zoom, mirroring and board
 * width. Snapping and the user frame use the origin, which is stored in thousandths of a world
 * unit. StoreViewState copies the result into the project.
 */
#include "render/board_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/units.h"

namespace corvane {

namespace {

constexpr double kZoomQuantum = 1000.0;  // the zoom is a multiple of 1/1000
// ZoomBoard leaves 10 pixels, ZoomAllObjects 20 pixels of the visible part free.
constexpr double kBoardZoomMargin = 10.0;
constexpr double kBoundsZoomMargin = 20.0;
constexpr int64_t kBoundsCentreShift = 10;
constexpr int32_t kIncrementDivisor = 16;

// Takes 64-bit positions so that AutoScroll's sums cannot wrap before clamping; a max of 0 pins
// the position at 0.
int32_t ClampScroll(int64_t pos, int32_t max) {
  return static_cast<int32_t>(std::clamp<int64_t>(pos, 0, max));
}

}  // namespace

void TBoardView::SetBoardSize(int32_t w, int32_t h) {
  // A minimum of 1 keeps ZoomBoard's divisions by W_ and H_ finite.
  W_ = std::max<int32_t>(w, 1);
  H_ = std::max<int32_t>(h, 1);
  // A smaller board can lower MaxZoom. SetZoom then lowers the zoom and clamps the scroll
  // positions; otherwise only the changed surface size needs the clamp.
  if (zoom_ > MaxZoom())
    SetZoom(MaxZoom());
  else
    ScrollTo(hpos_, vpos_);
}

void TBoardView::SetVisibleSize(int32_t w, int32_t h) {
  visibleW_ = std::max<int32_t>(w, 0);
  visibleH_ = std::max<int32_t>(h, 0);
  ScrollTo(hpos_, vpos_);
}

// The +1 covers the pixel at x = W as well: at zoom 0.1 a board 16000 units wide gives 1601
// pixels.
int32_t TBoardView::SurfaceWidth() const { return Rnd(zoom_ * W_ + 1.0); }
int32_t TBoardView::SurfaceHeight() const { return Rnd(zoom_ * H_ + 1.0); }

int32_t TBoardView::MaxHPos() const { return std::max<int32_t>(SurfaceWidth() - visibleW_, 0); }
int32_t TBoardView::MaxVPos() const { return std::max<int32_t>(SurfaceHeight() - visibleH_, 0); }

int32_t TBoardView::HIncrement() const { return std::max<int32_t>(visibleW_ / kIncrementDivisor, 1); }
int32_t TBoardView::VIncrement() const { return std::max<int32_t>(visibleH_ / kIncrementDivisor, 1); }

void TBoardView::ScrollTo(int32_t hpos, int32_t vpos) {
  hpos_ = ClampScroll(hpos, MaxHPos());
  vpos_ = ClampScroll(vpos, MaxVPos());
}

void TBoardView::SetZoom(double z, bool keepCentre) {
  // The centre of the visible part in device-direction world units, at the old zoom.
  const double cx = RoundEven((hpos_ + visibleW_ / 2) / zoom_);
  const double cy = RoundEven((vpos_ + visibleH_ / 2) / zoom_);
  // For example, 0.12345 becomes rnd(123.45) = 123, which gives 0.123.
  double next = Rnd(z * kZoomQuantum) / kZoomQuantum;  // NaN becomes 0, then the lower limit
  next = std::max(next, kMinZoom);
  next = std::min(next, MaxZoom());
  zoom_ = next;
  if (keepCentre)
    CenterOn(cx, cy);
  else
    ScrollTo(hpos_, vpos_);
}

void TBoardView::CenterOn(double x, double yDown) {
  // This inverts the centre computed in SetZoom. At zoom 0.5 and a visible width of 800, x 1200
  // gives 0.5 * (1200 - 800) = 200.
  const double h = zoom_ * (x - RoundEven((visibleW_ / 2) / zoom_));
  const double v = zoom_ * (yDown - RoundEven((visibleH_ / 2) / zoom_));
  ScrollTo(Rnd(h), Rnd(v));
}

bool TBoardView::OverSurface(TIntPoint p) const {
  return p.x >= 0 && p.y >= 0 && p.x < SurfaceWidth() && p.y < SurfaceHeight();
}

std::optional<TIntPoint> TBoardView::ZoomInAt(TIntPoint cursor) {
  // At the upper limit nothing happens, so the window leaves the pointer where it is.
  if (!OverSurface(cursor) || !(zoom_ < MaxZoom())) return std::nullopt;
  const TFloatPoint w = DeviceToWorld(cursor, false);
  // The world point is clamped to the board (x 0..W, y -H..0 with y up), so the new centre lies on
  // the board.
  const double wx = std::clamp(RoundEven(w.x), 0.0, static_cast<double>(W_));
  const double wy = std::clamp(RoundEven(w.y), -static_cast<double>(H_), 0.0);
  // The zoom is set without keeping the centre, because CenterOn then centres the clamped cursor
  // point. DeviceX applies mirroring, and -wy turns it into device direction.
  SetZoom(zoom_ * kZoomStep, false);
  CenterOn(DeviceX(wx), -wy);
  return WorldToDevice({static_cast<float>(wx), static_cast<float>(wy)});
}

std::optional<TIntPoint> TBoardView::ZoomOutAt(TIntPoint cursor) {
  // Unlike zooming in, the centre is kept. The result is where the cursor's world point lands, so
  // the pointer can follow it.
  if (!OverSurface(cursor) || !(zoom_ > kZoomOutStop)) return std::nullopt;
  const TFloatPoint w = DeviceToWorld(cursor, false);
  SetZoom(zoom_ / kZoomStep);
  return WorldToDevice(w);
}

void TBoardView::ZoomStepKeepingCentre(bool zoomIn) {
  SetZoom(zoomIn ? zoom_ * kZoomStep : zoom_ / kZoomStep);
}

void TBoardView::ZoomBoard() {
  // With a visible area of 810 x 510 and a board of 16000 x 10000, min(800 / 16000, 500 / 10000) =
  // 0.05.
  SetZoom(std::min((visibleW_ - kBoardZoomMargin) / W_, (visibleH_ - kBoardZoomMargin) / H_));
}

bool TBoardView::ZoomAllObjects(const TIntRect& bounds) { return ZoomToBounds(bounds); }

bool TBoardView::ZoomSelection(const TIntRect& bounds) { return ZoomToBounds(bounds); }

bool TBoardView::ZoomToBounds(const TIntRect& b) {
  // The differences are taken in 64 bits so that corners in any order and wide int32 spans cannot
  // overflow.
  const int64_t w = std::llabs(static_cast<int64_t>(b.right) - b.left);
  const int64_t h = std::llabs(static_cast<int64_t>(b.top) - b.bottom);
  if (w < kMinZoomBoundsSide || h < kMinZoomBoundsSide) return false;
  SetZoom(std::min((visibleW_ - kBoundsZoomMargin) / static_cast<double>(w),
                   (visibleH_ - kBoundsZoomMargin) / static_cast<double>(h)),
          false);
  // Because world y is negative, the absolute value of the sum gives the centre in device
  // direction: top -1000 and bottom -3000 give 2000. Both coordinates are then shifted by 10
  // units.
  const int64_t cx = std::llabs(static_cast<int64_t>(b.left) + b.right) / 2;
  const int64_t cy = std::llabs(static_cast<int64_t>(b.top) + b.bottom) / 2;
  CenterOn(DeviceX(static_cast<double>(cx)) - kBoundsCentreShift, static_cast<double>(cy - kBoundsCentreShift));
  return true;
}

bool TBoardView::ZoomToRect(TFloatPoint a, TFloatPoint b) {
  const double dx = std::fabs(static_cast<double>(a.x) - b.x);
  const double dy = std::fabs(static_cast<double>(a.y) - b.y);
  // The negated tests refuse zero and NaN sizes alike.
  if (!(dx > 0.0) || !(dy > 0.0) || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  SetZoom(std::min(visibleW_ / dx, visibleH_ / dy), false);
  // The midpoint's y is negated into device direction, and DeviceX applies mirroring.
  CenterOn(DeviceX((static_cast<double>(a.x) + b.x) / 2.0), -(static_cast<double>(a.y) + b.y) / 2.0);
  return true;
}

void TBoardView::PushZoomHistory() { history_.push_back({hpos_, vpos_, zoom_}); }

bool TBoardView::ZoomPrevious() {
  if (history_.empty()) return false;
  const TZoomEntry e = history_.back();
  history_.pop_back();
  // ScrollTo follows SetZoom so that the stored positions are clamped to the range of the restored
  // zoom.
  SetZoom(e.Zoom);
  ScrollTo(e.ScrollX, e.ScrollY);
  return true;
}

TScrollStep TBoardView::AutoScroll(int32_t x, int32_t y) {
  const int64_t left = hpos_, top = vpos_;
  const int64_t right = left + visibleW_, bottom = top + visibleH_;
  int64_t dh = 0, dv = 0;
  // The view scrolls right only while the right edge, in world units, lies short of the board's
  // width. When a point is near both edges, right and bottom win.
  if (x > right - kAutoScrollMargin && RoundEven(right / zoom_) < W_)
    dh = HIncrement();
  else if (x < left + kAutoScrollMargin && hpos_ > 0)
    dh = -HIncrement();
  if (y > bottom - kAutoScrollMargin && RoundEven(bottom / zoom_) < H_)
    dv = VIncrement();
  else if (y < top + kAutoScrollMargin && vpos_ > 0)
    dv = -VIncrement();
  // The returned step is the change after clamping, which can be smaller than an increment, or
  // zero at the end of the range.
  const int32_t oldH = hpos_, oldV = vpos_;
  hpos_ = ClampScroll(hpos_ + dh, MaxHPos());
  vpos_ = ClampScroll(vpos_ + dv, MaxVPos());
  return {hpos_ - oldH, vpos_ - oldV};
}

TDeviceMapping TBoardView::SurfaceMapping() const {
  TDeviceMapping m;
  m.zoom = zoom_;
  m.mirrored = mirrored_;
  m.boardWidth = W_;
  return m;
}

TDeviceMapping TBoardView::VisibleMapping() const {
  TDeviceMapping m = SurfaceMapping();
  // The surface mapping is shifted by the scroll positions, so visible pixel 0 is surface pixel
  // hpos_.
  m.left = -hpos_;
  m.top = -vpos_;
  return m;
}

TFloatPoint TBoardView::DeviceToWorld(TIntPoint p, bool snap) const {
  const TDeviceMapping m = SurfaceMapping();
  const TFloatPoint w{static_cast<float>(m.WorldX(p.x)), static_cast<float>(m.WorldY(p.y))};
  return snap ? SnapToGrid(w) : w;
}

TIntPoint TBoardView::WorldToDevice(TFloatPoint p) const { return SurfaceMapping().ToDevice(p.x, p.y); }

TFloatPoint TBoardView::SnapToGrid(TFloatPoint p) const {
  const double g = grid_;
  const double ox = originX_ / 1000.0;
  const double oy = originY_ / 1000.0;
  // The offset is the origin's position within one grid cell, so grid points pass through the
  // origin. With grid 127 and origin x 300, the offset is 46, and x 500 snaps to 46 + 127 *
  // RoundEven(3.57) = 554. trunc keeps the sign, so origin -300 gives -46.
  const double offx = ox - g * std::trunc(ox / g);
  const double offy = oy - g * std::trunc(oy / g);
  return {static_cast<float>(offx + g * RoundEven((p.x - offx) / g)),
          static_cast<float>(offy + g * RoundEven((p.y - offy) / g))};
}

bool TBoardView::SetGrid(double spacing) {
  if (!std::isfinite(spacing) || !(spacing > 0.0)) return false;
  grid_ = spacing;
  return true;
}

void TBoardView::SetOriginScaled(int32_t x1000, int32_t y1000) {
  originX_ = x1000;
  originY_ = y1000;
}

bool TBoardView::SetOrigin(TFloatPoint p) {
  // A point at x 12.3456 is stored as 12346.
  const int32_t x = Rnd(static_cast<double>(p.x) * 1000.0);
  const int32_t y = Rnd(static_cast<double>(p.y) * 1000.0);
  // Changes below a thousandth of a unit count as unchanged.
  if (x == originX_ && y == originY_) return false;
  SetOriginScaled(x, y);
  return true;
}

// Holding Ctrl turns snapping off.
bool TBoardView::SetOriginAtClick(TIntPoint p, bool ctrl) { return SetOrigin(DeviceToWorld(p, !ctrl)); }

// The bottom edge is world y -H: a board 10000 units high gives -10000000.
void TBoardView::SetOriginBottomLeft() { SetOriginScaled(0, Rnd(-static_cast<double>(H_) * 1000.0)); }

TFloatPoint TBoardView::OriginDragTarget(TIntPoint p, bool ctrl) const {
  TFloatPoint w = DeviceToWorld(p, !ctrl);
  w.x = std::min(w.x, static_cast<float>(W_));
  w.y = std::max(w.y, -static_cast<float>(H_));
  return w;
}

TIntPoint TBoardView::OriginPixel() const {
  return WorldToDevice({static_cast<float>(originX_ / 1000.0), static_cast<float>(originY_ / 1000.0)});
}

TFloatPoint TBoardView::WorldToUser(TFloatPoint p) const {
  // Subtracting the point's y from the origin's makes y grow downwards.
  return {static_cast<float>(p.x - originX_ / 1000.0), static_cast<float>(originY_ / 1000.0 - p.y)};
}

void StoreViewState(const TBoardView& view, TProject& project) {
  TViewState& v = project.View;
  v.Zoom = view.Zoom();
  v.ScrollX = view.HPos();
  v.ScrollY = view.VPos();
  v.Raster = view.Grid();
  v.UrsprungX = view.OriginX();
  v.UrsprungY = view.OriginY();
  // Without an active board only the project's view state is written.
  if (project.HasActiveBoard()) project.ActiveBoard().ZoomHistory = view.ZoomHistory();
}

}  // namespace corvane
