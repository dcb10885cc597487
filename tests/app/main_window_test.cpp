// The main window offscreen: file commands through the File menu with an
// injected chooser, board commands, the unsaved-changes question, command
// states, layer buttons and damaged files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/drawing_area.h"
#include "app/main_window.h"
#include "app/size_bar.h"
#include "app/size_fields.h"
#include "app/layer_bar.h"
#include "app/board_tab_strip.h"
#include "app/project_files.h"
#include "geom/element_create.h"
#include "core/layers.h"
#include "io/lay_save.h"
#include "io/settings.h"
#include "test_window.h"

namespace corvane {
namespace {

// The window is not shown; it writes its settings when it closes.
class MainWindowTest : public test_support::WindowTest {
 protected:
  // Runs before each test, so every test starts with a fresh window and an empty list of queued
  // files and answers on asker_.
  void SetUp() override { CreateWindow(1, true); }

  // A project with two boards, the first with one selected pad.
  QString WriteFixture(const QString& name) {
    // The fixture is built in memory and written with SaveLayout, so the tests read whatever the
    // current saver writes.
    TProject p;
    p.NewProject(1);
    // Added before AddBoard, so the pad lands on the board that is active right after
    // NewProject(1).
    p.ActiveElements().Add(CreatePad(TFloatPoint{1000, -1000}, lyC1, psCircular, 30, 90));
    p.AddBoard("Second");
    // Switching back to index 0 makes the first board the active one in the saved file, whatever
    // AddBoard left active.
    p.SwitchBoard(0);
    const QString path = folder_.path() + "/" + name;
    // EXPECT rather than ASSERT: a failed save is reported, but the path is still returned and the
    // later Open then reports its own failure.
    EXPECT_TRUE(SaveLayout(path.toStdString(), p).ok());
    return path;
  }
  QString DemoOrFixture() {
    // CORVANE_SOURCE_DIR must expand to a string literal for QStringLiteral. The example is copied
    // into the temporary folder so the test works only on the copy.
    const QString demo = QStringLiteral(CORVANE_SOURCE_DIR) + "/examples/demo.lay";
    if (QFile::exists(demo)) {
      const QString copy = folder_.path() + "/demo.lay";
      QFile::copy(demo, copy);
      return copy;
    }
    // Without the example file, the two-board fixture is written under the same name, so the open
    // test runs either way.
    return WriteFixture("demo.lay");
  }
  // The path is queued before the trigger because the open command takes its file name from the
  // fake chooser. An empty queue acts as a cancelled dialog.
  void Open(const QString& path) {
    asker_->Files.push_back(path);
    window_->Action("open")->trigger();
  }
  QStringList TabTexts() const {
    QStringList t;
    // Tab texts end in a space, so the expected lists below carry it too.
    for (int i = 0; i < window_->Tabs().Bar()->count(); ++i) t << window_->Tabs().Bar()->tabText(i);
    return t;
  }
};

TEST_F(MainWindowTest, StartsWithOneBoardAndThePlainTitle) {
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0");
  EXPECT_EQ(TabTexts(), QStringList{"Board 1 "});
  EXPECT_EQ(window_->Mode(), ToolMode::Edit);
  // With one board, delete-board starts disabled. With nothing selected, copy starts disabled.
  EXPECT_FALSE(window_->Action("delete-board")->isEnabled());
  EXPECT_FALSE(window_->Action("copy")->isEnabled());
}

TEST_F(MainWindowTest, OpenThroughTheFileMenuSetsTitleAndTabs) {
  const QString path = DemoOrFixture();
  Open(path);
  // Exactly one file request: opening from a fresh, unmodified project asks for nothing else.
  EXPECT_EQ(asker_->Requests.size(), 1u);
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0 - [" + path + "]");
  EXPECT_EQ(window_->Tabs().Bar()->count(), static_cast<int>(window_->Project().BoardCount()));
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), window_->Project().ActiveIndex());
  EXPECT_FALSE(window_->Project().Modified);
  // The opened path becomes history entry 0, and the matching recent-file action in the File menu
  // is shown.
  EXPECT_EQ(window_->Settings().History.Entry(0), path.toStdString());
  EXPECT_TRUE(window_->Files().RecentAction(0)->isVisible());
}

