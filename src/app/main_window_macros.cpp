// The macro side panel of the main window: shown and hidden by
// "Show Macro-Library", the tool-bar button and its own hide button; its
// width, preview height and shown state come from and go to the settings.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QToolButton>

#include "app/app_folders.h"
#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/macro_panel_widget.h"
#include "app/main_window.h"
#include "edit/macro_commands.h"
#include "io/file_bytes.h"
#include "edit/macro_drop.h"
#include "edit/macro_save.h"
#include "geom/element_bounds.h"
#include "messages/messages.h"

namespace corvane {

void MainWindow::BuildMacroPanel() {
  macroPanel_ = new MacroPanelWidget(this);
  macroDock_ = new QDockWidget(this);
  macroDock_->setObjectName(QStringLiteral("MacroDock"));
  macroDock_->setTitleBarWidget(new QWidget(macroDock_));  // the panel shows its own title
  macroDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  macroDock_->setWidget(macroPanel_);
  addDockWidget(Qt::LeftDockWidgetArea, macroDock_);
  macroDock_->hide();
  // The colour scheme is set once the settings and scheme files are read (RestorePanels).
  macroPanel_->SetSelectOptions([this] {
    TMacroSelectOptions o;
    o.AutoSpiegeln = settings_.Optionen.AutoSpiegeln;
    o.AktiverLayer = project_.View.AktiverLayer;
    o.Read.Editor.Freistanz = clearance_;
    o.Read.Editor.AktiverLayer = project_.View.AktiverLayer;
    return o;
  });
  macroPanel_->SetDeleteQuestion([this](const QString& name) {
    return Ask(QMessageBox::Question, tr("Delete file \"%1\" ?").arg(name), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
  });
  connect(macroPanel_, &MacroPanelWidget::HideRequested, this, [this] { SetMacroPanelShown(false); });
  // "Add macro" is "Save as macro..." and follows its command.
  if (QToolButton* add = macroPanel_->Button("SB_MakroAdd")) {
    add->setEnabled(actions_.SaveAsMacro->isEnabled());
    connect(actions_.SaveAsMacro, &QAction::changed, add,
            [this, add] { add->setEnabled(actions_.SaveAsMacro->isEnabled()); });
    connect(macroPanel_, &MacroPanelWidget::AddMacroRequested, actions_.SaveAsMacro, &QAction::trigger);
  }
  connect(actions_.SaveAsMacro, &QAction::triggered, this, &MainWindow::SaveAsMacroCommand);
  availableCommands_.push_back(actions_.SaveAsMacro);
  connect(this, &MainWindow::MacroRootChanged, this,
          [this] { macroPanel_->BuildTree(ToPath(QString::fromStdString(settings_.Ordner.Makro))); });
  connect(this, &MainWindow::ColoursApplied, this, [this] { macroPanel_->SetScheme(CurrentScheme()); });

  drawingArea_->viewport()->setAcceptDrops(true);
  actions_.ShowMacros->setCheckable(true);
  connect(actions_.ShowMacros, &QAction::triggered, this, [this](bool on) { SetMacroPanelShown(on); });
  availableCommands_.push_back(actions_.ShowMacros);
}

namespace {

// The ghost of a macro dragged over the drawing area: its elements displaced
// as a drop there would put them (NOT-XOR black, as a moved selection); none
// when the drag left or ended.
void ShowDropGhost(EditorController& editing, const ElementList* macro, TFloatPoint displacement) {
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
  TEditorResponse r;
  r.FeedbackChanged = true;
  editing.Apply(r);
}

}  // namespace

bool MainWindow::MacroDragEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::DragLeave) {
    ShowDropGhost(*editing_, nullptr, {});
    return false;
  }
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData() || !drop->mimeData()->hasFormat(QLatin1String(kMacroMimeType))) return false;
  const bool fromTree = drop->mimeData()->data(QLatin1String(kMacroMimeType)) == "tree";
  if (!project_.HasActiveBoard() ||
      !CanDragMacro(macroPanel_->Panel(), fromTree, macroPanel_->SelectedFile())) {
    drop->ignore();
    return true;
  }
  drop->acceptProposedAction();
  if (type == QEvent::DragEnter) editing_->EndGesture();  // the ghost replaces the tool's feedback
  const TFloatPoint world =
      view_.DeviceToWorld(drawingArea_->ViewportToSurface(drop->position().toPoint()), false);
  const bool ctrl = (drop->modifiers() & Qt::ControlModifier) != 0;
  // The macro's elements stay on the board: the next save would delete those beside it.
  const TFloatPoint displacement =
      MacroDropDisplacement(world, view_, ctrl, ListBounds(macroPanel_->MacroElements(), project_.LayerState()));
  ShowDropGhost(*editing_, type == QEvent::Drop ? nullptr : &macroPanel_->MacroElements(), displacement);
  if (type != QEvent::Drop) return true;
  editing_->Change([this, displacement](TEditTransaction& change) {
    if (DropMacro(change.Change(), macroPanel_->MacroElements(), displacement) == 0) change.Cancel();
  });
  return true;
}

