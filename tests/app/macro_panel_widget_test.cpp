// The macro side panel: the tree of a macro folder, selecting and deleting a
// macro, the toggle buttons, and its place in the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "app/app_folders.h"
#include "app/drawing_area.h"
#include "app/macro_panel_widget.h"
#include "app/main_window.h"
#include "app/macro_side_panel.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "io/macro_file.h"
#include "io/settings.h"
#include "messages/messages.h"
#include "test_window.h"

namespace corvane {
namespace {

// A macro of one pad on `layer` at (100, 0).
void WriteMacro(const QString& path, uint8_t layer, const char* text1) {
  ElementList list;
  list.Add(CreatePad({100, 0}, layer, 1, 30, 90));
  // text1 is stored as the macro's first text, which the panel later shows in E_MakroText1.
  ASSERT_TRUE(WriteMacroFile(path.toStdString(), list, false, {0, 0}, text1, "").ok()) << path.toStdString();
}

class MacroPanelWidgetTest : public test_support::WindowTest {
 protected:
  // A library with a subfolder, a hidden folder, macros ending in .lmk and .LMK, and a .txt file,
  // so the tree's filtering can be checked.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    root_ = folder_.path() + "/Makros";
    ASSERT_TRUE(QDir().mkpath(root_ + "/ICs"));
    ASSERT_TRUE(QDir().mkpath(root_ + "/.hidden"));
    WriteMacro(root_ + "/ICs/dil8.lmk", lyC2, "DIL 8");
    WriteMacro(root_ + "/ICs/Sot23.LMK", lyC1, "");
    WriteMacro(root_ + "/Connector.lmk", lyC2, "X1");
    WriteMacro(root_ + "/.hidden/secret.lmk", lyC2, "");
    // Opening the file for writing creates readme.txt empty, a file that is not a macro.
    QFile other(root_ + "/readme.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  }
  QString root_;
};

// Captions of an item's direct children, in tree order.
QStringList Captions(const QTreeWidgetItem* item) {
  QStringList out;
  for (int i = 0; i < item->childCount(); ++i) out << item->child(i)->text(0);
  return out;
}

TEST_F(MacroPanelWidgetTest, ShowsTheFolderTreeAndLoadsTheSelectedMacro) {
  MacroPanelWidget panel;
  panel.BuildTree(ToPath(root_));
  QTreeWidget* tree = panel.TreeView();
  // Only Connector.lmk and ICs show: .hidden and readme.txt are left out.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Connector.lmk");
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "ICs");
  // The upper-case .LMK ending counts as a macro too.
  EXPECT_EQ(Captions(tree->topLevelItem(1)), (QStringList{"dil8.lmk", "Sot23.LMK"}));

  // SelectFile matches by file name alone, ignoring folder and case, so /elsewhere/DIL8.lmk finds
  // ICs/dil8.lmk.
  ASSERT_TRUE(panel.SelectFile(ToPath("/elsewhere/DIL8.lmk")));
  EXPECT_EQ(panel.SelectedFile(), ToPath(root_ + "/ICs/dil8.lmk"));
  EXPECT_EQ(panel.Panel().Elements.size(), 1u);
  EXPECT_EQ(panel.findChild<QLineEdit*>("E_MakroText1")->text(), "DIL 8");
  // No macro of that name exists, so SelectFile returns false.
  EXPECT_FALSE(panel.SelectFile(ToPath("missing.lmk")));

