/*
 * Links the editor to the Qt drawing area and to the dialogs. Mouse input, keys, commands and
 * timer ticks go to TEditor, which answers with a TEditorResponse. Apply turns each response into
 * repaints of world rectangles, a feedback update, a cursor change and the auto-scroll timer, then
 * hands it to the window callback. The editor calls back into this object, given to it as *this,
 * for menus, text and font dialogs, warnings, the name tip, progress and route settings. The
 * area's element index and feedback point into the editor, so the destructor detaches them first.
 */
#include "app/editor_controller.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QStatusBar>
#include <QMainWindow>
#include <QScreen>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/autorouter_window.h"
#include "app/drawing_area.h"
#include "app/font_text_dialog.h"
#include "app/text_dialog.h"
#include "core/element_fields.h"
#include "edit/editor_texts.h"
#include "render/paint_board.h"

namespace corvane {

namespace {

// Changed areas are drawn again this many pixels beyond their bounds.
constexpr int kRepaintMarginPixels = 5;
// The automatic scrolling steps while a button is held near an edge.
constexpr int kAutoScrollIntervalMs = 40;
// The name tooltip sits this far right of and below the pointer.
constexpr int kNameTipOffset = 16;

// Letters and F1..F12 map by offset: Qt::Key_C gives LetterKey('C'), and Key_F3 gives TKey::F1
// plus 2. Of the digits only 0 has its own key; every other unlisted key is TKey::Other.
TKey KeyFromQt(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return LetterKey(static_cast<char>('A' + (key - Qt::Key_A)));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    return static_cast<TKey>(static_cast<int>(TKey::F1) + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Down: return TKey::Down;
    case Qt::Key_Delete: return TKey::Delete;
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_0: return TKey::Digit0;
    default: return TKey::Other;
  }
}

// The program's own cursors: picture and hot spot.
struct TCursorPicture {
  const char* File;
  int HotX, HotY;
};
// Indexed by the TCursorKind value; entry 0 stands for the standard arrow, and the hot spots are
// pixels of the 32x32 picture.
constexpr std::array<TCursorPicture, 7> kCursorPictures{{
    {nullptr, 0, 0},
    {"cursor_magnifier", 12, 12},
    {"cursor_test_probe", 1, 30},
    {"cursor_corner_move", 16, 16},
    {"cursor_connect", 1, 1},
    {"cursor_autoroute", 1, 1},
    {"cursor_circle", 16, 16},
}};

// A null file or an SVG that does not load gives the arrow; otherwise the picture is rendered over
// a transparent 32x32 pixmap.
QCursor LoadCursor(const TCursorPicture& picture) {
  if (picture.File == nullptr) return QCursor(Qt::ArrowCursor);
  QSvgRenderer svg(QStringLiteral(":/icons/") + QLatin1String(picture.File) + QStringLiteral(".svg"));
  if (!svg.isValid()) return QCursor(Qt::ArrowCursor);
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter);
  // The painter is ended before the pixmap is handed to QCursor.
  painter.end();
  return QCursor(pixmap, picture.HotX, picture.HotY);
}

}  // namespace

EditorController::EditorController(TProject& project, DrawingArea& area, TUndoControl& undo,
                                   TZwischenablage& clipboard, const THotkeys& hotkeys, TWindowApply windowApply,
                                   QObject* parent)
    : QObject(parent), area_(area), windowApply_(std::move(windowApply)) {
  setObjectName(QStringLiteral("EditorController"));
  // Each cursor is loaded once here, by its index in the table.
  for (std::size_t i = 0; i < cursors_.size(); ++i) cursors_[i] = LoadCursor(kCursorPictures[i]);
  // The editor gets *this as the receiver of its callbacks, so everything it calls back into must
  // already exist.
  editor_ = std::make_unique<TEditor>(project, area.View(), undo, clipboard, hotkeys, *this);
  // The area draws through the editor's element index, which the editor's
  // changes keep up to date.
  area_.SetElementIndex(&editor_->Index());
  area_.SetFeedback(&editor_->Feedback());
  // A child of the viewport, so it is placed in viewport pixels; it ignores the mouse so it never
  // takes the pointer from the area.
  nameTip_ = new QLabel(area_.viewport());
  nameTip_->setObjectName(QStringLiteral("NameTip"));
  nameTip_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 225); color: black; }"));
  nameTip_->setAttribute(Qt::WA_TransparentForMouseEvents);
  nameTip_->hide();
  autoScroll_.setInterval(kAutoScrollIntervalMs);
  // The timer stops itself on the first tick at which the editor no longer wants scrolling; every
  // other tick applies one scroll step.
  connect(&autoScroll_, &QTimer::timeout, this, [this] {
    if (!editor_->AutoScrollWanted()) {
      autoScroll_.stop();
      return;
    }
    Apply(editor_->AutoScrollTick());
  });
  connect(&area_, &DrawingArea::MouseInput, this, &EditorController::Mouse);
  // Scrolled or zoomed by the area itself (wheel, scroll bars, overview): the feedback follows.
  connect(&area_, &DrawingArea::ViewChanged, this, [this] { Apply(editor_->ViewMoved()); });
  // Installed to see the viewport's Leave events.
  area_.viewport()->installEventFilter(this);
  area_.viewport()->setCursor(CursorOf(editor_->Cursor()));
}

