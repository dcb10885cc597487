/*
 * Builds enhanced-metafile bytes in one QByteArray, record by record. Every record passes through
 * Begin, which writes its type and a zero size, and End, which pads to four bytes, patches the
 * size and counts the record. The constructor writes the header record first. Finish appends the
 * end record and patches the total size, record count and handle count into the header at fixed
 * offsets. Object handles come from NewHandle, which reuses the lowest freed slot, while
 * handleCount_ keeps the highest index used plus one. Point records take their 16-bit form
 * whenever every point fits.
 */
#include "print/emf_records.h"

#include <algorithm>
#include <climits>

namespace corvane {

namespace {

// The largest pixel block a stretched bitmap record holds.
constexpr uint64_t kMaxBitmapBytes = uint64_t{1} << 30;

// A single point outside the 16-bit range makes the whole record use 32-bit coordinates.
bool Fits16(std::span<const QPoint> points) {
  return std::all_of(points.begin(), points.end(), [](const QPoint& p) {
    return p.x() >= SHRT_MIN && p.x() <= SHRT_MAX && p.y() >= SHRT_MIN && p.y() <= SHRT_MAX;
  });
}

// The inclusive bounds of a point set.
QRect PointBounds(std::span<const QPoint> points) {
  // Points (1, 2) and (5, -3) give left 1, top -3, right 5, bottom 2.
  if (points.empty()) return QRect(0, 0, 1, 1);
  int l = points[0].x(), r = l, t = points[0].y(), b = t;
  for (const QPoint& p : points) {
    l = std::min(l, p.x());
    r = std::max(r, p.x());
    t = std::min(t, p.y());
    b = std::max(b, p.y());
  }
  return QRect(QPoint(l, t), QPoint(r, b));
}

}  // namespace

TEmfRecords::TEmfRecords(const TEmfFrame& frame, std::u16string_view description) {
  const qsizetype start = Begin(emrHeader);
  PutRect(frame.Bounds);
  PutRect(frame.FrameHundredthsMm);
  Put32(kEmfSignature);
  Put32(kEmfVersion);
  Put32(0);  // nBytes, set by Finish
  Put32(0);  // nRecords, set by Finish
  Put16(0);  // nHandles, set by Finish
  Put16(0);
  Put32(static_cast<uint32_t>(description.size()));
  Put32(description.empty() ? 0 : kEmfHeaderSize);
  Put32(0);  // no palette
  // The reference device: the picture itself, its pixels over its frame.
  const int wPx = std::max(1, frame.Bounds.width()), hPx = std::max(1, frame.Bounds.height());
  // The frame is rounded to whole millimetres, at least 1: 2549 hundredths give 25, 2550 give 26.
  const int wMm = std::max(1, (frame.FrameHundredthsMm.width() + 50) / 100);
  const int hMm = std::max(1, (frame.FrameHundredthsMm.height() + 50) / 100);
  Put32(U(wPx));
  Put32(U(hPx));
  Put32(U(wMm));
  Put32(U(hMm));
  Put32(0);  // no pixel format
  Put32(0);
  Put32(0);  // no OpenGL records
  // Hundredths of a millimetre times 10 are micrometres.
  Put32(U(std::max(1, frame.FrameHundredthsMm.width()) * 10));  // micrometres
  Put32(U(std::max(1, frame.FrameHundredthsMm.height()) * 10));
  // UTF-16 units, little-endian; End pads an odd count to four bytes.
  for (char16_t c : description) Put16(static_cast<uint16_t>(c));
  End(start);
}

// The returned offset is what End needs to patch the size.
qsizetype TEmfRecords::Begin(uint32_t type) {
  const qsizetype start = bytes_.size();
  Put32(type);
  Put32(0);
  return start;
}

void TEmfRecords::End(qsizetype start) {
  while (bytes_.size() % 4 != 0) bytes_.append('\0');
  const auto size = static_cast<uint32_t>(bytes_.size() - start);
  // The size, padding included, is written little-endian at offset 4 of the record.
  for (int i = 0; i < 4; ++i) bytes_[start + 4 + i] = static_cast<char>((size >> (8 * i)) & 0xFFu);
  // Every record counts, including the header and the end record.
  ++records_;
}

void TEmfRecords::Put32(uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xFFu), static_cast<char>((v >> 8) & 0xFFu),
                     static_cast<char>((v >> 16) & 0xFFu), static_cast<char>((v >> 24) & 0xFFu)};
  bytes_.append(b, 4);
}

void TEmfRecords::Put16(uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFFu), static_cast<char>((v >> 8) & 0xFFu)};
  bytes_.append(b, 2);
}

