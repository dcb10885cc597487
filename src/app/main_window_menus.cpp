// Menus and tool bar of the main window, built from the command tables, and
// its centre (rulers, drawing area, overview, board tabs) and status bar.
#include <QActionGroup>
#include <QButtonGroup>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_folders.h"
#include "app/board_tab_strip.h"
#include "app/control_hint.h"
#include "app/layer_bar.h"
#include "app/project_files.h"
#include "app/size_bar.h"
#include "app/autorouter_window.h"
#include "app/board_overview_panel.h"
#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/grid_button.h"
#include "app/help_topics.h"
#include "app/ruler.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "app/main_window.h"
#include "core/layers.h"
#include "edit/command_table.h"
#include "edit/tool_modes.h"

namespace corvane {

namespace {
// Icons come from the Qt resources, as ":/icons/<name>.svg".
QIcon Icon(const char* name) { return QIcon(QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg")); }
}  // namespace

// Commands are cached in actions_ by name, so the menu entry and the tool bar button for one
// command share a single QAction; a name that is neither cached nor an editor command returns
// nullptr.
QAction* MainWindow::Action(const std::string& name) {
  if (const auto found = actions_.find(name); found != actions_.end()) return found->second;
  const TEditorCommand* command = EditorCommandNamed(name);
  if (!command) return nullptr;
  auto* action = new QAction(tr(command->MenuCaption), this);
  // An empty shortcut string adds no shortcut; PortableText parses the table's text in the
  // portable "Ctrl+Z" form.
  if (*command->Shortcut) action->setShortcut(QKeySequence::fromString(QString::fromLatin1(command->Shortcut), QKeySequence::PortableText));
  connect(action, &QAction::triggered, this, [this, name] { editing_->Command(name); });
  actions_.emplace(name, action);
  return action;
}

// Returns nullptr when no submenu was registered under that name.
QMenu* MainWindow::Menu(const std::string& name) const {
  const auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

QAction* MainWindow::MakeWindowAction(const TWindowCommand& c) {
  // This uses the same actions_ cache as Action, so whichever of the two makes a name first
  // decides its action.
  if (const auto found = actions_.find(c.Name); found != actions_.end()) return found->second;
  // Captions flagged Literal are shown as they are and are not translated.
  const QString caption = c.Literal ? QString::fromLatin1(c.Caption) : tr(c.Caption);
  auto* action = new QAction(caption, this);
  if (*c.ObjectName) action->setObjectName(QLatin1String(c.ObjectName));
  if (*c.Shortcut) action->setShortcut(QKeySequence::fromString(QString::fromLatin1(c.Shortcut), QKeySequence::PortableText));
  action->setCheckable(c.Checkable);
  if (c.Run) connect(action, &QAction::triggered, this, [this, run = c.Run] { run(*this); });
  actions_.emplace(c.Name, action);
  return action;
}

// Entries keep table order among equal MenuOrder values because the sort is stable; MenuOrder /
// 100 is the section, so orders 105 and 130 share a group and a following 210 gets a separator
// before it.
void MainWindow::AddCommandMenu(QMenu& menu, TCommandMenu which) {
  std::vector<const TEditorCommand*> entries;
  for (const TEditorCommand& c : EditorCommands())
    if (c.Menu == which) entries.push_back(&c);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TEditorCommand* a, const TEditorCommand* b) { return a->MenuOrder < b->MenuOrder; });
  // The first section comes from the first entry, so the menu never starts with a separator.
  int section = entries.empty() ? 0 : entries.front()->MenuOrder / 100;
  for (const TEditorCommand* c : entries) {
    if (c->MenuOrder / 100 != section) menu.addSeparator();
    section = c->MenuOrder / 100;
    if (c->Argument != TCommandArgument::Layer) {
      menu.addAction(Action(c->Name));
      continue;
    }
    // A submenu of the layers, each entry the command with its layer.
    QMenu* layers = menu.addMenu(tr(c->MenuCaption));
    // The submenu is registered under the command's name, so Menu() can find it later.
    menus_.emplace(c->Name, layers);
    for (int layer = lyC1; layer <= lyO; ++layer) {
      QAction* item = layers->addAction(QString::fromLatin1(LayerLabelEnglish(layer)));
      // The item runs the command followed by the layer's number: a command named "x" and layer 3
      // give "x 3", which is also kept as the item's data.
      const std::string line = std::string(c->Name) + ' ' + std::to_string(layer);
      item->setData(QString::fromStdString(line));
      connect(item, &QAction::triggered, this, [this, line] { editing_->Command(line); });
    }
  }
}

// This uses the same sorting and section rule as AddCommandMenu, and it recurses for submenus
// whose Opens names another window menu.
void MainWindow::AddWindowMenu(QMenu& menu, TWindowMenu which) {
  std::vector<const TWindowCommand*> entries;
  for (const TWindowCommand& c : WindowCommands())
    if (c.Menu == which) entries.push_back(&c);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TWindowCommand* a, const TWindowCommand* b) { return a->MenuOrder < b->MenuOrder; });
  int section = entries.empty() ? 0 : entries.front()->MenuOrder / 100;
  for (const TWindowCommand* c : entries) {
    const bool newSection = c->MenuOrder / 100 != section;
    section = c->MenuOrder / 100;
    switch (c->Entry) {
      case TWindowEntry::RecentFiles:
        // The recent files bring their own separator, hidden while there are none.
        files_->AddRecentEntries(menu);
        // The section still advances here, so an entry after the recent files only gets a
        // separator if it starts a new section.
        continue;
      case TWindowEntry::Submenu: {
        if (newSection) menu.addSeparator();
        QMenu* sub = menu.addMenu(tr(c->Caption));
        if (*c->ObjectName) sub->setObjectName(QLatin1String(c->ObjectName));
        menus_.emplace(c->Name, sub);
        if (c->Opens != TWindowMenu::None) AddWindowMenu(*sub, c->Opens);
        continue;
      }
      case TWindowEntry::EditorCommand:
        if (newSection) menu.addSeparator();
        menu.addAction(Action(c->Name));
        continue;
      case TWindowEntry::Command:
        if (newSection) menu.addSeparator();
        menu.addAction(MakeWindowAction(*c));
        continue;
    }
  }
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  AddWindowMenu(*bar->addMenu(tr("&File")), TWindowMenu::File);
  AddCommandMenu(*bar->addMenu(tr("&Edit")), TCommandMenu::Edit);
  AddWindowMenu(*bar->addMenu(tr("&Board")), TWindowMenu::Board);
  AddCommandMenu(*bar->addMenu(tr("F&unctions")), TCommandMenu::Functions);
  AddWindowMenu(*bar->addMenu(tr("&Options")), TWindowMenu::Options);
  AddWindowMenu(*bar->addMenu(tr("&?")), TWindowMenu::Help);
  // The tool bar's own buttons and every other command without a menu entry.
  for (const TWindowCommand& c : WindowCommands())
    if (c.Entry == TWindowEntry::Command) MakeWindowAction(c);
  // The command tables must define submenus named "visible-layers" and "active-layer", because
  // both Menu() results are dereferenced.
  layers_->FillLayerMenus(*Menu("visible-layers"), *Menu("active-layer"));
}

void MainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Tool bar"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  for (const TToolBarButton& b : ToolBarButtons()) {
    // The tool bar shares the menu's QAction, so its icon, tooltip and status tip also apply to
    // the menu entry; only the caption stays as it was.
    QAction* action = Action(b.Command);
    if (b.GapBefore) bar->addSeparator();
    action->setIcon(Icon(b.Icon));
    // Menu entries keep their own captions; the tool bar shows the hint.
    const QString hint = tr(b.Hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    bar->addAction(action);
    // Each button gets its object name so other code can find it with findChild, as
    // BuildEditCommandMenus does for "TB_Rotieren" and the align popup does for "TB_Ausrichten".
    if (QWidget* w = bar->widgetForAction(action)) w->setObjectName(QLatin1String(b.ObjectName));
  }
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  // The status bar's widgets appear from left to right in the order they are added here, and the
  // help line comes last.
  layers_->AddLayerPanel(*bar);

  gridButton_ = new GridButton(view_, bar);
  gridButton_->setObjectName(QStringLiteral("SB_Raster"));
  SetControlHint(gridButton_, tr("Adjust grid"));
  connect(gridButton_, &GridButton::GridChanged, this, [this] {
    // A new grid is copied into the project's view state before the repaint, so the grid is saved
    // with the board.
    project_.View.Raster = view_.Grid();
    drawingArea_->Repaint();
  });
  bar->addWidget(gridButton_);

  layers_->AddPlaneButtons(*bar);
  sizes_->AddClearanceField(*bar);

  // The pointer's coordinates, or the displacement while something is moved.
  coordinatePanel_ = new QFrame(bar);
  auto* coordinates = static_cast<QFrame*>(coordinatePanel_);
  coordinates->setObjectName(QStringLiteral("P_Koordinaten"));
  coordinates->setFrameShape(QFrame::Panel);
  coordinates->setFrameShadow(QFrame::Sunken);
  auto* coordinateRows = new QVBoxLayout(coordinates);
  coordinateRows->setContentsMargins(4, 0, 4, 0);
  coordinateRows->setSpacing(0);
  xPos_ = new QLabel(coordinates);
  xPos_->setObjectName(QStringLiteral("L_XPos"));
  yPos_ = new QLabel(coordinates);
  yPos_->setObjectName(QStringLiteral("L_YPos"));
  // The labels get a minimum width for a wide sample text, so the status bar does not shift as the
  // coordinates change.
  const int labelWidth = xPos_->fontMetrics().horizontalAdvance(QStringLiteral("Start: -99999.9 mm"));
  for (QLabel* label : {xPos_, yPos_}) {
    label->setMinimumWidth(labelWidth);
    coordinateRows->addWidget(label);
  }
  bar->addWidget(coordinates);

  helpLine_ = new QLabel(bar);
  helpLine_->setObjectName(QStringLiteral("HelpLine"));
  helpLine_->setMinimumWidth(200);
  // Stretch 1 gives the help line all the width that is left over.
  bar->addWidget(helpLine_, 1);
}

