/*
 * Builds the macro panel's widgets around the TMacroPanel it owns and keeps the two in step.
 * BuildTree scans a root folder into tree_, and the tree view is filled to match it item for item.
 * Selecting an item turns it into an index path, then a file, which SelectMacro loads into the
 * panel's elements and texts. The three toggle buttons change the panel's transform flags, and
 * Transformed copies those flags back to the buttons and repaints the preview. filling_ mutes
 * selection and text reactions while the code fills the tree or the text lines itself.
 */
#include "app/macro_panel_widget.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_folders.h"
#include "app/help_window.h"
#include "geom/element_bounds.h"
#include "render/canvas.h"
#include "render/macro_preview.h"
#include "render/render_context.h"

namespace corvane {

namespace {

// Splits a hint at its first bar: the part before it becomes the tool tip and the part after it
// the status-line tip. With no bar, both get the whole text, so "Preview|Drag the macro..." shows
// "Preview" as the tool tip.
void SetHintOf(QWidget* w, const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  w->setToolTip(bar < 0 ? hint : hint.left(bar));
  w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

}  // namespace

// The preview: the macro scaled into the box, on the scheme's background.
class MacroPreview : public QWidget {
 public:
  // Holds a reference to the owning widget's panel, so each paint shows whatever elements the
  // panel holds at that moment.
  MacroPreview(const TMacroPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {}
  // Standard scheme until SetScheme replaces it.
  TFarbschema Scheme = StandardColourScheme();

 protected:
  void paintEvent(QPaintEvent*) override {
    // The image is made anew at each paint at the widget's current size, so a resized panel
    // rescales the macro.
    const QImage image = MacroPreviewImage(panel_.Elements, size(), Scheme, lyC1);
    QPainter(this).drawImage(0, 0, image);
  }

 private:
  const TMacroPanel& panel_;
};

// Title row with the hide button, then the button row, then a vertical splitter with the tree
// above and the preview and its two text lines below.
MacroPanelWidget::MacroPanelWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MacroPanel"));
  SetHelpTopic(this, kHelpMacroLibrary);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  auto* titleRow = new QHBoxLayout;
  auto* title = new QLabel(tr("Macros"), this);
  title->setObjectName(QStringLiteral("MacroTitle"));
  auto* hide = new QToolButton(this);
  hide->setObjectName(QStringLiteral("MacroHide"));
  hide->setText(QStringLiteral("\u00D7"));
  hide->setAutoRaise(true);
  SetHintOf(hide, tr("Hide the macro library"));
  connect(hide, &QToolButton::clicked, this, &MacroPanelWidget::HideRequested);
  titleRow->addWidget(title, 1);
  titleRow->addWidget(hide);
  layout->addLayout(titleRow);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(1);
  // Each button gets an object name that Button() can look it up by, and is appended to the row in
  // call order: Add, Delete, TP, M, S.
  auto makeButton = [&](const char* name, const QString& caption, const QString& hint, bool checkable) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setCheckable(checkable);
    SetHintOf(b, hint);
    buttons->addWidget(b);
    return b;
  };
  QToolButton* add = makeButton("SB_MakroAdd", tr("Add"), tr("Add macro|Save selected objects or whole layout as macro"), false);
  QToolButton* remove = makeButton("SB_MakroDelete", tr("Delete"), tr("Delete macro|Remove selected macro file from disc"), false);
  // The toggles' captions are two letters: their tool tips say what they do.
  throughPads_ = makeButton("SB_MakroDurchkontaktieren", tr("TP"),
                            tr("Through-Pads: all pads of the macro through-plated|The macro's pads are dropped as "
                               "through-plated pads; click again to drop them as stored"),
                            true);
  mirror_ = makeButton("SB_MakroSpiegeln", tr("M"),
                       tr("Mirror: the macro mirrored left to right|The macro is dropped mirrored left to right; "
                          "click again to drop it as stored"),
                       true);
  changeSide_ = makeButton("SB_MakroSeite", tr("S"),
                           tr("Change side: the macro on the other board side|The macro's elements are dropped on "
                              "the other side's layers (C1 and C2, S1 and S2 swap); click again to drop them as "
                              "stored"),
                           true);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(add, &QToolButton::clicked, this, &MacroPanelWidget::AddMacroRequested);
  connect(remove, &QToolButton::clicked, this, &MacroPanelWidget::DeleteSelected);
  // The checked state is set by Transformed from the panel's flag, not left to the button's own
  // toggle, so the button shows what the panel now holds.
  connect(mirror_, &QToolButton::clicked, this, [this] {
    ToggleMirror(panel_);
    Transformed();
  });
  connect(changeSide_, &QToolButton::clicked, this, [this] {
    ToggleChangeSide(panel_);
    Transformed();
  });
  connect(throughPads_, &QToolButton::clicked, this, [this] {
    ToggleThroughPads(panel_);
    Transformed();
  });

