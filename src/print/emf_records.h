#pragma once
// TEmfRecords: the record stream of an enhanced metafile, little-endian, each
// record a multiple of four bytes. The header goes first and is completed
// (byte and record counts, handle table size) when the stream is finished.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace corvane {

// Record types written here.
enum TEmfRecordType : uint32_t {
  emrHeader = 1,
  emrPolyBezier = 2,
  emrPolygon = 3,
  emrPolyline = 4,
  emrPolyBezierTo = 5,
  emrPolyLineTo = 6,
  emrPolyPolygon = 8,
  emrSetWindowExtEx = 9,
  emrSetWindowOrgEx = 10,
  emrSetViewportExtEx = 11,
  emrSetViewportOrgEx = 12,
  emrEof = 14,
  emrSetMapMode = 17,
  emrSetBkMode = 18,
  emrSetPolyFillMode = 19,
  emrMoveToEx = 27,
  emrSelectObject = 37,
  emrCreatePen = 38,
  emrCreateBrushIndirect = 39,
  emrDeleteObject = 40,
  emrEllipse = 42,
  emrLineTo = 54,
  emrBeginPath = 59,
  emrEndPath = 60,
  emrCloseFigure = 61,
  emrFillPath = 62,
  emrStrokeAndFillPath = 63,
  emrStrokePath = 64,
  emrExtSelectClipRgn = 75,
  emrStretchDiBits = 81,
  emrPolyBezier16 = 85,
  emrPolygon16 = 86,
  emrPolyline16 = 87,
  emrPolyBezierTo16 = 88,
  emrPolyLineTo16 = 89,
  emrPolyPolygon16 = 91,
  emrExtCreatePen = 95,
};

// Values of the records' fields.
inline constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr uint32_t kEmfVersion = 0x00010000;
inline constexpr uint32_t kEmfHeaderSize = 108;  // with both header extensions
inline constexpr uint32_t kStockObject = 0x80000000;
inline constexpr uint32_t kNullBrush = kStockObject | 5;
inline constexpr uint32_t kNullPen = kStockObject | 8;
inline constexpr uint32_t kMapModeText = 1;
inline constexpr uint32_t kBkModeTransparent = 1;
inline constexpr uint32_t kFillAlternate = 1;
inline constexpr uint32_t kFillWinding = 2;
// Pen styles.
inline constexpr uint32_t kPsSolid = 0, kPsDash = 1, kPsDot = 2, kPsDashDot = 3, kPsDashDotDot = 4;
inline constexpr uint32_t kPsEndCapRound = 0, kPsEndCapSquare = 0x100, kPsEndCapFlat = 0x200;
inline constexpr uint32_t kPsJoinRound = 0, kPsJoinBevel = 0x1000, kPsJoinMiter = 0x2000;
inline constexpr uint32_t kPsGeometric = 0x10000;
// Brush styles and hatches.
inline constexpr uint32_t kBsSolid = 0, kBsNull = 1, kBsHatched = 2;
inline constexpr uint32_t kHsHorizontal = 0, kHsVertical = 1, kHsFDiagonal = 2, kHsBDiagonal = 3, kHsCross = 4,
                          kHsDiagCross = 5;
inline constexpr uint32_t kRgnCopy = 5;
inline constexpr uint32_t kSrcCopy = 0x00CC0020;

// The reference device the header describes: the picture's pixels, the
// physical size of the picture in 0.01 mm (its frame).
struct TEmfFrame {
  QRect Bounds;        // device pixels covered, right and bottom exclusive
  QRect FrameHundredthsMm;  // the same area in 0.01 mm
};

class TEmfRecords {
 public:
  // Starts the stream with a header record describing `frame`; the
  // description is stored as UTF-16 in the header.
  TEmfRecords(const TEmfFrame& frame, std::u16string_view description);

