// The macro library as a new user meets it in the main window: the library
// found on the first start, the preview drawn in the scheme's colours, the
// tree keeping its height over restarts, and what the panel's toggle buttons
// do to a dropped macro.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <set>
#include <utility>

#include "app/app_folders.h"
#include "app/macro_panel_widget.h"
#include "app/main_window.h"
#include "app/macro_side_panel.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "io/colour_scheme.h"
#include "io/macro_file.h"
#include "io/settings.h"
#include "render/render_context.h"
#include "edit/macro_commands.h"
#include "translation_file.h"
#include "test_window.h"

namespace corvane {
namespace {

using test_support::FakeAsker;

// A macro of one through-hole pad on C2 at (100, 0), not through-plated.
void WriteOnePadMacro(const QString& path) {
  ElementList list;
  list.Add(CreatePad({100, 0}, lyC2, 1, 30, 90));
  // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after a
  // failed write. The false flag and the {0, 0} origin are passed as they stand.
  ASSERT_TRUE(WriteMacroFile(path.toStdString(), list, false, {0, 0}, "", "").ok()) << path.toStdString();
}

// A program folder with an English language file and, when `settings` is
// given, a settings file; each window opened there is one start of the program.
class MacroLibraryWindowTest : public ::testing::Test {
 protected:
  // Every test writes its INI and macros into this temporary folder, so a folder that could not be
  // made ends the test before anything is written.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Writes CORVAN50.INI into the program folder, and the next Start reads it. A test changes
  // settings between starts by writing again.
  void WriteIni(const TSettings& settings) {
    ASSERT_TRUE(WriteSettings((folder_.path() + "/CORVAN50.INI").toStdString(), settings).ok());
  }
  // Defaults for this folder, given its path with a trailing slash. Tests change a few fields and
  // write them with WriteIni.
  TSettings Defaults() const { return DefaultSettings(folder_.path().toStdString() + "/"); }
  // Reads back what the last closed window wrote to CORVAN50.INI, to check what closing stored.
  TSettings Written() const {
    return ReadSettings((folder_.path() + "/CORVAN50.INI").toStdString(), folder_.path().toStdString() + "/")
        .Settings;
  }

  // Starts the program; `restoreFirst` runs the splash timer's step before
  // the window is shown and laid out (as on a slow start), else after.
  std::unique_ptr<MainWindow> Start(bool restoreFirst = false) {
    // English options rooted at the temporary folder, so each window reads the INI and the Makros
    // folder placed there.
    TMainWindowOptions options = test_support::EnglishWindowOptions(folder_);
    auto window = std::make_unique<MainWindow>(options, std::make_unique<FakeAsker>());
    // Without this, close() and destruction could stop on a question dialog.
    window->SetSkipCloseQuestion(true);
    // A fixed size so that tree and preview heights from different starts can be compared exactly.
    window->resize(1000, 750);
    if (restoreFirst) window->RestorePanels();
    window->show();
    if (!restoreFirst) window->RestorePanels();
    // Lets pending show and layout events run, so the checks see the laid-out window.
    QApplication::processEvents();
    return window;
  }

  QTemporaryDir folder_;
};

// Captions of the tree's top level in tree order, e.g. {"board.lmk", "ICs"} for a file and a
// folder in the library root.
QStringList TopLevel(const QTreeWidget* tree) {
  QStringList out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
  return out;
}

TEST_F(MacroLibraryWindowTest, WhereTheLibraryIsFoundAtStart) {
  // The first candidate from ShippedMacroLibraries that exists as a directory is the library the
  // test expects on the first start.
  const std::vector<std::filesystem::path> shipped = ShippedMacroLibraries(folder_.path());
  const auto it = std::find_if(shipped.begin(), shipped.end(),
                               [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); });
  ASSERT_NE(it, shipped.end()) << "the source tree's examples/macros";
  QStringList shippedTop;
  // The shipped library's top level as the tree should show it. Requiring "DIP" keeps an empty or
  // wrong folder from passing.
  for (const TMacroNode& node : BuildMacroTree(*it)) shippedTop << FromPath(node.Name);
  ASSERT_TRUE(shippedTop.contains("DIP"));