TEST_F(MainWindowTest, BoardCommandsFollowTheirActions) {
  window_->Action("add-board")->trigger();
  // Adding a board reports itself in one box. The new board becomes current (index 1), and with
  // two boards delete-board is enabled.
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_EQ(asker_->Boxes.back().Text, "A new Board named \"Board 2\" was added.");
  EXPECT_EQ(asker_->Boxes.back().Caption, "Corvane");
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Board 2 "}));
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), 1);
  EXPECT_TRUE(window_->Action("delete-board")->isEnabled());

  // The copy takes the current board's name with "Copy of" in front and goes to the end.
  window_->Action("copy-board")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Board 2 ", "Copy of Board 2 "}));

  // Each move takes the current board with it: [B1, B2, Copy] with Copy current becomes [Copy, B1,
  // B2] with index 0. board-right gives [B1, Copy, B2], board-to-end gives [B1, B2, Copy], and
  // board-left gives [B1, Copy, B2] with index 1.
  window_->Action("board-to-front")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Copy of Board 2 ", "Board 1 ", "Board 2 "}));
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), 0);
  window_->Action("board-right")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Copy of Board 2 ", "Board 2 "}));
  window_->Action("board-to-end")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Board 2 ", "Copy of Board 2 "}));
  window_->Action("board-left")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Copy of Board 2 ", "Board 2 "}));
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), 1);

  // Cancel keeps the board; OK deletes it.
  asker_->Answers = {QMessageBox::Cancel};
  window_->Action("delete-board")->trigger();
  EXPECT_EQ(asker_->Boxes.back().Text, "Delete board \"Copy of Board 2\" ?");
  EXPECT_EQ(window_->Tabs().Bar()->count(), 3);
  asker_->Answers = {QMessageBox::Ok};
  window_->Action("delete-board")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Board 2 "}));
  // Deleting a board marks the project as modified.
  EXPECT_TRUE(window_->Project().Modified);
}

TEST_F(MainWindowTest, TheOnlyBoardIsNotDeleted) {
  // The handler itself must refuse when only one board is left, even with the action enabled.
  window_->Action("delete-board")->setEnabled(true);  // as the tab menu could reach it
  window_->Action("delete-board")->trigger();
  ASSERT_FALSE(asker_->Boxes.empty());
  EXPECT_EQ(asker_->Boxes.back().Text, "A project must at least contains one board.");
  EXPECT_EQ(window_->Project().BoardCount(), 1u);
}

TEST_F(MainWindowTest, ClickingATabShowsThatBoard) {
  window_->Action("add-board")->trigger();
  ASSERT_EQ(window_->Project().ActiveIndex(), 1);
  // The signal is emitted directly, so the window must switch boards on tabBarClicked alone. The
  // bar's current index must then follow the project.
  emit window_->Tabs().Bar()->tabBarClicked(0);
  EXPECT_EQ(window_->Project().ActiveIndex(), 0);
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), 0);
}

TEST_F(MainWindowTest, TheUnsavedChangesQuestionGuardsNew) {
  // add-board leaves the project modified with two boards, so "new" asks the question.
  window_->Action("add-board")->trigger();  // modified and not empty
  // The "board added" box is cleared so that Boxes.back() is the question.
  asker_->Boxes.clear();
  struct Case {
    QMessageBox::StandardButton Answer;
    std::size_t BoardsAfter;
  };
  // Cancel keeps the project; No replaces it.
  for (const Case c : {Case{QMessageBox::Cancel, 2}, Case{QMessageBox::No, 1}}) {
    asker_->Answers = {c.Answer};
    window_->Action("new")->trigger();
    ASSERT_FALSE(asker_->Boxes.empty());
    EXPECT_EQ(asker_->Boxes.back().Text, "Save changes?");
    EXPECT_EQ(window_->Project().BoardCount(), c.BoardsAfter);
  }
  // The new project starts unmodified.
  EXPECT_FALSE(window_->Project().Modified);
}

