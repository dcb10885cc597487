#pragma once
// MainWindow: the program's one main window. It owns the project, the tool
// state and the settings and wires its parts: the project files, the board
// tabs, the layer bar, the size bar, the mode bar, the side panels and the
// commands of the manufacturing output and printing. It builds the menus and
// the tool bar from the command tables, the drawing area with its rulers and
// the status bar with its help line, and reads the settings at start and
// writes them back at shutdown.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <map>
#include <functional>
#include <memory>
#include <vector>

#include "app/message_box.h"
#include "app/options_dialog.h"
#include "app/options_dialog_asker.h"
#include "core/clipboard.h"
#include "core/project.h"
#include "core/undo.h"
#include "edit/command_table.h"
#include "edit/editor_types.h"
#include "edit/hotkeys.h"
#include "edit/keyboard.h"
#include "edit/tool_mode.h"
#include "io/colour_scheme.h"
#include "io/lay_load.h"
#include "io/settings.h"
#include "render/board_view.h"
#include "app/window_commands.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace corvane {

class BoardOverviewPanel;
class BoardTabStrip;
class DrawingArea;
class DrcSidePanel;
class EditCommandMenus;
class EditorController;
class GridButton;
class InfoWindow;
class LayerBar;
class MacroSidePanel;
class ModeBar;
class ProjectFiles;
class PropertiesSidePanel;
class Ruler;
class SizeBar;
class UnitButton;

// Starts the clock of the start-up probe (CORVANE_STARTUP_PROBE=1).
void MarkStartupClock();

