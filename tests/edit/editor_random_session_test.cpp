// Random sessions: presses, moves and releases of every button interleaved
// with every command, key, mode and dialog answer, on a board of every
// element kind. Run under the sanitizers, a gesture that keeps a pointer or
// an index to an element a command removed fails here. After every step the
// feedback may only point at elements of the list.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "edit/editor.h"
#include "editor_fixture.h"
#include "geom/element_create.h"
#include "geom/element_points.h"

namespace corvane::test {
namespace {

// Every command the editor knows, each family included (corner commands
// work on the node of the last corner menu).
const std::vector<std::string> kCommands = {
    "undo", "redo", "copy", "cut", "paste", "duplicate", "delete", "select-all", "through-pad", "properties",
    "zoom-board", "zoom-objects", "zoom-selection", "zoom-previous", "repaint", "origin-top-left",
    "origin-bottom-left", "origin-click", "rotate", "mirror-h", "mirror-v", "snap-to-grid", "group", "ungroup",
    "change-side", "set-layer 1", "set-layer 4", "set-layer 7", "select-name U1", "align-top", "align-bottom",
    "align-left", "align-right", "align-hcentre", "align-vcentre", "tile", "delete-outside", "remove-corner",
    "add-corner", "corner-to-grid", "all-corners-to-grid", "split-track", "name", "reset-solder-mask",
    "special-form", "footprint-wizard", "remove-connections"};

const ToolMode kModes[] = {ToolMode::Edit,   ToolMode::Track,       ToolMode::Pad,       ToolMode::Zoom,
                           ToolMode::Zone,   ToolMode::Circle,      ToolMode::Text,      ToolMode::Test,
                           ToolMode::Connections, ToolMode::Autoroute, ToolMode::Measure, ToolMode::SmdPad,
                           ToolMode::SolderMask};

// Elements on a board the autorouter may work on in a session, and on a
// board that is cleared before the next step.
constexpr std::size_t kSmallBoard = 40;
constexpr std::size_t kLargeBoard = 250;

const TKey kKeys[] = {TKey::Delete, TKey::Escape, TKey::Left, TKey::Right, TKey::Up, TKey::Down, TKey::Space,
                      TKey::Digit0, TKey::F1, TKey::F5, TKey::A, TKey::B, TKey::C, TKey::D, TKey::E, TKey::L,
                      TKey::P, TKey::R, TKey::S, TKey::T, TKey::V, TKey::Z};

// A host that answers dialogs and menus at random, from the session's generator.
class TRandomHost : public TRecordingHost {
 public:
  explicit TRandomHost(std::mt19937& random) : random_(random) {}
  void SetList(const ElementList* list) { list_ = list; }

  std::string ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint) override {
    std::vector<std::string> enabled;
    Collect(items, enabled);
    if (enabled.empty() || Chance(3)) return {};
    return enabled[random_() % enabled.size()];
  }
  bool AskYesNo(const std::string&, const std::string&) override { return Chance(2); }
  bool Confirm(const std::string&, const std::string&) override { return Chance(2); }
  std::optional<TTextDialogParams> EditText(const TTextDialogParams& p) override {
    if (Chance(2)) return std::nullopt;
    TTextDialogParams t = p;
    t.Text = "U1";
    return t;
  }
  std::optional<TTileParams> ChooseTile() override {
    // Copies stay few: the list must not grow without end over a session.
    if (list_ && list_->size() > 100) return std::nullopt;
    TTileParams t;
    t.Row = Chance(2);
    t.Dx = static_cast<double>(random_() % 3000);
    t.Dy = static_cast<double>(random_() % 3000);
    return t;
  }
  std::optional<std::string> EnterValue(const TValueEntry& entry) override {
    if (Chance(2)) return std::nullopt;
    return entry.Text;
  }

 private:
  bool Chance(unsigned n) { return random_() % n == 0; }
  static void Collect(const std::vector<TMenuItem>& items, std::vector<std::string>& out) {
    for (const TMenuItem& item : items) {
      if (item.Enabled && !item.Command.empty()) out.push_back(item.Command);
      Collect(item.Items, out);
    }
  }

