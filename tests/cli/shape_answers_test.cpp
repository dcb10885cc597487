// The answers to the special-form dialog and the footprint wizard as the
// script reads them and as they change the dialogs' values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/edit_script.h"
#include "cli/shape_answers.h"

namespace corvane {
namespace {

// A failed parse yields a default action, so the checks that follow fail instead of reading an
// empty list.
TScriptAction Answer(const std::string& line) {
  const TScript s = ParseScript({line});
  EXPECT_TRUE(s.ok()) << line << ": " << (s.Error ? s.Error->Message : "");
  return s.Actions.empty() ? TScriptAction{} : s.Actions.front();
}

TEST(ShapeAnswers, NamedValuesChangeOnlyTheirFields) {
  // width=0,5 is read with a decimal comma, as 0.5.
  const TScriptAction polygon = Answer("answer polygon corners=4 radius=10 width=0,5 offset=-45 fill=1");
  EXPECT_EQ(polygon.Answer, TScriptAnswer::Shape);
  EXPECT_EQ(polygon.ShapeDialog, TShapeDialog::Polygon);
  TSpecialFormParams form;
  form.Spiral.Width = 3;
  // Only the named fields change, so the spiral page's width of 3 set beforehand stays.
  ApplyShapeValues(polygon.ShapeValues, form);
  TPolygonParams expected{4, 10, 0.5, -45, true};
  EXPECT_EQ(form.Polygon, expected);
  EXPECT_EQ(form.Spiral.Width, 3);  // the other page keeps its width

  const TScriptAction spiral = Answer("answer spiral turns=2.5 width=1");
  EXPECT_EQ(spiral.ShapeDialog, TShapeDialog::Spiral);
  form.Page = TSpecialFormPage::Spiral;
  ApplyShapeValues(spiral.ShapeValues, form);
  // Only turns and width were given; the other two spiral values are whatever the form already
  // held.
  EXPECT_EQ(form.Spiral, (TSpiralParams{2.0, 2.0, 1.0, 2.5}));
  EXPECT_EQ(form.Polygon, expected);

  // The keys h and v set Horizontal and Vertical; every other field keeps DefaultFootprint's
  // value.
  const TScriptAction wizard = Answer("answer wizard type=circle2 pads=smd smdx=1 smdy=2 d=30 x=5 y=3 h=12 v=2");
  EXPECT_EQ(wizard.ShapeDialog, TShapeDialog::Wizard);
  TFootprintParams p = DefaultFootprint();
  ApplyShapeValues(wizard.ShapeValues, p);
  TFootprintParams w = DefaultFootprint();
  w.Type = TFootprintType::Circle2;
  w.Smd = true;
  w.SmdX = 1;
  w.SmdY = 2;
  w.D = 30;
  w.X = 5;
  w.Y = 3;
  w.Horizontal = 12;
  w.Vertical = 2;
  EXPECT_EQ(p, w);
  // A bare answer is OK with the values the dialog shows.
  EXPECT_TRUE(Answer("answer wizard").ShapeValues.empty());
  // Applied to the already changed p, so the type set earlier (Circle2) stays while pads=tht
  // clears Smd.
  const TScriptAction tht = Answer("answer wizard pads=tht outer=2 drill=1");
  ApplyShapeValues(tht.ShapeValues, p);
  EXPECT_FALSE(p.Smd);
  EXPECT_EQ(p.Outer, 2);
  EXPECT_EQ(p.Drill, 1);
  EXPECT_EQ(p.Type, TFootprintType::Circle2);
}

TEST(ShapeAnswers, EachBadValueIsNamed) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"answer polygon corners=0", "answer polygon corners: a whole number in 1..99 expected, not \"0\""},
      {"answer polygon corners=2.5", "answer polygon corners: a whole number in 1..99 expected, not \"2.5\""},
      {"answer polygon radius=150", "answer polygon radius: a value in 1..149.9 expected, not \"150\""},
      {"answer polygon offset=-181", "answer polygon offset: a value in -180..180 expected, not \"-181\""},
      {"answer polygon fill=yes", "answer polygon fill: a whole number in 0..1 expected, not \"yes\""},
      {"answer polygon turns=2", "answer polygon: unexpected \"turns=2\""},
      {"answer polygon corners", "answer polygon: unexpected \"corners\""},
      {"answer polygon width=1 width=2", "answer polygon: width is given twice"},
      {"answer spiral start=0", "answer spiral start: a value in 0.1..149.9 expected, not \"0\""},
      {"answer spiral turns=100", "answer spiral turns: a value in 1..99.9 expected, not \"100\""},
      {"answer wizard type=bga", "answer wizard type: sip|dip|quad|circle|circle2 expected, not \"bga\""},
      {"answer wizard pads=round", "answer wizard pads: tht|smd expected, not \"round\""},
      {"answer wizard h=100", "answer wizard h: a whole number in 1..99 expected, not \"100\""},
      {"answer wizard d=500", "answer wizard d: a value in 0..499.99 expected, not \"500\""},
      {"answer wizard corners=4", "answer wizard: unexpected \"corners=4\""},
  };
  for (const auto& c : cases) {
    const TScript s = ParseScript({"print selection", c.line});
    ASSERT_FALSE(s.ok()) << c.line;
    EXPECT_EQ(s.Error->Line, 2) << c.line;
    EXPECT_EQ(s.Error->Message, c.message) << c.line;
  }
}

}  // namespace
}  // namespace corvane
