// Where the file dialogs start: beside the open project, else where the last
// file of the kind went, else the documents folder; never the program folder.
#include "app/dialog_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace corvane {
namespace {

TEST(DialogStartFolder, ProjectThenLastFolderThenDocumentsButNeverTheProgramFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString program = root.path() + "/bin";
  const QString project = root.path() + "/boards";
  const QString output = project + "/gerber";
  const QString elsewhere = root.path() + "/exports";
  for (const QString& f : {program, output, elsewhere}) ASSERT_TRUE(QDir().mkpath(f));
  const std::string projectFile = (project + "/amp.lay").toStdString();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
  const struct {
    std::string ProjectFile;
    QString Last;
    QString Expected;
  } cases[] = {
      {projectFile, elsewhere, project},    // the project's folder first
      {projectFile, output, output},        // an output folder beside the project is kept
      {projectFile, QString(), project},
      {"", elsewhere, elsewhere},           // no project: the last folder of the kind
      {"", program, documents},             // the program's folder never
      {"", program + "/", documents},
      {"", root.path() + "/gone", documents},
      {"", QString(), documents},
      {(root.path() + "/gone/amp.lay").toStdString(), elsewhere, elsewhere},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialogStartFolder(c.ProjectFile, c.Last, program), c.Expected)
        << c.ProjectFile << " | " << c.Last.toStdString();
  }
}

}  // namespace
}  // namespace corvane
