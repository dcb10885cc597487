/*
 * Builds the main window and routes its state. The constructor installs the language first, then
 * the bars, menus, centre and the side panels and command objects that take the window, reads the
 * settings and colour schemes, starts a new project and applies the settings. A single-shot timer
 * later restores the side panels and closes the splash. Editor responses come back through
 * ApplyEditorResponse, which refreshes only the parts the response flags. Settings are gathered
 * from the widgets in CollectSettings and written on close. An application-wide event filter
 * routes macro drags, mode-button hover and tool-tip suppression.
 */
#include "app/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "app/app_folders.h"
#include "app/board_tab_strip.h"
#include "app/drc_side_panel.h"
#include "app/edit_command_menus.h"
#include "app/layer_bar.h"
#include "app/macro_side_panel.h"
#include "app/mode_bar.h"
#include "app/project_files.h"
#include "app/properties_side_panel.h"
#include "app/size_bar.h"
#include "app/autorouter_window.h"
#include "app/board_display.h"
#include "app/board_overview_panel.h"
#include "app/cam_commands.h"
#include "app/print_commands.h"
#include "app/metafile_commands.h"
#include "app/picture_export_commands.h"
#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/grid_button.h"
#include "app/ruler.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "app/info_window.h"
#include "app/photo_view_window.h"
#include "app/properties_panel.h"
#include "app/project_info_window.h"
#include "core/version.h"
#include "edit/editor_texts.h"
#include "edit/macro_tree.h"
#include "edit/tool_modes.h"
#include "app/help_window.h"
#include "io/file_bytes.h"
#include "io/language_file.h"
#include "io/settings_location.h"
#include "messages/messages.h"

