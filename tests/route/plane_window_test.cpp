// The ground-plane mask drawn over a window only: every pixel of the window
// as in the whole-board mask, and labels that are the connected areas of the
// window's pixels alone.

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "route/flood.h"
#include "route_test_util.h"

namespace corvane {
namespace {

// The connected areas (edge neighbours) of the whole mask's white pixels
// inside the window, numbered 1, 2, ... by a plain fill; 0 for black.
std::vector<int32_t> AreasWithin(const TPlaneMask& whole, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  std::vector<int32_t> out(static_cast<std::size_t>(w) * h, 0);
  auto at = [&](int32_t x, int32_t y) -> int32_t& { return out[static_cast<std::size_t>(y) * w + x]; };
  int32_t next = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      if (!whole.White(x0 + x, y0 + y) || at(x, y) != 0) continue;
      at(x, y) = ++next;
      std::deque<std::pair<int32_t, int32_t>> todo{{x, y}};
      while (!todo.empty()) {
        const auto [px, py] = todo.front();
        todo.pop_front();
        const std::pair<int32_t, int32_t> around[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : around) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          if (!whole.White(x0 + nx, y0 + ny) || at(nx, ny) != 0) continue;
          at(nx, ny) = next;
          todo.push_back({nx, ny});
        }
      }
    }
  return out;
}

// Windows at origins that are no multiple of the band height or of anything
// else, across band borders, over the board's edges and beyond them: each
// pixel as in the whole-board mask, and the window's areas exactly those of
// its pixels alone (a window may split an area of the whole board, never
// join two).
TEST(PlaneWindow, PixelsEqualTheWholeBoardMaskAndAreasAreThoseWithinTheWindow) {
  std::mt19937 rng(20261213);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  struct Case {
    int32_t width, height;
    int elements;
  };
  const Case boards[] = {{3007, 2503, 140}, {9000, 655, 150}, {1995, 5003, 120}};
  for (const Case& c : boards) {
    const TPlatine board = test::RandomPlaneBoard(rng, c.width, c.height, c.elements);
    std::vector<const TObjekt*> all;
    for (const TObjekt& e : board.Elemente) all.push_back(&e);
    for (int layer : {lyC1, lyC2}) {
      const TPlaneMask whole(board, layer);
      std::vector<TMaskWindow> windows = {
          {0, 0, whole.Width(), whole.Height()},   // the whole board
          {-17, -29, 41, 70},                      // over the top left corner
          {whole.Width() - 13, whole.Height() - 65, 40, 90},  // over the bottom right corner
          {37, 63, 1, 1},                          // one pixel, at a band's last row
          {5, 64, whole.Width() - 11, 3},          // a band's first rows
      };
      for (int k = 0; k < 12; ++k)
        windows.push_back({uni(-20, whole.Width() - 1), uni(-20, whole.Height() - 1), uni(1, 160), uni(1, 200)});
      for (const TMaskWindow& win : windows) {
        const TPlaneMask mask(board, layer, win, all);
        const int32_t x0 = std::max(win.x, 0), y0 = std::max(win.y, 0);
        const int32_t w = std::min(win.x + win.width, whole.Width()) - x0;
        const int32_t h = std::min(win.y + win.height, whole.Height()) - y0;
        ASSERT_EQ(mask.Left(), x0);
        ASSERT_EQ(mask.Top(), y0);
        ASSERT_EQ(mask.Width(), w);
        ASSERT_EQ(mask.Height(), h);
        const std::vector<int32_t> areas = AreasWithin(whole, x0, y0, w, h);
        std::vector<int32_t> toAreas, toMask;
        int differences = 0;
        for (int32_t y = 0; y < h; ++y)
          for (int32_t x = 0; x < w; ++x) {
            const int32_t a = mask.Label(x0 + x, y0 + y), b = areas[static_cast<std::size_t>(y) * w + x];
            if ((a == 0) != (b == 0)) {
              ++differences;
              continue;
            }
            if (a == 0) continue;
            if (toAreas.size() <= static_cast<std::size_t>(a)) toAreas.resize(static_cast<std::size_t>(a) + 1, 0);
            if (toMask.size() <= static_cast<std::size_t>(b)) toMask.resize(static_cast<std::size_t>(b) + 1, 0);
            int32_t& la = toAreas[static_cast<std::size_t>(a)];
            int32_t& lb = toMask[static_cast<std::size_t>(b)];
            if (la == 0) la = b;
            if (lb == 0) lb = a;
            if (la != b || lb != a) ++differences;
          }
        EXPECT_EQ(differences, 0) << c.width << " x " << c.height << " layer " << layer << " window " << win.x
                                  << "," << win.y << " " << win.width << " x " << win.height;
        // Nothing is held outside the window.
        EXPECT_EQ(mask.Label(x0 - 1, y0), 0);
        EXPECT_EQ(mask.Label(x0 + w, y0 + h - 1), 0);
        EXPECT_EQ(mask.LabelAt((x0 + w) * double{kPlaneMaskUnit} + 1, -y0 * double{kPlaneMaskUnit} - 1), 0);
      }
    }
  }
}

// Only the candidates are drawn: without the pad the window is one white
// area, with it the window holds the pad's clearance ring as the whole-board
// mask does.
TEST(PlaneWindow, DrawsOnlyTheCandidatesGiven) {
  TPlatine board = test::RouteBoard(2000, 2000);
  TObjekt pad = CreatePad({1005, -1005}, lyC1, psCircular, 30, 100);
  pad.Freistanz = 40;
  board.Elemente.Add(std::move(pad));
  const TPlaneMask whole(board, lyC1);
  const TMaskWindow win{77, 83, 41, 37};
  const TPlaneMask withPad(board, lyC1, win, {&board.Elemente[0]});
  const TPlaneMask without(board, lyC1, win, {});
  int black = 0;
  for (int32_t y = win.y; y < win.y + win.height; ++y)
    for (int32_t x = win.x; x < win.x + win.width; ++x) {
      EXPECT_EQ(withPad.White(x, y), whole.White(x, y)) << x << "," << y;
      EXPECT_EQ(without.Label(x, y), 1) << x << "," << y;
      black += whole.White(x, y) ? 0 : 1;
    }
  EXPECT_GT(black, 0) << "the ring lies in the window";
  EXPECT_NE(withPad.Label(100, 100), withPad.Label(win.x, win.y)) << "the ring isolates the pad";
}

}  // namespace
}  // namespace corvane
