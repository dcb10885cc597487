#pragma once
// The main window of the widget tests: English texts, its files in a
// temporary folder, no splash window, every question answered by a FakeAsker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "fake_asker.h"

namespace corvane::test_support {

// Options for a window whose program folder is `folder`, with a language
// file there that chooses the language (0 German, 1 English, 2 French).
// Empty options when it cannot be written.
inline TMainWindowOptions WindowOptionsIn(const QTemporaryDir& folder, int languageIndex) {
  QFile language(folder.path() + "/SPRACHE.INI");
  const QByteArray text = "[Sprache]\r\nSprache=" + QByteArray::number(languageIndex) + "\r\n";
  if (!language.open(QIODevice::WriteOnly) || language.write(text) != text.size()) return {};
  TMainWindowOptions options;
  options.ProgramFolder = folder.path();
  options.ConfigFolder = folder.path() + "/config";
  options.ShowSplash = false;
  return options;
}

inline TMainWindowOptions EnglishWindowOptions(const QTemporaryDir& folder) { return WindowOptionsIn(folder, 1); }

// Changes the area's view and lets the area take it over (scroll bars,
// repaint, ViewChanged), as after the editor's zoom commands.
template <typename Change>
void ChangeAreaView(DrawingArea& area, Change change) {
  change(area.View());
  area.SyncFromView();
}

// A main window over a temporary program folder, its questions answered by
// asker_, and mouse input sent to its drawing area as the toolkit delivers it.
class WindowTest : public ::testing::Test {
 protected:
  // Opens the window in a language (0 German, 1 English, 2 French), shown at
  // a size; it writes no settings and asks nothing when it closes.
  void OpenWindow(int languageIndex = 1, QSize size = QSize(1000, 750)) {
    CreateWindow(languageIndex);
    if (HasFatalFailure()) return;
    window_->resize(size);
    window_->show();
  }
  // The window as OpenWindow makes it, not shown; with `writeSettings` it
  // writes its settings file when it closes.
  void CreateWindow(int languageIndex = 1, bool writeSettings = false) {
    ASSERT_TRUE(folder_.isValid());
    TMainWindowOptions options = WindowOptionsIn(folder_, languageIndex);
    ASSERT_FALSE(options.ProgramFolder.isEmpty());
    options.WriteSettingsOnClose = writeSettings;
    auto asker = std::make_unique<FakeAsker>();
    asker_ = asker.get();
    window_ = std::make_unique<MainWindow>(options, std::move(asker));
    window_->SetSkipCloseQuestion(true);
  }
  // The board as it is now, shown at a zoom around a point of the surface.
  void ShowBoardAt(double zoom, int32_t centreX, int32_t centreY) {
    window_->RefreshAll();
    ChangeAreaView(*Area(), [&](TBoardView& view) {
      view.SetZoom(zoom);
      view.CenterOn(centreX, centreY);
    });
    QApplication::processEvents();
  }
  void TearDown() override { window_.reset(); }

  DrawingArea* Area() const { return window_->Surface(); }
  QWidget* Viewport() const { return Area()->viewport(); }
  TEditor& Editor() const { return window_->Editing().Editor(); }
  ElementList& List() const { return window_->Project().ActiveElements(); }
  QPoint At(TFloatPoint world) const { return Area()->SurfaceToViewport(window_->View().WorldToDevice(world)); }

  void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(Viewport()->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &e);
  }
  void Hover(QPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
  void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    Hover(p);
    Send(QEvent::MouseButtonPress, p, b, b);
    Send(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
  }

  QTemporaryDir folder_;
  FakeAsker* asker_ = nullptr;  // the window's
  std::unique_ptr<MainWindow> window_;
};

}  // namespace corvane::test_support