namespace corvane {

namespace {

// The start-up probe: with CORVANE_STARTUP_PROBE=1 the program reports the
// time to its first painted main window on stderr and quits.
QElapsedTimer& StartupClock() {
  // Started at the first call; MarkStartupClock makes that call at the top of main, so elapsed
  // times count from there.
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock;
}

// Only the exact value "1" turns the probe on.
bool StartupProbe() { return qEnvironmentVariable("CORVANE_STARTUP_PROBE") == QStringLiteral("1"); }

// Example: "C:/prog" becomes "C:/prog/"; a folder already ending in '/' is returned as is.
QString FolderWithSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

}  // namespace

void MarkStartupClock() { StartupClock(); }

MainWindow::MainWindow(const TMainWindowOptions& options, std::unique_ptr<TShellAsker> asker, QWidget* parent)
    : QMainWindow(parent), options_(options), asker_(std::move(asker)) {
  StartupClock();
  // Without an asker the system one is used.
  if (!asker_) asker_ = std::make_unique<TSystemShellAsker>();
  // Empty option folders fall back to the detected program and config folders.
  programFolder_ = options_.ProgramFolder.isEmpty() ? ProgramFolder() : options_.ProgramFolder;
  configFolder_ = options_.ConfigFolder.isEmpty() ? ConfigFolder() : options_.ConfigFolder;
  setObjectName(QStringLiteral("MainWindow"));

  // Language first, so that every caption below is set in it.
  {
    language_ = StartLanguage(ToPath(programFolder_), ToPath(configFolder_));
    InstallLanguage(language_);
    SetHelpLanguage(language_);
    InstallHelpKey();
  }
  files_ = new ProjectFiles(*this);
  connect(files_, &ProjectFiles::ProjectReplaced, this, &MainWindow::ProjectReplaced);
  layers_ = new LayerBar(*this);
  sizes_ = new SizeBar(*this);
  modes_ = new ModeBar(*this);
  BuildMenus();
  BuildToolBar();
  sizes_->AddSizeFields(modes_->Build());
  BuildCentre();
  commandMenus_ = new EditCommandMenus(*this);
  BuildStatusBar();
  // MacroSidePanel's constructor fetches actions and the drawing surface from the window, so the
  // panels are made after the menus, tool bar and centre.
  macros_ = new MacroSidePanel(*this);
  properties_ = new PropertiesSidePanel(*this);
  drc_ = new DrcSidePanel(*this);
  boardDisplay_ = new BoardDisplay(*this);
  new CamCommands(*this);
  new PrintCommands(*this);
  new MetafileCommands(*this);
  new PictureExportCommands(*this);

  if (options_.ShowSplash) {
    splash_ = new InfoWindow(programFolder_, true, this);
    splash_->show();
  }
  // Settings and schemes are read before NewProject, ApplySettings and RefreshAll, which use them.
  ReadStartupFiles();
  project_.NewProject(language_);
  // Set after NewProject so the new project starts with this active layer.
  project_.View.AktiverLayer = lyC2;
  ApplySettings();
  files_->SetLastFolder(QString::fromStdString(settings_.Ordner.Layout));
  RefreshAll();
  ShowEditorStatus();

  splashTimer_.setSingleShot(true);
  // 1500 ms after construction the three slots run in connection order: the DRC panel, then
  // RestorePanels, then CloseSplash.
  splashTimer_.setInterval(1500);
  // The side panels as at the last shutdown: the DRC panel first.
  connect(&splashTimer_, &QTimer::timeout, this, [this] { drc_->SetShown(settings_.Optionen.DRC); });
  connect(&splashTimer_, &QTimer::timeout, this, &MainWindow::RestorePanels);
  connect(&splashTimer_, &QTimer::timeout, this, &MainWindow::CloseSplash);
  splashTimer_.start();
  // Application-wide, so events of every object pass the window's eventFilter, including the
  // drawing area's viewport and the mode buttons.
  qApp->installEventFilter(this);
  // Pictures, macros and manufacturing files never replace the open project.
  SetOpenProjectFile([this] { return project_.FileName; });
}

MainWindow::~MainWindow() {
  // Cleared first so nothing asks for the file name while the window is torn down.
  SetOpenProjectFile({});
  qApp->removeEventFilter(this);
  // The fields lose the focus while the widgets go: nothing reaches the editor then.
  sizes_->Disconnect();
  // The editor goes before the drawing area it draws on.
  delete editing_;
  // Cleared so code running during the rest of the teardown finds no pointer to the deleted
  // editor.
  editing_ = nullptr;
}

// schemes_ holds the standard scheme at 0 and the user schemes at 1 through kUserSchemeCount. A
// stored index outside that range uses the standard scheme.
const TFarbschema& MainWindow::Scheme() const {
  const int n = settings_.Optionen.Farbschema;
  return schemes_.at(n >= 0 && n <= kUserSchemeCount ? static_cast<std::size_t>(n) : 0);
}

// Adding the same action twice keeps one entry; the refresh enables it at once.
void MainWindow::SetCommandAvailable(QAction* action) {
  if (std::find(availableCommands_.begin(), availableCommands_.end(), action) == availableCommands_.end())
    availableCommands_.push_back(action);
  RefreshCommandStates();
}

void MainWindow::RepaintBoard() {
  drawingArea_->Repaint();
  // Changed outside the editor's transactions (elements moved and put back by
  // the manufacturing output, for one): the index they are drawn and picked
  // through, the editor's, is built anew.
  editing_->Editor().Index().Invalidate();
  overview_->update();
}

void MainWindow::EndEditorGesture() { editing_->EndGesture(); }

// firstStart_ is set when no settings file exists to read; ApplySettings and showEvent then leave
// sizing to FitWindowToBoard. User schemes are located like the settings file, under their own
// file names.
void MainWindow::ReadStartupFiles() {
  const std::filesystem::path program = ToPath(programFolder_);
  const std::filesystem::path config = ToPath(configFolder_);
  const TSettingsLocation ini = LocateSettingsFile(program, config, kSettingsFileName);
  settingsWritePath_ = FromPath(ini.Write);
  const std::string folder = FolderWithSeparator(programFolder_).toStdString();
  firstStart_ = !QFileInfo::exists(FromPath(ini.Read));
  settings_ = ReadSettings(ini.Read.string(), folder).Settings;
  schemes_[0] = StandardColourScheme();
  for (int n = 1; n <= kUserSchemeCount; ++n)
    schemes_[static_cast<std::size_t>(n)] =
        ReadColourScheme(LocateSettingsFile(program, config, ColourSchemeFileName(n)).Read).Scheme;
}

void MainWindow::ApplySettings() {
  const TWindowSettings& w = settings_.Window;
  // On first start position and size are left alone.
  if (firstStart_) {
    // Sized to its contents once it is shown (FitWindowToBoard).
  } else if (w.WindowMax) {
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    move(w.WindowX, w.WindowY);
    resize(w.WindowW, w.WindowH);
  }
  const TOptionSettings& o = settings_.Optionen;
  QTimer& autoSave = files_->AutoSaveTimer();
  autoSave.setInterval(o.AutoSaveTime);
  // The interval is set whether or not the timer runs, so CollectSettings stores it either way.
  if (o.AutoSave) autoSave.start();
  else autoSave.stop();
  undo_.SetUndoDepth(o.UndoDepth());
  hotkeys_ = THotkeys::Parse(o.Hotkeys);
  Action("transparent")->setChecked(o.Transparent);
  view_.SetGridMark(o.RasterMarkierung);
  view_.SetGridVisible(o.RasterSichtbar);
  unitButton_->SetUnit(o.MIL ? umMil : umMm);
  overview_->setVisible(o.PlatinenZoom);
  gridButton_->LoadUserGrids(settings_);
  const TSizeSettings& s = settings_.Sizes;
  TEditor& editor = editing_->Editor();
  // The tool sizes move from the settings into the editor and are then shown in the fields in the
  // current unit.
  editor.Sizes() = TToolSizes{s.Track, s.Circle1, s.Circle2, s.SMDX, s.SMDY};
  editor.Options().VirtuelleKnoten = o.VirtuelleKnoten;
  editor.Options().Fadenkreuz = o.Fadenkreuz;
  editor.SetLiveDrc(o.DRCLive);
  editor.Clearance() = sizes_->Clearance();
  sizes_->Edit().SetRemembered(editor.Sizes());
  sizes_->Edit().SetCtrlToCapture(o.StrgZumFangen);
  SizeFields& fields = *sizes_->Fields();
  fields.SetUnit(view_.Unit());
  sizes_->ClearanceField()->SetMIL(view_.Unit() == umMil);
  fields.ShowSizes(editor.Sizes());
  fields.LoadPresets(settings_);
  commandMenus_->ApplyRotationAngles();
  drc_->ApplySettings();
  // A macro root that does not exist falls back to the program folder's
  // "Makros", and when there is none to the library that comes with the program.
  if (!QFileInfo(QString::fromStdString(settings_.Ordner.Makro)).isDir())
    settings_.Ordner.Makro =
        MacroRootFolder(settings_.Ordner.Makro, ToPath(programFolder_), ShippedMacroLibraries(programFolder_)).string();
  files_->RefreshRecentFiles();
}

// The window position is stored only when not maximized, so a maximized window keeps its last
// normal geometry for the next start. Width and height are at least 1.
void MainWindow::CollectSettings() {
  TWindowSettings& w = settings_.Window;
  w.WindowMax = isMaximized();
  if (!w.WindowMax) {
    w.WindowX = x();
    w.WindowY = y();
    w.WindowW = std::max(1, width());
    w.WindowH = std::max(1, height());
  }
  TOptionSettings& o = settings_.Optionen;
  o.AutoSave = files_->AutoSaveTimer().isActive();
  o.AutoSaveTime = files_->AutoSaveTimer().interval();
  o.SetUndoDepth(undo_.UndoDepth());
  o.Hotkeys = hotkeys_.Format();
  o.Transparent = Action("transparent")->isChecked();
  o.RasterMarkierung = view_.GridMark();
  o.RasterSichtbar = view_.GridVisible();
  o.MIL = view_.Unit() == umMil;
  gridButton_->SaveUserGrids(settings_);
  // The current sizes as the fields hold them, mm x 100 rounded.
  SizeFields& fields = *sizes_->Fields();
  // The editor's sizes go through the fields and back, so the stored values are rounded as the
  // fields show them.
  fields.ShowSizes(ToolSizes());
  const TToolSizes shown = fields.FieldSizes();
  settings_.Sizes = TSizeSettings{shown.TrackWidth, shown.PadOuter, shown.PadDrill, shown.SmdWidth, shown.SmdHeight};
  fields.SavePresets(settings_);
  macros_->CollectSettings();
  drc_->CollectSettings();
}

void MainWindow::WriteSettingsBack() {
  CollectSettings();
  // A failure is lost without a message.
  (void)WriteSettings(settingsWritePath_.toStdString(), settings_);
}

void MainWindow::OpenCommandLineFile(const QString& joinedArguments) {
  // The window is fitted to the board only when the file opened and this is the first start.
  if (files_->OpenCommandLine(joinedArguments) && firstStart_) FitWindowToBoard();
}

void MainWindow::UpdateTitle() {
  QString title = QStringLiteral("Corvane 5.0");
  if (!project_.FileName.empty()) title += QStringLiteral(" - [") + QString::fromStdString(project_.FileName) + u']';
  setWindowTitle(title);
}

// Copies the project's view state into view_ in this order: board size, grid, origin, zoom,
// scroll, then the active board's zoom history. The drawing area then takes the scheme's colours
// and syncs from the view.
void MainWindow::ShowBoardView() {
  const TViewState& v = project_.View;
  view_.SetBoardSize(v.Breite, v.Hoehe);
  view_.SetGrid(v.Raster);
  view_.SetOriginScaled(v.UrsprungX, v.UrsprungY);
  view_.SetZoom(v.Zoom, false);
  view_.ScrollTo(v.ScrollX, v.ScrollY);
  if (project_.HasActiveBoard()) view_.SetZoomHistory(project_.ActiveBoard().ZoomHistory);
  drawingArea_->SetColours(Scheme());
  drawingArea_->SyncFromView();
  gridButton_->SetGrid(v.Raster);
}

void MainWindow::StoreView() { StoreViewState(view_, project_); }

void MainWindow::StoreBoardHeader() {
  StoreView();
  // The window's view first, then the project stores its own view state.
  project_.StoreViewState();
}

void MainWindow::BoardHeaderChanged() {
  ShowBoardView();
  UpdateTitle();
  tabs_->Refresh();
  layers_->Refresh();
}

bool MainWindow::SaveProject() { return files_->Save(); }

bool MainWindow::SaveProjectAs() { return files_->SaveAs(); }

void MainWindow::OfferFontTextConversion() { files_->OfferFontTextConversion(); }

int32_t MainWindow::Clearance() const { return sizes_->Clearance(); }

QMessageBox::StandardButton MainWindow::ShowMessage(QMessageBox::Icon icon, const QString& text,
                                                   QMessageBox::StandardButtons buttons, const QString& caption) {
  // Passes straight to Ask.
  return Ask(icon, text, buttons, caption);
}

void MainWindow::ShowHelpLine(const QString& text, bool now) {
  helpLine_->setText(text);
  if (now) helpLine_->repaint();
}

void MainWindow::SayElementsOutside(std::size_t count) {
  helpLine_->setText(
      PropertiesPanel::tr("%1 element(s) now lie wholly outside the board; saving the project removes them.")
          .arg(count));
}

void MainWindow::TransparentToggled() { settings_.Optionen.Transparent = Action("transparent")->isChecked(); }

void MainWindow::ShowProjectInfoWindow() {
  ProjectInfoWindow window(project_.Info, this);
  if (window.exec() == QDialog::Accepted) {
    project_.Info = window.Info();
    project_.Modified = true;
  }
}

void MainWindow::RestorePanels() {
  // The panel is shown before RestoreSize sizes it; the tree is read last, under a wait cursor.
  macros_->Restore();
  properties_->SetShown(settings_.Optionen.Eigenschaften);
  macros_->RestoreSize();
  macros_->ReadTree();
}

void MainWindow::RefreshAll() {
  // The shown board or its list may be another one now.
  editing_->BoardReplaced();
  ShowBoardView();
  UpdateTitle();
  tabs_->Refresh();
  layers_->Refresh();
  files_->RefreshRecentFiles();
  RefreshCommandStates();
  // Each side panel is refreshed only once it exists.
  if (properties_) properties_->Panel()->Refresh();
  if (drc_) drc_->Bind();
}

void MainWindow::ShowZoomMenu() {
  QMenu* menu = drawingArea_->ZoomMenu();
  QWidget* button = findChild<QWidget*>(QStringLiteral("TB_Zoom"));
  // Pops up under the zoom tool button, or at the mouse when no such button exists.
  const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
  menu->popup(at);
}

// Actions with no window command entry, and editor commands, ask the editor. Others follow their
// enable rule: a board, a second board, or registration through SetCommandAvailable. "Always"
// leaves the state as it is.
void MainWindow::RefreshCommandStates() {
  for (const auto& [name, action] : actions_) {
    const TWindowCommand* command = WindowCommandNamed(name);
    if (command == nullptr || command->Entry == TWindowEntry::EditorCommand) {
      action->setEnabled(editing_->CommandEnabled(name));
      continue;
    }
    switch (command->Enable) {
      case TWindowEnable::Always: break;
      case TWindowEnable::Board: action->setEnabled(project_.HasActiveBoard()); break;
      case TWindowEnable::SecondBoard: action->setEnabled(project_.BoardCount() > 1); break;
      case TWindowEnable::Available:
        action->setEnabled(std::find(availableCommands_.begin(), availableCommands_.end(), action) !=
                           availableCommands_.end());
        break;
    }
  }
  if (commandMenus_) commandMenus_->Refresh();
  // The check mark follows the active board's ground plane and is off without a board.
  Action("ground-plane")->setChecked(project_.HasActiveBoard() && project_.GroundPlaneOn());
  sizes_->RefreshStates();
}

QMessageBox::StandardButton MainWindow::Ask(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons, const QString& caption) {
  // An empty caption uses the program's own caption.
  return asker_->Message(this, icon, caption.isEmpty() ? CaptionCorvane() : caption, text, buttons);
}

QString MainWindow::HelpLine() const { return helpLine_->text(); }

QToolButton* MainWindow::ModeButton(ToolMode mode) const { return modes_->Button(mode); }

bool MainWindow::CutoutDown() const { return project_.View.Sperrflaeche; }

ToolMode MainWindow::Mode() const { return editing_->Editor().Mode(); }

const TToolSizes& MainWindow::ToolSizes() const { return editing_->Editor().Sizes(); }

void MainWindow::SetMode(ToolMode mode) { editing_->SelectMode(mode); }

bool MainWindow::HandleDrawingAreaKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  return editing_->Key(qtKey, modifiers, true, false);
}

