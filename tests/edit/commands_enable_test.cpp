// The whole-selection commands: which names are known, and when each is enabled.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

class TransformEnableTest : public EditorFixture {};

// handled reports whether the line was recognised, not whether the command ran: with only one
// unselected pad, rotate and the aligns are disabled yet still handled.
TEST_F(TransformEnableTest, WellFormedNamesOnly) {
  const char* known[] = {"rotate",       "mirror-h",      "mirror-v",     "align-top",     "align-bottom",
                         "align-left",   "align-right",   "align-hcentre", "align-vcentre", "snap-to-grid",
                         "group",        "ungroup",       "change-side",  "set-layer 1",   "set-layer 7",
                         "set-layer-3",  "select-name R1", "select-name two words"};
  // Rejected lines: an argument after a command that takes none, a missing, non-numeric or
  // out-of-range layer, a missing or empty name, and a bare prefix.
  const char* unknown[] = {"rotate 45",   "align-middle", "set-layer",   "set-layer 0", "set-layer 8",
                           "set-layer 12", "set-layer x",  "select-name", "select-name ", "mirror"};
  AddPad(1000, -1000);
  for (const char* name : known) {
    bool handled = false;
    editor->Command(name, &handled);
    EXPECT_TRUE(handled) << name;
  }
  for (const char* name : unknown) {
    bool handled = true;
    editor->Command(name, &handled);
    EXPECT_FALSE(handled) << name;
  }
}

struct EnableCase {
  const char* what;
  std::vector<std::vector<int32_t>> selectedGroups;  // Gruppen of each selected pad
  // single covers rotate, mirror, snap, change-side and set-layer; group covers group and align;
  // ungroup covers ungroup alone.
  bool single, group, ungroup;  // rotate & co, group and align, ungroup
};

// Inner groups do not split a unit: {1, 4} and {2, 4} share outermost group 4, so group stays off.
// Ungroup turns on as soon as any selected pad has a group.
const EnableCase kEnableCases[] = {
    {"nothing selected", {}, false, false, false},
    {"one ungrouped", {{}}, true, false, false},
    {"two ungrouped", {{}, {}}, true, true, false},
    {"one group", {{4}, {4}}, true, false, true},
    {"one group with inner groups", {{1, 4}, {2, 4}}, true, false, true},
    {"a group and an ungrouped", {{4}, {}}, true, true, true},
    {"two groups", {{4}, {5}}, true, true, true},
};

TEST_F(TransformEnableTest, EnableRulesFollowTheSelection) {
  for (const EnableCase& c : kEnableCases) {
    SCOPED_TRACE(c.what);
    List().Clear();
    // This pad keeps the board non-empty, so select-name is on even when nothing is selected and
    // no name matches.
    AddPad(9000, -9000);  // never selected
    for (const std::vector<int32_t>& groups : c.selectedGroups) {
      TObjekt& e = List()[AddPad(1000, -1000)];
      e.Gruppen = groups;
      e.Markiert = 1;
    }
    for (const char* name : {"rotate", "mirror-h", "mirror-v", "snap-to-grid", "change-side", "set-layer 2"})
      EXPECT_EQ(editor->CommandEnabled(name), c.single) << name;
    for (const char* name : {"group", "align-left", "align-vcentre"})
      EXPECT_EQ(editor->CommandEnabled(name), c.group) << name;
    EXPECT_EQ(editor->CommandEnabled("ungroup"), c.ungroup);
    EXPECT_TRUE(editor->CommandEnabled("select-name X"));
  }
}

// The fields the commands change, of every element.
struct Snapshot {
  // Per element: X, Y, Layer, Sperrflaeche, Punkte and Gruppen, in list order; the defaulted ==
  // compares them all.
  std::vector<std::tuple<float, float, int, int, std::vector<TFloatPoint>, std::vector<int32_t>>> elements;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const ElementList& list) {
  Snapshot s;
  for (const TObjekt& e : list) s.elements.emplace_back(e.X, e.Y, e.Layer, e.Sperrflaeche, e.Punkte, e.Gruppen);
  return s;
}

// Each command must change at least one snapshotted field, record exactly one undo step, and be
// fully reversed by undo.
TEST_F(TransformEnableTest, EachCommandIsOneUndoStepThatUndoRestores) {
  const char* commands[] = {"rotate",       "mirror-h",    "mirror-v",      "align-top",     "align-bottom",
                            "align-left",   "align-right", "align-hcentre", "align-vcentre", "snap-to-grid",
                            "group",        "ungroup",     "change-side",   "set-layer 2"};
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    List().Clear();
    Board().Undo.clear();
    // Coordinates lie off the grid so snap-to-grid moves something. a is ungrouped while b and t
    // share group 1, giving two units, so group, align and ungroup are all enabled.
    const std::size_t a = AddPad(1003, -1009, lyC1), b = AddPad(3001, -2011, lyC1);
    const std::size_t t = AddTrack({{1501, -4003}, {2507, -4401}}, 40, lyC2);
    // The track is a keep-out, so the snapshot also covers that flag.
    List()[t].Sperrflaeche = 1;
    List()[b].Gruppen = List()[t].Gruppen = {1};
    AddPad(9000, -9000);  // not selected
    for (std::size_t i : {a, b, t}) List()[i].Markiert = 1;
    const Snapshot before = Take(List());
    ASSERT_TRUE(editor->CommandEnabled(command));
    editor->Command(command);
    EXPECT_NE(Take(List()), before);
    EXPECT_EQ(Board().Undo.size(), 1u);
    editor->Command("undo");
    EXPECT_EQ(Take(List()), before);
  }
}

}  // namespace
}  // namespace corvane::test
