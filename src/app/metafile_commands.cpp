/*
 * Wires the export-emf action and the editor's SelectionCopied signal to two commands that render
 * the active board, or its selection, onto the system clipboard. Both start with PrepareBoard,
 * which returns false without an active board and otherwise stores the board header. The export
 * asks for a path, renders and writes the file. Only after a successful write does it put the same
 * bytes on the clipboard and remember the folder. A failed write shows the error instead.
 */
#include "app/dialog_folder.h"
#include "app/metafile_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "app/board_display.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "print/metafile_export.h"
#include "print/selection_pictures.h"

namespace corvane {

namespace {

// The same bytes go under every name in kEmfMimeTypes, so a reader that knows either name finds
// the metafile.
void SetEmf(QMimeData& data, const QByteArray& emf) {
  for (const char* type : kEmfMimeTypes) data.setData(QLatin1String(type), emf);
}

}  // namespace

MetafileCommands::MetafileCommands(MainWindow& window) : QObject(&window), window_(window) {
  // Without this action the export stays unwired, and only the copy hook is connected.
  if (QAction* exportEmf = window.Action("export-emf")) {
    connect(exportEmf, &QAction::triggered, this, &MetafileCommands::ExportMetafile);
    window.SetCommandAvailable(exportEmf);
    exportEmf->setEnabled(true);
  }
  connect(&window.Editing(), &EditorController::SelectionCopied, this, &MetafileCommands::CopySelectionPictures);
}

bool MetafileCommands::PrepareBoard() {
  if (!window_.Project().HasActiveBoard()) return false;
  window_.StoreBoardHeader();
  return true;
}

void MetafileCommands::ExportMetafile() {
  if (!PrepareBoard()) return;
  const QString start = DialogStartFolder(window_.Project().FileName, lastFolder_, window_.ProgramFolderPath());
  // After conversion the filter holds no "|", so a DialogFilter call inside the asker returns it
  // unchanged.
  QString path = window_.Asker().ProposedSaveFileName(&window_, start, QString(),
                                                      DialogFilter(tr("Enhanced Metafiles (*.emf)|*.emf")),
                                                      QStringLiteral("emf"));
  if (path.isEmpty()) return;
  // Answerers may ignore the default suffix, so a bare name such as "board" is saved as
  // "board.emf".
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".emf");
  TPlatine& board = window_.Project().ActiveBoard();
  // Template bitmaps are passed only while a board display exists; otherwise null.
  const TTemplateBitmaps* templates = window_.Display() ? &window_.Display()->Templates() : nullptr;
  const TMetafile emf = BuildMetafile(board, false, window_.View().Zoom(), window_.Scheme(),
                                      RenderSettingsOf(window_.Settings().Optionen), templates);
  const std::string error = SaveMetafile(emf, path.toStdString());
  if (!error.empty()) {
    window_.ShowMessage(QMessageBox::Critical,
                        tr("Can not create file!") + QLatin1Char('\r') + QString::fromStdString(error));
    return;
  }
  // The clipboard takes ownership of the mime data, so it is never deleted here.
  auto* data = new QMimeData;
  SetEmf(*data, emf.Bytes);
  QGuiApplication::clipboard()->setMimeData(data);
  // The folder is remembered only after the file was written.
  lastFolder_ = QFileInfo(path).absolutePath();
}

void MetafileCommands::CopySelectionPictures() {
  if (!PrepareBoard()) return;
  const TSelectionPictures pictures = BuildSelectionPictures(
      window_.Project().ActiveBoard(), window_.View().Zoom(), window_.Scheme(), RenderSettingsOf(window_.Settings().Optionen));
  if (!pictures.ok()) return;  // nothing drawable is selected: the element clipboard alone holds the copy
  auto* data = new QMimeData;
  SetEmf(*data, pictures.Emf);
  // The selection also goes out as SVG and PNG, for programs that do not read metafiles.
  data->setData(QStringLiteral("image/svg+xml"), pictures.Svg);
  data->setData(QStringLiteral("image/png"), pictures.Png);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace corvane
