// The metafile commands of the main window: "EMF (*.emf)..." writes the
// board's metafile, puts it on the clipboard and remembers the folder; "Copy"
// puts the selection's pictures on the system clipboard beside the
// program's own element clipboard.
#include "app/metafile_commands.h"

#include <gtest/gtest.h>

#include <QDir>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "io/colour_scheme.h"
#include "render/colour.h"
#include "test_window.h"

namespace corvane {
namespace {

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The start of every metafile: the header record with the EMF signature.
bool IsEmf(const QByteArray& b) {
  return b.size() > 108 && b.startsWith(QByteArray("\x01\0\0\0", 4)) && b.mid(40, 4) == QByteArray(" EMF");
}

class MetafileCommandsTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    CreateWindow();
    ASSERT_FALSE(HasFatalFailure());
    commands_ = window_->findChild<MetafileCommands*>();
    ASSERT_NE(commands_, nullptr);
    ElementList& list = window_->Project().ActiveElements();
    list.Add(CreatePad({1000, -1000}, lyC1, psCircular, 40, 100));
    TObjekt track = CreateTrack(50, lyC2);
    track.Punkte = {{2000, -2000}, {4000, -2000}};
    list.Add(std::move(track));
    window_->RefreshAll();
    QGuiApplication::clipboard()->clear();
  }
  MetafileCommands* commands_ = nullptr;
};

TEST_F(MetafileCommandsTest, ExportWritesTheBoardPutsItOnTheClipboardAndRemembersTheFolder) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("out"));
  const QString out = folder_.path() + "/out";
  asker_->Files = {out + "/board"};  // the extension is added
  QAction* exportEmf = window_->Action("export-emf");
  ASSERT_TRUE(exportEmf->isEnabled());
  exportEmf->trigger();
  ASSERT_EQ(asker_->Requests.size(), 1u);
  EXPECT_EQ(asker_->Requests[0].Filter, DialogFilter("Enhanced Metafiles (*.emf)|*.emf"));
  const QByteArray file = FileBytes(out + "/board.emf");
  ASSERT_TRUE(IsEmf(file)) << asker_->Lines().join('\n').toStdString();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data("image/emf"), file);
  EXPECT_EQ(data->data("application/x-emf"), file);
  EXPECT_EQ(commands_->LastFolder(), out);
  // The next export starts in that folder (and is cancelled).
  exportEmf->trigger();
  ASSERT_EQ(asker_->Requests.size(), 2u);
  // The first export starts neither in the working folder of the process nor in the program's folder.
  EXPECT_FALSE(asker_->Requests[0].Folder.isEmpty());
  EXPECT_NE(asker_->Requests[0].Folder, folder_.path());
  EXPECT_EQ(asker_->Requests[1].Folder, out);
  EXPECT_TRUE(asker_->Boxes.empty());
}

TEST_F(MetafileCommandsTest, ExportIntoAMissingFolderReportsTheFile) {
  asker_->Files = {folder_.path() + "/none/board.emf"};
  window_->Action("export-emf")->trigger();
  const QStringList lines = asker_->Lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith("Corvane: Can not create file!\r")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains("board.emf"));
  EXPECT_TRUE(commands_->LastFolder().isEmpty());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(data == nullptr || !data->hasFormat("image/emf"));
}

TEST_F(MetafileCommandsTest, CopyPutsTheSelectionsPicturesBesideTheElementClipboard) {
  ElementList& list = window_->Project().ActiveElements();
  list[1].Markiert = 1;  // the track: 2000 x 50 world units
  window_->RefreshCommandStates();
  ASSERT_TRUE(window_->Action("copy")->isEnabled());
  window_->Action("copy")->trigger();
  // The program's own clipboard holds the copy; the selection stays.
  ASSERT_EQ(window_->Clipboard().size(), 1u);
  EXPECT_EQ(window_->Clipboard()[0].Typ, otLeiterbahn);
  EXPECT_EQ(list[1].Markiert, 1);
  EXPECT_EQ(list[0].Markiert, 0);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  for (const char* type : {"image/emf", "application/x-emf", "image/svg+xml", "image/png"})
    EXPECT_TRUE(data->hasFormat(type)) << type;
  EXPECT_TRUE(IsEmf(data->data("image/emf")));
  EXPECT_EQ(data->data("application/x-emf"), data->data("image/emf"));
  EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
  // The bitmap covers the track at the screen's zoom, transparent around it.
  QImage png = QImage::fromData(data->data("image/png"), "PNG");
  ASSERT_FALSE(png.isNull());
  const double zoom = window_->View().Zoom();
  EXPECT_NEAR(png.width(), 2050 * zoom, 4);
  EXPECT_NEAR(png.height(), 50 * zoom, 4);
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
  const TRgb c2 = TRgb::FromColorRef(static_cast<uint32_t>(LayerColour(window_->Scheme(), lyC2)));
  EXPECT_EQ(png.pixel(png.width() / 2, png.height() / 2), qRgb(c2.r, c2.g, c2.b));
}

TEST_F(MetafileCommandsTest, CopyWithoutSelectionLeavesTheSystemClipboardAlone) {
  QGuiApplication::clipboard()->setText("kept");
  window_->Editing().Command("copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->hasFormat("image/emf"));
}

}  // namespace
}  // namespace corvane
