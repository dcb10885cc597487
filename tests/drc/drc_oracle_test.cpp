// The engine's passes against the plain list-order loops on random boards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/element_ops.h"
#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "drc_test_util.h"
#include "geom/element_index.h"
#include "literal_drc.h"
#include "route/connectivity.h"

namespace corvane {
namespace {

using drc::TFound;
using test::Describe;
using test::TRandomBoard;

// Two findings match when their violations compare equal by the violation type's own equality and
// they name the same element positions.
bool SameFinding(const TFound& a, const TFound& b) {
  return a.Violation == b.Violation && a.First == b.First && a.Second == b.Second;
}

// The four-iterator std::equal also needs equal lengths, and it compares in order. A run that
// finds the same findings in another order fails.
bool SameFindings(const std::vector<TFound>& a, const std::vector<TFound>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameFinding);
}

// The first `n` findings of `all`.
std::vector<TFound> First(const std::vector<TFound>& all, std::size_t n) {
  // n is clamped to the list size, so asking for more than there are gives the whole list. For
  // example, 3 findings with n = 5 gives all 3, and n = 0 gives an empty list.
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

// `part` is `whole` with some findings left out, the rest in their order.
bool InOrderWithin(const std::vector<TFound>& part, const std::vector<TFound>& whole) {
  // This is a greedy subsequence match: k moves on only when the current finding of `whole` equals
  // the next wanted one in `part`. For example, part {B, D} against whole {A, B, C, D} ends with k
  // = 2, so it is true.
  std::size_t k = 0;
  for (const TFound& f : whole)
    if (k < part.size() && SameFinding(part[k], f)) ++k;
  return k == part.size();
}

// A random board with two more copies of each element on top of it, the
// connections kept within each copy: clusters of one net that meet each
// other pair after pair.
TPlatine StackedBoard(TRandomBoard& gen) {
  // The two CopyList calls append `base` twice, so the board ends with three times the starting
  // element count.
  TPlatine board = gen.Board();
  ElementList base;
  CopyList(board.Elemente, base);
  for (int k = 0; k < 2; ++k) CopyList(base, board.Elemente);
  // Kopiert is set to 0 on every element of the board and of the temporary list after the copies
  // are made.
  for (ElementList* list : {&board.Elemente, &base})
    for (TObjekt& e : *list) e.Kopiert = 0;
  return board;
}

// Used both as a findings limit and as a visit budget that a run cannot reach.
constexpr std::size_t kUnlimited = SIZE_MAX;

// A cancel after a given number of polls, counting the steps.
class TCancelAfter : public TDrcProgress {
 public:
  // left_ is the number of polls still answered with false.
  explicit TCancelAfter(int polls) : left_(polls) {}
  // Each Begin call appends its step count, so there is one entry per pass that reports its
  // length.
  void Begin(std::size_t steps) override { begins.push_back(steps); }
  // Counts Step calls over all passes of the run.
  void Step() override { ++steps; }
  // Post-decrement: with polls = 2, the calls return false (2→1), false (1→0), then true (0→-1)
  // and true from then on.
  bool Cancelled() override { return left_-- <= 0; }
  std::vector<std::size_t> begins;
  int steps = 0;

 private:
  int left_;
};

TEST(DrcOracle, RunEqualsTheListOrderLoopsOnRandomBoards) {
  int findings = 0, distances = 0, planeDistances = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = gen.Board();
    const TLayerState state = gen.State();
    const TDrcRules rules = gen.Rules();
    // The whole board, and a window over a part of it.
    const TIntRect windows[] = {DrcBoardWindow(board), {gen.Int(0, 700), -gen.Int(700, 1400), gen.Int(800, 1500), -gen.Int(0, 600)}};
    for (const TIntRect& window : windows) {
      // The flags start true and `stopped` starts at Findings, so the asserts below prove that
      // each call wrote them.
      bool literalCancelled = true, cancelled = true;
      TDrcStop stopped = TDrcStop::Findings;
      const std::vector<TFound> expected = test::LiteralDrc(board, state, rules, window, nullptr, literalCancelled);
      TElementIndex index;
      const std::vector<TFound> got =
          drc::RunDrcFound(board, state, rules, window, nullptr, seed % 2 ? &index : nullptr, cancelled, stopped);
      ASSERT_FALSE(cancelled);
      ASSERT_FALSE(literalCancelled);
      ASSERT_EQ(stopped, TDrcStop::None);
      ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << "\nexpected:\n"
                                               << Describe(expected) << "got:\n"
                                               << Describe(got);
      // The totals cover both windows of every seed.
      findings += static_cast<int>(got.size());
      for (const TFound& f : got) {
        distances += f.Violation.Finding == TDrcFinding::Distance;
        planeDistances += f.Violation.Finding == TDrcFinding::DistanceToGroundPlane;
      }
    }
  }
  // The boards exercise the clearance check, not only the simple rules.
  EXPECT_GT(distances, 200);
  EXPECT_GT(planeDistances, 20);
  EXPECT_GT(findings, 2000);
}

// Crowded boards where copper forms large nets, with planes on: the nets
// labelled once per run give the same findings as the search per pair.
TEST(DrcOracle, RunEqualsTheListOrderLoopsOnDenseBoards) {
  int distances = 0;
  std::size_t largestNet = 0;
  for (uint32_t seed = 3000; seed < 3012; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = gen.DenseBoard(gen.Int(150, 220));
    TLayerState state = gen.State();
    // The ground plane of lyC1 is on for odd seeds and off for even ones.
    state.MasseAn[static_cast<std::size_t>(lyC1 - 1)] = seed % 2;
    TDrcRules rules = gen.Rules();
    // Each dense board gets a copper clearance limit from 10 to 40.
    rules.SetLimit(TDrcRule::Copper, gen.Int(10, 40));
    bool literalCancelled = true, cancelled = true;
    TDrcStop stopped = TDrcStop::Findings;
    const std::vector<TFound> expected =
        test::LiteralDrc(board, state, rules, DrcBoardWindow(board), nullptr, literalCancelled);
    TElementIndex index;
    const std::vector<TFound> got =
        drc::RunDrcFound(board, state, rules, DrcBoardWindow(board), nullptr, &index, cancelled, stopped);
    ASSERT_FALSE(cancelled);
    ASSERT_EQ(stopped, TDrcStop::None);
    ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << "\nexpected:\n"
                                             << Describe(expected) << "got:\n"
                                             << Describe(got);
    for (const TFound& f : got) distances += f.Violation.Finding == TDrcFinding::Distance;
    // The nets are rebuilt after the run only to measure how large they get.
    const TCopperNets nets(board, state);
    // One counter per element; net numbers index this vector, so each must be below the element
    // count.
    std::vector<std::size_t> sizes(board.Elemente.size(), 0);
    for (std::size_t i = 0; i < board.Elemente.size(); ++i)
      largestNet = std::max(largestNet, ++sizes[static_cast<std::size_t>(nets.Net(i))]);
  }
  EXPECT_GT(distances, 100);
  EXPECT_GT(largestNet, 40u) << "the boards must form large nets";
}

TEST(DrcOracle, CancelStopsBothAfterTheSameElementWithTheSameFindings) {
  for (uint32_t seed = 400; seed < 430; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = gen.Board();
    const TLayerState state = gen.State();
    // With only the copper rule on, the other passes return before their loops and never poll, so
    // the cancel lands inside the clearance loop.
    const TDrcRules rules = test::OnlyRule(TDrcRule::Copper);
    // polls is at most n − 1 and the clearance loop polls up to n times, so both runs are always
    // cancelled.
    const int polls = gen.Int(0, static_cast<int>(board.Elemente.size()) - 1);
    TCancelAfter a(polls), b(polls);
    bool ca = false, cb = false;
    // Not asserted; the cancel flags decide this test.
    TDrcStop stopped = TDrcStop::None;
    const std::vector<TFound> expected = test::LiteralDrc(board, state, rules, DrcBoardWindow(board), &a, ca);
    const std::vector<TFound> got =
        drc::RunDrcFound(board, state, rules, DrcBoardWindow(board), &b, nullptr, cb, stopped);
    EXPECT_TRUE(ca);
    EXPECT_TRUE(cb);
    // Every poll before the cancelling one is followed by one Step, so the engine's Step count
    // must equal `polls`.
    EXPECT_EQ(b.steps, polls);
    EXPECT_TRUE(SameFindings(expected, got)) << "seed " << seed;
  }
}

// Random ground planes; from seed 1200 on every plane on, the plane cut into
// islands by keep-out walls, so that many pairs of the clearance check lie
// in the plane together, and each element in turn the changed one.
TEST(DrcOracle, ChangedElementsGiveTheCompleteRunsViolationsTheyTakePartIn) {
  int compared = 0;
  for (uint32_t seed = 1000; seed < 1350; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = seed >= 1200 ? gen.PlaneBoard() : gen.Board();
    TLayerState state = gen.State();
    if (seed >= 1200)
      for (int layer : {lyC1, lyC2, lyI1, lyI2}) state.MasseAn[static_cast<std::size_t>(layer - 1)] = 1;
    TDrcRules rules = gen.Rules();
    if (seed >= 1200) rules.SetLimit(TDrcRule::Copper, gen.Int(20, 80));
    bool cancelled = false;
    // The complete literal run over the whole board is the reference for every round of this seed.
    const std::vector<TFound> all =
        test::LiteralDrc(board, state, rules, DrcBoardWindow(board), nullptr, cancelled);
    TElementIndex index;
    const std::size_t n = board.Elemente.size();
    // Plane boards take one round per element, each element alone in turn; the other boards take
    // three rounds of 1 to 4 random elements.
    const int rounds = seed >= 1200 ? static_cast<int>(n) : 3;
    for (int round = 0; round < rounds; ++round) {
      std::vector<uint8_t> isChanged(n, 0);
      std::vector<ObjRef> changed;
      // The random picks may repeat an element, which adds its Id to `changed` twice while
      // isChanged just stays 1.
      for (int k = seed >= 1200 ? 1 : gen.Int(1, 4); k > 0; --k) {
        const std::size_t at =
            seed >= 1200 ? static_cast<std::size_t>(round) : static_cast<std::size_t>(gen.Int(0, static_cast<int>(n) - 1));
        isChanged[at] = 1;
        changed.push_back(board.Elemente[at].Id());
      }
      std::vector<TFound> expected;
      for (const TFound& f : all)
        if (isChanged[f.First] || (f.Second != drc::kNoElement && isChanged[f.Second])) expected.push_back(f);
      TDrcStop stopped = TDrcStop::Findings;
      const std::vector<TFound> got =
          drc::CheckChangedFound(board, state, rules, changed, round == 0 ? nullptr : &index, stopped);
      ASSERT_EQ(stopped, TDrcStop::None);
      ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << " round " << round << "\nexpected:\n"
                                               << Describe(expected) << "got:\n"
                                               << Describe(got);
      compared += static_cast<int>(expected.size());
    }
  }
  EXPECT_GT(compared, 500);
}


// A run stopped at a limit of findings lists the first ones of the complete
// list; out of pair-search budget, a beginning of it. Half the boards have
// every element three times on top of itself.
TEST(DrcOracle, StoppedRunsListTheBeginningOfTheCompleteList) {
  int atFindings = 0, outOfBudget = 0, partsListed = 0, whole = 0;
  for (uint32_t seed = 2000; seed < 2040; ++seed) {
    TRandomBoard gen(seed);
    // Odd seeds use the tripled board, where many copies of one net overlap.
    TPlatine board = seed % 2 ? StackedBoard(gen) : gen.Board();
    const TLayerState state = gen.State();
    const TDrcRules rules = gen.Rules();
    const TIntRect window = DrcBoardWindow(board);
    bool cancelled = false;
    const std::vector<TFound> all = test::LiteralDrc(board, state, rules, window, nullptr, cancelled);
    // Each run builds a fresh index. Judging by the calls below, the limits give a findings limit
    // first and a visit budget second.
    auto run = [&](const drc::TDrcLimits& limits, TDrcStop& stopped) {
      TElementIndex index;
      return drc::RunDrcFound(board, state, rules, window, nullptr, &index, cancelled, stopped, limits);
    };
    TDrcStop stopped = TDrcStop::Findings;
    // With neither limit reachable, the run must equal the literal list and end with no stop.
    ASSERT_TRUE(SameFindings(all, run({kUnlimited, kUnlimited}, stopped))) << "seed " << seed << "\n"
                                                                          << Describe(all);
    ASSERT_EQ(stopped, TDrcStop::None);
    const std::size_t n = all.size();
    // For n = 10 the limits are 0, 1, 5, 9, 10 and 11. Only a limit below n stops at Findings. For
    // n = 0 every limit ends with no stop.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, n / 2, n > 0 ? n - 1 : 0, n, n + 1}) {
      const std::vector<TFound> got = run({limit, kUnlimited}, stopped);
      ASSERT_EQ(stopped, n > limit ? TDrcStop::Findings : TDrcStop::None) << "seed " << seed << " limit " << limit;
      ASSERT_TRUE(SameFindings(First(all, limit), got)) << "seed " << seed << " limit " << limit << "\n"
                                                       << Describe(got);
      atFindings += n > limit;
    }
    // Small budgets run out; larger ones may finish and must then give the whole list.
    for (const std::size_t visits : {1, 40, 400, 4000}) {
      const std::vector<TFound> got = run({kUnlimited, visits}, stopped);
      if (stopped == TDrcStop::None) {
        ASSERT_TRUE(SameFindings(all, got)) << "seed " << seed << " visits " << visits;
        ++whole;
        continue;
      }
      // An exhausted budget must report Overlaps and list a prefix of the complete list, of
      // whatever length was reached.
      ASSERT_EQ(stopped, TDrcStop::Overlaps);
      ASSERT_TRUE(SameFindings(First(all, got.size()), got)) << "seed " << seed << " visits " << visits;
      ++outOfBudget;
      // Counted only when the stop listed some findings but not all of them.
      partsListed += !got.empty() && got.size() < n;
    }
  }
  // Every kind of ending was met.
  EXPECT_GT(atFindings, 100);
  EXPECT_GT(outOfBudget, 40);
  EXPECT_GT(partsListed, 10);
  EXPECT_GT(whole, 10);
}