  splitter_ = new QSplitter(Qt::Vertical, this);
  treeView_ = new QTreeWidget(splitter_);
  treeView_->setObjectName(QStringLiteral("TV_Makro"));
  treeView_->setHeaderHidden(true);
  // This signal also fires while the tree is cleared or refilled; ItemSelected returns while
  // filling_ is set.
  connect(treeView_, &QTreeWidget::itemSelectionChanged, this, &MacroPanelWidget::ItemSelected);
  auto* bottom = new QWidget(splitter_);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->setSpacing(1);
  preview_ = new MacroPreview(panel_, bottom);
  preview_->setObjectName(QStringLiteral("PB_Makro"));
  SetHintOf(preview_, tr("Preview|Drag the macro onto your layout to place it"));
  text1_ = new QLineEdit(bottom);
  text1_->setObjectName(QStringLiteral("E_MakroText1"));
  text2_ = new QLineEdit(bottom);
  text2_->setObjectName(QStringLiteral("E_MakroText2"));
  for (QLineEdit* e : {text1_, text2_}) {
    // The texts are stored as Latin-1 bytes; Latin-1 is one byte per character, so this also caps
    // them at 50 bytes.
    e->setMaxLength(50);
    connect(e, &QLineEdit::textEdited, this, &MacroPanelWidget::TextsEdited);
  }
  bottomLayout->addWidget(preview_, 1);
  bottomLayout->addWidget(text1_);
  bottomLayout->addWidget(text2_);
  // The tree's mouse events arrive at its viewport, not at the tree widget, so the filter goes
  // there.
  preview_->installEventFilter(this);
  treeView_->viewport()->installEventFilter(this);
  splitter_->addWidget(treeView_);
  splitter_->addWidget(bottom);
  // A taller or shorter panel changes the tree; the preview keeps its height.
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  // Neither the tree nor the lower part can be dragged down to zero height.
  splitter_->setChildrenCollapsible(false);
  layout->addWidget(splitter_, 1);
}

// Remembers a left press on the preview or tree. Once the mouse has moved at least the platform
// drag distance from it, measured as a Manhattan length, and CanDragMacro allows it, a copy drag
// starts. Its payload only names the source, "tree" or "preview"; the receiver reads the elements
// from the panel itself. Objects other than the preview and the tree viewport go straight to the
// base class.
bool MacroPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  const bool fromTree = watched == treeView_->viewport();
  if (watched != preview_ && !fromTree) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A right or middle press clears pressed_, so only left-button drags can start.
    pressed_ = mouse->button() == Qt::LeftButton;
    pressAt_ = mouse->position().toPoint();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    pressed_ = false;
  } else if (event->type() == QEvent::MouseMove && pressed_) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if ((mouse->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance() &&
        CanDragMacro(panel_, fromTree, SelectedFile())) {
      // Cleared before exec, because the release that ends the drag may never reach this filter.
      pressed_ = false;
      auto* drag = new QDrag(this);
      auto* data = new QMimeData;
      data->setData(QLatin1String(kMacroMimeType), QByteArray(fromTree ? "tree" : "preview"));
      drag->setMimeData(data);
      drag->exec(Qt::CopyAction);
      // The move that started the drag is consumed.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MacroPanelWidget::SetScheme(const TFarbschema& scheme) {
  // The next paint uses the new scheme.
  preview_->Scheme = scheme;
  preview_->update();
}

// Searches all descendants by object name; null when none has it.
QToolButton* MacroPanelWidget::Button(const char* objectName) const {
  return findChild<QToolButton*>(QLatin1String(objectName));
}

QWidget* MacroPanelWidget::Preview() const { return preview_; }

int MacroPanelWidget::PreviewHeight() const { return preview_->height(); }

void MacroPanelWidget::SetPreviewHeight(int pixels) {
  // The lower part holds the preview and the two text lines below it.
  const QLayout* lines = preview_->parentWidget()->layout();
  const int below = text1_->sizeHint().height() + text2_->sizeHint().height() + 2 * lines->spacing();
  // A height below 1 is taken as 1.
  const int lower = std::max(1, pixels) + below;
  // Before the panel is laid out the splitter is small: the tree takes what it
  // grows by later (its stretch), so the lower part keeps its height.
  const int total = std::max(splitter_->height(), lower + 1);
  splitter_->setSizes({total - lower, lower});
}

// Items are created in node order, so the i-th item under a parent stands for nodes[i]; PathOf and
// SelectFile rely on this match. Only folders are descended into.
void MacroPanelWidget::FillItems(QTreeWidgetItem* parent, const std::vector<TMacroNode>& nodes) {
  for (const TMacroNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(treeView_);
    item->setText(0, FromPath(std::filesystem::path(node.Name)));
    if (node.Folder) FillItems(item, node.Children);
  }
}

// Selection signals are muted during the clear and refill, so the rebuild loads nothing and leaves
// nothing selected; the panel keeps the macro it already holds.
void MacroPanelWidget::BuildTree(const std::filesystem::path& root) {
  root_ = root;
  tree_ = BuildMacroTree(root);
  filling_ = true;
  treeView_->clear();
  FillItems(nullptr, tree_);
  filling_ = false;
}

// Walks from the item up to the top, putting each level's index in front, so path[0] is the
// top-level index. For example, the second child of the third top-level item gives {2, 1}. An item
// that cannot be found under its parent gives an empty path.
TMacroNodePath MacroPanelWidget::PathOf(const QTreeWidgetItem* item) const {
  TMacroNodePath path;
  for (const QTreeWidgetItem* i = item; i; i = i->parent()) {
    const int index = i->parent() ? i->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(i))
                                  : treeView_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(i));
    if (index < 0) return {};
    path.insert(path.begin(), static_cast<std::size_t>(index));
  }
  return path;
}

