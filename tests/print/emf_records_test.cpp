// The record stream of the metafiles: every record sized and aligned, the
// header's counts right, objects created, selected and deleted with the
// handle table the header announces, 32-bit records where 16 bits do not
// reach, bitmaps stored as the device-independent bitmaps readers expect.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "emf_stream.h"
#include "metafile_board.h"
#include "print/emf_paint_device.h"
#include "print/emf_records.h"
#include "print/metafile_export.h"

namespace corvane {
namespace {

using namespace std::string_view_literals;
using test::Le32;
using test::WalkEmf;

TEST(EmfRecords, BoardMetafileIsWellFormed) {
  TPlatine board = test::MetafileBoard();
  const double zoom = 0.2;
  const TMetafile emf = BuildMetafile(board, false, zoom, StandardColourScheme(), test::MetafileSettings());
  ASSERT_TRUE(emf.ok()) << emf.Error;
  const test::TEmfStream s = WalkEmf(emf.Bytes);
  ASSERT_EQ(s.error, "");
  // 4000 x 3000 world units at 0.2 px each, a pixel of margin on each side.
  const TMetafilePage page = MetafilePage(board, false, zoom);
  EXPECT_EQ(page.Pixels, QSize(803, 603));
  EXPECT_EQ((std::array{s.bounds[0], s.bounds[1], s.bounds[2], s.bounds[3]}), (std::array{0, 0, 802, 602}));
  // The frame is the page's true size: 1 world unit = 0.01 mm.
  EXPECT_EQ((std::array{s.frame[2], s.frame[3]}), (std::array{4015 - 1, 3015 - 1}));
  // Pens and brushes change, and each is deleted when replaced: a few handles suffice.
  EXPECT_GT(s.Count(emrExtCreatePen) + s.Count(emrCreatePen), 3u);
  EXPECT_GT(s.Count(emrCreateBrushIndirect), 2u);
  EXPECT_EQ(s.Count(emrDeleteObject), s.Count(emrExtCreatePen) + s.Count(emrCreatePen) +
                                          s.Count(emrCreateBrushIndirect));
  EXPECT_LE(s.nHandles, 4);
  // The ground plane's alternate filling and the figures of the board.
  EXPECT_GE(s.Count(emrPolygon16), 3u);
  EXPECT_GE(s.Count(emrEllipse), 1u);
  EXPECT_GE(s.Count(emrPolyBezier16) + s.Count(emrPolyBezierTo16), 1u);
  EXPECT_EQ(s.Count(emrSetPolyFillMode), 1u);
}

TEST(EmfRecords, LargeCoordinatesTakeThe32BitRecords) {
  TEmfRecords r(TEmfFrame{QRect(0, 0, 100, 100), QRect(0, 0, 1000, 1000)}, u"");
  const std::vector<QPoint> small{{0, 0}, {32767, -32768}, {5, 5}};
  const std::vector<QPoint> large{{0, 0}, {32768, 0}, {5, 5}};
  r.Polygon(small);
  r.Polygon(large);
  r.Polyline(large);
  const QByteArray b = r.Finish();
  const test::TEmfStream s = WalkEmf(b);
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.records.size(), 5u);
  EXPECT_EQ(s.records[1].type, emrPolygon16);
  EXPECT_EQ(s.records[1].size, 8u + 16 + 4 + 3 * 4);
  EXPECT_EQ(s.records[2].type, emrPolygon);
  EXPECT_EQ(s.records[2].size, 8u + 16 + 4 + 3 * 8);
  EXPECT_EQ(Le32(b, s.records[2].offset + 28 + 8), 32768u);  // x of the second point
  EXPECT_EQ(s.records[3].type, emrPolyline);
  // The bounds of the 16-bit record hold the extremes.
  EXPECT_EQ(static_cast<int32_t>(Le32(b, s.records[1].offset + 12)), -32768);
  EXPECT_EQ(static_cast<int32_t>(Le32(b, s.records[1].offset + 16)), 32767);
}

TEST(EmfRecords, DeletedHandlesAreReused) {
  TEmfRecords r(TEmfFrame{QRect(0, 0, 10, 10), QRect(0, 0, 100, 100)}, u"x\0\0"sv);
  const uint32_t a = r.CreatePen(kPsSolid, 1, 0xFF);
  const uint32_t b = r.CreateBrush(kBsSolid, 0xFF00, 0);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  r.DeleteObject(a);
  EXPECT_EQ(r.ExtCreatePen(kPsEndCapFlat, 7, 0), 1u);
  EXPECT_EQ(r.CreateBrush(kBsHatched, 0, kHsDiagCross), 3u);
  const QByteArray bytes = r.Finish();
  const test::TEmfStream s = WalkEmf(bytes);
  ASSERT_EQ(s.error, "");
  EXPECT_EQ(s.nHandles, 4);
  // The description follows the header, UTF-16 with its nulls.
  EXPECT_EQ(Le32(bytes, 60), 3u);
  EXPECT_EQ(Le32(bytes, 64), kEmfHeaderSize);
  EXPECT_EQ(bytes[kEmfHeaderSize], 'x');
  EXPECT_EQ(s.records[0].size, kEmfHeaderSize + 8);  // 6 bytes padded to 8
  // The extended pen: geometric, flat caps, width 7.
  const test::TEmfRecord pen = s.records[4];
  ASSERT_EQ(pen.type, emrExtCreatePen);
  EXPECT_EQ(Le32(bytes, pen.offset + 28), kPsGeometric | kPsEndCapFlat);
  EXPECT_EQ(Le32(bytes, pen.offset + 32), 7u);
}

// An image drawn through the device becomes a stretched 24-bit bottom-up
// bitmap over its device rectangle.
TEST(EmfRecords, ImagesBecomeStretchedBitmaps) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  image.setPixel(0, 0, qRgb(255, 0, 0));  // top-left
  image.setPixel(2, 1, qRgb(0, 0, 255));  // bottom-right
  TEmfPaintDevice device(QSize(50, 40), QSize(500, 400), u"");
  {
    QPainter p(&device);
    p.drawImage(QRect(10, 5, 30, 20), image);
  }
  const QByteArray b = device.Bytes();
  const test::TEmfStream s = WalkEmf(b);
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.Count(emrStretchDiBits), 1u);
  const auto rec = *std::find_if(s.records.begin(), s.records.end(),
                                 [](const test::TEmfRecord& r) { return r.type == emrStretchDiBits; });
  const uint32_t o = rec.offset;
  EXPECT_EQ(Le32(b, o + 24), 10u);  // destination x, y
  EXPECT_EQ(Le32(b, o + 28), 5u);
  EXPECT_EQ(Le32(b, o + 40), 3u);  // source width, height
  EXPECT_EQ(Le32(b, o + 44), 2u);
  EXPECT_EQ(Le32(b, o + 72), 30u);  // destination width, height
  EXPECT_EQ(Le32(b, o + 76), 20u);
  const uint32_t info = o + Le32(b, o + 48), bits = o + Le32(b, o + 56);
  EXPECT_EQ(Le32(b, info + 4), 3u);
  EXPECT_EQ(Le32(b, info + 8), 2u);  // positive: bottom-up
  EXPECT_EQ(Le32(b, info + 12) >> 16, 24u);
  EXPECT_EQ(Le32(b, o + 60), 2u * 12);  // rows of 9 bytes padded to 12
  EXPECT_LE(bits + 24, o + rec.size);
  // The first stored row is the bottom one, blue green red per pixel.
  EXPECT_EQ(static_cast<uint8_t>(b[bits + 6]), 255);      // bottom-right blue
  EXPECT_EQ(static_cast<uint8_t>(b[bits + 12 + 2]), 255);  // top-left red
  EXPECT_EQ(static_cast<uint8_t>(b[bits + 12 + 3]), 30);   // then (10, 20, 30) as 30, 20, 10
}

// Text arrives as filled glyph outlines in a path bracket; a rotated painter
// turns an ellipse into a path as well.
TEST(EmfRecords, TextAndTransformedFiguresBecomePaths) {
  TEmfPaintDevice device(QSize(200, 100), QSize(2000, 1000), u"");
  {
    QPainter p(&device);
    QFont f("Liberation Sans");
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(10, 50), "Ab");
    p.rotate(30);
    p.setBrush(Qt::red);
    p.drawEllipse(QRectF(50, 10, 40, 20));
  }
  const test::TEmfStream s = WalkEmf(device.Bytes());
  ASSERT_EQ(s.error, "");
  EXPECT_EQ(s.Count(emrEllipse), 0u);
  EXPECT_EQ(s.Count(emrBeginPath), s.Count(emrEndPath));
  EXPECT_GE(s.Count(emrFillPath) + s.Count(emrStrokeAndFillPath), 2u);
  EXPECT_GE(s.Count(emrCloseFigure), 3u);  // "A" alone has two closed outlines
}

}  // namespace
}  // namespace corvane