EditorController::~EditorController() {
  area_.SetFeedback(nullptr);
  // Runs before editor_ is destroyed, so the area never holds pointers into a destroyed editor.
  area_.SetElementIndex(nullptr);
}

void EditorController::Mouse(const TViewMouseEvent& event) { Apply(editor_->Mouse(event)); }

bool EditorController::eventFilter(QObject* watched, QEvent* event) {
  // The name tip goes with the pointer when it leaves the area.
  if (watched == area_.viewport() && event->type() == QEvent::Leave) {
    nameTip_->hide();
    editor_->PointerLeft();
  }
  // Never swallows the event.
  return QObject::eventFilter(watched, event);
}

bool EditorController::Key(int qtKey, Qt::KeyboardModifiers modifiers, bool pressed, bool autoRepeat) {
  const TKey key = KeyFromQt(qtKey);
  const TModifiers m{(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                     (modifiers & Qt::AltModifier) != 0};
  // Alt+Space takes the ordinary key path below.
  if (key == TKey::Space && !m.Alt) {
    // Space held: the temporary Zoom mode; a track being drawn takes it as
    // the next bend mode instead.
    if (autoRepeat) return true;
    if (!pressed) {
      Apply(editor_->SpaceUp());
      return true;
    }
    // The editor sees the key first, as a track being drawn may take it; only a key it does not
    // take starts Zoom. Both responses are merged and applied once.
    TEditorResponse r = editor_->Key(key, m);
    if (!editor_->KeyTaken()) r.Merge(editor_->SpaceDown());
    Apply(r);
    return true;
  }
  // Other releases are reported as not taken.
  if (!pressed) return false;
  Apply(editor_->Key(key, m));
  return editor_->KeyTaken();
}

void EditorController::SelectMode(ToolMode mode, bool cutout) { Apply(editor_->SelectMode(mode, cutout)); }

void EditorController::Command(const std::string& name) { Apply(editor_->Command(name)); }

void EditorController::EndGesture() {
  nameTip_->hide();
  Apply(editor_->EndGesture());
}

// After a new board nothing drawn is valid, so the whole area is repainted and the feedback and
// cursor are refreshed; only the area is updated, not the window callback.
void EditorController::BoardReplaced() {
  editor_->BoardReplaced();
  TEditorResponse r;
  r.RepaintAll = true;
  r.FeedbackChanged = true;
  r.StatusChanged = true;
  ApplyToArea(r);
}

void EditorController::Change(const std::function<void(TEditTransaction&)>& edit, bool recordUndo) {
  Apply(editor_->Change(edit, recordUndo));
}

void EditorController::ApplyToArea(const TEditorResponse& r) {
  // The view is synced first, so the invalidation and the feedback rectangle below use the new
  // mapping.
  if (r.ViewChanged) area_.SyncFromView();
  if (r.RepaintAll) {
    area_.InvalidateBoard();
  } else if (!r.Repaint.empty()) {
    const double zoom = area_.View().Zoom();
    // Five pixels in world units: at zoom 0.01, ceil(5 / 0.01) gives 500; a zoom of 0 or less
    // gives no margin.
    const int64_t margin = zoom > 0 ? static_cast<int64_t>(std::ceil(kRepaintMarginPixels / zoom)) : 0;
    // Normalised first, so GrowRect works on ordered corners.
    for (const TIntRect& world : r.Repaint) area_.InvalidateWorld(GrowRect(NormaliseRect(world), margin));
  }
  if (r.FeedbackChanged || r.ViewChanged) {
    const TEditor& e = *editor_;
    area_.FeedbackChanged(FeedbackDeviceRect(e.Feedback(), ScreenMapping(area_.View()), e.Layers(),
                                             area_.viewport()->size()));
  }
  if (r.StatusChanged || r.ModeChanged) {
    // The viewport cursor is set only when the kind differs from the last one.
    const TCursorKind cursor = editor_->Cursor();
    if (cursor != cursor_) {
      cursor_ = cursor;
      area_.viewport()->setCursor(CursorOf(cursor));
    }
  }
  // Checked after every response, so the timer runs exactly while the editor wants scrolling.
  if (editor_->AutoScrollWanted()) {
    if (!autoScroll_.isActive()) autoScroll_.start();
  } else {
    autoScroll_.stop();
  }
}

void EditorController::Apply(const TEditorResponse& response) {
  ApplyToArea(response);
  if (windowApply_) windowApply_(response);
  if (response.Copied) emit SelectionCopied();
}

void EditorController::FillMenu(QMenu& menu, const std::vector<TMenuItem>& items) {
  for (const TMenuItem& item : items) {
    // An item with neither caption nor children becomes a separator; one with children becomes a
    // submenu filled recursively; any other becomes an action carrying its command name in its
    // data.
    if (item.Caption.empty() && item.Items.empty()) {
      menu.addSeparator();
      continue;
    }
    const QString caption = MenuCaption(item.Caption) + QString::fromStdString(item.Suffix);
    if (!item.Items.empty()) {
      QMenu* sub = menu.addMenu(caption);
      FillMenu(*sub, item.Items);
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setData(QString::fromStdString(item.Command));
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checkable);
    action->setChecked(item.Checked);
  }
}

std::string EditorController::ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint surface) {
  QMenu menu(area_.viewport());
  FillMenu(menu, items);
  const QPoint global = area_.viewport()->mapToGlobal(area_.SurfaceToViewport(surface));
  // A set menuRunner_ runs the menu instead of exec; a dismissed menu gives no action and an empty
  // command.
  QAction* chosen = menuRunner_ ? menuRunner_(menu, global) : menu.exec(global);
  return chosen ? chosen->data().toString().toStdString() : std::string();
}