// The check of changed elements, stopped, lists some of their violations in
// the order of the complete run, and never one they do not take part in.
TEST(DrcOracle, StoppedChecksOfChangedElementsListPartOfTheirViolationsInOrder) {
  int atFindings = 0, outOfBudget = 0;
  for (uint32_t seed = 2100; seed < 2140; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = seed % 2 ? StackedBoard(gen) : gen.Board();
    const TLayerState state = gen.State();
    const TDrcRules rules = gen.Rules();
    bool cancelled = false;
    const std::vector<TFound> all = test::LiteralDrc(board, state, rules, DrcBoardWindow(board), nullptr, cancelled);
    const std::size_t n = board.Elemente.size();
    std::vector<uint8_t> isChanged(n, 0);
    std::vector<ObjRef> changed;
    // Two to eight picks, with repeats possible.
    for (int k = gen.Int(2, 8); k > 0; --k) {
      const auto at = static_cast<std::size_t>(gen.Int(0, static_cast<int>(n) - 1));
      isChanged[at] = 1;
      changed.push_back(board.Elemente[at].Id());
    }
    std::vector<TFound> expected;
    for (const TFound& f : all)
      if (isChanged[f.First] || (f.Second != drc::kNoElement && isChanged[f.Second])) expected.push_back(f);
    TElementIndex index;
    TDrcStop stopped = TDrcStop::None;
    // With the limit equal to the expected count, the check must end with no stop.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, expected.size() / 2, expected.size()}) {
      const std::vector<TFound> got = drc::CheckChangedFound(board, state, rules, changed, &index, stopped, {limit, 0});
      ASSERT_EQ(stopped, expected.size() > limit ? TDrcStop::Findings : TDrcStop::None) << "seed " << seed;
      // Only the count and the order are fixed here; which of the changed elements' findings come
      // first is left open.
      ASSERT_EQ(got.size(), std::min(limit, expected.size())) << "seed " << seed;
      ASSERT_TRUE(InOrderWithin(got, expected)) << "seed " << seed << " limit " << limit << "\n" << Describe(got);
      atFindings += stopped == TDrcStop::Findings;
    }
    for (const std::size_t visits : {1, 40, 400}) {
      const std::vector<TFound> got =
          drc::CheckChangedFound(board, state, rules, changed, &index, stopped, {kUnlimited, visits});
      // Without a findings limit, the only stop a budget can cause is not Findings.
      ASSERT_NE(stopped, TDrcStop::Findings);
      if (stopped == TDrcStop::None) {
        ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << " visits " << visits;
      } else {
        // A budget stop may list any subset of the expected findings, as long as they keep the
        // order of the complete run.
        ASSERT_TRUE(InOrderWithin(got, expected)) << "seed " << seed << " visits " << visits;
        ++outOfBudget;
      }
    }
  }
  EXPECT_GT(atFindings, 30);
  EXPECT_GT(outOfBudget, 20);
}

}  // namespace
}  // namespace corvane