// Where the window keeps its files and what it does at start and end.
struct TMainWindowOptions {
  QString ProgramFolder;  // the settings, language and colour files; empty: ProgramFolder()
  QString ConfigFolder;   // written files when the program folder is read-only; empty: ConfigFolder()
  bool ShowSplash = true;
  bool WriteSettingsOnClose = true;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `asker` answers the message boxes and file choosers (the real dialogs when null).
  explicit MainWindow(const TMainWindowOptions& options = {}, std::unique_ptr<TShellAsker> asker = nullptr,
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up step 3: the file named by the joined command-line arguments.
  void OpenCommandLineFile(const QString& joinedArguments);

  // The parts of the window.
  ProjectFiles& Files() const { return *files_; }
  BoardTabStrip& Tabs() const { return *tabs_; }
  LayerBar& Layers() const { return *layers_; }
  SizeBar& Sizes() const { return *sizes_; }
  ModeBar& Modes() const { return *modes_; }
  EditCommandMenus& CommandMenus() const { return *commandMenus_; }
  PropertiesSidePanel& Properties() const { return *properties_; }
  MacroSidePanel& Macros() const { return *macros_; }
  DrcSidePanel& Drc() const { return *drc_; }
  // The editor of the drawing area and what the window does with its responses.
  EditorController& Editing() const { return *editing_; }
  DrawingArea* Surface() const { return drawingArea_; }
  UnitButton* Units() const { return unitButton_; }
  class BoardDisplay* Display() const { return boardDisplay_; }
  // The "Autorouter" window (shown in Autoroute mode).
  class AutorouterWindow* AutoRouter() const { return autoRouter_; }
  // The coordinate panel "P_Koordinaten" with its labels "L_XPos", "L_YPos".
  QWidget* CoordinatePanel() const { return coordinatePanel_; }

  // The action of a command by name: a window command (window_commands.h)
  // or an editor command (made on first use from its table entry);
  // nullptr for an unknown name.
  QAction* Action(const std::string& name);
  // A submenu by the name of its entry ("export", "set-layer", "visible-layers", ...).
  QMenu* Menu(const std::string& name) const;
  // A part of the window announces that it carries out a command: the
  // command then follows its state instead of staying disabled.
  void SetCommandAvailable(QAction* action);

  TProject& Project() { return project_; }
  const TProject& Project() const { return project_; }
  ToolMode Mode() const;
  QToolButton* ModeButton(ToolMode mode) const;
  // Chooses a mode as its tool button does.
  void SetMode(ToolMode mode);
  const TSettings& Settings() const { return settings_; }
  TSettings& MutableSettings() { return settings_; }
  const QString& SettingsWritePath() const { return settingsWritePath_; }
  const TBoardView& View() const { return view_; }
  TZwischenablage& Clipboard() { return clipboard_; }
  TUndoControl& Undo() { return undo_; }
  int Language() const { return language_; }
  TShellAsker& Asker() { return *asker_; }
  // The program folder (settings, language and colour files).
  const QString& ProgramFolderPath() const { return programFolder_; }
  const TFarbschema& Scheme() const;
  // The current tool sizes (values for new elements) and the clearance of
  // new elements, world units.
  const TToolSizes& ToolSizes() const;
  int32_t Clearance() const;
  // "Cutout": down while zones drawn are keep-out areas.
  bool CutoutDown() const;

  // The help line of the status bar; `now` paints it before a long step.
  QString HelpLine() const;
  void ShowHelpLine(const QString& text, bool now = false);
  // `count` elements now lie wholly outside the board: the help line says so.
  void SayElementsOutside(std::size_t count);

  // "&Save" and "S&ave as..." (the project files' commands); true when the file was written.
  bool SaveProject();
  bool SaveProjectAs();
  // Offers the conversion of the project's font texts into vector texts, as
  // after loading a file (the manufacturing output asks first).
  void OfferFontTextConversion();
  // The shown board's header takes the values the window holds while it is
  // shown (size, ground planes, origin, view), as before a save; the
  // manufacturing output reads them from there.
  void StoreBoardHeader();
  // The shown board's view state from the drawing area's view, and back.
  void StoreView();
  void ShowBoardView();
  // The shown board's size, name or inner layers changed: area, tabs, title, layer controls.
  void BoardHeaderChanged();

  // After every change of the element list, the selection, the boards, the
  // stacks or the clipboard.
  void RefreshCommandStates();
  // Title, tabs, layer controls and command states after the project changed.
  void RefreshAll();
  void UpdateTitle();
  // Repaints the drawing area after the board's elements changed.
  void RepaintBoard();
  // Ends the editor's running gesture before the project or the shown board
  // is replaced (RefreshAll tells the editor afterwards).
  void EndEditorGesture();

  // A key pressed in the drawing area, through the editor. Returns whether
  // the key was taken.
  bool HandleDrawingAreaKey(int qtKey, Qt::KeyboardModifiers modifiers);
  void ApplyEditorResponse(const TEditorResponse& response);

  // Shows a message box with the window's asker (caption "Corvane" when empty).
  QMessageBox::StandardButton ShowMessage(QMessageBox::Icon icon, const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          const QString& caption = QString());

  // The options dialog: "General settings..." opens it at its first page,
  // "Directories..." at "Working-Directories". OK applies its result.
  void ShowOptionsDialog(TOptionsPage page);
  // Replaces the dialog's questions and pickers and its modal loop (tests):
  // the runner gets the filled dialog and returns its outcome.
  using TOptionsRunner = std::function<int(OptionsDialog&)>;
  void SetOptionsDialogSeam(std::unique_ptr<TDialogAsker> asker, TOptionsRunner runner);

  // Commands of the window's table.
  void ShowProjectInfoWindow();
  void ShowInfoWindow();
  void ShowZoomMenu();
  void TransparentToggled();

  // Splash timer step: restores the side panels and builds the macro tree.
  void RestorePanels();
  // Closes without the question about unsaved changes (tests).
  void SetSkipCloseQuestion(bool skip) { skipCloseQuestion_ = skip; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 signals:
  // A new or opened project replaced the one shown.
  void ProjectReplaced();
  // The macro root changed in the options dialog: rebuild the macro tree.
  void MacroRootChanged();
  // The options dialog's colours are now current.
  void ColoursApplied();

 private:
  // Start-up
  void ReadStartupFiles();
  void ApplySettings();
  void CollectSettings();
  void WriteSettingsBack();
  // Building (main_window_menus.cpp)
  void BuildMenus();
  void AddWindowMenu(QMenu& menu, TWindowMenu which);
  // The editor table's commands of `which`, with the "Set to layer" submenu.
  void AddCommandMenu(QMenu& menu, TCommandMenu which);
  QAction* MakeWindowAction(const TWindowCommand& command);
  void BuildToolBar();
  void BuildStatusBar();
  void BuildCentre();
  void ApplyOptions(const TOptionsResult& result, const TColourSchemes& schemes);
  void ShowEditorStatus();
  // First start: the window large enough for every tool and the whole board.
  void FitWindowToBoard();
  void CloseSplash();
  QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                  const QString& caption = QString());

  TMainWindowOptions options_;
  std::unique_ptr<TShellAsker> asker_;
  int language_ = 0;
  TProject project_;
  TZwischenablage clipboard_;
  TSettings settings_;
  std::array<TFarbschema, 1 + kUserSchemeCount> schemes_{};
  THotkeys hotkeys_;
  TUndoControl undo_;
  TBoardView view_;
  // The actions of the window's and the editor's commands, and the submenus, by name.
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, QMenu*, std::less<>> menus_;
  std::vector<QAction*> availableCommands_;
  QString programFolder_;
  QString configFolder_;
  QString settingsWritePath_;
  QTimer splashTimer_;
  InfoWindow* splash_ = nullptr;
  bool skipCloseQuestion_ = false;
  bool shownOnce_ = false;
  bool painted_ = false;
  bool firstStart_ = false;  // no settings file was found

  ProjectFiles* files_ = nullptr;
  BoardTabStrip* tabs_ = nullptr;
  LayerBar* layers_ = nullptr;
  SizeBar* sizes_ = nullptr;
  ModeBar* modes_ = nullptr;
  EditCommandMenus* commandMenus_ = nullptr;
  PropertiesSidePanel* properties_ = nullptr;
  MacroSidePanel* macros_ = nullptr;
  DrcSidePanel* drc_ = nullptr;
  DrawingArea* drawingArea_ = nullptr;
  EditorController* editing_ = nullptr;
  class AutorouterWindow* autoRouter_ = nullptr;
  QWidget* coordinatePanel_ = nullptr;
  QLabel* xPos_ = nullptr;
  QLabel* yPos_ = nullptr;
  class BoardDisplay* boardDisplay_ = nullptr;
  Ruler* horizontalRuler_ = nullptr;
  Ruler* verticalRuler_ = nullptr;
  UnitButton* unitButton_ = nullptr;
  GridButton* gridButton_ = nullptr;
  BoardOverviewPanel* overview_ = nullptr;
  QLabel* helpLine_ = nullptr;
  std::unique_ptr<TDialogAsker> optionsAsker_;
  TOptionsRunner optionsRunner_;
};

}  // namespace corvane
