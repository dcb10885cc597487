/*
 * Writes a layer's elements as one Gerber file in two passes. Drawing calls append lines to a
 * buffer that spills into a temporary body file, while apertures are defined on first use and the
 * largest coordinate magnitude is tracked. Start must come first: it resets every field, opens the
 * output through TCamFile and creates the body file. Finish sizes the format line from the largest
 * magnitude, appends the aperture definitions to the header, then copies header and body into the
 * output and commits it. A failure at any step abandons the output and removes the body file.
 */
#include "cam/gerber_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/grow_shrink.h"
#include "geom/hatch_segments.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/spoke_mask.h"

namespace corvane {

namespace {

// Body text is gathered up to 1 MiB before each fwrite, and Finish copies the body back in chunks
// of the same size.
constexpr std::size_t kBodyChunk = 1 << 20;

// std::to_chars ignores the locale; 24 characters hold any int64_t with its sign.
void AppendInt(std::string& s, int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, r.ptr);
}

// Builds one coordinate word pair, e.g. Coord('X', 1500, 'Y', -20, "D01*") gives "X1500Y-20D01*".
std::string Coord(char a, int64_t x, char b, int64_t y, std::string_view tail) {
  std::string s;
  s.reserve(32);
  s += a;
  AppendInt(s, x);
  s += b;
  AppendInt(s, y);
  s += tail;
  return s;
}

}  // namespace

namespace {

// Integer digits of whole millimetres the largest coordinate (hundredths of
// a millimetre) needs, at least `least`.
int IntegerDigits(int64_t largest, int least) {
  // Worked case: largest 123456 (1234.56 mm) with least 3 gives limit 1000 and whole 1234. That is
  // at least 1000, so digits becomes 4; whole 123 then stops the loop, and the result is 4.
  int digits = least;
  uint64_t limit = 1;
  for (int i = 0; i < least; ++i) limit *= 10;
  // Negating through uint64_t keeps the magnitude of INT64_MIN representable.
  for (uint64_t whole = (largest < 0 ? 0 - static_cast<uint64_t>(largest) : static_cast<uint64_t>(largest)) / 100;
       whole >= limit; whole /= 10)
    ++digits;
  return digits;
}

}  // namespace

// For example, largest 99999 gives "%FSLAX32Y32*%" and 123456 gives "%FSLAX42Y42*%".
std::string GerberFormatLine(int64_t largest) {
  // Coordinates are hundredths of a millimetre: two decimals, and as many
  // integer digits as the largest needs, at least three.
  const std::string d = std::to_string(IntegerDigits(largest, 3));
  return "%FSLAX" + d + "2Y" + d + "2*%";
}

// largest is still in hundredths, because Seen records values before scale_ multiplies them by
// 10000 to get six decimals.
std::string GerberX2FormatLine(int64_t largest) {
  const std::string d = std::to_string(IntegerDigits(largest, 4));
  return "%FSLAX" + d + "6Y" + d + "6*%";
}

// Worked cases: -105 gives "-1.05" and 7 gives "0.07"; the two decimals always come out as two
// digits.
std::string GerberMillimetres(int64_t hundredths) {
  std::string s;
  if (hundredths < 0) s += '-';
  const uint64_t v = hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v / 100);
  s.append(buf, r.ptr);
  s += '.';
  s += static_cast<char>('0' + (v % 100) / 10);
  s += static_cast<char>('0' + v % 10);
  return s;
}

TGerberFile::~TGerberFile() { CloseBody(); }

// Each part is reset after it is released, so the destructor, Start and Finish can all call this
// in turn. bodyPath_ is set before fdopen, so a file whose fdopen failed is still unlinked.
void TGerberFile::CloseBody() {
  if (body_ != nullptr) {
    std::fclose(body_);
    body_ = nullptr;
  }
  if (!bodyPath_.empty()) {
    ::unlink(bodyPath_.c_str());
    bodyPath_.clear();
  }
}