// Right and bottom are QRect's inclusive edges, left + width - 1.
void TEmfRecords::PutRect(const QRect& r) {
  Put32(U(r.left()));
  Put32(U(r.top()));
  Put32(U(r.right()));
  Put32(U(r.bottom()));
}

void TEmfRecords::Simple(uint32_t type, std::initializer_list<uint32_t> fields) {
  const qsizetype start = Begin(type);
  for (uint32_t f : fields) Put32(f);
  End(start);
}

void TEmfRecords::BoundsOnly(uint32_t type, const QRect& bounds) {
  const qsizetype start = Begin(type);
  PutRect(bounds);
  End(start);
}

void TEmfRecords::SelectClipRect(const QRect& r) {
  const qsizetype start = Begin(emrExtSelectClipRgn);
  // Without region data, the copy mode removes the clip region.
  if (r.isNull()) {
    Put32(0);  // no region data: the clip region is removed
    Put32(kRgnCopy);
  } else {
    // The region data is its 32-byte header plus one 16-byte rectangle.
    constexpr uint32_t kRgnHeader = 32, kRect = 16;
    Put32(kRgnHeader + kRect);
    Put32(kRgnCopy);
    Put32(kRgnHeader);
    Put32(1);  // rectangles
    Put32(1);  // one of them
    Put32(kRect);
    // QRect(0, 0, 10, 5) is written as 0, 0, 10, 5.
    for (int i = 0; i < 2; ++i) {  // the bounds, then the rectangle, right and bottom exclusive
      Put32(U(r.left()));
      Put32(U(r.top()));
      Put32(U(r.left() + r.width()));
      Put32(U(r.top() + r.height()));
    }
  }
  End(start);
}

// The lowest slot marked false is reused; with none free, a slot is appended.
uint32_t TEmfRecords::NewHandle() {
  auto it = std::find(handleUsed_.begin(), handleUsed_.end(), false);
  const auto index = static_cast<uint32_t>(it - handleUsed_.begin());
  if (it == handleUsed_.end())
    handleUsed_.push_back(true);
  else
    *it = true;
  handleCount_ = std::max(handleCount_, index + 1);
  return index;
}

void TEmfRecords::DeleteObject(uint32_t handle) {
  Simple(emrDeleteObject, {handle});
  // Slot 0 is never marked free here.
  if (handle < handleUsed_.size() && handle != 0) handleUsed_[handle] = false;
}

uint32_t TEmfRecords::CreatePen(uint32_t style, int32_t width, uint32_t colorRef) {
  const uint32_t h = NewHandle();
  // The pen's width goes in its x field; y is 0.
  Simple(emrCreatePen, {h, style, U(width), 0, colorRef});
  return h;
}

uint32_t TEmfRecords::ExtCreatePen(uint32_t style, int32_t width, uint32_t colorRef) {
  const uint32_t h = NewHandle();
  // No brush bitmap (offsets and sizes 0), then the pen: style, width, a
  // solid brush of the colour, no hatch, no style entries.
  Simple(emrExtCreatePen, {h, 0, 0, 0, 0, style | kPsGeometric, U(width), kBsSolid, colorRef, 0, 0});
  return h;
}

uint32_t TEmfRecords::CreateBrush(uint32_t style, uint32_t colorRef, uint32_t hatch) {
  const uint32_t h = NewHandle();
  Simple(emrCreateBrushIndirect, {h, style, colorRef, hatch});
  return h;
}

void TEmfRecords::Points(uint32_t type16, uint32_t type32, std::span<const QPoint> points, bool withBounds) {
  // The point type is chosen once for the whole record.
  const bool small = Fits16(points);
  const qsizetype start = Begin(small ? type16 : type32);
  if (withBounds) PutRect(PointBounds(points));
  // The point count follows the bounds; each wrapper below passes withBounds true.
  Put32(static_cast<uint32_t>(points.size()));
  for (const QPoint& p : points) {
    if (small) {
      Put16(static_cast<uint16_t>(p.x()));
      Put16(static_cast<uint16_t>(p.y()));
    } else {
      Put32(U(p.x()));
      Put32(U(p.y()));
    }
  }
  End(start);
}

void TEmfRecords::Polygon(std::span<const QPoint> points) { Points(emrPolygon16, emrPolygon, points, true); }
void TEmfRecords::Polyline(std::span<const QPoint> points) { Points(emrPolyline16, emrPolyline, points, true); }
void TEmfRecords::PolyLineTo(std::span<const QPoint> points) {
  Points(emrPolyLineTo16, emrPolyLineTo, points, true);
}
void TEmfRecords::PolyBezierTo(std::span<const QPoint> points) {
  Points(emrPolyBezierTo16, emrPolyBezierTo, points, true);
}

