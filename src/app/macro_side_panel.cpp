/*
 * Ties MacroPanelWidget to the main window. The panel sits in a left dock without a title or
 * features, takes its selection options and delete question from the window, and its "Add macro"
 * follows the "save-as-macro" action. Macro drags reach DragEvent from the window's event filter
 * for the drawing area's viewport, which shows a ghost while dragging and places the elements in
 * one editor transaction on the drop. Settings come in through Restore, RestoreSize and ReadTree,
 * which the window calls in that order, and go out through CollectSettings.
 */
#include "app/macro_side_panel.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>

#include "app/app_folders.h"
#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/macro_panel_widget.h"
#include "app/main_window.h"
#include "core/project.h"
#include "edit/macro_commands.h"
#include "edit/macro_drop.h"
#include "edit/macro_save.h"
#include "geom/element_bounds.h"
#include "io/file_bytes.h"
#include "messages/messages.h"

namespace corvane {

namespace {

// The ghost of a macro dragged over the drawing area: its elements displaced
// as a drop there would put them (NOT-XOR black, as a moved selection); none
// when the drag left or ended.
void ShowDropGhost(EditorController& editing, const ElementList* macro, TFloatPoint displacement) {
  // The macro is copied into the ghost only when the ghost's element count differs from the
  // macro's. Repeated drag moves therefore only shift the offset, and an unchanged offset returns
  // without a redraw. Clearing a ghost that is already empty does nothing.
  TFeedback& f = editing.Editor().MutableFeedback();
  if (!macro) {
    if (f.OwnGhost.empty()) return;
    f.OwnGhost.clear();
    f.GhostOffset = {0, 0};
  } else {
    if (f.OwnGhost.size() != macro->size()) {
      f.OwnGhost.clear();
      for (const TObjekt& e : *macro) f.OwnGhost.push_back(e);
    } else if (f.GhostOffset == displacement) {
      return;
    }
    f.GhostOffset = displacement;
  }
  // A response that flags only changed feedback makes the controller redraw it.
  TEditorResponse r;
  r.FeedbackChanged = true;
  editing.Apply(r);
}

}  // namespace

MacroSidePanel::MacroSidePanel(MainWindow& window) : QObject(&window), window_(window) {
  panel_ = new MacroPanelWidget(&window);
  dock_ = new QDockWidget(&window);
  dock_->setObjectName(QStringLiteral("MacroDock"));
  // An empty widget replaces the dock's title bar, so only the panel's own title row shows.
  dock_->setTitleBarWidget(new QWidget(dock_));  // the panel shows its own title
  dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  dock_->setWidget(panel_);
  window.addDockWidget(Qt::LeftDockWidgetArea, dock_);
  // Hidden until Restore shows it as the settings say.
  dock_->hide();
  // The colour scheme is set once the settings and scheme files are read (Restore).
  panel_->SetSelectOptions([&window] {
    const TProject& project = window.Project();
    TMacroSelectOptions o;
    o.AutoSpiegeln = window.Settings().Optionen.AutoSpiegeln;
    o.AktiverLayer = project.View.AktiverLayer;
    o.Read.Editor.Freistanz = window.Clearance();
    o.Read.Editor.AktiverLayer = project.View.AktiverLayer;
    return o;
  });
  panel_->SetDeleteQuestion([&window](const QString& name) {
    return window.ShowMessage(QMessageBox::Question, MainWindow::tr("Delete file \"%1\" ?").arg(name),
                              QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  });
  connect(panel_, &MacroPanelWidget::HideRequested, this, [this] { SetShown(false); });
  // "Add macro" is "Save as macro..." and follows its command.
  QAction* save = window.Action("save-as-macro");
  // The button follows the action's enabled state through its changed signal, and a click triggers
  // the action. Without a button of that name, only the action's link to SaveAsMacro below
  // remains.
  if (QToolButton* add = panel_->Button("SB_MakroAdd")) {
    add->setEnabled(save->isEnabled());
    connect(save, &QAction::changed, add, [save, add] { add->setEnabled(save->isEnabled()); });
    connect(panel_, &MacroPanelWidget::AddMacroRequested, save, &QAction::trigger);
  }
  connect(save, &QAction::triggered, this, &MacroSidePanel::SaveAsMacro);
  // Registers the action for the window's "available" enable rule.
  window.SetCommandAvailable(save);
  connect(&window, &MainWindow::MacroRootChanged, this, [this] {
    panel_->BuildTree(ToPath(QString::fromStdString(window_.Settings().Ordner.Makro)));
  });
  connect(&window, &MainWindow::ColoursApplied, this, [this] { panel_->SetScheme(window_.Scheme()); });

  // Without this, no drag events reach the viewport or the event filter that calls DragEvent.
  window.Surface()->viewport()->setAcceptDrops(true);
  QAction* show = window.Action("show-macros");
  connect(show, &QAction::triggered, this, [this](bool on) { SetShown(on); });
  window.SetCommandAvailable(show);
}

// Returns false for events it does not handle so the window passes them on. A macro drag always
// returns true, whether it is accepted or not.
bool MacroSidePanel::DragEvent(QEvent* event) {
  EditorController& editing = window_.Editing();
  const QEvent::Type type = event->type();
  if (type == QEvent::DragLeave) {
    // Leaving the area removes the ghost; the event still goes on to others.
    ShowDropGhost(editing, nullptr, {});
    return false;
  }
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData() || !drop->mimeData()->hasFormat(QLatin1String(kMacroMimeType))) return false;
  const bool fromTree = drop->mimeData()->data(QLatin1String(kMacroMimeType)) == "tree";
  const TProject& project = window_.Project();
  // With no active board, or when CanDragMacro refuses the current source, the drag is refused
  // here and taken no further.
  if (!project.HasActiveBoard() || !CanDragMacro(panel_->Panel(), fromTree, panel_->SelectedFile())) {
    drop->ignore();
    return true;
  }
  drop->acceptProposedAction();
  // Only on entering: the tool's own gesture ends once, and moves keep the ghost.
  if (type == QEvent::DragEnter) editing.EndGesture();  // the ghost replaces the tool's feedback
  const TBoardView& view = window_.View();
  // Viewport point to surface point to world coordinates.
  const TFloatPoint world =
      view.DeviceToWorld(window_.Surface()->ViewportToSurface(drop->position().toPoint()), false);
  const bool ctrl = (drop->modifiers() & Qt::ControlModifier) != 0;
  // The macro's elements stay on the board: the next save would delete those beside it.
  const TFloatPoint displacement =
      MacroDropDisplacement(world, view, ctrl, ListBounds(panel_->MacroElements(), project.LayerState()));
  // A drop clears the ghost before the elements are placed; enter and move show it displaced.
  ShowDropGhost(editing, type == QEvent::Drop ? nullptr : &panel_->MacroElements(), displacement);
  if (type != QEvent::Drop) return true;
  // The transaction is cancelled when DropMacro reports zero elements placed.
  editing.Change([this, displacement](TEditTransaction& change) {
    if (DropMacro(change.Change(), panel_->MacroElements(), displacement) == 0) change.Cancel();
  });
  return true;
}

// Steps in order: a warning when there is nothing to save, the end of any gesture, the whole-board
// question, the file dialog, the question for a name that is no macro file's, and the write under
// a wait cursor. A successful write rebuilds the tree and selects the new file, which loads it.
// Error messages come after the cursor is restored.
void MacroSidePanel::SaveAsMacro() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  const auto text = [](const char* source) {
    // The lines of the editor's texts are separated by "\r".
    return QCoreApplication::translate("EditorMessages", source).replace(u'\r', u'\n');
  };
  ElementList& list = project.ActiveElements();
  const TMacroSaveSet set = MacroSaveSet(list);
  if (set == TMacroSaveSet::NoElements) {
    window_.ShowMessage(QMessageBox::Warning, text(kMacroNoElements), QMessageBox::Ok, text(kMacroNoElementsCaption));
    return;
  }
  window_.Editing().EndGesture();
  if (set == TMacroSaveSet::AskWholeBoard &&
      window_.ShowMessage(QMessageBox::Question, text(kMacroSaveWholeBoard), QMessageBox::Yes | QMessageBox::No,
                          text(kMacroSaveCaption)) != QMessageBox::Yes)
    return;
  const QString root = QString::fromStdString(window_.Settings().Ordner.Makro);
  const std::filesystem::path selected = panel_->SelectedFile();
  // The dialog opens in the selected macro's folder: a selected root/Relays/k1.lmk gives
  // root/Relays; with nothing selected it opens in the root.
  const QString folder = selected.empty() ? root : FromPath(selected.parent_path());
  const QString path = window_.Asker().ProposedSaveFileName(&window_, folder, QString(),
                                                            MainWindow::tr("Layout-Macros (*.lmk)"),
                                                            QStringLiteral("lmk"));
  if (path.isEmpty()) return;
  // The file dialog asked before replacing a file; a name that is no macro
  // file's is saved only when confirmed (the open project never: the writer refuses it).
  if (MacroTargetQuestion(path.toStdString()) == TMacroTargetQuestion::NotMacroFile &&
      !IsOpenProjectFile(path.toStdString()) &&
      window_.ShowMessage(QMessageBox::Question, text(kMacroNotMacroFile).arg(path), QMessageBox::Yes | QMessageBox::No,
                          text(kMacroSaveCaption)) != QMessageBox::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // True only when the set is the selection; otherwise the whole board is written.
  const IoError error = SaveBoardAsMacro(path.toStdString(), list, set == TMacroSaveSet::Selection, window_.View(),
                                         project.LayerState());
  if (error.ok()) {
    // Rebuilt from the root, not the chosen folder, so the new file appears wherever in the tree
    // it lies.
    panel_->BuildTree(ToPath(root));
    panel_->SelectFile(ToPath(path));
  }
  QApplication::restoreOverrideCursor();
  if (!error.ok()) window_.ShowMessage(QMessageBox::Warning, IoErrorMessage(error));
}

// Keeps the dock, the "show-macros" check mark and the stored option in step.
void MacroSidePanel::SetShown(bool shown) {
  dock_->setVisible(shown);
  window_.Action("show-macros")->setChecked(shown);
  window_.MutableSettings().Optionen.Makro = shown;
}

void MacroSidePanel::Restore() {
  panel_->SetScheme(window_.Scheme());
  SetShown(window_.Settings().Optionen.Makro);
}

void MacroSidePanel::RestoreSize() {
  const TOptionSettings& o = window_.Settings().Optionen;
  // A stored width below 1 is taken as 1.
  window_.resizeDocks({dock_}, {std::max(1, o.MakroBreite)}, Qt::Horizontal);
  panel_->SetPreviewHeight(o.MakroHoehe);
}

// The help line shows the folder while it is scanned. Afterwards the last selected macro, if one
// is stored, is selected again, which loads it.
void MacroSidePanel::ReadTree() {
  const TSettings& settings = window_.Settings();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString root = QString::fromStdString(settings.Ordner.Makro);
  window_.ShowHelpLine(MainWindow::tr("Read in macros...") + u'\r' + root.toLower());
  panel_->BuildTree(ToPath(root));
  window_.ShowHelpLine(QString());
  if (!settings.Ordner.MakroOrdner.empty())
    panel_->SelectFile(ToPath(QString::fromStdString(settings.Ordner.MakroOrdner)));
  QApplication::restoreOverrideCursor();
}

void MacroSidePanel::CollectSettings() {
  TSettings& settings = window_.MutableSettings();
  TOptionSettings& o = settings.Optionen;
  // Width and preview height are stored only while the panel shows, so a hidden panel keeps the
  // sizes stored before.
  o.Makro = !dock_->isHidden();
  if (o.Makro) {
    o.MakroBreite = dock_->width();
    o.MakroHoehe = panel_->PreviewHeight();
  }
  const std::filesystem::path selected = panel_->SelectedFile();
  // With nothing selected the previously stored macro stays.
  if (!selected.empty()) settings.Ordner.MakroOrdner = FromPath(selected).toStdString();
}

}  // namespace corvane
