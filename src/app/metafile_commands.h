#pragma once
// The metafile commands of the main window: "EMF (*.emf)..." saves the shown
// board as an enhanced metafile and puts it on the clipboard; after "C&opy"
// the pictures of the selected elements go to the system clipboard.

#include <QObject>
#include <QString>

class QMimeData;

namespace corvane {

class MainWindow;

// The clipboard formats of a metafile.
inline constexpr const char* kEmfMimeTypes[] = {"image/emf", "application/x-emf"};

class MetafileCommands : public QObject {
  Q_OBJECT

 public:
  explicit MetafileCommands(MainWindow& window);

  // "EMF (*.emf)...": asks for the file, writes the whole board, puts the
  // metafile on the clipboard and remembers the folder.
  void ExportMetafile();
  // The selection as metafile, SVG and PNG on the system clipboard.
  void CopySelectionPictures();

  // The folder of the last exported file (empty before the first export).
  const QString& LastFolder() const { return lastFolder_; }

 private:
  // The board's header takes the window's view state first.
  bool PrepareBoard();

  MainWindow& window_;
  QString lastFolder_;
};

}  // namespace corvane