bool TGerberFile::Start(std::string_view layerName) {
  // Any body or output left from an earlier run is dropped before the fields are reset, so one
  // TGerberFile can be started again.
  CloseBody();
  out_.Abandon();
  error_.clear();
  blenden_.clear();
  header_.clear();
  bodyBuffer_.clear();
  bodyFailed_ = false;
  // Aperture codes start at 10 because Gerber reserves D codes below 10.
  nextCode_ = 10;
  largest_ = 0;
  scale_ = X2 ? 10000 : 1;
  regionFunction_.clear();
  if (!out_.Open(Path)) {
    error_ = out_.Error();
    return false;
  }
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  if (ec) folder = "/tmp";
  // mkstemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy of
  // the pattern.
  std::string pattern = (folder / "corvane-gerber-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd >= 0) {
    bodyPath_ = name.data();
    // The body is opened "w+b" so Finish can rewind it and read it back through the same stream.
    body_ = ::fdopen(fd, "w+b");
    if (body_ == nullptr) ::close(fd);
  }
  if (body_ == nullptr) {
    error_ = "cannot create the temporary file for \"" + Path + "\": " + std::strerror(errno);
    CloseBody();
    out_.Abandon();
    return false;
  }
  if (X2) {
    header_ = FileAttributes;
    // The format line is written with 0 as a placeholder. Finish overwrites it at index
    // FileAttributes.size() with X2, or at index 0 without.
    header_.push_back(GerberX2FormatLine(0));
    header_.push_back("%MOMM*%");
    header_.push_back("G01*");
  } else {
    header_ = {GerberFormatLine(0), "%MOMM*%", "%LN" + std::string(layerName) + "*%", "G71*", "G01*"};
  }
  // The image starts in dark polarity; clearances switch to clear with ClearPolarity or
  // StartHoleLayer.
  Body("%LPD*%");
  return true;
}

// After the first failed write, later chunks are discarded and the first error message is kept.
// The buffer is still cleared, so memory does not grow.
void TGerberFile::FlushBody() {
  if (body_ == nullptr || bodyBuffer_.empty()) return;
  if (!bodyFailed_ && std::fwrite(bodyBuffer_.data(), 1, bodyBuffer_.size(), body_) != bodyBuffer_.size()) {
    bodyFailed_ = true;
    error_ = "cannot write the temporary file for \"" + Path + "\": " + std::strerror(errno);
  }
  bodyBuffer_.clear();
}

// Lines are dropped silently while no body file is open. Each line ends in CR LF.
void TGerberFile::Body(std::string_view line) {
  if (body_ == nullptr) return;
  bodyBuffer_ += line;
  bodyBuffer_ += "\r\n";
  if (bodyBuffer_.size() >= kBodyChunk) FlushBody();
}

// v comes from int32 values or their int64 differences, so negating it cannot overflow.
void TGerberFile::Seen(int64_t v) {
  const int64_t magnitude = v < 0 ? -v : v;
  if (magnitude > largest_) largest_ = magnitude;
}

// Mirroring is done in int64_t, so MirrorWidth - x cannot overflow. Only X is mirrored, and scale_
// is applied after Seen.
void TGerberFile::MoveTo(int32_t x, int32_t y) {
  const int64_t outX = Mirror ? int64_t{MirrorWidth} - x : x;
  Seen(outX);
  Seen(y);
  Body(Coord('X', outX * scale_, 'Y', int64_t{y} * scale_, "D02*"));
}

void TGerberFile::LineTo(int32_t x, int32_t y) {
  const int64_t outX = Mirror ? int64_t{MirrorWidth} - x : x;
  Seen(outX);
  Seen(y);
  Body(Coord('X', outX * scale_, 'Y', int64_t{y} * scale_, "D01*"));
}

// Linear search: a kind, hole, size and current function that all match reuse a code. An equal
// size under another function gets a new aperture, so X2 can attribute it separately. For example,
// the first new aperture gets 10 and nextCode_ becomes 11.
int32_t TGerberFile::FindBlende(uint8_t kind, int32_t hole, int32_t size) {
  // An aperture cannot have a negative diameter; an element shrunk beyond its
  // own size is written with a zero aperture.
  size = std::max(size, 0);
  for (const TBlende& b : blenden_)
    if (b.Kind == kind && b.Hole == hole && b.Size == size && b.Function == function_) return b.Code;
  blenden_.push_back({kind, nextCode_, hole, size, function_});
  return nextCode_++;
}

// The old format prefixes the selection with G54; X2 leaves that statement out.
void TGerberFile::SelectBlende(int32_t code) {
  std::string s = X2 ? "D" : "G54D";
  AppendInt(s, code);
  s += '*';
  Body(s);
}

void TGerberFile::Penwidth(int32_t w) { SelectBlende(FindBlende(0, 0, w)); }

// The flash happens at the current point, so callers move there first.
void TGerberFile::FlashRound(int32_t hole, int32_t size) {
  SelectBlende(FindBlende(1, hole, size));
  Flash();
}

void TGerberFile::Flash() { Body("D03*"); }

