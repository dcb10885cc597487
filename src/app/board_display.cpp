/*
 * Connects the main window's drawing area to the active board. It supplies callbacks for the
 * element list and the render context, and a scene hook that adds isolation outlines, the photo
 * view and the scanned-copy templates. The photo window's signals set photoOn_ and mirrored_;
 * changes to mirroring also flip the horizontal scroll position. Template bitmaps are loaded
 * lazily from file names stored in the view state, and the two hold buttons toggle flags that the
 * callbacks read at each repaint.
 */
#include "app/board_display.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/photo_view_window.h"
#include "app/scanned_copy_dialog.h"
#include "core/project.h"
#include "io/file_bytes.h"

namespace corvane {

namespace {

// The template settings of the shown board, kept in the project's view state.
TPlatinenKopf TemplateHeader(const TViewState& v) {
  // Only the active layer and the template fields are copied; every other header field keeps its
  // default.
  TPlatinenKopf h;
  h.AktiverLayer = v.AktiverLayer;
  h.Vorlage1Zeigen = v.Vorlage1Zeigen;
  h.Vorlage2Zeigen = v.Vorlage2Zeigen;
  h.Vorlage1Dpi = v.Vorlage1Dpi;
  h.Vorlage2Dpi = v.Vorlage2Dpi;
  h.Vorlage1X = v.Vorlage1X;
  h.Vorlage2X = v.Vorlage2X;
  h.Vorlage1Y = v.Vorlage1Y;
  h.Vorlage2Y = v.Vorlage2Y;
  h.Vorlage1Farbe = v.Vorlage1Farbe;
  h.Vorlage2Farbe = v.Vorlage2Farbe;
  return h;
}

// An empty list with static lifetime, so the pointer the board source returns while layers are
// held stays valid after the callback returns.
const ElementList kNoElements;

}  // namespace

// The object is parented to the window and is destroyed with it. The photo window is created once
// here and only shown or hidden later.
BoardDisplay::BoardDisplay(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("BoardDisplay"));
  photoWindow_ = new PhotoViewWindow(&window);
  connect(photoWindow_, &PhotoViewWindow::OptionsChanged, this, &BoardDisplay::SetPhotoSide);
  connect(photoWindow_, &PhotoViewWindow::VisibilityChanged, this, &BoardDisplay::OnPhotoWindowShown);
  // When the window has no action of that name, no photo-view button is connected.
  if (auto* button = window.findChild<QAction*>(QStringLiteral("SB_RealAnsicht")))
    connect(button, &QAction::triggered, this, &BoardDisplay::ShowPhotoView);

  if (QAction* scanned = window.Action("scanned-copy")) {
    connect(scanned, &QAction::triggered, this, &BoardDisplay::ShowScannedCopy);
    window.SetCommandAvailable(scanned);
  }

  // The two hold buttons of the tool panel.
  if (auto* bar = window.findChild<QToolBar*>(QStringLiteral("ModeBar"))) {
    // The helper builds one button from a member-function pointer: press calls the setter with
    // true and release with false. This is why the state lasts only while the button is held down.
    auto hold = [&](const char* name, const QString& caption, const QString& hint, void (BoardDisplay::*set)(bool)) {
      auto* button = new QToolButton(bar);
      button->setObjectName(QLatin1String(name));
      button->setText(caption);
      button->setToolTip(hint);
      connect(button, &QToolButton::pressed, this, [this, set] { (this->*set)(true); });
      connect(button, &QToolButton::released, this, [this, set] { (this->*set)(false); });
      bar->addWidget(button);
    };
    hold("HoldHideTemplates", tr("No bitmap"), tr("Hide both scanned-copy bitmaps while held down"),
         &BoardDisplay::SetTemplatesHeld);
    hold("HoldHideLayers", tr("Bitmap only"), tr("Show only the scanned-copy bitmap while held down"),
         &BoardDisplay::SetLayersHeld);
  }