std::optional<TTextDialogParams> EditorController::EditText(const TTextDialogParams& params) {
  TextDialog dialog(area_.window());
  dialog.LoadForEdit(params);
  // A cancelled dialog gives nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Store();
}

std::optional<TTextDialogParams> EditorController::EditNewText(const TTextDialogParams& params) {
  // A new text keeps "Add number" from the last one.
  TextDialog dialog(area_.window());
  dialog.Load(params);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Store();
}

void EditorController::Warn(const std::string& message, const std::string& caption) {
  // Message and caption are translation source texts in the "EditorMessages" context; without a
  // translation they show as given.
  const QString text = QCoreApplication::translate("EditorMessages", message.c_str());
  const QString title = QCoreApplication::translate("EditorMessages", caption.c_str());
  // A set warningRunner_ replaces the message box.
  if (warningRunner_)
    warningRunner_(text, title);
  else
    QMessageBox::warning(area_.window(), title, text);
}

void EditorController::ReturnToEditLater() {
  // Deferred through the event loop, so the mode switch happens after the current call has
  // returned; being bound to this object, it does not fire once the object is gone.
  QTimer::singleShot(kReturnToEditMs, this, [this] { SelectMode(ToolMode::Edit); });
}

std::optional<TFontTextEdit> EditorController::EditFontText(const TObjekt& fontText) {
  const QScreen* screen = area_.screen();
  // 96 dpi is used where the area has no screen.
  FontTextDialog dialog(screen ? screen->logicalDotsPerInch() : 96.0, area_.window());
  dialog.Load(TFontTextParams{fontText.Text, FontHeight(fontText), FontRotation(fontText)});
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const TFontTextParams p = dialog.Store();
  TFontTextEdit edit;
  edit.FontHeight = p.FontHeight;
  edit.Rotation = p.Rotation;
  edit.Text = p.Text;
  // The second point: the position plus the extent of the text in bold
  // Arial of that height, turned as it is drawn (world y grows upwards).
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  // At least 1 pixel; a negative height uses its magnitude.
  font.setPixelSize(std::max(1, std::abs(p.FontHeight)));
  const QFontMetrics metrics(font);
  // For text 100 pixels wide and 20 high at rotation 0, the extent is (100, 20), giving SecondX =
  // X + 100 and SecondY = Y - 20.
  const QPointF extent =
      QTransform().rotate(-(p.Rotation % 360)).map(QPointF(metrics.horizontalAdvance(Cp1252ToQString(p.Text)),
                                                        metrics.height()));
  edit.SecondX = static_cast<float>(fontText.X + extent.x());
  edit.SecondY = static_cast<float>(fontText.Y - extent.y());
  return edit;
}