  // The toggles act on the loaded macro and show their state.
  panel.Button("SB_MakroSeite")->click();
  EXPECT_TRUE(panel.Button("SB_MakroSeite")->isChecked());
  // The side toggle moves the loaded pad from C2 to C1.
  EXPECT_EQ(panel.Panel().Elements[0].Layer, lyC1);
  panel.Button("SB_MakroSpiegeln")->click();
  // Mirroring flips x about 0, so 100 becomes -100.
  EXPECT_FLOAT_EQ(panel.Panel().Elements[0].X, -100.0f);
}

// The toggles' captions are two letters: their tool tips say what they do, in
// the program's language.
TEST_F(MacroPanelWidgetTest, TheTogglesSayWhatTheyDoInTheirToolTips) {
  // The expected caption, and a part of the tool tip, for one toggle.
  struct TToggle {
    const char* Caption;
    const char* Says;
  };
  const struct {
    int Language;
    TToggle ThroughPads, Mirror, ChangeSide;
  } languages[] = {
      {1, {"TP", "through-plated"}, {"M", "mirrored left to right"}, {"S", "other board side"}},
      {0, {"DK", "durchkontaktiert"}, {"Sp", "links-rechts gespiegelt"}, {"Se", "anderen Platinenseite"}},
      {2, {"MT", "métallisées"}, {"Mi", "gauche à droite"}, {"Fa", "autre face"}},
  };
  // Puts English back when the test ends, even after a failed ASSERT, so later tests run in
  // English.
  struct TEnglishAgain {
    ~TEnglishAgain() { InstallLanguage(1); }
  } english;
  for (const auto& l : languages) {
    ASSERT_TRUE(InstallLanguage(l.Language)) << l.Language;
    // A new panel is made for each language, after that language is installed.
    MacroPanelWidget panel;
    for (const auto& [name, toggle] : {std::pair{"SB_MakroDurchkontaktieren", l.ThroughPads},
                                      std::pair{"SB_MakroSpiegeln", l.Mirror}, std::pair{"SB_MakroSeite", l.ChangeSide}}) {
      SCOPED_TRACE(std::to_string(l.Language) + " " + name);
      QToolButton* button = panel.Button(name);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QString::fromUtf8(toggle.Caption));
      EXPECT_TRUE(button->toolTip().contains(QString::fromUtf8(toggle.Says))) << button->toolTip().toStdString();
    }
  }
}

TEST_F(MacroPanelWidgetTest, DeleteAsksAndRemovesTheFile) {
  MacroPanelWidget panel;
  int asked = 0;
  bool answer = false;
  // The question callback counts its calls and returns answer; false acts as Cancel.
  panel.SetDeleteQuestion([&](const QString& name) {
    ++asked;
    EXPECT_EQ(name, "Connector.lmk");
    return answer;
  });
  panel.BuildTree(ToPath(root_));
  ASSERT_TRUE(panel.SelectFile(ToPath("Connector.lmk")));
  panel.DeleteSelected();
  EXPECT_TRUE(QFile::exists(root_ + "/Connector.lmk")) << "Cancel keeps the file";
  answer = true;
  panel.DeleteSelected();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(QFile::exists(root_ + "/Connector.lmk"));
  // After the delete, the tree is rebuilt without the removed file.
  ASSERT_EQ(panel.TreeView()->topLevelItemCount(), 1);
  EXPECT_EQ(panel.TreeView()->topLevelItem(0)->text(0), "ICs");
}

TEST_F(MacroPanelWidgetTest, TheWindowRestoresTogglesAndStoresThePanel) {
  TSettings settings = DefaultSettings(folder_.path().toStdString() + "/");
  settings.Optionen.Makro = true;
  settings.Ordner.Makro = root_.toStdString();
  settings.Ordner.MakroOrdner = (root_ + "/ICs/Sot23.LMK").toStdString();
  ASSERT_TRUE(WriteSettings((folder_.path() + "/CORVAN50.INI").toStdString(), settings).ok());
  CreateWindow(1, true);
  ASSERT_FALSE(HasFatalFailure());
  MainWindow& window = *window_;
  QDockWidget* dock = window.findChild<QDockWidget*>("MacroDock");
  ASSERT_NE(dock, nullptr);
  // The dock stays hidden until RestorePanels runs, the step the splash timer takes.
  EXPECT_TRUE(dock->isHidden()) << "restored when the splash timer fires";
  window.RestorePanels();
  EXPECT_FALSE(dock->isHidden());
  EXPECT_TRUE(window.Action("show-macros")->isChecked());
  EXPECT_TRUE(window.Action("show-macros")->isEnabled());
  // The macro stored in MakroOrdner is selected and loaded again.
  EXPECT_EQ(window.Macros().Panel()->SelectedFile(), ToPath(root_ + "/ICs/Sot23.LMK"));
  EXPECT_EQ(window.Macros().Panel()->Panel().Elements.size(), 1u);

  window.Action("show-macros")->trigger();
  EXPECT_TRUE(dock->isHidden());
  window.Action("show-macros")->trigger();
  EXPECT_FALSE(dock->isHidden());
  // The panel's own hide button hides the dock and also unchecks show-macros, keeping the two in
  // step.
  window.Macros().Panel()->findChild<QToolButton*>("MacroHide")->click();
  EXPECT_TRUE(dock->isHidden());
  EXPECT_FALSE(window.Action("show-macros")->isChecked());

  // Selected as connector.lmk regardless of case, so on close MakroOrdner must hold the
  // Connector.lmk path.
  window.Macros().Panel()->SelectFile(ToPath("connector.lmk"));
  const QString ini = window.SettingsWritePath();
  window.close();
  const TSettings written = ReadSettings(ini.toStdString(), folder_.path().toStdString() + "/").Settings;
  // The panel was hidden at close, so Makro is written as false.
  EXPECT_FALSE(written.Optionen.Makro);
  EXPECT_EQ(ToPath(QString::fromStdString(written.Ordner.MakroOrdner)), ToPath(root_ + "/Connector.lmk"));
}

TEST_F(MacroPanelWidgetTest, DroppingOnTheDrawingAreaInsertsTheMacroAsAGroup) {
  OpenWindow(1, QSize(900, 700));
  ASSERT_FALSE(HasFatalFailure());
  MainWindow& window = *window_;
  QWidget* viewport = window.Surface()->viewport();
  QMimeData data;
  data.setData(kMacroMimeType, "preview");
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);