TEST_F(MainWindowTest, YesSavesFirstAndACancelledSaveKeepsTheProject) {
  window_->Action("add-board")->trigger();
  // Yes, then the save dialog is cancelled: nothing is replaced.
  asker_->Answers = {QMessageBox::Yes};
  // Yes with no queued file: the save chooser comes back empty, the save is cancelled, and "new"
  // stops with both boards kept.
  window_->Action("new")->trigger();
  EXPECT_EQ(window_->Project().BoardCount(), 2u);
  // Yes with a file name: saved, then replaced.
  const QString path = folder_.path() + "/saved.lay";
  asker_->Answers = {QMessageBox::Yes};
  asker_->Files = {path};
  // Yes with a queued path: the project is written first, then replaced. The title loses the path
  // because the new project has no file name.
  window_->Action("new")->trigger();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(window_->Project().BoardCount(), 1u);
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0");
}

TEST_F(MainWindowTest, SaveAsSetsTitleAndSaveWritesAgain) {
  const QString path = folder_.path() + "/mine.lay";
  asker_->Files = {path};
  // Once the chooser has given a name, it is kept: the second save writes without a second
  // request.
  window_->Action("save")->trigger();  // no file name yet: as "Save as..."
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0 - [" + path + "]");
  // Removing the file shows that the second save really writes again.
  QFile::remove(path);
  window_->Action("save")->trigger();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(asker_->Requests.size(), 1u);
}

TEST_F(MainWindowTest, AReadOnlyProjectIsReplacedOnlyAfterYes) {
  const QString path = folder_.path() + "/locked.lay";
  asker_->Files = {path};
  // A first save creates the file, so its bytes can be compared after each answer.
  window_->Action("save")->trigger();
  ASSERT_TRUE(QFile::exists(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  // Write permission is taken away, then add-board makes the project modified so that save has
  // something to write.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  window_->Action("add-board")->trigger();
  ASSERT_TRUE(window_->Project().Modified);
  const QString question = "The file \"" + path + "\" is read-only.\rReplace it anyway?";

  // No: nothing is written and nothing else is said. Yes: written.
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    asker_->Boxes.clear();
    asker_->Answers = {answer};
    window_->Action("save")->trigger();
    ASSERT_EQ(asker_->Boxes.size(), 1u);
    EXPECT_EQ(asker_->Boxes[0].Text, question);
    EXPECT_EQ(window_->Project().Modified, answer == QMessageBox::No);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll() == before, answer == QMessageBox::No);
    file.close();
  }
  // The file stays read-only.
  EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::ReadGroup);
}

TEST_F(MainWindowTest, AFailedSaveNamesTheFileAndTheReason) {
  // The folders do not exist, so the write fails. The box adds the system's reason after the file
  // name.
  const QString path = folder_.path() + "/no/folder/x.lay";
  asker_->Files = {path};
  window_->Action("save")->trigger();
  ASSERT_FALSE(asker_->Boxes.empty());
  EXPECT_EQ(asker_->Boxes.back().Text, "The file \"" + path + "\" can not be written.\rNo such file or directory");
  // A failed save leaves the title without a path.
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0");
}