// Each flag of the response refreshes only its part of the window. A mode change also shows or
// hides the autorouter window, which takes its width and distance into the editor, and the photo
// view.
void MainWindow::ApplyEditorResponse(const TEditorResponse& r) {
  sizes_->FollowSelection(r);
  const TEditor& editor = editing_->Editor();
  if (r.ModeChanged) {
    modes_->Show(editor.Mode());
    layers_->CutoutButton()->setChecked(editor.CutoutDown());
    drawingArea_->SetOriginHandleEnabled(editor.Mode() == ToolMode::Edit);
    // The autorouter's width and distance go into the editor each time this mode is entered.
    if (editor.Mode() == ToolMode::Autoroute) {
      autoRouter_->SetMil(view_.Unit() == umMil);
      editing_->Editor().RouteWidth() = autoRouter_->Width();
      editing_->Editor().RouteDistance() = autoRouter_->Distance();
      autoRouter_->SetStatus(editor.RouteStatus());
      autoRouter_->show();
    } else {
      autoRouter_->hide();
    }
    // The photo view shows only when its hotkey asked for it.
    if (editor.PhotoViewRequested())
      boardDisplay_->ShowPhotoView();
    else if (boardDisplay_->PhotoWindow()->isVisible())
      boardDisplay_->PhotoWindow()->hide();
  }
  if (r.ElementsChanged) overview_->update();
  if (r.ElementsChanged || r.SelectionChanged || r.ModeChanged) {
    UpdateTitle();
    tabs_->Refresh();
  }
  // The zoom history decides "Zoom previous".
  if (r.ElementsChanged || r.SelectionChanged || r.ModeChanged || r.ViewChanged) RefreshCommandStates();
  if (r.SizesChanged) sizes_->Refresh();
  if (r.LayersChanged) layers_->Refresh();
  if (r.OriginChanged) {
    horizontalRuler_->update();
    verticalRuler_->update();
  }
  if (r.StatusChanged || r.ModeChanged) ShowEditorStatus();
  // A positive count of elements outside the board replaces the help line with a warning.
  if (r.OutsideBoard > 0) SayElementsOutside(r.OutsideBoard);
  properties_->Follow(r);
}