  // Nothing loaded: the drag is refused and nothing changes.
  QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &refused);
  EXPECT_FALSE(refused.isAccepted());

  ElementList pair;
  pair.Add(CreatePad({100, 0}, lyC2, 1, 30, 90));
  // Two pads 250 apart, so the dropped copies must keep that spacing.
  pair.Add(CreatePad({350, 0}, lyC2, 1, 30, 90));
  ASSERT_TRUE(WriteMacroFile((root_ + "/pair.lmk").toStdString(), pair, false, {0, 0}, "", "").ok());
  window.Macros().Panel()->BuildTree(ToPath(root_));
  ASSERT_TRUE(window.Macros().Panel()->SelectFile(ToPath("pair.lmk")));
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  const ElementList& board = window.Project().ActiveElements();
  ASSERT_EQ(board.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Both dropped pads are selected and belong to exactly one group, the same for both.
    EXPECT_EQ(board[i].Markiert, 1);
    ASSERT_EQ(board[i].Gruppen.size(), 1u) << "the dropped macro is one group";
  }
  EXPECT_EQ(board[0].Gruppen[0], board[1].Gruppen[0]);
  EXPECT_FLOAT_EQ(board[1].X - board[0].X, 250.0f);
  EXPECT_TRUE(window.Project().Modified);
  EXPECT_TRUE(window.Action("undo")->isEnabled());
  // The macro's (0, 0) lies on the board.
  const float dx = board[0].X - 100.0f;
  EXPECT_GE(dx, 0.0f);
  EXPECT_LE(dx, static_cast<float>(window.Project().View.Breite));
  // Dropping copies the macro: the panel's own pad stays at x 100.
  EXPECT_EQ(window.Macros().Panel()->Panel().Elements[0].X, 100.0f) << "the macro list is not changed";
}

}  // namespace
}  // namespace corvane
