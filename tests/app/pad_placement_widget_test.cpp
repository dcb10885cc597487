// Placing through the real drawing area: a pad with its ghost, Duplicate and
// its placement, the text mode's dialog, warning and delayed return to Edit,
// and a macro dropped at the board's edge.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/drawing_area.h"
#include "app/app_folders.h"
#include "app/editor_controller.h"
#include "app/macro_panel_widget.h"
#include "app/main_window.h"
#include "app/macro_side_panel.h"
#include "core/layers.h"
#include "geom/element_bounds.h"
#include "geom/element_create.h"
#include "io/macro_file.h"
#include "test_window.h"

namespace corvane {
namespace {

// Fixture that opens the main window in a chosen language and shows the board through ShowBoardAt
// with the same arguments for every test, so the viewport positions that At computes from world
// points are the same in each test.
class PadPlacementWidgetTest : public test_support::WindowTest {
 protected:
  // SetUp here uses language index 1; the German subclass below calls this with index 0, and its
  // test expects German texts.
  void Open(int languageIndex) {
    OpenWindow(languageIndex);
    ShowBoardAt(0.5, 1000, 1000);
  }
  void SetUp() override { Open(1); }

  // The board image is brought up to date first, so the pixel reflects the current element list.
  // It is the off-screen image without what is drawn over it, such as the ghost.
  QRgb BoardPixel(QPoint p) {
    Area()->UpdateBoardImage();
    return Area()->BoardImage().Image().pixel(p);
  }
  // Grabs the viewport as it is shown, overlays included. Comparing it with BoardPixel at the same
  // point tells a drawn-over ghost from a change in the board image.
  QRgb ShownPixel(QPoint p) const { return Viewport()->grab().toImage().pixel(p); }
  // Closes the next modal dialog (the text dialog) with OK or Cancel.
  static void AnswerNextDialog(bool ok) {
    // A zero-delay timer runs only once control returns to an event loop, which is the modal
    // dialog's own loop. So this must be called before the click that opens the dialog, because
    // that click does not return until the dialog closes. If no modal QDialog is active, nothing
    // is answered.
    QTimer::singleShot(0, [ok] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) ok ? d->accept() : d->reject();
    });
  }

};

TEST_F(PadPlacementWidgetTest, PadButtonGhostAndClickPlaceAPadThatTheBoardImageShows) {
  const TFloatPoint centre{1270, -1270};  // a grid point
  const QPoint at = At(centre);
  // Sampled before any pad exists, to show later that the ghost leaves the board image alone and
  // the placed pad does not.
  const QRgb background = BoardPixel(at);

  QToolButton* padButton = window_->ModeButton(ToolMode::Pad);
  ASSERT_NE(padButton, nullptr);
  padButton->click();
  ASSERT_EQ(Editor().Mode(), ToolMode::Pad);
  // A pointer two pixels right and one up from the grid point still yields a ghost exactly at
  // centre.x, which shows the snapping.
  Hover(at + QPoint(2, -1));  // snaps to the grid point
  ASSERT_EQ(Editor().Feedback().OwnGhost.size(), 1u);
  EXPECT_EQ(Editor().Feedback().OwnGhost[0].X, centre.x);
  // The ghost ring is drawn over the board image, which itself is unchanged.
  const QPoint ring = At({centre.x + 75, centre.y});
  EXPECT_NE(ShownPixel(ring), BoardPixel(ring));
  EXPECT_EQ(BoardPixel(ring), background);

  // After the left click the Pad button stays checked, so further pads can be placed; only the
  // right click below returns to Edit.
  Click(at);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Typ, otLoetauge);
  EXPECT_EQ(List()[0].X, centre.x);
  EXPECT_EQ(List()[0].Y, centre.y);
  EXPECT_NE(BoardPixel(ring), background) << "the new pad is drawn into the board image";
  EXPECT_TRUE(window_->Action("undo")->isEnabled());
  EXPECT_TRUE(padButton->isChecked());

  Click(at, Qt::RightButton);
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_TRUE(window_->ModeButton(ToolMode::Edit)->isChecked());
}

TEST_F(PadPlacementWidgetTest, DuplicateActionPlacesTheCopyWhereTheClickIs) {
  // The pad goes straight into the list, past the editor, so RefreshAll is needed before the
  // actions reflect it. Duplicate stays disabled until something is selected.
  List().Add(CreatePad({1270, -1270}, lyC2, 1, 30, 90));
  window_->RefreshAll();
  EXPECT_FALSE(window_->Action("duplicate")->isEnabled());
  window_->Action("select-all")->trigger();
  ASSERT_TRUE(window_->Action("duplicate")->isEnabled());
  window_->Action("duplicate")->trigger();
  EXPECT_EQ(Editor().Mode(), ToolMode::Placement);
  EXPECT_TRUE(window_->Action("paste")->isEnabled());
  // Three grid steps of 127 units to the left: the ghost's offset is target minus the pad's
  // position, (1270 − 381) − 1270 = −381 in x and 0 in y.
  const TFloatPoint target{1270 - 3 * 127, -1270};  // inside the visible part
  Hover(At(target));
  EXPECT_EQ(Editor().Feedback().OwnGhost.size(), 1u);
  EXPECT_EQ(Editor().Feedback().GhostOffset, (TFloatPoint{-3 * 127, 0}));
  // The copy is appended as element 1 at the click's position, and placing it ends Placement mode.
  Click(At(target));
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].X, target.x);
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_TRUE(window_->ModeButton(ToolMode::Edit)->isChecked());
}

