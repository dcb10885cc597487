// The script language of corvane-cli edit read without running anything:
// what good lines become, and each error with its line number and message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/edit_script.h"

namespace corvane {
namespace {

// Parses one line as a whole script, expects success and exactly one action, and returns a default
// action when there is none, so the caller's checks fail instead of reading past an empty list.
TScriptAction One(const std::string& line) {
  const TScript s = ParseScript({line});
  EXPECT_TRUE(s.ok()) << line << ": " << (s.Error ? s.Error->Message : "");
  EXPECT_EQ(s.Actions.size(), 1u) << line;
  return s.Actions.empty() ? TScriptAction{} : s.Actions.front();
}

// Pointer lines take world X Y followed by optional button and modifier words in any order; with
// no button word the button is 1, while right gives 2 and middle gives 4.
TEST(EditScript, PointerLinesTakeWorldPointsButtonsAndModifiers) {
  TScriptAction a = One("press 1270 -2540.5");
  EXPECT_EQ(a.Verb, TScriptVerb::Press);
  EXPECT_EQ(a.Point.x, 1270.0f);
  EXPECT_EQ(a.Point.y, -2540.5f);
  EXPECT_EQ(a.Button, 1);
  EXPECT_FALSE(a.Modifiers.Shift || a.Modifiers.Ctrl || a.Modifiers.Alt);

  // Leading spaces, repeated spaces and a trailing # comment are ignored.
  a = One("  click 1,5 2 alt right shift   # a comment");
  EXPECT_EQ(a.Verb, TScriptVerb::Click);
  EXPECT_EQ(a.Point.x, 1.5f);  // a comma counts as the decimal mark
  EXPECT_EQ(a.Button, 2);
  EXPECT_TRUE(a.Modifiers.Shift);
  EXPECT_FALSE(a.Modifiers.Ctrl);
  EXPECT_TRUE(a.Modifiers.Alt);

  // Drag keeps its start in Point and its end in To.
  a = One("drag 0 0 100 -200 middle ctrl");
  EXPECT_EQ(a.Verb, TScriptVerb::Drag);
  EXPECT_EQ(a.To.x, 100.0f);
  EXPECT_EQ(a.To.y, -200.0f);
  EXPECT_EQ(a.Button, 4);
  EXPECT_TRUE(a.Modifiers.Ctrl);

  a = One("dblclick 5 6 shift");
  EXPECT_EQ(a.Verb, TScriptVerb::DoubleClick);
  EXPECT_TRUE(a.Modifiers.Shift);
}

// Each leading word selects its verb; the detailed fields are checked further down.
TEST(EditScript, ModesKeysSettingsAnswersAndPrints) {
  const struct {
    const char* line;
    TScriptVerb verb;
  } verbs[] = {{"mode smd-pad", TScriptVerb::Mode}, {"move 1 2", TScriptVerb::Move},
               {"do select-all", TScriptVerb::Do}, {"print undo", TScriptVerb::Print},
               {"answer menu delete", TScriptVerb::Answer}, {"key f12", TScriptVerb::Key}};
  for (const auto& v : verbs) EXPECT_EQ(One(v.line).Verb, v.verb) << v.line;

  EXPECT_EQ(One("mode smd-pad").Mode, ToolMode::SmdPad);
  // "mode cutout" picks the zone tool with the Cutout flag set, while "mode zone" picks the same
  // tool with the flag clear.
  const TScriptAction cutout = One("mode cutout");
  EXPECT_EQ(cutout.Mode, ToolMode::Zone);
  EXPECT_TRUE(cutout.Cutout);
  EXPECT_FALSE(One("mode zone").Cutout);

  // Space has three kinds (tap, down, up) that all carry TKey::Space; letters map
  // case-insensitively ("l" to L, "Z" to Z); return and + are accepted but become TKey::Other.
  const struct {
    const char* line;
    TScriptKeyKind kind;
    TKey key;
  } keys[] = {
      {"key space", TScriptKeyKind::Space, TKey::Space},    {"key space-down", TScriptKeyKind::SpaceDown, TKey::Space},
      {"key space-up", TScriptKeyKind::SpaceUp, TKey::Space}, {"key f1", TScriptKeyKind::Key, TKey::F1},
      {"key f12", TScriptKeyKind::Key, TKey::F12},           {"key escape", TScriptKeyKind::Key, TKey::Escape},
      {"key delete", TScriptKeyKind::Key, TKey::Delete},     {"key up", TScriptKeyKind::Key, TKey::Up},
      {"key l", TScriptKeyKind::Key, TKey::L},               {"key Z", TScriptKeyKind::Key, TKey::Z},
      {"key 0", TScriptKeyKind::Key, TKey::Digit0},          {"key return", TScriptKeyKind::Key, TKey::Other},
      {"key +", TScriptKeyKind::Key, TKey::Other},
  };
  for (const auto& k : keys) {
    const TScriptAction a = One(k.line);
    EXPECT_EQ(a.KeyKind, k.kind) << k.line;
    EXPECT_EQ(a.Key, k.key) << k.line;
  }
  // Modifier words may follow a key name as well.
  EXPECT_TRUE(One("key left ctrl").Modifiers.Ctrl);

  // Numeric settings land in Number; visible, unit and option report their switch in On, so "set
  // visible 2 1" gives Number 2 with On true and "set unit mil" gives On true with Number 0.
  const struct {
    const char* line;
    TScriptSetting setting;
    double number;
    bool on;
  } sets[] = {
      {"set width 0.25", TScriptSetting::Width, 0.25, false},
      {"set pad-outer 0.05", TScriptSetting::PadOuter, 0.05, false},
      {"set pad-drill 0", TScriptSetting::PadDrill, 0, false},
      {"set smd-height 99.99", TScriptSetting::SmdHeight, 99.99, false},
      {"set clearance 5", TScriptSetting::Clearance, 5, false},
      {"set pad-shape 9", TScriptSetting::PadShape, 9, false},
      {"set layer 7", TScriptSetting::Layer, 7, false},
      {"set visible 2 1", TScriptSetting::Visible, 2, true},
      {"set grid 0.635", TScriptSetting::Grid, 0.635, false},
      {"set zoom 0.5", TScriptSetting::Zoom, 0.5, false},
      {"set unit mil", TScriptSetting::Unit, 0, true},
      {"set option Fadenkreuz 1", TScriptSetting::Option, 0, true},
      {"set rotation -22.5", TScriptSetting::Rotation, -22.5, false},
  };
  for (const auto& s : sets) {
    const TScriptAction a = One(s.line);
    EXPECT_EQ(a.Setting, s.setting) << s.line;
    EXPECT_DOUBLE_EQ(a.Number, s.number) << s.line;
    EXPECT_EQ(a.On, s.on) << s.line;
  }
  // The option key is kept verbatim in Name.
  EXPECT_EQ(One("set option VirtuelleKnoten 0").Name, "VirtuelleKnoten");

  const TScriptAction menu = One("answer menu set-layer-3");
  EXPECT_EQ(menu.Answer, TScriptAnswer::Menu);
  EXPECT_EQ(menu.Name, "set-layer-3");
  // The words of a menu command are joined again with single spaces, so "R1  x" becomes "R1 x".
  EXPECT_EQ(One("answer menu select-name R1  x").Name, "select-name R1 x");
  EXPECT_EQ(One("answer cancel").Answer, TScriptAnswer::Cancel);
  EXPECT_EQ(One("print status").Print, TScriptPrint::Status);
}

TEST(EditScript, TextAnswerFieldsPresetsAndNewSettings) {
  // The words before the first key=value option form the text; height 2.5 mm is stored as 250,
  // thickness goes to Weight, and number to AddNumber.
  const TScriptAction text = One("answer text R 12 height=2.5 thickness=2 style=0 mirror-h=1 mirror-v=0 angle=90 number=1");
  EXPECT_EQ(text.Verb, TScriptVerb::Answer);
  EXPECT_EQ(text.Answer, TScriptAnswer::Text);
  EXPECT_EQ(text.Text.Text, "R 12");
  EXPECT_EQ(text.Text.Height, 250);
  EXPECT_EQ(text.Text.Weight, 2);
  EXPECT_EQ(text.Text.Style, 0);
  EXPECT_TRUE(text.Text.MirrorH);
  EXPECT_FALSE(text.Text.MirrorV);
  EXPECT_EQ(text.Text.Angle, 90);
  EXPECT_TRUE(text.Text.AddNumber);
  // Given records which options were written, so an option that is left out can be told apart from
  // one set to zero.
  EXPECT_TRUE(text.Given.Height && text.Given.MirrorV && text.Given.Number);
  const TScriptAction plain = One("answer text LED");
  EXPECT_EQ(plain.Text.Text, "LED");
  EXPECT_FALSE(plain.Given.Height || plain.Given.Angle || plain.Given.Style);

  // Field names are the German control names; a comma also works as the decimal mark here, so
  // "0,8" reads as 0.8.
  const struct {
    const char* line;
    TSizeField field;
    double value;
  } fields[] = {{"field breite 1.2", sfTrack, 1.2},     {"field aussen 2", sfPadOuter, 2},
                {"field innen 0,8", sfPadDrill, 0.8},   {"field smdx 1.5", sfSmdWidth, 1.5},
                {"field smdy 47.2", sfSmdHeight, 47.2}, {"field freistanz 0.3", sfClearance, 0.3}};
  for (const auto& f : fields) {
    const TScriptAction a = One(f.line);
    EXPECT_EQ(a.Verb, TScriptVerb::Field) << f.line;
    EXPECT_EQ(a.Field, f.field) << f.line;
    EXPECT_DOUBLE_EQ(a.Number, f.value) << f.line;
  }

  const TScriptAction add = One("preset add smd");
  EXPECT_EQ(add.Verb, TScriptVerb::Preset);
  EXPECT_EQ(add.PresetOp, TScriptPresetOp::Add);
  EXPECT_EQ(add.PresetKind, pkSmd);
  EXPECT_EQ(One("preset remove track").PresetOp, TScriptPresetOp::Remove);
  // Choose carries its item number in Number.
  const TScriptAction choose = One("preset choose pad 3");
  EXPECT_EQ(choose.PresetOp, TScriptPresetOp::Choose);
  EXPECT_EQ(choose.PresetKind, pkPad);
  EXPECT_EQ(choose.Number, 3);

  // 4 is the highest bend accepted; the error table rejects 5.
  EXPECT_EQ(One("set bend 4").Setting, TScriptSetting::Bend);
  EXPECT_EQ(One("set bend 4").Number, 4);
  EXPECT_EQ(One("set through-pad 1").Setting, TScriptSetting::ThroughPad);
  EXPECT_TRUE(One("set through-pad 1").On);
  EXPECT_FALSE(One("set through-pad 0").On);
  EXPECT_TRUE(One("set option StrgZumFangen 1").On);
  EXPECT_EQ(One("print sizes").Print, TScriptPrint::Sizes);
}

TEST(EditScript, LineNumbersCountBlankAndCommentLines) {
  const TScript s = ParseScript({"# set-up", "", "mode edit", "   ", "press 1 1", "release 1 1"});
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.Actions.size(), 3u);
  EXPECT_EQ(s.Actions[0].Line, 3);
  EXPECT_EQ(s.Actions[1].Line, 5);
  EXPECT_EQ(s.Actions[2].Line, 6);
}

// Each case expects the first bad line's number and its exact message; ranges are checked at parse
// time, for example width 0..99.99 (so 100 fails), pad-outer from 0.05, clearance up to 5, and
// text at most 50 characters (so 51 fails).
TEST(EditScript, EachErrorNamesItsLineAndReason) {
  const struct {
    std::vector<std::string> lines;
    int line;
    std::string message;
  } cases[] = {
      {{"print selection", "jump 1 2"}, 2, "unknown action \"jump\""},
      {{"mode"}, 1, "mode needs a tool name"},
      {{"mode pencil"}, 1, "unknown tool \"pencil\""},
      {{"mode edit now"}, 1, "unexpected \"now\""},
      {{"press 10"}, 1, "press needs X and Y"},
      {{"drag 1 2 3"}, 1, "drag needs X1 Y1 X2 Y2"},
      {{"click 1 y"}, 1, "\"y\" is not a number"},
      {{"click 1 nan"}, 1, "\"nan\" is not a number"},
      {{"move 1 1e9"}, 1, "coordinate \"1e9\" is out of range"},
      {{"click 1 2 shift shift"}, 1, "\"shift\" is given twice"},
      {{"click 1 2 left right"}, 1, "more than one button is given"},
      {{"move 1 2 left"}, 1, "unexpected \"left\""},
      {{"dblclick 1 2 right"}, 1, "unexpected \"right\""},
      {{"click 1 2 top"}, 1, "unexpected \"top\""},
      {{"key"}, 1, "key needs a key name"},
      {{"key f13"}, 1, "unknown key \"f13\""},
      {{"key home"}, 1, "unknown key \"home\""},
      {{"key up left"}, 1, "unexpected \"left\""},
      {{"do"}, 1, "do needs a command name"},
      {{"set"}, 1, "set needs a name and a value"},
      {{"set colour red"}, 1, "unknown setting \"colour\""},
      {{"set width"}, 1, "set width needs a value"},
      {{"set width 100"}, 1, "set width: a value in 0..99.99 mm expected"},
      {{"set pad-outer 0.01"}, 1, "set pad-outer: a value in 0.05..99.99 mm expected"},
      {{"set clearance 5.1"}, 1, "set clearance: a value in 0..5 mm expected"},
      {{"set pad-shape 10"}, 1, "set pad-shape: a whole number from 1 to 9 expected, not \"10\""},
      {{"set layer 2.5"}, 1, "set layer: a whole number from 1 to 7 expected, not \"2.5\""},
      {{"set visible 3"}, 1, "set visible needs a layer and 0 or 1"},
      {{"set visible 3 2"}, 1, "set visible: a whole number from 0 to 1 expected, not \"2\""},
      {{"set grid 0"}, 1, "set grid: a value in 0.001..500 mm expected"},
      {{"set zoom 6"}, 1, "set zoom: a value in 0.01..5 expected"},
      {{"set unit inch"}, 1, "set unit: mm or mil expected, not \"inch\""},
      {{"set option Hints 1"}, 1, "set option: unknown key \"Hints\""},
      {{"set option Fadenkreuz"}, 1, "set option needs a key and 0 or 1"},
      {{"answer maybe"}, 1, "answer: yes, no, ok, cancel, text CONTENT or menu COMMAND expected, not \"maybe\""},
      {{"answer menu"}, 1, "answer menu needs a command"},
      {{"answer text"}, 1, "answer text needs the text"},
      {{"answer text height=2"}, 1, "answer text needs the text"},
      {{"answer text A height=0"}, 1, "answer text height: a value in 0.1..99.99 mm expected"},
      {{"answer text A style=3"}, 1, "answer text style: a whole number from 0 to 2 expected, not \"3\""},
      {{"answer text A angle=360"}, 1, "answer text angle: a whole number from 0 to 359 expected, not \"360\""},
      {{"answer text A number=x"}, 1, "answer text number: \"x\" is not a number"},
      {{"answer text A angle=90 B"}, 1, "answer text: unexpected \"B\" after the options"},
      {{"answer text " + std::string(51, 'W')}, 1, "answer text: at most 50 characters"},
      {{"print"}, 1, "print needs selection, undo, status, sizes, measure, drc or prop NAME"},
      {{"print everything"}, 1, "print: selection, undo, status, sizes, measure, drc or prop expected, not \"everything\""},
      {{"set bend 5"}, 1, "set bend: a whole number from 0 to 4 expected, not \"5\""},
      {{"set through-pad"}, 1, "set through-pad needs a value"},
      {{"field"}, 1, "field needs a name and a value"},
      {{"field width 1"}, 1, "unknown field \"width\" (breite, aussen, innen, smdx, smdy or freistanz)"},
      {{"field breite"}, 1, "field breite needs a value"},
      {{"field breite 1 2"}, 1, "unexpected \"2\""},
      {{"preset"}, 1, "preset needs add, remove or choose and track, pad or smd"},
      {{"preset keep track"}, 1, "preset: add, remove or choose expected, not \"keep\""},
      {{"preset add via"}, 1, "preset: track, pad or smd expected, not \"via\""},
      {{"preset choose pad"}, 1, "preset choose needs the item number"},
      {{"preset choose pad 0"}, 1, "preset choose: a whole number from 1 to 1000000 expected, not \"0\""},
      {{"preset add pad 1"}, 1, "unexpected \"1\""},
      {{"prop"}, 1, "prop needs the name of a control of the properties panel"},
      {{"prop breite9 1"}, 1, "prop: unknown control \"breite9\" of the properties panel"},
      {{"prop breite1"}, 1, "prop breite1 needs a value"},
      {{"print prop"}, 1, "print prop needs the name of a control of the properties panel"},
      {{"print prop laenge 2"}, 1, "unexpected \"2\""},
      // The buttons are followed through the script.
      {{"press 1 1", "press 2 2"}, 2, "the left button is already down"},
      {{"press 1 1", "click 2 2"}, 2, "the left button is already down"},
      {{"press 1 1 right", "drag 1 1 5 5 right"}, 2, "the right button is already down"},
      {{"press 1 1", "dblclick 2 2"}, 2, "the left button is already down"},
      {{"release 1 1"}, 1, "the left button is not down"},
      {{"press 1 1 right", "release 1 1"}, 2, "the left button is not down"},
      {{"press 1 1", "release 1 1", "release 1 1"}, 3, "the left button is not down"},
  };
  // On any error the action list is empty, so a script never runs partway; the last line of each
  // case identifies it in failure output.
  for (const auto& c : cases) {
    const TScript s = ParseScript(c.lines);
    ASSERT_FALSE(s.ok()) << c.lines.back();
    EXPECT_EQ(s.Error->Line, c.line) << c.lines.back();
    EXPECT_EQ(s.Error->Message, c.message) << c.lines.back();
    EXPECT_TRUE(s.Actions.empty()) << c.lines.back();
  }
}

// Different buttons can be down together: the right click happens while left is held, "release 3
// 3" with no button word releases left, and middle is released by name, so all five lines parse.
TEST(EditScript, ButtonsHeldTogetherAreReleasedOneByOne) {
  const TScript s =
      ParseScript({"press 1 1", "click 2 2 right", "press 3 3 middle", "release 3 3", "release 4 4 middle"});
  ASSERT_TRUE(s.ok()) << s.Error->Message;
  EXPECT_EQ(s.Actions.size(), 5u);
}

}  // namespace
}  // namespace corvane