void TEmfRecords::PolyBezier(std::span<const QPoint> points) {
  Points(emrPolyBezier16, emrPolyBezier, points, true);
}

// `counts` gives the point count of each polygon; `points` holds all polygons one after another.
void TEmfRecords::PolyPolygon(std::span<const QPoint> points, std::span<const uint32_t> counts) {
  const bool small = Fits16(points);
  const qsizetype start = Begin(small ? emrPolyPolygon16 : emrPolyPolygon);
  PutRect(PointBounds(points));
  Put32(static_cast<uint32_t>(counts.size()));
  Put32(static_cast<uint32_t>(points.size()));
  for (uint32_t c : counts) Put32(c);
  for (const QPoint& p : points) {
    if (small) {
      Put16(static_cast<uint16_t>(p.x()));
      Put16(static_cast<uint16_t>(p.y()));
    } else {
      Put32(U(p.x()));
      Put32(U(p.y()));
    }
  }
  End(start);
}

void TEmfRecords::Ellipse(const QRect& box) {
  // Right and bottom are written as left + width and top + height.
  Simple(emrEllipse, {U(box.left()), U(box.top()), U(box.left() + box.width()), U(box.top() + box.height())});
}

void TEmfRecords::StretchImage(const QRect& dest, const QImage& image) {
  const int w = image.width(), h = image.height();
  // A record's size is a 32-bit count; larger bitmaps are left out.
  const uint64_t stride64 = (static_cast<uint64_t>(w) * 3 + 3) & ~uint64_t{3};
  // A width of 1000 gives a stride of 3000 bytes; 1000 rows then take 3,000,000 bytes, well under
  // the 1 GiB limit.
  if (w < 1 || h < 1 || stride64 * static_cast<uint64_t>(h) > kMaxBitmapBytes) return;
  // RGB888 stores red, green, blue; the loop below reverses each pixel into blue, green, red.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) return;
  const auto stride = static_cast<uint32_t>(stride64);
  const uint32_t bitsSize = stride * static_cast<uint32_t>(h);
  constexpr uint32_t kFixed = 80, kInfo = 40;
  const qsizetype start = Begin(emrStretchDiBits);
  // The bounds are at least 1 × 1 and are written with inclusive edges.
  PutRect(QRect(dest.topLeft(), QSize(std::max(1, dest.width()), std::max(1, dest.height()))));
  Put32(U(dest.left()));
  Put32(U(dest.top()));
  Put32(0);  // source x, y
  Put32(0);
  Put32(U(w));
  Put32(U(h));
  Put32(kFixed);  // the bitmap header follows the fixed part
  Put32(kInfo);
  // Offsets count from the record's start: 80 bytes of fixed fields, then the 40-byte bitmap
  // header.
  Put32(kFixed + kInfo);  // the pixels follow the bitmap header
  Put32(bitsSize);
  Put32(0);  // the pixels are RGB values
  Put32(kSrcCopy);
  Put32(U(dest.width()));
  Put32(U(dest.height()));
  // The bitmap header: 24 bits per pixel, bottom-up rows, no compression.
  Put32(kInfo);
  Put32(U(w));
  Put32(U(h));
  Put16(1);
  Put16(24);
  Put32(0);
  Put32(bitsSize);
  Put32(3780);  // 96 dpi in pixels per metre
  Put32(3780);
  Put32(0);
  Put32(0);
  // The buffer is zeroed once and reused; only the first 3 × w bytes are overwritten, so row
  // padding stays zero.
  QByteArray row(static_cast<qsizetype>(stride), '\0');
  // The bottom image row is stored first.
  for (int y = h - 1; y >= 0; --y) {
    const uchar* line = rgb.constScanLine(y);
    for (int x = 0; x < w; ++x) {  // blue, green, red
      row[3 * x] = static_cast<char>(line[3 * x + 2]);
      row[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
      row[3 * x + 2] = static_cast<char>(line[3 * x]);
    }
    bytes_.append(row);
  }
  End(start);
}

QByteArray TEmfRecords::Finish() {
  // finished_ makes a second call return the same bytes without another end record.
  if (!finished_) {
    Simple(emrEof, {0, 16, 20});  // no palette; its offset; this record's size
    finished_ = true;
    auto set32 = [&](qsizetype at, uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
    };
    // The header's total size sits after type, size, two rectangles, signature and version: 4 + 4
    // + 16 + 16 + 4 + 4 = 48. The record count is at 52, and the 16-bit handle count at 56.
    set32(48, static_cast<uint32_t>(bytes_.size()));
    set32(52, records_);
    bytes_[56] = static_cast<char>(handleCount_ & 0xFFu);
    bytes_[57] = static_cast<char>((handleCount_ >> 8) & 0xFFu);
  }
  return bytes_;
}

}  // namespace corvane
