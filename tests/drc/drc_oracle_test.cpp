// The engine's passes against the plain list-order loops on random boards.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "drc_test_util.h"
#include "geom/element_index.h"
#include "literal_drc.h"

namespace corvane {
namespace {

using drc::TFound;
using test::Describe;
using test::TRandomBoard;

bool SameFindings(const std::vector<TFound>& a, const std::vector<TFound>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!(a[k].Violation == b[k].Violation) || a[k].First != b[k].First || a[k].Second != b[k].Second) return false;
  return true;
}

// A cancel after a given number of polls, counting the steps.
class TCancelAfter : public TDrcProgress {
 public:
  explicit TCancelAfter(int polls) : left_(polls) {}
  void Begin(std::size_t steps) override { begins.push_back(steps); }
  void Step() override { ++steps; }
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
      bool literalCancelled = true, cancelled = true;
      const std::vector<TFound> expected = test::LiteralDrc(board, state, rules, window, nullptr, literalCancelled);
      TElementIndex index;
      const std::vector<TFound> got =
          drc::RunDrcFound(board, state, rules, window, nullptr, seed % 2 ? &index : nullptr, cancelled);
      ASSERT_FALSE(cancelled);
      ASSERT_FALSE(literalCancelled);
      ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << "\nexpected:\n"
                                               << Describe(expected) << "got:\n"
                                               << Describe(got);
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

TEST(DrcOracle, CancelStopsBothAfterTheSameElementWithTheSameFindings) {
  for (uint32_t seed = 400; seed < 430; ++seed) {
    TRandomBoard gen(seed);
    TPlatine board = gen.Board();
    const TLayerState state = gen.State();
    const TDrcRules rules = test::OnlyRule(TDrcRule::Copper);
    const int polls = gen.Int(0, static_cast<int>(board.Elemente.size()) - 1);
    TCancelAfter a(polls), b(polls);
    bool ca = false, cb = false;
    const std::vector<TFound> expected = test::LiteralDrc(board, state, rules, DrcBoardWindow(board), &a, ca);
    const std::vector<TFound> got = drc::RunDrcFound(board, state, rules, DrcBoardWindow(board), &b, nullptr, cb);
    EXPECT_TRUE(ca);
    EXPECT_TRUE(cb);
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
    const std::vector<TFound> all =
        test::LiteralDrc(board, state, rules, DrcBoardWindow(board), nullptr, cancelled);
    TElementIndex index;
    const std::size_t n = board.Elemente.size();
    const int rounds = seed >= 1200 ? static_cast<int>(n) : 3;
    for (int round = 0; round < rounds; ++round) {
      std::vector<uint8_t> isChanged(n, 0);
      std::vector<ObjRef> changed;
      for (int k = seed >= 1200 ? 1 : gen.Int(1, 4); k > 0; --k) {
        const std::size_t at =
            seed >= 1200 ? static_cast<std::size_t>(round) : static_cast<std::size_t>(gen.Int(0, static_cast<int>(n) - 1));
        isChanged[at] = 1;
        changed.push_back(board.Elemente[at].Id());
      }
      std::vector<TFound> expected;
      for (const TFound& f : all)
        if (isChanged[f.First] || (f.Second != drc::kNoElement && isChanged[f.Second])) expected.push_back(f);
      const std::vector<TFound> got = drc::CheckChangedFound(board, state, rules, changed, round == 0 ? nullptr : &index);
      ASSERT_TRUE(SameFindings(expected, got)) << "seed " << seed << " round " << round << "\nexpected:\n"
                                               << Describe(expected) << "got:\n"
                                               << Describe(got);
      compared += static_cast<int>(expected.size());
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace corvane