TEST_F(MainWindowTest, CommandStatesFollowTheSelection) {
  // After opening, copy stays disabled until Markiert is set and RefreshCommandStates is called.
  // Changing the element alone does not update the actions.
  Open(WriteFixture("sel.lay"));
  MainWindow& a = *window_;
  ASSERT_FALSE(window_->Project().ActiveElements().empty());
  EXPECT_FALSE(a.Action("copy")->isEnabled());
  window_->Project().ActiveElements()[0].Markiert = 1;
  window_->RefreshCommandStates();
  EXPECT_TRUE(a.Action("copy")->isEnabled());
  EXPECT_TRUE(a.Action("cut")->isEnabled());
  EXPECT_TRUE(a.Action("delete")->isEnabled());
  // Nothing has been done yet, so undo is off. Delete removes the only element and enables undo.
  // Undo brings back one element and enables redo.
  EXPECT_FALSE(a.Action("undo")->isEnabled());
  a.Action("delete")->trigger();
  EXPECT_TRUE(window_->Project().ActiveElements().empty());
  EXPECT_FALSE(a.Action("copy")->isEnabled());
  EXPECT_TRUE(a.Action("undo")->isEnabled());
  a.Action("undo")->trigger();
  EXPECT_EQ(window_->Project().ActiveElements().size(), 1u);
  EXPECT_TRUE(a.Action("redo")->isEnabled());
  // The editing commands follow the selection; printing is there whatever it is.
  window_->Project().ActiveElements()[0].Markiert = 1;
  window_->RefreshCommandStates();
  EXPECT_TRUE(a.Action("rotate")->isEnabled());
  EXPECT_TRUE(a.Action("print")->isEnabled());
  window_->Project().ActiveElements()[0].Markiert = 0;
  window_->RefreshCommandStates();
  EXPECT_FALSE(a.Action("rotate")->isEnabled());
  EXPECT_TRUE(a.Action("print")->isEnabled());
}

TEST_F(MainWindowTest, ADamagedFileLeavesTheProjectUntouched) {
  const QString good = WriteFixture("good.lay");
  Open(good);
  const std::size_t boards = window_->Project().BoardCount();
  // The same file cut short.
  const QString bad = folder_.path() + "/bad.lay";
  {
    // The block closes both files, so bad.lay is complete on disk before it is opened. It holds
    // the first half of good.lay's bytes.
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
  }
  asker_->Boxes.clear();
  Open(bad);
  // A single box with caption "Open" names the file. The boards and the title stay those of
  // good.lay, so a failed read does not replace the current project.
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_EQ(asker_->Boxes[0].Caption, "Open");
  EXPECT_TRUE(asker_->Boxes[0].Text.contains("bad.lay")) << asker_->Boxes[0].Text.toStdString();
  EXPECT_EQ(window_->Project().BoardCount(), boards);
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0 - [" + good + "]");
}

TEST_F(MainWindowTest, OpenRefusesMissingAndForeignFiles) {
  struct Case {
    const char* Name;
    QByteArray Bytes;  // null: no file
    const char* Message;
  };
  // A null Bytes means that no file is written. The two 8-byte headers differ only in their first
  // byte, and each gives a different refusal.
  const Case cases[] = {
      {"missing.lay", QByteArray(), "File not found!"},
      {"newer.lay", QByteArray("\x06\x33\xAA\xFF\0\0\0\0", 8), "\"newer.lay\" was created with a newer version"},
      {"foreign.lay", QByteArray("\x0C\x33\xAA\xFF\0\0\0\0", 8), "\"foreign.lay\" is not a Corvane file."},
  };
  for (const Case& c : cases) {
    const QString path = folder_.path() + "/" + c.Name;
    // QByteArray() is null, while an empty written file would not be, so isNull is what marks the
    // missing case.
    if (!c.Bytes.isNull()) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.Bytes);
    }
    asker_->Boxes.clear();
    Open(path);
    ASSERT_EQ(asker_->Boxes.size(), 1u) << c.Name;
    EXPECT_EQ(asker_->Boxes[0].Caption, "Open");
    EXPECT_TRUE(asker_->Boxes[0].Text.startsWith(c.Message)) << asker_->Boxes[0].Text.toStdString();
    // Nothing was opened, so each case leaves the title without a path.
    EXPECT_EQ(window_->windowTitle(), "Corvane 5.0") << c.Name;
  }
}

