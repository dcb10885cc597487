#include "route/flood.h"

#include <QImage>
#include <QPainter>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/device_mapping.h"
#include "geom/element_bounds.h"
#include "geom/element_points.h"
#include "geom/element_region.h"
#include "render/canvas.h"
#include "render/colour.h"
#include "render/draw_clearances.h"
#include "render/draw_element.h"
#include "render/render_context.h"

namespace corvane {

namespace {

constexpr std::array<int, 4> kCopperLayers{lyC1, lyC2, lyI1, lyI2};
// Larger masks are not built (a board of 20 x 20 m); such a plane connects nothing.
constexpr int64_t kMaxMaskPixels = int64_t{1} << 26;

std::size_t LayerSlot(int layer) { return static_cast<std::size_t>(layer - 1); }

// The mask is drawn and labelled in bands of this many rows, one image reused,
// so that the pixels stay in the cache and no board-sized image is needed.
constexpr int kMaskBandRows = 64;
// Elements are drawn into every band their bounds reach, grown by this many
// pixels for the rounding of pens and outlines.
constexpr int kMaskBandMargin = 3;

bool WhitePixel(uint32_t p) { return (p & 0x00FFFFFFu) == 0x00FFFFFFu; }

#if defined(__SSE2__)
// All ones in each of the four pixels at `row` that is white.
__m128i WhiteLanes(const uint32_t* row) {
  const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)),
                                 _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  return _mm_cmpeq_epi32(v, _mm_set1_epi32(-1));
}
int LaneBits(__m128i lanes) { return _mm_movemask_ps(_mm_castsi128_ps(lanes)); }
#endif

// The first pixel from x on (up to w) whose whiteness is not `white`.
int32_t RunEnd(const uint32_t* row, int32_t x, int32_t w, bool white) {
#if defined(__SSE2__)
  // Sixteen pixels at a time while they all agree, then four, then one.
  if (white) {
    while (x + 16 <= w) {
      const __m128i all = _mm_and_si128(_mm_and_si128(WhiteLanes(row + x), WhiteLanes(row + x + 4)),
                                        _mm_and_si128(WhiteLanes(row + x + 8), WhiteLanes(row + x + 12)));
      if (LaneBits(all) != 0xF) break;
      x += 16;
    }
  } else {
    while (x + 16 <= w) {
      const __m128i any = _mm_or_si128(_mm_or_si128(WhiteLanes(row + x), WhiteLanes(row + x + 4)),
                                       _mm_or_si128(WhiteLanes(row + x + 8), WhiteLanes(row + x + 12)));
      if (LaneBits(any) != 0) break;
      x += 16;
    }
  }
  const int same = white ? 0xF : 0;
  while (x + 4 <= w && LaneBits(WhiteLanes(row + x)) == same) x += 4;
#endif
  while (x < w && WhitePixel(row[x]) == white) ++x;
  return x;
}

}  // namespace

TPlaneMask::TPlaneMask(const TPlatine& board, int layer) {
  std::vector<const TObjekt*> all;
  all.reserve(board.Elemente.size());
  for (const TObjekt& e : board.Elemente) all.push_back(&e);
  Build(board, layer, {0, 0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}, all);
}

TPlaneMask::TPlaneMask(const TPlatine& board, int layer, TMaskWindow window,
                       const std::vector<const TObjekt*>& candidates) {
  Build(board, layer, window, candidates);
}