void MainWindow::ShowEditorStatus() {
  const TEditor& editor = editing_->Editor();
  const TCoordinateTexts t = CoordinateTexts(editor.Coordinates(), view_);
  xPos_->setText(t.XLabel + u' ' + t.X);
  yPos_->setText(t.YLabel + u' ' + t.Y);
  // Red with white text while something is moved.
  if (coordinatePanel_->property("red").toBool() != t.Red) {
    coordinatePanel_->setProperty("red", t.Red);
    coordinatePanel_->setStyleSheet(t.Red ? QStringLiteral("QFrame#P_Koordinaten { background: red; } "
                                                           "QFrame#P_Koordinaten QLabel { color: white; }")
                                          : QString());
  }
  // The hint has no short part: the status line only.
  const QString hint = HintText(editor.Hint());
  drawingArea_->viewport()->setStatusTip(hint);
  helpLine_->setText(hint);
}

// Sizes the window so the drawing area's viewport shows the whole surface and every visible tool
// bar fits, within the screen's free area. For example, a 1000x760 window with an 800x600 viewport
// has 200x160 extra. A 1200x900 surface then asks for 1400x1060, which is cut to the room the
// screen leaves.
void MainWindow::FitWindowToBoard() {
  // The measures below come from the widgets as laid out now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (layout()) layout()->activate();
  const QScreen* screen = this->screen();
  // The frame of the window manager comes on top of the client size.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = screen ? screen->availableGeometry().size() - frame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // What the window needs besides the drawing area's viewport, and what the
  // tool bars and the status bar need to show every tool.
  const QSize extra = size() - drawingArea_->viewport()->size();
  QSize wanted(view_.SurfaceWidth() + extra.width(), view_.SurfaceHeight() + extra.height());
  for (QToolBar* bar : findChildren<QToolBar*>()) {
    if (bar->isHidden()) continue;
    if (bar->orientation() == Qt::Horizontal) {
      wanted.setWidth(std::max(wanted.width(), bar->sizeHint().width() + (width() - bar->width())));
      continue;
    }
    // Captions beside the icons take less height where the screen is short.
    const int besides = height() - bar->height();
    // A vertical bar too tall for the screen with captions under its icons switches them beside
    // the icons before its height counts.
    if (bar->sizeHint().height() + besides > room.height() && bar->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
      bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wanted.setHeight(std::max(wanted.height(), bar->sizeHint().height() + besides));
    // Its width is part of the extra above; wider captions add to it.
    wanted.setWidth(wanted.width() + std::max(0, bar->sizeHint().width() - bar->width()));
  }
  wanted.setWidth(std::max(wanted.width(), statusBar()->sizeHint().width()));
  resize(wanted.boundedTo(room));
  // If the frame still reaches beyond the free area, the window moves to its top-left corner.
  if (screen && !screen->availableGeometry().contains(frameGeometry())) move(screen->availableGeometry().topLeft());
}

void MainWindow::ShowInfoWindow() {
  InfoWindow info(programFolder_, false, this);
  info.exec();
}

void MainWindow::CloseSplash() {
  // Repeated calls do nothing once the splash is gone.
  if (!splash_) return;
  splash_->close();
  splash_->deleteLater();
  splash_ = nullptr;
}

bool MainWindow::event(QEvent* event) {
  // The help line shows the long hint of the control under the mouse.
  if (event->type() == QEvent::StatusTip) {
    helpLine_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A macro drag over the drawing area that DragEvent takes goes no further.
  if (drawingArea_ && macros_ && watched == drawingArea_->viewport() && macros_->DragEvent(event)) return true;
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    // Hovering a mode button highlights the size fields it uses.
    if (const std::optional<ToolMode> mode = modes_->ModeOf(watched))
      sizes_->HighlightFor(*mode, event->type() == QEvent::Enter);
  }
  // With Kurzhilfe off, every tool tip event in the application is swallowed.
  if (event->type() == QEvent::ToolTip && !settings_.Optionen.Kurzhilfe) return true;
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show sets the zoom, fits the window and gives the drawing area the focus.
  if (!shownOnce_) {
    shownOnce_ = true;
    project_.View.Zoom = 0.1;
    if (firstStart_) FitWindowToBoard();
    // The keys go to the board from the start, not to the first size field.
    drawingArea_->setFocus();
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!painted_) {
    painted_ = true;
    if (StartupProbe()) {
      std::fprintf(stderr, "startup: %lld ms\n", static_cast<long long>(StartupClock().elapsed()));
      // Where the program found its data (the install test reads these).
      std::fprintf(stderr, "macros: %s\nhelp: %s\n", settings_.Ordner.Makro.c_str(),
                   HelpFile(0).toLocal8Bit().constData());
      // Exits on the next event-loop pass, so this paint finishes first.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A refused replace question keeps the window open; skipCloseQuestion_ skips the question.
  if (!skipCloseQuestion_ && !files_->ConfirmReplace()) {
    event->ignore();
    return;
  }
  CloseSplash();
  if (options_.WriteSettingsOnClose) WriteSettingsBack();
  event->accept();
}

}  // namespace corvane
