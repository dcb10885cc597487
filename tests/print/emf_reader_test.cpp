// The metafile as an independent reader sees it: emf2svg-conv turns it into
// SVG and rsvg-convert rasterises that, which must agree with the same
// drawing painted into a bitmap through the same mapping.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>
#include <cstdlib>

#include "emf_stream.h"
#include "metafile_board.h"
#include "print/metafile_export.h"

namespace corvane {
namespace {

using test::MetafileBoard;
using test::MetafileSettings;

// The same drawing painted into a bitmap of the page (white first).
QImage PaintedPage(TPlatine& board, bool selectionOnly, const TMetafilePage& page) {
  QImage image(page.Pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintMetafilePage(painter, board, selectionOnly, page, StandardColourScheme(), MetafileSettings());
  return image;
}

bool Near(QRgb p, QRgb q) {
  return std::abs(qRed(p) - qRed(q)) <= 24 && std::abs(qGreen(p) - qGreen(q)) <= 24 &&
         std::abs(qBlue(p) - qBlue(q)) <= 24;
}

// How the readers' picture agrees with our bitmap of the same drawing,
// counted over the "ink" pixels (not of the background colour). A pixel is
// found when the other picture shows a near colour (no channel more than 24
// apart) at the same place or one pixel away: the bitmap fills the pixels to
// the right of and below a coordinate as the screen does, the readers'
// vector rasteriser centres one-pixel lines on it and antialiases edges.
// Antialiased edge pixels of the readers' picture match no colour of ours;
// they are counted apart as blends.
struct TAgreement {
  double oursFound = 0;    // our ink pixels found in the readers' picture
  double theirsFound = 0;  // their ink pixels of our colours found in ours
  double blends = 0;       // their ink pixels of no colour of ours
};

TAgreement Compare(const QImage& ours, const QImage& theirs, QRgb background) {
  std::vector<QRgb> palette;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x) {
      const QRgb p = ours.pixel(x, y) | 0xFF000000u;
      if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
    }
  auto share = [&](const QImage& from, const QImage& in, long* blends, long* inkedOut) {
    long inked = 0, found = 0;
    for (int y = 0; y < from.height(); ++y)
      for (int x = 0; x < from.width(); ++x) {
        const QRgb p = from.pixel(x, y);
        if (Near(p, background)) continue;
        if (blends != nullptr) {
          ++*inkedOut;
          if (std::none_of(palette.begin(), palette.end(), [&](QRgb c) { return Near(p, c); })) {
            ++*blends;
            continue;
          }
        }
        ++inked;
        bool hit = false;
        for (int dy = -1; dy <= 1 && !hit; ++dy)
          for (int dx = -1; dx <= 1 && !hit; ++dx) hit = in.valid(x + dx, y + dy) && Near(p, in.pixel(x + dx, y + dy));
        found += hit;
      }
    return inked > 0 ? static_cast<double>(found) / inked : 0.0;
  };
  TAgreement r;
  long blends = 0, theirInk = 0;
  r.oursFound = share(ours, theirs, nullptr, nullptr);
  r.theirsFound = share(theirs, ours, &blends, &theirInk);
  r.blends = theirInk > 0 ? static_cast<double>(blends) / theirInk : 1.0;
  return r;
}

// Our bitmap and the readers' picture agree: nearly all ink is found both
// ways, and few of their pixels are edge blends.
void ExpectAgreement(const QImage& ours, const QImage& theirs, QRgb background) {
  ASSERT_EQ(ours.size(), theirs.size());
  const TAgreement a = Compare(ours, theirs, background);
  EXPECT_GE(a.oursFound, 0.99);
  EXPECT_GE(a.theirsFound, 0.99);
  EXPECT_LE(a.blends, 0.10);
}

TEST(EmfReader, WholeBoardAgreesWithTheBitmap) {
  TPlatine board = MetafileBoard();
  const double zoom = 0.2;
  const TMetafile emf = BuildMetafile(board, false, zoom, StandardColourScheme(), MetafileSettings());
  ASSERT_TRUE(emf.ok()) << emf.Error;
  const TMetafilePage page = MetafilePage(board, false, zoom);
  const QImage ours = PaintedPage(board, false, page);
  const QImage theirs = test::RasteriseWithReaders(emf.Bytes, page.Pixels.width(), page.Pixels.height());
  ASSERT_FALSE(theirs.isNull());
  // The ground plane of C1 is the background colour here.
  ExpectAgreement(ours, theirs, qRgb(0, 0, 175));
}

// Selected elements only, on no background (white in both pictures): the
// pad with its hole, the arc and the text.
TEST(EmfReader, SelectionAgreesWithTheBitmap) {
  TPlatine board = MetafileBoard();
  for (std::size_t i : {0u, 6u, 7u}) board.Elemente[i].Markiert = 1;
  const double zoom = 0.35;
  const TMetafile emf = BuildMetafile(board, true, zoom, StandardColourScheme(), MetafileSettings());
  ASSERT_TRUE(emf.ok()) << emf.Error;
  const TMetafilePage page = MetafilePage(board, true, zoom);
  const QImage ours = PaintedPage(board, true, page);
  const QImage theirs = test::RasteriseWithReaders(emf.Bytes, page.Pixels.width(), page.Pixels.height());
  ASSERT_FALSE(theirs.isNull());
  ExpectAgreement(ours, theirs, qRgb(255, 255, 255));
}

// The rubber bands are in the metafile as on the screen: a line in the
// connections colour (green) between the two pads, over the ground plane,
// where the board without the connection has none.
TEST(EmfReader, WholeBoardShowsTheRubberBands) {
  const double zoom = 0.2;
  std::vector<QImage> pictures;
  for (bool connected : {false, true}) {
    TPlatine board = MetafileBoard();
    if (connected) {
      board.Elemente[0].Luftlinien = {board.Elemente[1].Id()};
      board.Elemente[1].Luftlinien = {board.Elemente[0].Id()};
    }
    const TMetafile emf = BuildMetafile(board, false, zoom, StandardColourScheme(), MetafileSettings());
    ASSERT_TRUE(emf.ok()) << emf.Error;
    const TMetafilePage page = MetafilePage(board, false, zoom);
    pictures.push_back(test::RasteriseWithReaders(emf.Bytes, page.Pixels.width(), page.Pixels.height()));
    ASSERT_FALSE(pictures.back().isNull());
  }
  ASSERT_EQ(pictures[0].size(), pictures[1].size());
  // The readers centre the one-pixel line between two rows and blend it.
  std::vector<int> columns;
  for (int y = 0; y < pictures[1].height(); ++y)
    for (int x = 0; x < pictures[1].width(); ++x)
      if (qGreen(pictures[1].pixel(x, y)) - qGreen(pictures[0].pixel(x, y)) >= 50) columns.push_back(x);
  ASSERT_FALSE(columns.empty());
  const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
  // Between the pad centres, 600 world units apart, outside the pads.
  EXPECT_GE(*right - *left, 600 * zoom * 0.6);
  EXPECT_LE(*right - *left, 600 * zoom + 2);
}

}  // namespace
}  // namespace corvane