// regionFunction_ remembers the attribute last written in the body, so consecutive regions with
// one function write it only once.
void TGerberFile::RegionStart() {
  // A region has no aperture: it takes the aperture function in force when
  // it starts.
  if (X2 && !function_.empty() && function_ != regionFunction_) {
    Body("%TA.AperFunction," + function_ + "*%");
    regionFunction_ = function_;
  }
  Body("G36*");
}
void TGerberFile::RegionEnd() { Body("G37*"); }
void TGerberFile::ClearPolarity() { Body("%LPC*%"); }
void TGerberFile::DarkPolarity() { Body("%LPD*%"); }

void TGerberFile::StartHoleLayer() {
  if (!X2) Body("%LNAUGENFREISTANZEN*%");
  Body("%LPC*%");
}

// Both coordinates are rounded. Only Y gets YOffset, added in int64_t and clamped into int32.
// Mirroring is left to MoveTo and LineTo.
TIntPoint TGerberFile::Out(TFloatPoint p) const {
  const int64_t y = int64_t{Rnd(p.y)} + YOffset;
  return {Rnd(p.x), static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX))};
}

// A closed outline: every point, then the first again unless the last equals it.
void TGerberFile::Polygon(const std::vector<TFloatPoint>& points, bool asRegion) {
  // An empty list writes nothing, not even an empty region.
  if (points.empty()) return;
  const TIntPoint first = Out(points.front());
  if (asRegion) RegionStart();
  MoveTo(first.x, first.y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TIntPoint p = Out(points[i]);
    LineTo(p.x, p.y);
  }
  // The rounded points are compared, so a last point that rounds onto the first is not drawn
  // twice.
  if (!(Out(points.back()) == first)) LineTo(first.x, first.y);
  if (asRegion) RegionEnd();
}

// Circular pads flash a kind 1 aperture whose size is the outer radius plus grow; Finish doubles
// it to a diameter. The drill radius only keeps such apertures apart. Rounded pads are a stroke
// between their two points with a pen of twice that radius.
void TGerberFile::PlotPad(const TObjekt& pad, int32_t grow) {
  const TFloatPoint centre{pad.X, pad.Y};
  switch (pad.Form) {
    case psCircular: {
      const TIntPoint c = Out(centre);
      MoveTo(c.x, c.y);
      FlashRound(Rnd(PadDrillRadius(pad)), Rnd(double{PadOuterRadius(pad)} + grow));
      break;
    }
    case psRoundedH:
    case psRoundedV: {
      if (pad.Punkte.size() < 2) return;
      Penwidth(2 * Rnd(double{PadOuterRadius(pad)} + grow));
      const TIntPoint a = Out(pad.Punkte[0]), b = Out(pad.Punkte[1]);
      MoveTo(a.x, a.y);
      LineTo(b.x, b.y);
      break;
    }
    case psOctagon:
    case psSquare:
    case psOctagonH:
    case psRectangleH:
    case psOctagonV:
    case psRectangleV: {
      const std::size_t n = pad.Punkte.size();
      // Octagon shapes take their direction from Punkte[1] to Punkte[2], the others from Punkte[0]
      // to Punkte[1]. Too few points writes nothing.
      const std::size_t index = IsOctagonShape(pad.Form) ? 2 : 1;
      if (n <= index) return;
      std::vector<TFloatPoint> corners = pad.Punkte;
      // Only a positive grow rebuilds the corners, as the outline of PadShapePoints turned about
      // the centre. The direction angle is multiplied by 180/pi for TurnClockwise. Indexes past
      // the outline's end reuse its last point.
      if (grow > 0) {
        const double a = DirectionAngle(pad.Punkte[index - 1], pad.Punkte[index]) * 180 / std::numbers::pi;
        const TPadOutline outline = PadShapePoints(centre, grow, PadOuterRadius(pad), pad.Form);
        for (std::size_t i = 0; i < n; ++i)
          corners[i] = TurnClockwise(outline.points[std::min<std::size_t>(i, outline.points.size() - 1)], centre, a);
      }
      Polygon(corners, true);
      break;
    }
    default:
      break;
  }
}