void MainWindow::SaveAsMacroCommand() {
  if (!project_.HasActiveBoard()) return;
  const auto text = [](const char* source) {
    // The lines of the editor's texts are separated by "\r".
    return QCoreApplication::translate("EditorMessages", source).replace(u'\r', u'\n');
  };
  ElementList& list = project_.ActiveElements();
  const TMacroSaveSet set = MacroSaveSet(list);
  if (set == TMacroSaveSet::NoElements) {
    Ask(QMessageBox::Warning, text(kMacroNoElements), QMessageBox::Ok, text(kMacroNoElementsCaption));
    return;
  }
  editing_->EndGesture();
  if (set == TMacroSaveSet::AskWholeBoard &&
      Ask(QMessageBox::Question, text(kMacroSaveWholeBoard), QMessageBox::Yes | QMessageBox::No,
          text(kMacroSaveCaption)) != QMessageBox::Yes)
    return;
  const QString root = QString::fromStdString(settings_.Ordner.Makro);
  const std::filesystem::path selected = macroPanel_->SelectedFile();
  const QString folder = selected.empty() ? root : FromPath(selected.parent_path());
  const QString path =
      asker_->ProposedSaveFileName(this, folder, QString(), tr("Layout-Macros (*.lmk)"), QStringLiteral("lmk"));
  if (path.isEmpty()) return;
  // The file dialog asked before replacing a file; a name that is no macro
  // file's is saved only when confirmed (the open project never: the writer refuses it).
  if (MacroTargetQuestion(path.toStdString()) == TMacroTargetQuestion::NotMacroFile &&
      !IsOpenProjectFile(path.toStdString()) &&
      Ask(QMessageBox::Question, text(kMacroNotMacroFile).arg(path), QMessageBox::Yes | QMessageBox::No,
          text(kMacroSaveCaption)) != QMessageBox::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const IoError error =
      SaveBoardAsMacro(path.toStdString(), list, set == TMacroSaveSet::Selection, view_, project_.LayerState());
  if (error.ok()) {
    macroPanel_->BuildTree(ToPath(root));
    macroPanel_->SelectFile(ToPath(path));
  }
  QApplication::restoreOverrideCursor();
  if (!error.ok()) Ask(QMessageBox::Warning, IoErrorMessage(error), QMessageBox::Ok);
}

void MainWindow::SetMacroPanelShown(bool shown) {
  macroDock_->setVisible(shown);
  actions_.ShowMacros->setChecked(shown);
  settings_.Optionen.Makro = shown;
}

void MainWindow::RestorePanels() {
  const TOptionSettings& o = settings_.Optionen;
  macroPanel_->SetScheme(CurrentScheme());
  SetMacroPanelShown(o.Makro);
  SetPropertiesPanelShown(o.Eigenschaften);
  resizeDocks({macroDock_}, {std::max(1, o.MakroBreite)}, Qt::Horizontal);
  macroPanel_->SetPreviewHeight(o.MakroHoehe);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString root = QString::fromStdString(settings_.Ordner.Makro);
  helpLine_->setText(tr("Read in macros...") + u'\r' + root.toLower());
  macroPanel_->BuildTree(ToPath(root));
  helpLine_->clear();
  if (!settings_.Ordner.MakroOrdner.empty())
    macroPanel_->SelectFile(ToPath(QString::fromStdString(settings_.Ordner.MakroOrdner)));
  QApplication::restoreOverrideCursor();
}

void MainWindow::CollectMacroPanelSettings() {
  TOptionSettings& o = settings_.Optionen;
  o.Makro = !macroDock_->isHidden();
  if (o.Makro) {
    o.MakroBreite = macroDock_->width();
    o.MakroHoehe = macroPanel_->PreviewHeight();
  }
  const std::filesystem::path selected = macroPanel_->SelectedFile();
  if (!selected.empty()) settings_.Ordner.MakroOrdner = FromPath(selected).toStdString();
}

}  // namespace corvane