void TPlaneMask::Build(const TPlatine& board, int layer, TMaskWindow window,
                       const std::vector<const TObjekt*>& candidates) {
  const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
  if (W <= 0 || H <= 0) return;
  const int64_t boardW = (int64_t{W} + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  const int64_t boardH = (int64_t{H} + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  if (boardW * boardH > kMaxMaskPixels) return;
  // The window clipped to the board; its origin moves the drawing by whole
  // pixels, so every pixel comes out as in the whole-board mask.
  const int64_t x0 = std::clamp<int64_t>(window.x, 0, boardW), y0 = std::clamp<int64_t>(window.y, 0, boardH);
  const int64_t w = std::clamp<int64_t>(int64_t{window.x} + window.width, x0, boardW) - x0;
  const int64_t h = std::clamp<int64_t>(int64_t{window.y} + window.height, y0, boardH) - y0;
  if (w <= 0 || h <= 0) return;
  // A window leaves out the elements that cannot reach it.
  const bool whole = w == boardW && h == boardH;
  // Device points round ties to even, so the drawing moves only by an even
  // number of pixels: an odd window origin draws one more column or row.
  const int32_t padX = static_cast<int32_t>(x0 & 1), padY = static_cast<int32_t>(y0 & 1);
  QImage band(static_cast<int>(w) + padX, kMaskBandRows + padY, QImage::Format_RGB32);
  if (band.isNull()) return;

  // The plane as drawn in one colour: white board, black cut-outs of every
  // element on the layer, white spokes, white copper of every element on the
  // layer that is not a keep-out.
  TRenderContext ctx;
  ctx.ActiveLayer = layer;
  ctx.GroundPlane.fill(0);
  ctx.GroundPlane[LayerSlot(layer)] = 1;
  ctx.MonoMap = true;
  ctx.Zoom = 1.0 / kPlaneMaskUnit;
  const TLayerState state = ctx.LayerState();
  const int bandCount = static_cast<int>((h + kMaskBandRows - 1) / kMaskBandRows);
  // The elements of the layer that reach each band, in list order.
  std::vector<std::vector<const TObjekt*>> inBand(static_cast<std::size_t>(bandCount));
  for (const TObjekt* candidate : candidates) {
    const TObjekt& e = *candidate;
    if (!OnLayer(e, layer)) continue;
    // The bounds of a text come from its strokes, while its clearance is
    // drawn with its own: grown by that as well.
    const TIntRect b = NormaliseRect(ElementBounds(e, state, true));
    const double grow = std::max(0, e.Freistanz) / double{kPlaneMaskUnit} + kMaskBandMargin;
    const double top = -static_cast<double>(b.bottom) / kPlaneMaskUnit - grow - static_cast<double>(y0);
    const double bottom = -static_cast<double>(b.top) / kPlaneMaskUnit + grow - static_cast<double>(y0);
    if (!whole) {
      const double left = static_cast<double>(b.left) / kPlaneMaskUnit - grow - static_cast<double>(x0);
      const double right = static_cast<double>(b.right) / kPlaneMaskUnit + grow - static_cast<double>(x0);
      if (right < 0 || left >= static_cast<double>(w) || bottom < 0 || top >= static_cast<double>(h)) continue;
    }
    const int first = static_cast<int>(std::clamp(std::floor(top / kMaskBandRows), 0.0, bandCount - 1.0));
    const int last = static_cast<int>(std::clamp(std::floor(bottom / kMaskBandRows), 0.0, bandCount - 1.0));
    for (int k = first; k <= last; ++k) inBand[static_cast<std::size_t>(k)].push_back(&e);
  }

  left_ = static_cast<int32_t>(x0);
  top_ = static_cast<int32_t>(y0);
  width_ = static_cast<int32_t>(w);
  height_ = static_cast<int32_t>(h);
  // White runs per row; a run joins the runs of the row above that share a
  // column with it (edge neighbours), kept as a union-find over runs.
  rowStart_.assign(static_cast<std::size_t>(height_) + 1, 0);
  std::vector<int32_t> parent;
  auto find = [&](int32_t r) {
    while (parent[static_cast<std::size_t>(r)] != r) {
      parent[static_cast<std::size_t>(r)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(r)])];
      r = parent[static_cast<std::size_t>(r)];
    }
    return r;
  };
  for (int k = 0; k < bandCount; ++k) {
    const int32_t bandY = k * kMaskBandRows;  // rows of the mask, from its top
    const int32_t rows = std::min<int32_t>(kMaskBandRows, height_ - bandY);
    band.fill(Qt::black);
    {
      QPainter painter(&band);
      TCanvas canvas(painter);
      TDeviceMapping mapping;
      mapping.zoom = ctx.Zoom;
      mapping.left = -(left_ - padX);
      mapping.top = -(top_ + bandY - padY);
      canvas.SetMapping(mapping);
      canvas.SetClipDevice(QRect(0, 0, width_ + padX, rows + padY));
      canvas.FillRect({0, 0, W, -H}, kWhite);
      canvas.SetBackdrop(kWhite);
      const std::vector<const TObjekt*>& here = inBand[static_cast<std::size_t>(k)];
      for (const TObjekt* e : here) DrawClearance(*e, canvas, ctx);
      for (const TObjekt* e : here)
        if (IsAnyPad(*e) && ThermalOn(*e)) DrawSpokes(*e, canvas, ctx);
      for (const TObjekt* e : here)
        if (!e->Sperrflaeche) DrawElement(*e, canvas, ctx);
    }
    for (int32_t y = bandY; y < bandY + rows; ++y) {
      rowStart_[static_cast<std::size_t>(y)] = static_cast<int32_t>(runs_.size());
      const auto* row = reinterpret_cast<const uint32_t*>(band.constScanLine(y - bandY + padY)) + padX;
      std::size_t above = y > 0 ? static_cast<std::size_t>(rowStart_[static_cast<std::size_t>(y - 1)]) : 0;
      const std::size_t aboveEnd = y > 0 ? static_cast<std::size_t>(rowStart_[static_cast<std::size_t>(y)]) : 0;
      for (int32_t x = RunEnd(row, 0, width_, false); x < width_; x = RunEnd(row, x, width_, false)) {
        const int32_t end = RunEnd(row, x, width_, true) - 1;
        const int32_t id = static_cast<int32_t>(runs_.size());
        runs_.push_back({x, end, id});
        parent.push_back(id);
        while (above < aboveEnd && runs_[above].x1 < x) ++above;
        for (std::size_t a = above; a < aboveEnd && runs_[a].x0 <= end; ++a) {
          const int32_t ra = find(runs_[a].label), rb = find(id);
          if (ra != rb) parent[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
        }
        x = end + 1;
      }
    }
  }
  rowStart_[static_cast<std::size_t>(height_)] = static_cast<int32_t>(runs_.size());
  // Labels 1, 2, ... per area.
  std::vector<int32_t> number(parent.size(), 0);
  int32_t next = 0;
  for (Run& r : runs_) {
    int32_t& n = number[static_cast<std::size_t>(find(r.label))];
    if (n == 0) n = ++next;
    r.label = n;
  }
}

int32_t TPlaneMask::Label(int32_t px, int32_t py) const {
  px -= left_;
  py -= top_;
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return 0;
  const auto first = runs_.begin() + rowStart_[static_cast<std::size_t>(py)];
  const auto last = runs_.begin() + rowStart_[static_cast<std::size_t>(py) + 1];
  const auto it = std::partition_point(first, last, [&](const Run& r) { return r.x1 < px; });
  return it != last && it->x0 <= px ? it->label : 0;
}

int32_t TPlaneMask::LabelAt(double wx, double wy) const {
  const double px = std::floor(wx / kPlaneMaskUnit), py = std::floor(-wy / kPlaneMaskUnit);
  const double right = static_cast<double>(left_) + width_, bottom = static_cast<double>(top_) + height_;
  if (!(px >= left_ && py >= top_ && px < right && py < bottom)) return 0;
  return Label(static_cast<int32_t>(px), static_cast<int32_t>(py));
}

TFloodSession::TFloodSession(const TPlatine& board, const TLayerState& planes, TElementIndex& index)
    : board_(board), list_(board.Elemente), planes_(planes), index_(index) {
  bounds_.resize(list_.size());
  boundsKnown_.assign(list_.size(), 0);
  for (auto& r : regions_) r.resize(list_.size());
}

TFloodSession::~TFloodSession() = default;

const TIntRect& TFloodSession::Bounds(std::size_t e) {
  if (!boundsKnown_[e]) {
    bounds_[e] = NormaliseRect(ElementBounds(list_[e], planes_, true));
    boundsKnown_[e] = 1;
  }
  return bounds_[e];
}

void TFloodSession::Forget(std::size_t e) {
  regions_[0][e].reset();
  regions_[1][e].reset();
}

bool TFloodSession::Skipped(std::size_t c) const {
  const TObjekt& e = list_[c];
  return e.Sperrflaeche != 0 || (skipDrcHits_ && !e.DrcTreffer.empty());
}

bool TFloodSession::SpokesFor(const TObjekt& e, const TObjekt& partner) const {
  // A through-plated pad takes the plane of the layer it meets the partner on.
  const int layer = IsThroughPad(e) && !IsThroughPad(partner) ? partner.Layer : e.Layer;
  return planes_.GroundPlaneOn(layer);
}

const Area& TFloodSession::RegionFor(std::size_t e, bool spokes) {
  const TObjekt& element = list_[e];
  const bool withSpokes = spokes && IsAnyPad(element) && ThermalOn(element) != 0;
  std::unique_ptr<Area>& slot = regions_[withSpokes ? 1 : 0][e];
  if (!slot) slot = std::make_unique<Area>(ElementRegion(element, nullptr, withSpokes, planes_, withSpokes));
  return *slot;
}

bool TFloodSession::Touches(std::size_t e, std::size_t c) {
  if (e == c || Skipped(c)) return false;
  if (!SameLayer(list_[e], list_[c])) return false;
  if (!RectsMeet(Bounds(e), Bounds(c))) return false;
  return RegionsMeet(e, c);
}

bool TFloodSession::RegionsMeet(std::size_t e, std::size_t c) {
  const TObjekt& a = list_[e];
  const TObjekt& b = list_[c];
  const Area& ra = RegionFor(e, SpokesFor(a, b));
  const Area& rb = RegionFor(c, SpokesFor(b, a));
  return ra.Intersects(rb);
}

bool TFloodSession::PlaneMember(std::size_t e) const {
  const TObjekt& element = list_[e];
  if (element.Sperrflaeche) return false;
  return element.Freistanz == 0 || (IsAnyPad(element) && ThermalOn(element) != 0);
}

std::vector<int> TFloodSession::PlaneLayers(std::size_t e) const {
  std::vector<int> out;
  for (int layer : kCopperLayers)
    if (planes_.GroundPlaneOn(layer) && OnLayer(list_[e], layer)) out.push_back(layer);
  return out;
}

TPlaneMask& TFloodSession::Mask(int layer) {
  const std::size_t slot = LayerSlot(layer);
  if (!masks_[slot]) {
    masks_[slot] = std::make_unique<TPlaneMask>(board_, layer);
    ++maskBuilds_;
    // Group the layer's plane members by area once; the flood then takes a
    // whole area at a time.
    labelOf_[slot].assign(list_.size(), 0);
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (!PlaneMember(i) || !OnLayer(list_[i], layer)) continue;
      const TFloatPoint p = ElementRefPoint(list_[i]);
      const int32_t label = masks_[slot]->LabelAt(p.x, p.y);
      labelOf_[slot][i] = label;
      if (label != 0) areaMembers_[slot][label].push_back(i);
    }
  }
  return *masks_[slot];
}

