#pragma once
// EditorController: the main window's link to the editor. It owns the
// TEditor of the window's project and drawing area, whose element index the
// area draws through, hands it the drawing area's mouse events and keys, and
// applies every response: the board image of the drawing area, the feedback
// over it, the cursor and the automatic scrolling here, everything that
// concerns the window's own widgets (command states, status line, mode
// buttons, size fields, layer controls) through the window's callback. As
// the editor's host it shows the context menus, the text dialogs of a double
// click and the name tooltip.
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edit/editor.h"

class QAction;
class QDialog;
class QLabel;
class QProgressDialog;
class QMenu;

namespace corvane {

class DrawingArea;
class FootprintWizardDialog;
class SpecialFormDialog;

class EditorController : public QObject, public TEditorHost {
  Q_OBJECT

 public:
  // The window's part of applying a response (called after the drawing area's part).
  using TWindowApply = std::function<void(const TEditorResponse&)>;

  EditorController(TProject& project, DrawingArea& area, TUndoControl& undo, TZwischenablage& clipboard,
                   const THotkeys& hotkeys, TWindowApply windowApply, QObject* parent = nullptr);
  ~EditorController() override;

  TEditor& Editor() { return *editor_; }
  const TEditor& Editor() const { return *editor_; }

  // --- input, each applied at once ---
  void Mouse(const TViewMouseEvent& event);
  // A key pressed or released in the drawing area. Space goes to the
  // temporary Zoom mode, its auto-repeat is ignored; the other keys go to the
  // keyboard handler on press. Returns whether the key was taken.
  bool Key(int qtKey, Qt::KeyboardModifiers modifiers, bool pressed, bool autoRepeat);
  void SelectMode(ToolMode mode, bool cutout = false);
  void Command(const std::string& name);
  bool CommandEnabled(const std::string& name) const { return editor_->CommandEnabled(name); }
  // Around a board switch, opening, closing or a new project: the running
  // gesture ends first, the editor drops what pointed into the old list after.
  void EndGesture();
  void BoardReplaced();
  // A change of the window's own (size fields, a dropped macro) in one undo step.
  void Change(const std::function<void(TEditTransaction&)>& edit, bool recordUndo = true);
  void Apply(const TEditorResponse& response);

  // --- TEditorHost ---
  std::string ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint surface) override;
  std::optional<TTextDialogParams> EditText(const TTextDialogParams& params) override;
  std::optional<TFontTextEdit> EditFontText(const TObjekt& fontText) override;
  void ShowNameTip(const std::string& name, TIntPoint surface) override;
  void ConfinePointer(bool on) override;
  std::optional<TTextDialogParams> EditNewText(const TTextDialogParams& params) override;
  // The special-form dialog and the footprint wizard, created once: they
  // keep their values until the program ends.
  std::optional<std::vector<TObjekt>> ChooseSpecialForm() override;
  std::optional<TFootprintWizardAnswer> FootprintWizard() override;
  // A warning box ("EditorMessages" texts translated), through the warning runner.
  void Warn(const std::string& message, const std::string& caption) override;
  // The Edit mode chosen once more kReturnToEditMs later (one-shot timer).
  void ReturnToEditLater() override;
  static constexpr int kReturnToEditMs = 200;
  // The element menu's "Properties": the window shows or hides the panel.
  void ShowProperties(bool shown) override { emit PropertiesRequested(shown); }
  // The autorouter's status goes to its window, the search window's
  // rectangle over the drawing area (shown at once, the route runs within
  // the click).
  void RouteStatusChanged(const std::string& status, const std::optional<TIntRect>& window) override;
  // The wait cursor over the whole application while the editor is busy.
  void SetBusy(bool busy) override;
  // Route all's progress: a window-modal progress dialog with Cancel, shown
  // after half a second.
  void BeginProgress(const std::string& caption, int steps) override;
  bool StepProgress(int done, int steps) override;
  void EndProgress() override;
  QProgressDialog* ProgressDialog() const { return progress_.get(); }
  // Route all's settings: the autorouter window's (a child of the main window).
  TRouteAllSettings RouteAllSettings() override;
  // Shows a warning box (translated text and caption); tests record it instead.
  using TWarningRunner = std::function<void(const QString& text, const QString& caption)>;
  void SetWarningRunner(TWarningRunner runner) { warningRunner_ = std::move(runner); }
  // The dialogs of the editing commands: the value-entry dialog, the tile
  // dialog (which keeps its values) and the question and information boxes
  // ("EditorMessages" texts translated).
  std::optional<std::string> EnterValue(const TValueEntry& entry) override;
  std::optional<TTileParams> ChooseTile() override;
  bool Confirm(const std::string& message, const std::string& caption) override;
  void Inform(const std::string& message, const std::string& caption, const std::vector<std::string>& args) override;
  // The modal loop of those dialogs and boxes (exec by default); tests fill
  // in and answer the dialog here.
  using TDialogRunner = std::function<int(QDialog& dialog)>;
  void SetDialogRunner(TDialogRunner runner) { dialogRunner_ = std::move(runner); }

  // The context menu's modal loop: gets the built menu and the global
  // position and returns the chosen entry or nullptr. Tests read the menu
  // here instead of running it.
  using TMenuRunner = std::function<QAction*(QMenu& menu, QPoint global)>;
  void SetMenuRunner(TMenuRunner runner) { menuRunner_ = std::move(runner); }
  // Fills a menu from the editor's entries: translated captions, enabled and
  // checked states, submenus; each action carries its command as data.
  static void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items);

  QLabel* NameTip() const { return nameTip_; }
  // The cursor of a kind: the arrow, or one of the program's own.
  const QCursor& CursorOf(TCursorKind kind) const;
  const QTimer& AutoScrollTimer() const { return autoScroll_; }

 signals:
  void PropertiesRequested(bool shown);
  void RouteStatusReported(const std::string& status);
  // The copy command put the selection on the element clipboard.
  void SelectionCopied();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyToArea(const TEditorResponse& r);

  DrawingArea& area_;
  TWindowApply windowApply_;
  std::unique_ptr<TEditor> editor_;
  TMenuRunner menuRunner_;
  TWarningRunner warningRunner_;
  TDialogRunner dialogRunner_;
  TTileParams tileValues_;
  QLabel* nameTip_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
  QTimer autoScroll_;
  std::array<QCursor, 7> cursors_;
  TCursorKind cursor_ = TCursorKind::Arrow;
  SpecialFormDialog* specialForm_ = nullptr;  // owned by the window
  FootprintWizardDialog* wizard_ = nullptr;
};

}  // namespace corvane
