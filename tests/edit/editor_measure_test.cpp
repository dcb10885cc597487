// The Measure mode: the cross at the pointer, the anchor, the values of the
// information box in mm and mil, and the end of a measurement.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <optional>

#include "edit/editor_fixture.h"
#include "edit/editor_texts.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane::test {
namespace {

class Measure : public EditorFixture {
 protected:
  Measure() {
    view.SetGrid(100);  // a 1 mm grid: every point below is a grid point
    editor->SelectMode(ToolMode::Measure);
  }
  std::array<QString, 4> Values() {
    const std::optional<TFeedbackMeasure>& m = editor->Feedback().Measure;
    EXPECT_TRUE(m.has_value());
    return m ? m->Values : std::array<QString, 4>{};
  }
};

TEST_F(Measure, TheVectorShowsItsLegsDistanceAndAngle) {
  struct Case {
    TUnitMode unit;
    float dx, dy;
    std::array<QString, 4> values;
  } cases[] = {
      // 141.42 units are rounded to 141 before they are shown in mm.
      {umMm, 100, -100, {"1 mm", "1 mm", "1.41 mm", "45 \u00b0"}},
      {umMil, 100, -100, {"39 mil", "39 mil", "56 mil", "45 \u00b0"}},
      // dY is shown positive downwards: a pointer above the anchor gives a negative dY.
      {umMm, -300, 400, {"-3 mm", "-4 mm", "5 mm", "53.1 \u00b0"}},
      {umMil, 300, 0, {"118 mil", "0 mil", "118 mil", "0 \u00b0"}},
      {umMm, 0, 0, {"0 mm", "0 mm", "0 mm", "0 \u00b0"}},
      {umMm, 10000, -100, {"100 mm", "1 mm", "100 mm", "0.573 \u00b0"}},
  };
  for (const Case& c : cases) {
    view.SetUnit(c.unit);
    Move(5000, -5000);
    Press(5000, -5000);
    Move(5000 + c.dx, -5000 + c.dy);
    EXPECT_EQ(Values(), c.values) << c.dx << ", " << c.dy;
    Release(5000 + c.dx, -5000 + c.dy);
  }
}

TEST_F(Measure, PressFixesTheAnchorAndReleaseEndsTheMeasurement) {
  Move(3000, -2000);
  ASSERT_TRUE(editor->Feedback().MeasureCross);
  EXPECT_EQ(*editor->Feedback().MeasureCross, (TFloatPoint{3000, -2000}));
  EXPECT_FALSE(editor->Feedback().Measure);

  Press(3000, -2000);
  EXPECT_TRUE(host.confined);
  EXPECT_TRUE(editor->Busy());
  Move(3500, -2500);
  ASSERT_TRUE(editor->Feedback().Measure);
  const TFeedbackMeasure& m = *editor->Feedback().Measure;
  EXPECT_EQ(m.Anchor, (TFloatPoint{3000, -2000}));
  EXPECT_EQ(m.Cursor, (TFloatPoint{3500, -2500}));
  EXPECT_EQ(*editor->Feedback().MeasureCross, (TFloatPoint{3500, -2500}));
  // The visible area the box stays in: the whole 1600 x 1000 pixel view.
  EXPECT_EQ(m.VisibleA, (TFloatPoint{0, 0}));
  EXPECT_EQ(m.VisibleB, (TFloatPoint{16000, -10000}));

  const TEditorResponse r = Release(3500, -2500);
  EXPECT_TRUE(r.FeedbackChanged);
  EXPECT_FALSE(editor->Feedback().Measure);
  EXPECT_FALSE(host.confined);
  EXPECT_FALSE(editor->Busy());
  EXPECT_EQ(editor->Mode(), ToolMode::Measure);
  EXPECT_TRUE(List().empty());
}

TEST_F(Measure, TheAnchorIsKeptOnTheBoard) {
  // Zoomed out, the view shows room beside the board.
  view.SetZoom(0.05, false);
  view.ScrollTo(0, 0);
  Move(18000, -2000);
  Press(18000, -2000);
  Move(18000, -3000);
  ASSERT_TRUE(editor->Feedback().Measure);
  EXPECT_EQ(editor->Feedback().Measure->Anchor, (TFloatPoint{16000, -2000}));
  EXPECT_EQ(Values()[mlDx], "20 mm");
}

TEST_F(Measure, CtrlMeasuresUnsnappedPoints) {
  Move(5000, -5000);
  Press(5000, -5000);
  Move(5030, -5000, kCtrl);
  EXPECT_EQ(Values()[mlDx], "0.3 mm");
}

TEST_F(Measure, LeavingTheModeRemovesEverything) {
  Move(3000, -2000);
  Press(3000, -2000);
  Move(3500, -2000);
  editor->SelectMode(ToolMode::Edit);
  EXPECT_TRUE(editor->Feedback().Empty());
  EXPECT_FALSE(host.confined);
}

TEST_F(Measure, TheBoxLabelsAreTranslated) {
  struct Case {
    const char* file;
    std::array<QString, 4> labels;
  } cases[] = {{":/i18n/corvane_edit_de.qm", {"dX:", "dY:", "Abstand:", "Winkel:"}},
               {":/i18n/corvane_edit_fr.qm", {"dX :", "dY :", "Distance :", "Angle :"}}};
  EXPECT_EQ(MeasureLabels(), (std::array<QString, 4>{"dX:", "dY:", "Distance:", "Angle:"}));
  // Translators are installed into an application.
  int argc = 1;
  char name[] = "test_edit";
  char* argv[] = {name, nullptr};
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  for (const Case& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(c.file)) << c.file;
    QCoreApplication::installTranslator(&translator);
    Move(3000, -2000);
    Press(3000, -2000);
    Move(3100, -2000);
    ASSERT_TRUE(editor->Feedback().Measure);
    EXPECT_EQ(editor->Feedback().Measure->Labels, c.labels) << c.file;
    Release(3100, -2000);
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace
}  // namespace corvane::test