  // --- device context state ---
  void SetMapMode(uint32_t mode) { Simple(emrSetMapMode, {mode}); }
  void SetBkMode(uint32_t mode) { Simple(emrSetBkMode, {mode}); }
  void SetPolyFillMode(uint32_t mode) { Simple(emrSetPolyFillMode, {mode}); }
  void SetWindowOrg(QPoint p) { Simple(emrSetWindowOrgEx, {U(p.x()), U(p.y())}); }
  void SetWindowExt(QPoint p) { Simple(emrSetWindowExtEx, {U(p.x()), U(p.y())}); }
  void SetViewportOrg(QPoint p) { Simple(emrSetViewportOrgEx, {U(p.x()), U(p.y())}); }
  void SetViewportExt(QPoint p) { Simple(emrSetViewportExtEx, {U(p.x()), U(p.y())}); }
  // The clip region becomes one rectangle (right and bottom exclusive), or
  // the whole surface for a null rectangle.
  void SelectClipRect(const QRect& r);

  // --- objects; each returns the handle index it created ---
  // A cosmetic pen (width in logical units, 0 = one pixel).
  uint32_t CreatePen(uint32_t style, int32_t width, uint32_t colorRef);
  // A geometric pen with end caps and joins.
  uint32_t ExtCreatePen(uint32_t style, int32_t width, uint32_t colorRef);
  uint32_t CreateBrush(uint32_t style, uint32_t colorRef, uint32_t hatch);
  void SelectObject(uint32_t handle) { Simple(emrSelectObject, {handle}); }
  // Deletes a created object and frees its handle index for reuse.
  void DeleteObject(uint32_t handle);

  // --- figures, in logical units ---
  // Points outside the 16-bit range take the 32-bit forms of the records.
  void Polygon(std::span<const QPoint> points);
  void Polyline(std::span<const QPoint> points);
  // Several closed polygons in one figure, `counts` points each.
  void PolyPolygon(std::span<const QPoint> points, std::span<const uint32_t> counts);
  void Ellipse(const QRect& box);  // right and bottom exclusive
  void BeginPath() { Simple(emrBeginPath, {}); }
  void EndPath() { Simple(emrEndPath, {}); }
  void CloseFigure() { Simple(emrCloseFigure, {}); }
  void MoveTo(QPoint p) { Simple(emrMoveToEx, {U(p.x()), U(p.y())}); }
  void PolyLineTo(std::span<const QPoint> points);
  void PolyBezierTo(std::span<const QPoint> points);  // three points per curve
  // An open figure of curves from the first point, three points per curve.
  void PolyBezier(std::span<const QPoint> points);
  // Closes the path bracket's use: fill, stroke or both; `bounds` the area it covers.
  void FillPath(const QRect& bounds) { BoundsOnly(emrFillPath, bounds); }
  void StrokePath(const QRect& bounds) { BoundsOnly(emrStrokePath, bounds); }
  void StrokeAndFillPath(const QRect& bounds) { BoundsOnly(emrStrokeAndFillPath, bounds); }
  // An RGB picture stretched over dest (right and bottom exclusive).
  void StretchImage(const QRect& dest, const QImage& image);

  // Appends the end record, completes the header and hands out the stream.
  QByteArray Finish();

  // The handle table size so far: the highest index used + 1.
  uint32_t HandleCount() const { return handleCount_; }
  uint32_t RecordCount() const { return records_; }

 private:
  static uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
  void Simple(uint32_t type, std::initializer_list<uint32_t> fields);
  void BoundsOnly(uint32_t type, const QRect& bounds);
  void Points(uint32_t type16, uint32_t type32, std::span<const QPoint> points, bool withBounds);
  uint32_t NewHandle();
  // Record building: Begin writes the type and a size placeholder, End
  // pads to four bytes and sets the size.
  qsizetype Begin(uint32_t type);
  void End(qsizetype start);
  void Put32(uint32_t v);
  void Put16(uint16_t v);
  void PutRect(const QRect& r);  // left, top, right, bottom inclusive

  QByteArray bytes_;
  uint32_t records_ = 0;
  uint32_t handleCount_ = 1;  // index 0 is reserved for the metafile itself
  std::vector<bool> handleUsed_{true};
  bool finished_ = false;
};

}  // namespace corvane