TEST_F(MainWindowTest, ImportAppendsBoardsAndKeepsTheTitle) {
  const QString path = WriteFixture("import.lay");
  asker_->Files = {path};
  // Import appends the file's two boards after the existing "Board 1". The last imported board
  // becomes current (index 2). The title keeps no path because the project's own file name does
  // not change.
  window_->Action("import-boards")->trigger();
  EXPECT_EQ(TabTexts(), (QStringList{"Board 1 ", "Board 1 ", "Second "}));
  EXPECT_EQ(window_->Tabs().Bar()->currentIndex(), 2);
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0");
  EXPECT_TRUE(window_->Project().Modified);
}

TEST_F(MainWindowTest, LayerButtonsKeepTheActiveLayerVisible) {
  // A new window starts with lyC2 active. Clicking the active layer's visible button leaves that
  // layer visible, while lyC1, which is not active, can be hidden.
  ASSERT_EQ(window_->Project().View.AktiverLayer, lyC2);
  window_->Layers().VisibleButton(lyC2)->click();
  EXPECT_TRUE(window_->Project().LayerVisible(lyC2));
  window_->Layers().VisibleButton(lyC1)->click();
  EXPECT_FALSE(window_->Project().LayerVisible(lyC1));
  // Choosing the hidden layer as active shows it again.
  window_->Layers().ActiveButton(lyC1)->click();
  EXPECT_EQ(window_->Project().View.AktiverLayer, lyC1);
  EXPECT_TRUE(window_->Project().LayerVisible(lyC1));
  // The inner-layer controls appear only with "Multilayer".
  EXPECT_TRUE(window_->Layers().VisibleButton(lyI1)->isHidden());
  window_->Project().SetInnerLayers(true);
  window_->RefreshAll();
  EXPECT_FALSE(window_->Layers().VisibleButton(lyI1)->isHidden());
  EXPECT_FALSE(window_->Layers().ActiveButton(lyI2)->isHidden());
}

TEST_F(MainWindowTest, KeysOfTheDrawingAreaSwitchModesAndLayers) {
  struct Case {
    int Key;
    ToolMode Mode;
  };
  // Default hotkeys "ZLPSRFNTCAXMVO": Z zoom, L track, P pad, ...; Escape edit.
  for (const Case c : {Case{Qt::Key_L, ToolMode::Track}, Case{Qt::Key_Z, ToolMode::Zoom},
                       Case{Qt::Key_S, ToolMode::SmdPad}, Case{Qt::Key_Escape, ToolMode::Edit}}) {
    // Keys go to the drawing surface. Each key switches the mode and checks that mode's tool
    // button, and Escape returns to Edit.
    QTest::keyClick(window_->Surface(), static_cast<Qt::Key>(c.Key));
    EXPECT_EQ(window_->Mode(), c.Mode) << c.Key;
    QToolButton* button = window_->ModeButton(c.Mode);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isChecked());
  }
  // F1 makes lyC1 the active layer.
  QTest::keyClick(window_->Surface(), Qt::Key_F1);
  EXPECT_EQ(window_->Project().View.AktiverLayer, lyC1);
}

TEST_F(MainWindowTest, SettingsAreWrittenAtShutdown) {
  window_->Action("transparent")->setChecked(true);
  // Closing the window writes the settings. They are read back from SettingsWritePath, with the
  // test folder (ending in "/") as the second argument.
  window_->close();
  TSettingsRead read = ReadSettings(window_->SettingsWritePath().toStdString(), folder_.path().toStdString() + "/");
  ASSERT_TRUE(read.Error.ok());
  EXPECT_TRUE(read.Settings.Optionen.Transparent);
  // The settings file sits in the test folder, so the test leaves other settings untouched.
  EXPECT_EQ(std::filesystem::path(window_->SettingsWritePath().toStdString()).parent_path(),
            std::filesystem::path(folder_.path().toStdString()));
}