TEST_F(PadPlacementWidgetTest, TextCancelReturnsToEditAgainAfterTheTimer) {
  // Queued before the click, so the text dialog that the click opens is cancelled as soon as it
  // runs.
  AnswerNextDialog(false);
  window_->ModeButton(ToolMode::Text)->click();
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  // Something else is chosen meanwhile; the timer chooses Edit once more.
  Editor().SelectMode(ToolMode::Pad);
  QTest::qWait(EditorController::kReturnToEditMs + 150);
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_TRUE(window_->ModeButton(ToolMode::Edit)->isChecked());
  EXPECT_TRUE(List().empty());
}

TEST_F(PadPlacementWidgetTest, MacroDroppedAtTheRightEdgeShowsItsGhostAndStaysOnTheBoard) {
  // Two pads 30 mm apart, the macro's (0, 0) at the left one.
  ElementList pair;
  pair.Add(CreatePad({0, 0}, lyC2, 1, 30, 90));
  pair.Add(CreatePad({3000, 0}, lyC2, 1, 30, 90));
  const QString root = folder_.path() + "/macros";
  ASSERT_TRUE(QDir().mkpath(root));
  // The macro is written with its origin at (0, 0), which is the left pad.
  ASSERT_TRUE(WriteMacroFile((root + "/pair.lmk").toStdString(), pair, false, {0, 0}, "", "").ok());
  window_->Macros().Panel()->BuildTree(ToPath(root));
  // The mime data below carries only the text "preview", so the two pads seen in the ghost come
  // from the file selected here.
  ASSERT_TRUE(window_->Macros().Panel()->SelectFile(ToPath("pair.lmk")));
  const float width = window_->Project().View.Breite;
  // The view is centred 200 units left of the board's right edge, so that edge is on screen.
  // processEvents lets the view change take effect before positions are mapped.
  test_support::ChangeAreaView(*Area(),
                               [&](TBoardView& view) { view.CenterOn(static_cast<int>(width) - 200, 1000); });
  QApplication::processEvents();

  QWidget* viewport = Viewport();
  QMimeData data;
  data.setData(kMacroMimeType, "preview");
  // Dropped 100 units inside the right edge, with the macro's origin at the pointer, the right pad
  // would land about 2900 units beyond the board. Both the ghost and the drop have to be pulled
  // back onto the board.
  const QPoint at = At({width - 100, -1000});
  ASSERT_TRUE(viewport->rect().contains(at));
  // Enter and then move, as in a real drag; the move is what builds the ghost.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  const TFeedback& f = Editor().Feedback();
  ASSERT_EQ(f.OwnGhost.size(), 2u);
  const TIntRect macro = *ListBounds(pair, window_->Project().LayerState());
  EXPECT_LE(macro.right + f.GhostOffset.x, width + window_->View().Grid() / 2) << "the ghost is clamped too";
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  // f refers to the editor's live feedback, so after the drop it shows the ghost already cleared.
  EXPECT_TRUE(f.OwnGhost.empty());
  ASSERT_EQ(List().size(), 2u);
  const TIntRect dropped = *ListBounds(List(), window_->Project().LayerState());
  // An unchanged width shows the macro was moved as a whole and not cut at the edge. The checks
  // below put its right edge within one grid step of the board's edge, allowing half a step past
  // it.
  EXPECT_EQ(dropped.right - dropped.left, macro.right - macro.left);
  EXPECT_GE(dropped.left, 0);
  EXPECT_LE(dropped.right, width + window_->View().Grid() / 2);
  EXPECT_GT(dropped.right, width - window_->View().Grid());
}

class GermanPadPlacementWidgetTest : public PadPlacementWidgetTest {
 protected:
  void SetUp() override { Open(0); }
};

TEST_F(GermanPadPlacementWidgetTest, TextThatCannotBeGeneratedShowsTheTranslatedWarning) {
  QStringList shown;
  // The warning is recorded, text first and caption second, instead of being shown in a box.
  window_->Editing().SetWarningRunner(
      [&shown](const QString& text, const QString& caption) { shown << text << caption; });
  // A generator that always fails: the dialog is accepted, and then the warning path runs and
  // nothing is added.
  Editor().TextGenerator() = [](TObjekt&, const TTextEditorState&) { return false; };
  AnswerNextDialog(true);
  window_->ModeButton(ToolMode::Text)->click();
  EXPECT_EQ(shown, (QStringList{"Der Text konnte nicht erzeugt werden.", "Layout-Text"}));
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_TRUE(List().empty());
}

}  // namespace
}  // namespace corvane