  DrawingArea* area = window.Surface();
  // Without an active board the source returns nullptr.
  area->SetBoardSource(
      [this]() -> const ElementList* {
        TProject& p = window_.Project();
        if (!p.HasActiveBoard()) return nullptr;
        // While the layers are held hidden only the template shows.
        return layersHeld_ ? &kNoElements : &p.ActiveElements();
      },
      [this] { return Context(); });
  area->SetSceneHooks([this](TBoardScene& scene, const TRenderContext& ctx) {
    const TProject& p = window_.Project();
    // Outlines show only on the board they were made for; after a tab switch they stay stored but
    // are not drawn.
    if (!outlines_.empty() && p.ActiveIndex() == outlinesBoard_) scene.IsolationOutlines = &outlines_;
    // The options, the context and the scene's element pointer, size and index are captured by
    // value, so the photo drawing uses the values current when the scene was built.
    const TPhotoOptions options = photo_;
    scene.PhotoView = [this, options, ctx, elements = scene.Elements, w = scene.Breite, h = scene.Hoehe,
                       index = scene.Index](TCanvas& canvas) {
      DrawPhotoBoard(canvas, *elements, w, h, ctx, options, layersHeld_ ? nullptr : index);
    };
    // While templates are held hidden, no Template callback is set, and the template files are not
    // synced either.
    if (!templatesHeld_) {
      // The bitmaps are synced before the header is built, so the drawing uses bitmaps that match
      // the stored file names.
      SyncTemplateFiles();
      const TPlatinenKopf header = TemplateHeader(p.View);
      scene.Template = [this, header, ctx](TCanvas& canvas) { DrawTemplate(canvas, header, ctx, templates_); };
    }
  });
}

// The header carries the active layer and the ground-plane switch from the view state, plus the
// visibility of the active board when there is one. ScreenContext turns it into a context for the
// current scheme, settings and zoom, and the photo and tool flags are set on top.
TRenderContext BoardDisplay::Context() const {
  TProject& p = window_.Project();
  const TSettings& settings = window_.MutableSettings();
  const TRenderSettings look = RenderSettingsOf(settings.Optionen);
  TPlatinenKopf header;
  header.AktiverLayer = p.View.AktiverLayer;
  header.MasseAn = p.View.MasseAn;
  if (p.HasActiveBoard()) header.Sichtbar = p.ActiveBoard().Kopf.Sichtbar;
  TRenderContext ctx = ScreenContext(header, window_.Scheme(), look, window_.View().Zoom());
  ctx.PhotoView = photoOn_;
  ctx.MaskToolActive = window_.Editing().Editor().SolderMaskView();
  // Rubber bands between two selected pads show magenta while routing or drawing tracks.
  const ToolMode mode = window_.Editing().Editor().Mode();
  ctx.ConnectToolActive = mode == ToolMode::Track || mode == ToolMode::Autoroute;
  // Mirroring applies only while the photo view is on, even if mirrored_ is still set.
  ctx.PhotoMirrored = photoOn_ && mirrored_;
  return ctx;
}

void BoardDisplay::SetIsolationOutlines(std::vector<TClosedPolyline> outlines, int board) {
  outlines_ = std::move(outlines);
  outlinesBoard_ = board;
  Repaint();
}

void BoardDisplay::ClearIsolationOutlines() {
  // Clearing outlines that are already empty does nothing, so it causes no repaint.
  if (outlines_.empty()) return;
  outlines_.clear();
  outlinesBoard_ = -1;
  Repaint();
}

ScannedCopyDialog* BoardDisplay::ScannedCopy() {
  // The dialog is created on the first request and reused after that.
  if (scannedCopy_ == nullptr) scannedCopy_ = new ScannedCopyDialog(window_, *this);
  return scannedCopy_;
}

void BoardDisplay::ShowScannedCopy() { ScannedCopy()->Open(); }