void TGerberFile::Arc(TIntPoint c, TIntPoint s, TIntPoint e, bool filled) {
  if (Mirror) {
    c.x = MirrorWidth - c.x;
    s.x = MirrorWidth - s.x;
    e.x = MirrorWidth - e.x;
    // Mirroring reverses the arc's direction, so swapping start and end lets it be written with
    // G03 again over the mirrored span.
    std::swap(s, e);  // the mirrored arc keeps running counter-clockwise
  }
  for (int64_t v : {int64_t{s.x}, int64_t{s.y}, int64_t{e.x}, int64_t{e.y}, int64_t{c.x} - s.x, int64_t{c.y} - s.y})
    Seen(v);
  const int64_t k = scale_;
  std::string move = Coord('X', s.x * k, 'Y', s.y * k, "D02*");
  std::string arc = Coord('X', e.x * k, 'Y', e.y * k, "");
  arc += Coord('I', (int64_t{c.x} - s.x) * k, 'J', (int64_t{c.y} - s.y) * k, "D01*");
  // X2 states the interpolation mode on its own line.
  if (X2) {
    arc.insert(0, "G03*\r\n");
  } else {
    move.insert(0, "G01");
    arc.insert(0, "G03");
  }
  // G75 enables arcs over more than one quadrant. The trailing G01 restores linear mode for the
  // calls after this one.
  Body("G75*");
  Body(move);
  Body(arc);
  Body("G01*");
  // A filled arc repeats the same arc inside a G36/G37 region, then draws a D01 to the start
  // point.
  if (filled) {
    Body("G36*");
    Body("G75*");
    Body(move);
    Body(arc);
    Body("G01*");
    Body("G37*");
    Body(Coord('X', s.x * k, 'Y', s.y * k, "D01*"));
  }
}

// Writes an element that has already been grown (pads excepted).
void TGerberFile::PlotGrown(const TObjekt& e, bool clearancePass) {
  switch (e.Typ) {
    case otFlaeche: {
      if (e.Punkte.empty()) return;
      if (ZoneHatched(e) == 0 || e.Sperrflaeche != 0 || clearancePass) {
        // A region needs an area; a zone of one or two points only gets its border.
        if (e.Punkte.size() >= 3) Polygon(e.Punkte, true);
      } else {
        const int32_t d = HatchSpacing(e);
        Penwidth(d / 2);
        for (const THatchSegment& seg : HatchSegments(e, d)) {
          // Hatch segments do not go through Out, so YOffset is added here.
          MoveTo(seg.a.x, static_cast<int32_t>(int64_t{seg.a.y} + YOffset));
          LineTo(seg.b.x, static_cast<int32_t>(int64_t{seg.b.y} + YOffset));
        }
      }
      Penwidth(LineWidth(e));
      Polygon(e.Punkte, false);
      break;
    }
    case otKreis: {
      // Worked case: outer radius 100 and inner 60 give a pen of 40 on radius 80, so the stroke
      // covers 60 to 100.
      const int32_t pen = Rnd(double{RingOuterRadius(e)} - RingInnerRadius(e));
      const double r = RingOuterRadius(e) - Rnd(pen / 2.0);
      const TFloatPoint centre{e.X, e.Y};
      const TIntPoint s = Out(PointOnCircle(centre, ArcStart(e), r));
      const TIntPoint end = Out(PointOnCircle(centre, ArcStop(e), r));
      const TIntPoint c{Rnd(e.X), Rnd(double{e.Y} + YOffset)};
      Penwidth(pen);
      Arc(c, s, end, e.Fuellung != 0);
      break;
    }
    // A track is an open polyline: unlike Polygon, it is not closed back to its first point.
    case otLeiterbahn: {
      if (e.Punkte.empty()) return;
      Penwidth(LineWidth(e));
      const TIntPoint first = Out(e.Punkte.front());
      MoveTo(first.x, first.y);
      for (std::size_t i = 1; i < e.Punkte.size(); ++i) {
        const TIntPoint p = Out(e.Punkte[i]);
        LineTo(p.x, p.y);
      }
      break;
    }
    case otSmdPad: {
      if (!HasSmdCorners(e)) return;
      const TSmdCorners c = SmdCorners(e.Punkte, SmdWidth(e), SmdHeight(e));
      Polygon({c.begin(), c.end()}, true);
      break;
    }
    default:
      break;
  }
}

// Pads that are only a hole are skipped except on the clearance pass. Only zones, circles, tracks
// and SMD pads reach PlotGrown; other types write nothing.
void TGerberFile::PlotObjekt(const TObjekt& e, int32_t grow, bool clearancePass) {
  switch (e.Typ) {
    case otLoetauge:
      if (!clearancePass && IsHoleOnly(e)) return;
      PlotPad(e, grow);
      return;
    case otText:
      // Each stroke is grown by its own call, so the text is grown once.
      for (const TObjekt& stroke : e.Striche) PlotObjekt(stroke, grow, clearancePass);
      return;
    case otFlaeche:
    case otKreis:
    case otLeiterbahn:
    case otSmdPad:
      break;
    default:
      return;
  }
  if (grow == 0) {
    PlotGrown(e, clearancePass);
    return;
  }
  // Grown on a copy: shrinking back in float arithmetic need not give the
  // same bits, and the board must stay exactly as it was.
  TObjekt grown = e;
  // GrowElement receives twice grow.
  GrowElement(grown, 2 * grow);
  PlotGrown(grown, clearancePass);
}