void EditorController::ShowNameTip(const std::string& name, TIntPoint surface) {
  if (name.empty()) {
    nameTip_->hide();
    return;
  }
  const QString text = Cp1252ToQString(name);
  nameTip_->setText(text);
  // 5 pixels wider and 2 higher than the text.
  const QSize size(nameTip_->fontMetrics().horizontalAdvance(text) + 5, nameTip_->fontMetrics().height() + 2);
  nameTip_->resize(size);
  // Right of and below the pointer, or left of and above it where it would
  // not fit in the visible area.
  const QPoint pointer = area_.SurfaceToViewport(surface);
  const QSize visible = area_.viewport()->size();
  QPoint at = pointer + QPoint(kNameTipOffset, kNameTipOffset);
  // In a viewport 400 wide, a tip 60 wide with the pointer at x 380 gives 380 + 16 + 60 > 400, so
  // x becomes 380 - 16 - 60 = 304.
  if (at.x() + size.width() > visible.width()) at.setX(pointer.x() - kNameTipOffset - size.width());
  if (at.y() + size.height() > visible.height()) at.setY(pointer.y() - kNameTipOffset - size.height());
  nameTip_->move(at);
  nameTip_->show();
  // Raised above the viewport's other children.
  nameTip_->raise();
}

void EditorController::ConfinePointer(bool on) {
  // Qt has no portable way to clip the pointer to a rectangle; while a button
  // is held the editor clamps every point to the visible area instead.
  (void)on;
}

void EditorController::RouteStatusChanged(const std::string& status, const std::optional<TIntRect>& window) {
  area_.SetRouteWindow(window);
  emit RouteStatusReported(status);
  // Route all's result goes to the main window's status line as well.
  if (const std::optional<QString> routed = AutorouterWindow::RoutedText(status))
    if (auto* main = qobject_cast<QMainWindow*>(area_.window())) main->statusBar()->showMessage(*routed);
}

void EditorController::BeginProgress(const std::string& caption, int steps) {
  // Replacing progress_ destroys any earlier dialog. A range of at least 0..1 keeps zero steps
  // valid, and the dialog appears only when the work lasts past 500 ms.
  progress_ = std::make_unique<QProgressDialog>(
      QCoreApplication::translate("EditorMessages", caption.c_str()),
      QCoreApplication::translate("EditorMessages", "Cancel"), 0, std::max(steps, 1), area_.window());
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(500);
  progress_->setValue(0);
}

bool EditorController::StepProgress(int done, int steps) {
  if (!progress_) return true;
  // The step count may change during a run; the maximum follows it.
  if (progress_->maximum() != std::max(steps, 1)) progress_->setMaximum(std::max(steps, 1));
  progress_->setValue(std::clamp(done, 0, progress_->maximum()));
  // Until the window-modal dialog shows, no click or key may reach the editor
  // in the middle of its command.
  QCoreApplication::processEvents(progress_->isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
  // Returns false once Cancel was pressed; without a dialog it always returns true.
  return !progress_->wasCanceled();
}

void EditorController::EndProgress() { progress_.reset(); }

TRouteAllSettings EditorController::RouteAllSettings() {
  TRouteAllSettings s;
  s.Width = editor_->RouteWidth();
  s.Distance = editor_->RouteDistance();
  // The router's options are taken only from an AutorouterWindow that is a direct child of the
  // area's window; otherwise those fields keep the defaults of TRouteAllSettings.
  if (const auto* router = area_.window()->findChild<AutorouterWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    s.BothLayers = router->BothLayers();
    s.Vias = router->Vias();
    s.ViaOuter = router->ViaOuter();
    s.ViaDrill = router->ViaDrill();
  }
  return s;
}

void EditorController::SetBusy(bool busy) {
  // Qt stacks override cursors, so each SetBusy(true) needs its own SetBusy(false).
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

const QCursor& EditorController::CursorOf(TCursorKind kind) const {
  const std::size_t i = static_cast<std::size_t>(kind);
  // A kind beyond the table falls back to the first cursor, the arrow.
  return i < cursors_.size() ? cursors_[i] : cursors_[0];
}

}  // namespace corvane