void BoardDisplay::ShowPhotoView() {
  window_.SetMode(ToolMode::Zoom);
  TProject& p = window_.Project();
  // Every element of the active board gets Markiert = 0, so no selection shows in the photo view.
  if (p.HasActiveBoard())
    for (TObjekt& e : p.ActiveElements()) e.Markiert = 0;
  // photoOn_ is not set here; it changes only when the window reports its visibility through
  // OnPhotoWindowShown.
  photoWindow_->show();
  photoWindow_->raise();
}

void BoardDisplay::OnPhotoWindowShown(bool shown) {
  // Repeated reports of the same visibility are ignored, so nothing is repainted twice.
  if (shown == photoOn_) return;
  photoOn_ = shown;
  photo_ = photoWindow_->Options();
  // The board is mirrored only while the photo view is on and side 2 is chosen; MirrorScroll runs
  // only when that state flips.
  const bool mirror = photoOn_ && photo_.Side == 2;
  if (mirror != mirrored_) {
    mirrored_ = mirror;
    MirrorScroll();
  }
  Repaint();
}

void BoardDisplay::SetPhotoSide() {
  photo_ = photoWindow_->Options();
  // While the photo view is off, mirror stays false, so a side change alone never mirrors the
  // board.
  const bool mirror = photoOn_ && photo_.Side == 2;
  if (mirror != mirrored_) {
    mirrored_ = mirror;
    MirrorScroll();
  }
  Repaint();
}

void BoardDisplay::MirrorScroll() {
  DrawingArea* area = window_.Surface();
  TBoardView& view = area->View();
  view.SetMirrored(mirrored_);
  // The same part of the board stays in view: range - position - visible width.
  view.ScrollTo(view.SurfaceWidth() - view.HPos() - view.VisibleWidth(), view.VPos());
  // The area is synced after the view has changed, so it follows the new mirroring and position.
  area->SyncFromView();
}

void BoardDisplay::SyncTemplateFiles() {
  const TViewState& v = window_.Project().View;
  const std::array<const std::string*, 2> stored{&v.Vorlage1Datei, &v.Vorlage2Datei};
  for (int side = 1; side <= 2; ++side) {
    const std::string& name = *stored[static_cast<std::size_t>(side - 1)];
    std::string& loaded = templateFiles_[static_cast<std::size_t>(side - 1)];
    // A side is reloaded only when its stored name differs from the name last loaded.
    if (name == loaded) continue;
    // The name is recorded before the read, so a file that fails is not read again on every
    // repaint.
    loaded = name;
    TMonoBitmap bmp;
    // A file that is missing or cannot be read shows nothing.
    templates_.Of(side) = !name.empty() && ReadBmpFile(name, bmp).ok() ? MonoImage(bmp) : QImage();
  }
}

// When the read fails or the image is null, false is returned and the side's bitmap and recorded
// file name are unchanged.
bool BoardDisplay::LoadTemplate(int side, const std::string& path, int32_t* dpi) {
  TMonoBitmap bmp;
  if (!ReadBmpFile(path, bmp).ok()) return false;
  QImage image = MonoImage(bmp);
  if (image.isNull()) return false;
  templates_.Of(side) = std::move(image);
  // Side 2 uses slot 1 and any other side uses slot 0. Recording the path means a later sync sees
  // the stored name as already loaded once the view holds the same path.
  templateFiles_[static_cast<std::size_t>(side == 2 ? 1 : 0)] = path;
  if (dpi != nullptr) *dpi = bmp.Dpi;
  return true;
}

void BoardDisplay::ClearTemplate(int side) {
  templates_.Of(side) = QImage();
  // With the name cleared, a later sync reloads the side if a non-empty name is stored for it.
  templateFiles_[static_cast<std::size_t>(side == 2 ? 1 : 0)].clear();
}

void BoardDisplay::SetTemplatesHeld(bool held) {
  templatesHeld_ = held;
  Repaint();
}

void BoardDisplay::SetLayersHeld(bool held) {
  layersHeld_ = held;
  Repaint();
}

void BoardDisplay::Repaint() { window_.RepaintBoard(); }

}  // namespace corvane