// Each of the eight spokes whose bit is set in the mask is drawn from its end to the pad's centre,
// with the spoke width as the pen.
void TGerberFile::PlotThermalPad(const TObjekt& pad) {
  Penwidth(PadSpokeWidth(pad));
  const TIntPoint c = Out({pad.X, pad.Y});
  const double angle = PadAngle(pad);
  for (int i = 1; i <= 8; ++i) {
    if (!SpokeSet(SpokeMask(pad), i)) continue;
    const TIntPoint end = Out(PadSpokeEnd(pad, i, angle));
    MoveTo(end.x, end.y);
    LineTo(c.x, c.y);
  }
}

void TGerberFile::PlotThermalSMD(const TObjekt& smd) {
  Penwidth(SmdSpokeWidth(smd));
  const TIntPoint c = Out(SmdCentre(smd));
  const double angle = SmdAngle(smd);
  for (int i = 1; i <= 8; ++i) {
    if (!SpokeSet(SpokeMask(smd), i)) continue;
    const TIntPoint end = Out(SmdSpokeEnd(smd, i, angle));
    MoveTo(end.x, end.y);
    LineTo(c.x, c.y);
  }
}

// The body is closed in every path that reaches this point, and the output is either committed or
// abandoned.
bool TGerberFile::Finish() {
  if (body_ == nullptr || !out_.IsOpen()) {
    if (error_.empty()) error_ = "\"" + Path + "\" was not started";
    return false;
  }
  // M02 ends the Gerber image. It goes into the body so it follows everything drawn.
  Body("M02*");
  FlushBody();
  // fflush surfaces write errors that stdio was still holding in its buffer.
  if (!bodyFailed_ && std::fflush(body_) != 0) {
    bodyFailed_ = true;
    error_ = "cannot write the temporary file for \"" + Path + "\": " + std::strerror(errno);
  }
  if (bodyFailed_) {
    CloseBody();
    out_.Abandon();
    return false;
  }
  // The format line declares the digits the coordinates written need.
  header_[X2 ? FileAttributes.size() : 0] = X2 ? GerberX2FormatLine(largest_) : GerberFormatLine(largest_);
  // The old format writes "C, " with a space; X2 writes "C,".
  const char* circle = X2 ? "C," : "C, ";
  const std::string* function = nullptr;
  // Apertures are listed in creation order. A new aperture function attribute is written each time
  // the function changes, and %TD*% stands for an empty function.
  for (const TBlende& b : blenden_) {
    if (X2 && (function == nullptr || *function != b.Function)) {
      function = &b.Function;
      header_.push_back(b.Function.empty() ? "%TD*%" : "%TA.AperFunction," + b.Function + "*%");
    }
    std::string s = "%ADD";
    AppendInt(s, b.Code);
    s += circle;
    // Kind 1 sizes are radii and are doubled, so size 75 becomes "1.50"; kind 0 sizes are already
    // diameters.
    s += GerberMillimetres(b.Kind == 0 ? int64_t{b.Size} : int64_t{b.Size} * 2);
    s += "*%";
    header_.push_back(std::move(s));
  }
  if (function != nullptr && !function->empty()) header_.push_back("%TD*%");
  // A file without any aperture (an empty layer, a mask of regions only)
  // still defines one, unused: readers take a file without definitions for
  // the old format that keeps its apertures in a separate list.
  if (blenden_.empty()) {
    if (X2 && !function_.empty()) header_.push_back("%TA.AperFunction," + function_ + "*%");
    std::string s = "%ADD";
    AppendInt(s, nextCode_);
    s += circle;
    s += GerberMillimetres(10);
    s += "*%";
    header_.push_back(std::move(s));
    if (X2 && !function_.empty()) header_.push_back("%TD*%");
  }
  for (const std::string& line : header_) out_.Line(line);
  std::rewind(body_);
  std::vector<char> buf(kBodyChunk);
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), body_)) > 0) out_.Write({buf.data(), n});
  // ferror tells a read error apart from the end of the file that also ends the loop.
  const bool readFailed = std::ferror(body_) != 0;
  // The body file is removed before the output is either committed or abandoned.
  CloseBody();
  if (readFailed) {
    error_ = "cannot read the temporary file for \"" + Path + "\"";
    out_.Abandon();
    return false;
  }
  if (!out_.Commit()) {
    error_ = out_.Error();
    return false;
  }
  return true;
}

}  // namespace corvane
