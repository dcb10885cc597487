// BuildMetafile and WriteBoardMetafile: the selection-only picture holds the
// selected elements only, at the screen's scale; the selection and the
// drawing marks are as before afterwards; the file is written completely or
// not at all.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "emf_stream.h"
#include "metafile_board.h"
#include "print/metafile_export.h"

namespace corvane {
namespace {

using test::MetafileBoard;
using test::MetafileSettings;

// Counts the pixels of a colour (exactly, or within 24 per channel).
long CountColour(const QImage& image, QRgb c) {
  long n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      n += std::abs(qRed(p) - qRed(c)) <= 24 && std::abs(qGreen(p) - qGreen(c)) <= 24 &&
           std::abs(qBlue(p) - qBlue(c)) <= 24;
    }
  return n;
}

// Only the selected zone (C2, green) is in the picture, which covers the
// zone's box at the screen's zoom; the other elements' colours are absent.
TEST(MetafileExport, SelectionOnlyHoldsTheSelectedElementsAtScreenScale) {
  TPlatine board = MetafileBoard();
  board.Elemente[4].Markiert = 1;  // the zone from (2600, -1200) to (3700, -300)
  const double zoom = 0.25;
  const TMetafile emf = BuildMetafile(board, true, zoom, StandardColourScheme(), MetafileSettings());
  ASSERT_TRUE(emf.ok()) << emf.Error;
  const test::TEmfStream s = test::WalkEmf(emf.Bytes);
  ASSERT_EQ(s.error, "");
  // 1100 x 900 world units (plus the outline's width) at 0.25 px per unit.
  const int w = s.bounds[2] + 1, h = s.bounds[3] + 1;
  EXPECT_NEAR(w, 1100 * zoom, 6);
  EXPECT_NEAR(h, 900 * zoom, 6);
  const QImage seen = test::RasteriseWithReaders(emf.Bytes, w, h);
  ASSERT_FALSE(seen.isNull());
  const long green = CountColour(seen, qRgb(0, 186, 0));
  // The zone's area minus the notch: 1100 x 900 - 1100 x 300 / 2 world units.
  EXPECT_NEAR(green, (1100.0 * 900 - 1100.0 * 300 / 2) * zoom * zoom, 0.05 * 1100 * 900 * zoom * zoom);
  EXPECT_EQ(CountColour(seen, qRgb(0, 0, 175)), 0);  // no ground plane
  EXPECT_EQ(CountColour(seen, qRgb(30, 30, 255)), 0);  // no C1 element
  EXPECT_EQ(CountColour(seen, qRgb(255, 0, 0)), 0);    // no silkscreen
  EXPECT_EQ(CountColour(seen, qRgb(0, 0, 0)), 0);      // no background
}

// Both kinds of metafile leave the selection and the drawing marks of every
// element as they were.
TEST(MetafileExport, SelectionAndMarksAreKept) {
  for (bool selectionOnly : {false, true}) {
    TPlatine board = MetafileBoard();
    std::vector<std::pair<uint8_t, uint8_t>> before;
    for (std::size_t i = 0; i < board.Elemente.size(); ++i) {
      board.Elemente[i].Markiert = i % 2;
      board.Elemente[i].Merker = i % 3 == 0;
      before.push_back({board.Elemente[i].Markiert, board.Elemente[i].Merker});
    }
    const TMetafile emf = BuildMetafile(board, selectionOnly, 0.1, StandardColourScheme(), MetafileSettings());
    ASSERT_TRUE(emf.ok()) << emf.Error;
    for (std::size_t i = 0; i < board.Elemente.size(); ++i) {
      EXPECT_EQ(board.Elemente[i].Markiert, before[i].first) << i << " " << selectionOnly;
      EXPECT_EQ(board.Elemente[i].Merker, before[i].second) << i << " " << selectionOnly;
    }
  }
}

// The whole board is drawn unselected: a selected element looks as it does
// unselected (no selection colour in the picture).
TEST(MetafileExport, WholeBoardDrawsSelectedElementsUnselected) {
  TPlatine plain = MetafileBoard();
  TPlatine selected = MetafileBoard();
  for (TObjekt& e : selected.Elemente) e.Markiert = 1;
  const TMetafile a = BuildMetafile(plain, false, 0.2, StandardColourScheme(), MetafileSettings());
  const TMetafile b = BuildMetafile(selected, false, 0.2, StandardColourScheme(), MetafileSettings());
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(a.Bytes, b.Bytes);
}

TEST(MetafileExport, RefusesWhatCannotBeDrawn) {
  TPlatine board = MetafileBoard();
  EXPECT_EQ(BuildMetafile(board, true, 0.2, StandardColourScheme(), MetafileSettings()).Error,
            "nothing is selected");
  for (double zoom : {0.0, -1.0, std::nan(""), 1e9}) {
    const TMetafile m = BuildMetafile(board, false, zoom, StandardColourScheme(), MetafileSettings());
    EXPECT_FALSE(m.ok()) << zoom;
    EXPECT_TRUE(m.Bytes.isEmpty());
  }
  board.Kopf.Breite = 0;
  EXPECT_EQ(BuildMetafile(board, false, 0.2, StandardColourScheme(), MetafileSettings()).Error,
            "the board has no area");
}

TEST(MetafileExport, WritesTheWholeFileOrNothing) {
  QTemporaryDir dir;
  TPlatine board = MetafileBoard();
  const std::string path = QDir(dir.path()).filePath("board.emf").toStdString();
  ASSERT_EQ(WriteBoardMetafile(board, 0.2, StandardColourScheme(), MetafileSettings(), path), "");
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  f.close();
  EXPECT_EQ(written, BuildMetafile(board, false, 0.2, StandardColourScheme(), MetafileSettings()).Bytes);
  // A failed build leaves the old file as it was and names the file.
  const std::string error = WriteBoardMetafile(board, 0.0, StandardColourScheme(), MetafileSettings(), path);
  EXPECT_NE(error.find("board.emf"), std::string::npos) << error;
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), written);
  f.close();
  // A folder that does not exist: an error naming the file, nothing written.
  const std::string missing = QDir(dir.path()).filePath("none/board.emf").toStdString();
  const std::string e2 = WriteBoardMetafile(board, 0.2, StandardColourScheme(), MetafileSettings(), missing);
  EXPECT_NE(e2.find("board.emf"), std::string::npos) << e2;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"board.emf"});
}

}  // namespace
}  // namespace corvane