std::filesystem::path MacroPanelWidget::SelectedFile() const {
  const QList<QTreeWidgetItem*> selected = treeView_->selectedItems();
  if (selected.isEmpty()) return {};
  // Only the first selected item counts.
  return MacroNodeFile(root_, tree_, PathOf(selected.front()));
}

// The reverse of PathOf: the node path from FindMacroNode is walked down the tree view. Selecting
// the item emits itemSelectionChanged, which loads the macro through ItemSelected.
bool MacroPanelWidget::SelectFile(const std::filesystem::path& file) {
  const std::optional<TMacroNodePath> path = FindMacroNode(tree_, file);
  // No match, or an empty path, means nothing is selected.
  if (!path || path->empty()) return false;
  QTreeWidgetItem* item = treeView_->topLevelItem(static_cast<int>(path->front()));
  for (std::size_t i = 1; item && i < path->size(); ++i) item = item->child(static_cast<int>((*path)[i]));
  // The tree view no longer matches tree_ at some level of the path.
  if (!item) return false;
  treeView_->setCurrentItem(item);
  item->setSelected(true);
  return true;
}

void MacroPanelWidget::ItemSelected() {
  if (filling_) return;
  const std::filesystem::path file = SelectedFile();
  if (file.empty()) return;
  // Without a callback the default options are used.
  const TMacroSelectOptions options = options_ ? options_() : TMacroSelectOptions{};
  const TMacroSelectResult result = SelectMacro(panel_, file, options);
  // An ignored selection leaves the texts, buttons and preview as they were.
  if (result.Outcome == TMacroSelect::Ignored) return;
  // Raised around the text updates so that TextsEdited, which returns while it is set, cannot
  // write them back.
  filling_ = true;
  text1_->setText(QString::fromLatin1(panel_.Text1.c_str()));
  text2_->setText(QString::fromLatin1(panel_.Text2.c_str()));
  filling_ = false;
  // The new macro's flags go to the toggle buttons and the preview repaints.
  Transformed();
}

void MacroPanelWidget::TextsEdited() {
  // With no macro loaded, edits are not stored anywhere.
  if (filling_ || panel_.File.empty()) return;
  // toLatin1 cannot keep characters outside Latin-1; Qt puts a substitute character in their
  // place.
  SetMacroTexts(panel_, text1_->text().toLatin1().toStdString(), text2_->text().toLatin1().toStdString());
}

void MacroPanelWidget::Transformed() {
  mirror_->setChecked(panel_.MirrorDown);
  changeSide_->setChecked(panel_.ChangeSideDown);
  throughPads_->setChecked(panel_.ThroughPadsDown);
  preview_->update();
}

// Only a selected regular file is deleted: folders, vanished files and a refused question or
// failed delete leave everything unchanged. After a delete the tree is rebuilt from the same root
// with nothing selected.
void MacroPanelWidget::DeleteSelected() {
  const QList<QTreeWidgetItem*> selected = treeView_->selectedItems();
  if (selected.isEmpty()) return;
  const std::filesystem::path file = SelectedFile();
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  if (askDelete_ && !askDelete_(FromPath(file.filename()))) return;
  if (!DeleteMacroFile(file).ok()) return;
  // The node goes; the tree model follows the folder again.
  const std::filesystem::path root = root_;
  BuildTree(root);
}

}  // namespace corvane