TEST_F(MainWindowTest, AutoBackupWritesTheBakFileOnly) {
  const QString path = WriteFixture("backup.lay");
  Open(path);
  // Modified is forced on so that there is something to back up. The backup replaces the .lay
  // extension with .bak, and it is not a save: Modified and the title stay as they were.
  window_->Project().Modified = true;
  window_->Files().RunAutoBackup();
  EXPECT_TRUE(QFile::exists(folder_.path() + "/backup.bak"));
  EXPECT_TRUE(window_->Project().Modified);
  EXPECT_EQ(window_->windowTitle(), "Corvane 5.0 - [" + path + "]");
}

TEST_F(MainWindowTest, ACommandLineFileThatIsNoProjectIsReportedAndTheProjectStaysEmpty) {
  // A file with the layout extension whose content is plain text.
  QFile text(folder_.path() + "/notes.lay");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a layout");
  text.close();
  const struct {
    QString Path;
    QString Message;
  } cases[] = {
      {folder_.path() + "/missing.lay", "File not found!"},
      {folder_.path() + "/notes.lay", ""},  // the reader's reason, whatever its words
  };
  for (const auto& c : cases) {
    asker_->Boxes.clear();
    window_->OpenCommandLineFile(c.Path);
    ASSERT_EQ(asker_->Boxes.size(), 1u) << c.Path.toStdString();
    EXPECT_EQ(asker_->Boxes[0].Icon, QMessageBox::Warning);
    if (!c.Message.isEmpty()) {
      EXPECT_TRUE(asker_->Boxes[0].Text.contains(c.Message)) << asker_->Boxes[0].Text.toStdString();
    }
    // After each refusal, the project has no file name and its single board.
    EXPECT_TRUE(window_->Project().FileName.empty());
    EXPECT_EQ(window_->Project().BoardCount(), 1u);
  }
}

TEST_F(MainWindowTest, TheFileCommandsHaveTheStandardShortcuts) {
  const std::pair<const char*, const char*> cases[] = {
      {"new", "Ctrl+N"},           {"open", "Ctrl+O"},  {"save", "Ctrl+S"},
      {"save-as", "Ctrl+Shift+S"}, {"print", "Ctrl+P"}, {"exit", "Ctrl+Q"},
  };
  for (const auto& [name, keys] : cases) {
    QAction* action = window_->Action(name);
    ASSERT_NE(action, nullptr) << name;
    // Both sides are parsed by QKeySequence, so the comparison does not depend on how the platform
    // writes the keys.
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(keys))) << name;
  }
}

// Shown and active: where the keys go.
class MainWindowFocusTest : public test_support::WindowTest {
 protected:
  // A fatal failure inside OpenWindow only ends that helper, so SetUp checks and returns. The wait
  // is needed because keyboard focus only exists in an active window.
  void SetUp() override {
    OpenWindow();
    if (HasFatalFailure()) return;
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  // The line edit of the sfTrack field in the size bar.
  QLineEdit* TrackField() const { return window_->Sizes().Fields()->Field(sfTrack)->Edit(); }
};

TEST_F(MainWindowFocusTest, KeysGoToTheBoardAtStartAndAfterAValueIsEntered) {
  // At start the drawing area has the focus. Return in the field hands it back there.
  EXPECT_EQ(QApplication::focusWidget(), Area());
  TrackField()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), TrackField());
  QTest::keyClick(TrackField(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Area());
}

TEST_F(MainWindowFocusTest, CtrlSSavesWhateverWidgetHasTheFocus) {
  const QString path = folder_.path() + "/saved.lay";
  // A file name is set directly, so Ctrl+S saves without the chooser. The shortcut must work while
  // the line edit holds the focus, and it clears Modified.
  window_->Project().FileName = path.toStdString();
  window_->Project().Modified = true;
  TrackField()->setFocus();
  QTest::keyClick(TrackField(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(window_->Project().Modified);
}

}  // namespace
}  // namespace corvane