  std::mt19937& random_;
  const ElementList* list_ = nullptr;
};

class RandomSession : public ::testing::TestWithParam<unsigned> {
 protected:
  RandomSession() : random(GetParam()), host(random) {
    project.NewProject(1);
    view.SetBoardSize(project.View.Breite, project.View.Hoehe);
    view.SetVisibleSize(1600, 1000);
    view.SetZoom(0.1, false);
    view.ScrollTo(0, 0);
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
    host.SetList(&project.ActiveElements());
    BuildBoard();
  }
  ~RandomSession() override {
    editor.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  ElementList& List() { return project.ActiveElements(); }

  // Pads joined by rubber bands, a grouped pair, tracks with corners, a zone,
  // a circle, an arc, an SMD pad: the places presses aim at.
  void BuildBoard() {
    ElementList& list = List();
    for (int i = 0; i < 6; ++i) list.Add(CreatePad({2000.0f + 1500.0f * i, -3000}, lyC2, psCircular, 40, 100));
    list[0].Luftlinien = {list[1].Id(), list[2].Id()};
    list[1].Luftlinien = {list[0].Id()};
    list[2].Luftlinien = {list[0].Id()};
    list[3].Gruppen = {1};
    list[4].Gruppen = {1};
    for (int i = 0; i < 3; ++i) {
      TObjekt t = CreateTrack(60, i == 2 ? lyC1 : lyC2);
      t.Punkte = {{1000.0f, -5000.0f - 800 * i}, {6000.0f, -5000.0f - 800 * i}, {9000.0f, -7000.0f - 800 * i}};
      list.Add(std::move(t));
    }
    TObjekt zone = CreateZone(20, lyC1);
    zone.Punkte = {{11000, -1000}, {15000, -1000}, {15000, -4000}, {11000, -4000}};
    list.Add(std::move(zone));
    list.Add(CreateSmdPad({12000, -7000}, 200, 100, lyC1));
    list.Add(CreateCircle({4000, -8500}, 500, 470, lyS2, psCircular));
    TObjekt arc = CreateCircle({8000, -8500}, 600, 570, lyC2, psCircular);
    arc.Wert1 = 90;
    arc.Wert2 = 270;
    list.Add(std::move(arc));
    for (const TObjekt& e : list) points.push_back(ElementCentre(e));
    // Corners are where node drags start.
    for (const TObjekt& e : list)
      for (const TFloatPoint& p : e.Punkte) points.push_back(p);
  }

  TFloatPoint Somewhere() {
    if (random() % 3 != 0 && !points.empty()) {
      const TFloatPoint p = points[random() % points.size()];
      const float jitter = static_cast<float>(static_cast<int>(random() % 41) - 20);
      return {p.x + jitter, p.y - jitter};
    }
    // Anywhere in the visible part, the margin beyond the board included.
    return {static_cast<float>(random() % 17000) - 500.0f, -static_cast<float>(random() % 10500)};
  }
  TMods Mods() {
    const unsigned m = random() % 8;
    return {(m & 1) != 0, (m & 2) != 0, (m & 4) != 0};
  }
  void Mouse(TViewMouseAction action, uint8_t button) {
    if (editor->Mode() == ToolMode::Autoroute && List().size() > kSmallBoard) editor->SelectMode(ToolMode::Edit);
    const TFloatPoint p = Somewhere();
    const TMods m = Mods();
    if (action == TViewMouseAction::Press) buttons |= button;
    if (action == TViewMouseAction::Release) buttons &= static_cast<uint8_t>(~button);
    editor->Mouse(MakeViewMouseEvent(view, action, view.WorldToDevice(p), button, buttons, m.shift, m.ctrl, m.alt));
  }

  // The autorouter searches the whole board per click: it joins the session
  // while the board is small, so that a session stays short.
  void SelectMode() {
    ToolMode mode = kModes[random() % std::size(kModes)];
    if (mode == ToolMode::Autoroute && List().size() > kSmallBoard) mode = ToolMode::Edit;
    editor->SelectMode(mode, random() % 4 == 0);
  }

  void Step() {
    // Copies pile up over a session; the whole-board commands (continuity,
    // routing) then grow slow without finding more: a large board is
    // replaced by a new one, as a board switch does.
    if (List().size() > kLargeBoard) {
      editor->EndGesture();
      List().Clear();
      points.clear();
      BuildBoard();
      editor->BoardReplaced();
    }
    switch (random() % 12) {
      case 0:
      case 1: Mouse(TViewMouseAction::Press, random() % 4 == 0 ? vbRight : vbLeft); break;
      case 2:
      case 3:
      case 4: Mouse(TViewMouseAction::Move, vbNone); break;
      case 5: Mouse(TViewMouseAction::Release, random() % 4 == 0 ? vbRight : vbLeft); break;
      case 6: Mouse(TViewMouseAction::DoubleClick, vbLeft); break;
      case 7:
      case 8: editor->Command(kCommands[random() % kCommands.size()]); break;
      case 9: {
        const TMods m = Mods();
        editor->Key(kKeys[random() % std::size(kKeys)], TModifiers{m.shift, m.ctrl, m.alt});
        break;
      }
      case 10:
        if (random() % 3 == 0)
          editor->Command(random() % 2 ? "save-macro " + (folder / "m.lmk").string()
                                       : "drop-macro " + (folder / "m.lmk").string() + " 5000 -5000");
        else
          SelectMode();
        break;
      case 11: random() % 2 ? editor->SpaceDown() : editor->SpaceUp(); break;
    }
  }

  // The feedback draws only elements of the list; the node drag's element exists.
  void CheckFeedback(int step) {
    std::set<const TObjekt*> present;
    for (const TObjekt& e : List()) present.insert(&e);
    for (const TObjekt* e : editor->Feedback().Ghost) ASSERT_TRUE(present.count(e)) << "ghost, step " << step;
    for (const TObjekt* e : editor->Feedback().Highlighted)
      ASSERT_TRUE(present.count(e)) << "highlighted, step " << step;
    const long node = editor->State().NodeElement;
    ASSERT_LT(node, static_cast<long>(List().size())) << "node drag, step " << step;
  }

  std::mt19937 random;
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvane-random-session-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(GetParam()));
  TRandomHost host;
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  std::unique_ptr<TEditor> editor;
  std::vector<TFloatPoint> points;
  uint8_t buttons = vbNone;
};

TEST_P(RandomSession, GesturesSurviveEveryCommand) {
  std::filesystem::create_directories(folder);
  constexpr int kSteps = 1500;
  for (int step = 0; step < kSteps; ++step) {
    Step();
    CheckFeedback(step);
    if (HasFatalFailure()) return;
  }
  // The gesture still held ends; the board is whole and can be drawn on.
  editor->EndGesture();
  editor->SelectMode(ToolMode::Edit);
  for (const TObjekt& e : List()) EXPECT_NE(e.Typ, otNone);
}

// The names of the session are ones the editor knows: a renamed command
// would otherwise drop out of the session unnoticed.
TEST(RandomSessionCommands, AreAllKnown) {
  TProject project;
  project.NewProject(1);
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TRecordingHost host;
  TEditor editor(project, view, undo, clipboard, hotkeys, host);
  for (const std::string& name : kCommands) {
    bool known = false;
    editor.Command(name, &known);
    EXPECT_TRUE(known) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace corvane::test