int32_t TFloodSession::PlaneLabel(int layer, std::size_t e) {
  Mask(layer);
  return labelOf_[LayerSlot(layer)][e];
}

bool TFloodSession::SamePlaneArea(int layer, std::size_t e, std::size_t c) {
  const int32_t a = PlaneLabel(layer, e);
  return a != 0 && a == PlaneLabel(layer, c);
}

std::vector<uint8_t> TFloodSession::Flood(ObjRef start) {
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (list_[i].Id() == start) return FloodFrom(i);
  return std::vector<uint8_t>(list_.size(), 0);
}

std::vector<uint8_t> TFloodSession::FloodFrom(std::size_t start) {
  std::vector<uint8_t> reached(list_.size(), 0);
  if (start >= list_.size()) return reached;
  reached[start] = 1;
  // A keep-out never conducts: it reaches nothing but itself.
  if (list_[start].Sperrflaeche) return reached;
  // Which element reaches which does not change the reached set, so the
  // recursion of the definition becomes a work list.
  std::set<std::pair<int, int32_t>> areasTaken;
  std::vector<std::size_t> work{start};
  while (!work.empty()) {
    const std::size_t e = work.back();
    work.pop_back();
    // The plane first: a whole area at a time, so that its members need no
    // region test as candidates below.
    if (PlaneMember(e)) {
      for (int layer : PlaneLayers(e)) {
        const int32_t label = PlaneLabel(layer, e);
        if (label == 0 || !areasTaken.insert({layer, label}).second) continue;
        for (std::size_t c : areaMembers_[LayerSlot(layer)][label]) {
          if (reached[c] || Skipped(c)) continue;
          reached[c] = 1;
          work.push_back(c);
        }
      }
    }
    // The index finds the candidates whose bounds meet e's; the cheap tests
    // come before the look-up of the list position.
    const TObjekt& current = list_[e];
    for (const TObjekt* found : index_.Query(list_, Bounds(e))) {
      if (found == &current || found->Sperrflaeche || !SameLayer(current, *found)) continue;
      const long at = list_.IndexOf(found->Id());
      if (at < 0) continue;
      const std::size_t c = static_cast<std::size_t>(at);
      if (reached[c] || Skipped(c) || !RegionsMeet(e, c)) continue;
      reached[c] = 1;
      work.push_back(c);
    }
    // A reached element is never a candidate again: its regions go while
    // they are still in the cache, not all at once at the end.
    Forget(e);
  }
  return reached;
}

}  // namespace corvane