  // First start: no settings file, no "Makros" folder: the shipped library.
  {
    // Each block is one start: the window is destroyed at the closing brace, before the next step
    // changes the folder.
    auto window = Start();
    EXPECT_EQ(TopLevel(window->Macros().Panel()->TreeView()), shippedTop);
    EXPECT_EQ(std::filesystem::path(window->Settings().Ordner.Makro), *it);
  }
  // A configured folder that went away, with a "Makros" beside the program: that one.
  ASSERT_TRUE(QDir().mkpath(folder_.path() + "/Makros"));
  WriteOnePadMacro(folder_.path() + "/Makros/own.lmk");
  TSettings settings = Defaults();
  // The configured folder does not exist, so the window must fall back to Makros beside the
  // program.
  settings.Ordner.Makro = (folder_.path() + "/gone").toStdString();
  WriteIni(settings);
  {
    auto window = Start();
    EXPECT_EQ(TopLevel(window->Macros().Panel()->TreeView()), QStringList{"own.lmk"});
  }
  // A configured folder that exists is used as it is.
  ASSERT_TRUE(QDir().mkpath(folder_.path() + "/mine"));
  WriteOnePadMacro(folder_.path() + "/mine/mine.lmk");
  settings.Ordner.Makro = (folder_.path() + "/mine").toStdString();
  WriteIni(settings);
  {
    auto window = Start();
    EXPECT_EQ(TopLevel(window->Macros().Panel()->TreeView()), QStringList{"mine.lmk"});
  }
}

// How many pixels of the preview show the colour of C2.
int PixelsOfC2(QWidget* preview) {
  // C2's colour in the standard scheme's render colours; Layers is indexed from zero, so layer
  // lyC2 sits at lyC2 - 1.
  const TRgb c2 = MakeRenderColours(StandardColourScheme(), lyC2, false).Layers[lyC2 - 1];
  const QImage image = preview->grab().toImage();
  int n = 0;
  // Only exact colour matches are counted, so blended edge pixels are not. The check needs more
  // than 100, so the pad must be drawn in plain C2.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(c2.r, c2.g, c2.b);
  return n;
}

TEST_F(MacroLibraryWindowTest, ThePreviewShowsTheMacroAfterThePhotoViewAndAfterARestart) {
  ASSERT_TRUE(QDir().mkpath(folder_.path() + "/lib"));
  WriteOnePadMacro(folder_.path() + "/lib/pad.lmk");
  TSettings settings = Defaults();
  // Panel open and pad.lmk stored as the selected macro, so it is loaded and previewed at each
  // start.
  settings.Optionen.Makro = true;
  settings.Ordner.Makro = (folder_.path() + "/lib").toStdString();
  settings.Ordner.MakroOrdner = (folder_.path() + "/lib/pad.lmk").toStdString();
  WriteIni(settings);
  // Two starts: the second reads the INI the first wrote on close, so the preview must also be
  // right after a restart.
  for (int start = 0; start < 2; ++start) {
    auto window = Start();
    QWidget* preview = window->Macros().Panel()->Preview();
    ASSERT_EQ(window->Macros().Panel()->Panel().Elements.size(), 1u);
    const int before = PixelsOfC2(preview);
    EXPECT_GT(before, 100) << "start " << start;
    QAction* photo = window->findChild<QAction*>("SB_RealAnsicht");
    ASSERT_NE(photo, nullptr);
    // Turning on the photo view must leave the preview's colours alone: the count of C2 pixels
    // stays what it was before.
    photo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(PixelsOfC2(preview), before) << "with the photo view shown, start " << start;
    window->close();
  }
}

TEST_F(MacroLibraryWindowTest, TheTreeAndThePreviewKeepTheirHeightsOverRestarts) {
  ASSERT_TRUE(QDir().mkpath(folder_.path() + "/lib"));
  WriteOnePadMacro(folder_.path() + "/lib/pad.lmk");
  TSettings settings = Defaults();
  settings.Optionen.Makro = true;
  // A stored preview height that must come back at every start and be written again on close.
  settings.Optionen.MakroHoehe = 164;
  settings.Ordner.Makro = (folder_.path() + "/lib").toStdString();
  WriteIni(settings);
  int firstTree = 0;
  for (int start = 0; start < 3; ++start) {
    // Each start runs twice, with RestorePanels before and after show. That makes 6 windows, each
    // reading the INI the one before wrote.
    for (const bool restoreFirst : {true, false}) {
      auto window = Start(restoreFirst);
      const QTreeWidget* tree = window->Macros().Panel()->TreeView();
      // Tree height in text lines; max(1, ...) guards against a zero font height. With 20-pixel
      // lines, a 400-pixel tree gives 20 rows and passes the check for more than 15.
      const int rows = tree->height() / std::max(1, tree->fontMetrics().height());
      EXPECT_GT(rows, 15) << "start " << start << (restoreFirst ? ", restored before shown" : "");
      EXPECT_EQ(window->Macros().Panel()->PreviewHeight(), 164) << "start " << start;
      // The first window's tree height is the reference that every later start must match exactly.
      if (firstTree == 0) firstTree = tree->height();
      EXPECT_EQ(tree->height(), firstTree) << "start " << start;
      window->close();
      EXPECT_EQ(Written().Optionen.MakroHoehe, 164) << "start " << start;
    }
  }
}

TEST_F(MacroLibraryWindowTest, TheToggleButtonsActOnWhatIsDropped) {
  ASSERT_TRUE(QDir().mkpath(folder_.path() + "/lib"));
  WriteOnePadMacro(folder_.path() + "/lib/pad.lmk");
  auto window = Start();
  MacroPanelWidget* panel = window->Macros().Panel();
  // Builds the tree straight from lib and selects pad.lmk by name, without settings, so the panel
  // holds the one-pad macro to drop.
  panel->BuildTree(ToPath(folder_.path() + "/lib"));
  ASSERT_TRUE(panel->SelectFile(ToPath("pad.lmk")));
  QWidget* viewport = window->Surface()->viewport();
  QMimeData data;
  // The drop carries only the macro mime type; what lands on the board is the macro loaded in the
  // panel.
  data.setData(kMacroMimeType, "preview");
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  // Each call sends a drag-enter and then a drop at the viewport's centre, as a real drag does. It
  // returns how many elements the active board holds; each drop adds one pad.
  auto drop = [&] {
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    return window->Project().ActiveElements().size();
  };
  ASSERT_EQ(drop(), 1u);
  const TObjekt plain = window->Project().ActiveElements()[0];
  EXPECT_EQ(plain.Layer, lyC2);
  EXPECT_EQ(plain.Durchkontaktiert, 0);

  // Turns on all three toggles: through-plating, mirroring and the other board side.
  for (const char* name : {"SB_MakroDurchkontaktieren", "SB_MakroSpiegeln", "SB_MakroSeite"}) {
    QToolButton* button = panel->Button(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
    EXPECT_TRUE(button->isChecked()) << name;
  }
  ASSERT_EQ(drop(), 2u);
  // With the toggles on, the second pad lands on C1 and is through-plated.
  const TObjekt turned = window->Project().ActiveElements()[1];
  EXPECT_EQ(turned.Layer, lyC1);
  EXPECT_EQ(turned.Durchkontaktiert, 1);
  // Mirrored about the macro's x = 0: the pad lies 100 left of the drop point instead of right of it.
  EXPECT_FLOAT_EQ(plain.X - turned.X, 200.0f);

  // Turning through-plating off again changes only that: the third pad is not through-plated but
  // stays on C1, since the side toggle is still on.
  panel->Button("SB_MakroDurchkontaktieren")->click();
  ASSERT_EQ(drop(), 3u);
  EXPECT_EQ(window->Project().ActiveElements()[2].Durchkontaktiert, 0);
  EXPECT_EQ(window->Project().ActiveElements()[2].Layer, lyC1);
}

// The window over a library with one macro, shown; asker_ answers the
// questions and the save dialog.
class SaveAsMacroTest : public test_support::WindowTest {
 protected:
  // Library lib with one macro in ICs, set as the macro folder before the window is made, so the
  // panel shows it from the start.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    root_ = folder_.path() + "/lib";
    ASSERT_TRUE(QDir().mkpath(root_ + "/ICs"));
    WriteOnePadMacro(root_ + "/ICs/dil.lmk");
    TSettings settings = DefaultSettings(folder_.path().toStdString() + "/");
    settings.Ordner.Makro = root_.toStdString();
    ASSERT_TRUE(WriteSettings((folder_.path() + "/CORVAN50.INI").toStdString(), settings).ok());
    CreateWindow(Language());
    // An ASSERT that fails inside CreateWindow returns only from it; this check stops SetUp there.
    ASSERT_FALSE(HasFatalFailure());
    window_->show();
    window_->RestorePanels();
  }
  // 0 German, 1 English, 2 French.
  virtual int Language() const { return 1; }
  // The active board's elements, which the tests fill and mark before saving.
  ElementList& List() { return window_->Project().ActiveElements(); }

  // The folder the save dialog was opened in; empty when it was not.
  QString SaveFolder() const { return asker_->Requests.empty() ? QString() : asker_->Requests.back().Folder; }

  QString root_;
};

TEST_F(SaveAsMacroTest, AnEmptyBoardWarnsAndAsksForNoFile) {
  // The command is enabled even on an empty board; triggering it shows one warning box and opens
  // no save dialog.
  ASSERT_TRUE(window_->Action("save-as-macro")->isEnabled());
  window_->Action("save-as-macro")->trigger();
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_EQ(asker_->Boxes[0].Caption, "Savce macro");
  EXPECT_EQ(asker_->Boxes[0].Text, "There are no elements on the board.");
  EXPECT_TRUE(asker_->Requests.empty()) << "no save dialog";
}

TEST_F(SaveAsMacroTest, TheSelectionGoesIntoTheLibraryAndIsSelectedThere) {
  List().Add(CreatePad({2540, -2540}, lyC2, 1, 30, 90));
  List().Add(CreatePad({5080, -2540}, lyC2, 1, 30, 90));
  List().Add(CreatePad({9000, -2540}, lyC2, 1, 30, 90));
  // Only the first two pads are marked, so only they go into the macro; the pad at 9000 stays out.
  List()[0].Markiert = List()[1].Markiert = 1;
  window_->RefreshAll();
  ASSERT_TRUE(window_->Macros().Panel()->SelectFile(ToPath("dil.lmk")));
  // The file name the fake asker returns from the save dialog.
  asker_->Files = {root_ + "/ICs/pair.lmk"};
  // "Add macro" of the panel is the same command.
  QToolButton* add = window_->Macros().Panel()->Button("SB_MakroAdd");
  ASSERT_TRUE(add->isEnabled());
  add->click();
  EXPECT_TRUE(asker_->Boxes.empty()) << "a selection is saved without a question";
  EXPECT_EQ(SaveFolder(), root_ + "/ICs") << "the folder of the macro selected in the tree";
  EXPECT_EQ(window_->Macros().Panel()->SelectedFile(), ToPath(root_ + "/ICs/pair.lmk"));
  const ElementList& loaded = window_->Macros().Panel()->Panel().Elements;
  ASSERT_EQ(loaded.size(), 2u);
  // The pads at x 2540 and 5080 load back at 0 and 2540: the macro is shifted by the first pad's
  // x.
  EXPECT_EQ(loaded[0].X, 0.0f);
  EXPECT_EQ(loaded[1].X, 2540.0f);
  EXPECT_EQ(List().size(), 3u);
  // Saving as a macro leaves the board as it was and records nothing to undo.
  EXPECT_TRUE(window_->Project().ActiveBoard().Undo.empty());
}

TEST_F(SaveAsMacroTest, WithoutASelectionTheWholeBoardIsSavedAfterYes) {
  List().Add(CreatePad({2540, -2540}, lyC2, 1, 30, 90));
  List().Add(CreatePad({5080, -2540}, lyC2, 1, 30, 90));
  window_->RefreshAll();
  // The first answer is No to the whole-board question, so the save dialog must not open and
  // never.lmk is never used.
  asker_->Answers = {QMessageBox::No};
  asker_->Files = {root_ + "/never.lmk"};
  window_->Action("save-as-macro")->trigger();
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_EQ(asker_->Boxes[0].Caption, "Save as macro");
  EXPECT_EQ(asker_->Boxes[0].Text, "No objects selected.\nSave whole layout as macro?");
  EXPECT_TRUE(asker_->Requests.empty()) << "No stops before the save dialog";

  asker_->Answers = {QMessageBox::Yes};
  asker_->Files = {root_ + "/board.lmk"};
  window_->Action("save-as-macro")->trigger();
  EXPECT_EQ(SaveFolder(), root_) << "nothing selected in the tree: the library's root";
  EXPECT_EQ(window_->Macros().Panel()->SelectedFile(), ToPath(root_ + "/board.lmk"));
  EXPECT_EQ(window_->Macros().Panel()->Panel().Elements.size(), 2u);
  // The new file appears in the rebuilt tree at the root, before the ICs folder.
  EXPECT_EQ(TopLevel(window_->Macros().Panel()->TreeView()), (QStringList{"board.lmk", "ICs"}));
}

TEST_F(SaveAsMacroTest, AFileThatCannotBeWrittenIsReported) {
  List().Add(CreatePad({2540, -2540}, lyC2, 1, 30, 90));
  List()[0].Markiert = 1;
  window_->RefreshAll();
  // The folder gone does not exist, so writing fails. The error box names the file, and the tree
  // keeps only ICs.
  asker_->Files = {root_ + "/gone/pad.lmk"};
  window_->Action("save-as-macro")->trigger();
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_TRUE(asker_->Boxes[0].Text.contains("pad.lmk")) << asker_->Boxes[0].Text.toStdString();
  EXPECT_EQ(TopLevel(window_->Macros().Panel()->TreeView()), QStringList{"ICs"});
}

class GermanSaveAsMacroTest : public SaveAsMacroTest {
 protected:
  // Runs every SaveAsMacroTest setup with the German language.
  int Language() const override { return 0; }
};

TEST_F(GermanSaveAsMacroTest, TheWarningAndTheQuestionAreTranslated) {
  // The first trigger, on the empty board, gives the warning as box 0. After a pad is added
  // without a selection, the second trigger gives the question as box 1, answered No.
  window_->Action("save-as-macro")->trigger();
  List().Add(CreatePad({2540, -2540}, lyC2, 1, 30, 90));
  window_->RefreshAll();
  asker_->Answers = {QMessageBox::No};
  window_->Action("save-as-macro")->trigger();
  ASSERT_EQ(asker_->Boxes.size(), 2u);
  EXPECT_EQ(asker_->Boxes[0].Caption, "Makro speichern");
  EXPECT_EQ(asker_->Boxes[0].Text, "Es sind keine Elemente auf der Platine.");
  EXPECT_EQ(asker_->Boxes[1].Caption, "Als Makro speichern");
  EXPECT_EQ(asker_->Boxes[1].Text, "Keine Objekte markiert.\nGesamtes Layout als Makro speichern?");
}

class MacrosTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(MacrosTranslationFile, IsComplete) {
  QString problem;
  // The .ts file is read from the source tree's translations folder, not from the built program.
  const auto entries =
      test_support::ReadTsFile(QStringLiteral(CORVANE_SOURCE_DIR "/translations/") + GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_EQ(test_support::TsEntryFaults(entries), std::vector<std::string>{});
  std::set<std::string> sources;
  for (const test_support::TsEntry& e : entries) {
    // Each entry must belong to one of these two contexts and be translated, not copied unchanged
    // from its source.
    EXPECT_TRUE(e.Context == "EditorMessages" || e.Context == "corvane::MainWindow") << e.Context;
    EXPECT_NE(e.Translation, e.Source);
    sources.insert(e.Source);
  }
  // Every text "Save as macro" shows.
  for (const char* text : {kMacroNoElements, kMacroNoElementsCaption, kMacroSaveWholeBoard, kMacroSaveCaption,
                           kMacroNotMacroFile, kMacroReplaceFile, "Layout-Macros (*.lmk)"})
    EXPECT_TRUE(sources.count(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, MacrosTranslationFile,
                         ::testing::Values("corvane_macros_de.ts", "corvane_macros_fr.ts"));

}  // namespace
}  // namespace corvane