// BuildCentre creates view-bound widgets, drawingArea_, editing_, unitButton_ and overview_, which
// the DRC and macro panel builders use, so it has to run before them.
void MainWindow::BuildCentre() {
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Rulers above and left of the drawing area, the unit button in their corner,
  // the board-zoom overview on the right.
  auto* surface = new QGridLayout;
  surface->setSpacing(0);
  unitButton_ = new UnitButton(view_, centre);
  unitButton_->setObjectName(QStringLiteral("UnitButton"));
  unitButton_->setFixedSize(Ruler::kThickness, Ruler::kThickness);
  SetControlHint(unitButton_, tr("Unit of rulers|Select mm or mil"));
  horizontalRuler_ = new Ruler(rkHorizontal, view_, centre);
  verticalRuler_ = new Ruler(rkVertical, view_, centre);
  // The drawing surface; the keyboard handler works on its key events.
  drawingArea_ = new DrawingArea(view_, centre);
  drawingArea_->setObjectName(QStringLiteral("DrawingArea"));
  drawingArea_->setFocusPolicy(Qt::StrongFocus);
  // The editor takes the area's mouse events and keys.
  editing_ = new EditorController(project_, *drawingArea_, undo_, clipboard_, hotkeys_,
                                  [this](const TEditorResponse& r) { ApplyEditorResponse(r); }, this);
  // The router's window: its fields are the editor's route parameters; closing it returns to Edit.
  autoRouter_ = new AutorouterWindow(this);
  connect(editing_, &EditorController::RouteStatusReported, autoRouter_, &AutorouterWindow::SetStatus);
  connect(autoRouter_, &AutorouterWindow::ParametersChanged, this, [this] {
    // Changes to the router's fields are written straight into the editor's route parameters.
    editing_->Editor().RouteWidth() = autoRouter_->Width();
    editing_->Editor().RouteDistance() = autoRouter_->Distance();
  });
  connect(autoRouter_, &AutorouterWindow::Closed, this, [this] {
    // Closing the router returns to Edit only when the editor is still in Autoroute mode, so any
    // other mode is left alone.
    if (editing_->Editor().Mode() == ToolMode::Autoroute) SetMode(ToolMode::Edit);
  });
  connect(autoRouter_, &AutorouterWindow::HelpRequested, this, [] { OpenHelpTopic(kHelpAutorouter); });
  connect(drawingArea_, &DrawingArea::KeyInput, this,
          [this](int key, Qt::KeyboardModifiers modifiers, bool pressed, bool autoRepeat) {
            editing_->Key(key, modifiers, pressed, autoRepeat);
          });
  connect(drawingArea_, &DrawingArea::ZoomCommandRequested, this,
          [this](const QString& command) { editing_->Command(command.toStdString()); });
  // The zoom menu of the tool bar's magnifier ends with "Repaint".
  drawingArea_->ZoomMenu()->addSeparator();
  QAction* repaint = drawingArea_->ZoomMenu()->addAction(tr("Repaint"));
  repaint->setData(QStringLiteral("repaint"));
  connect(repaint, &QAction::triggered, this, [this] { editing_->Command("repaint"); });
  connect(drawingArea_->ZoomMenu(), &QMenu::aboutToShow, this, [this] {
    for (QAction* entry : drawingArea_->ZoomMenu()->actions())
      if (!entry->isSeparator()) entry->setEnabled(editing_->CommandEnabled(entry->data().toString().toStdString()));
  });
  // The project's view state follows every zoom, scroll, origin and grid change.
  connect(drawingArea_, &DrawingArea::ViewChanged, this, [this] {
    // StoreView keeps the project's view state in step with the drawing area, and the rulers and
    // overview are then repainted from the same view_.
    StoreView();
    horizontalRuler_->update();
    verticalRuler_->update();
    overview_->update();
  });
  connect(drawingArea_, &DrawingArea::CursorMoved, this, [this](TFloatPoint world) {
    // The world point is converted to device coordinates and then to viewport coordinates, which
    // the ruler markers use.
    const TIntPoint p = view_.WorldToDevice(world);
    const QPoint v = drawingArea_->SurfaceToViewport(p);
    horizontalRuler_->SetMarker(v.x());
    verticalRuler_->SetMarker(v.y());
  });
  connect(unitButton_, &UnitButton::UnitChanged, this, [this](TUnitMode unit) {
    // A unit change is passed on to the settings, the size and clearance fields, the router and
    // the rulers; gridButton_ is checked because BuildStatusBar may not have created it yet.
    settings_.Optionen.MIL = unit == umMil;
    sizes_->Fields()->SetUnit(unit);
    sizes_->ClearanceField()->SetMIL(unit == umMil);
    if (autoRouter_) autoRouter_->SetMil(unit == umMil);
    horizontalRuler_->update();
    verticalRuler_->update();
    if (gridButton_) gridButton_->RefreshCaptions();
  });
  overview_ = new BoardOverviewPanel(view_, centre);
  overview_->setObjectName(QStringLiteral("BoardOverview"));
  SetControlHint(overview_, tr("|Board-Zoom"));
  // The overview changes view_ directly, so the drawing area must sync from it.
  connect(overview_, &BoardOverviewPanel::ViewChanged, this, [this] { drawingArea_->SyncFromView(); });
  surface->addWidget(unitButton_, 0, 0);
  surface->addWidget(horizontalRuler_, 0, 1);
  surface->addWidget(verticalRuler_, 1, 0);
  surface->addWidget(drawingArea_, 1, 1);
  // The overview spans both grid rows in column 2 and is aligned to the top; the stretch on column
  // 1 and row 1 gives all the extra space to the drawing area.
  surface->addWidget(overview_, 0, 2, 2, 1, Qt::AlignTop);
  surface->setColumnStretch(1, 1);
  surface->setRowStretch(1, 1);
  layout->addLayout(surface, 1);
  // The board tab strip sits below the whole rulers and drawing area grid.
  tabs_ = new BoardTabStrip(*this, centre);
  layout->addWidget(tabs_->Bar());
  setCentralWidget(centre);
}

}  // namespace corvane
