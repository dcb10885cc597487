/*
 * Emits G-code programs in mm as text lines, plus their file names and files. TGcodeProgram
 * remembers the current Z, the last feed and whether a canned drill cycle is open. It uses these
 * to skip repeated Z moves and feed words, and to close the cycle with G80 before any other
 * motion. Callers run Start, then any mix of Spot, Drill, Cut, Circle, ToolChange and
 * ReferenceMarks, then Finish. Map mirrors board points within the bounds before Convert scales
 * them and adds the board height. WriteGcodeFile ends each line with "\n" and commits.
 */
#include "cam/gcode_file.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <numbers>

#include "cam/cam_file.h"
#include "core/units.h"

namespace corvane {

namespace {

// Circles larger than 1 m (world units) get the segments of a 1 m circle.
constexpr int32_t kMaxCircleRadius = 100000;

std::string Fixed(double v) {
  // Non-finite values print as 0, and a failed conversion yields an empty string. A small negative
  // such as -0.0004 prints as "-0.000" and is turned into "0.000".
  if (!std::isfinite(v)) v = 0;
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
  std::string s(buffer, r.ec == std::errc() ? r.ptr : buffer);
  if (s == "-0.000") s = "0.000";
  return s;
}

}  // namespace

std::string GcodeNumber(double v) { return Fixed(v); }

std::string GcodeValue(double v) {
  std::string s = Fixed(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

TMmPoint TGcodeProgram::Convert(double x, double y) const {
  // Adds the board height before scaling, the same height offset the Excellon coordinates get.
  return {x * kWorldUnitMm, (y + height_) * kWorldUnitMm};
}

TMmPoint TGcodeProgram::Map(double x, double y) const {
  // Mirrored in double precision, as the HPGL points are.
  if (mirror_ == THpglMirror::Horizontal)
    x = static_cast<double>(bounds_.left) + bounds_.right - x;
  else if (mirror_ == THpglMirror::Vertical)
    y = static_cast<double>(bounds_.bottom) + bounds_.top - y;
  return Convert(x, y);
}

void TGcodeProgram::Start(const std::string& title) {
  Comment(title);
  Comment(std::string("Machine: ") + GcodeMachineName(settings_.Machine));
  Comment("Units: mm");
  Line("G17 G21 G90 G94");
  // LinuxCNC path blending with a 0.01 mm tolerance.
  if (settings_.Machine == TGcodeMachine::LinuxCnc) Line("G64 P0.01");
  RapidZ(settings_.SafeHeight);
  Line("M3 S" + std::to_string(settings_.Spindle));
}

void TGcodeProgram::Finish() {
  EndCycle();
  RapidZ(settings_.SafeHeight);
  Line("M5");
  Line("M2");
}

void TGcodeProgram::Comment(const std::string& text) {
  // A comment ends at the first ")": brackets inside become square ones.
  std::string s = text;
  for (char& c : s) {
    if (c == '(') c = '[';
    if (c == ')') c = ']';
    if (c == '\r' || c == '\n') c = ' ';
  }
  Line("(" + s + ")");
}

void TGcodeProgram::EndCycle() {
  if (!inCycle_) return;
  Line("G80");
  inCycle_ = false;
}

void TGcodeProgram::RapidZ(double z) {
  EndCycle();
  // EndCycle runs first, so an open drill cycle is closed even when Z already matches and no move
  // is written.
  if (zKnown_ && z_ == z) return;
  Line("G0 Z" + GcodeNumber(z));
  zKnown_ = true;
  z_ = z;
}

void TGcodeProgram::Rapid(TMmPoint p) {
  EndCycle();
  Line("G0 X" + GcodeNumber(p.X) + " Y" + GcodeNumber(p.Y));
}

std::string TGcodeProgram::Feed(double feed) {
  // A repeated feed rate adds no F word, since it is modal in G-code.
  if (feed == feed_) return {};
  feed_ = feed;
  return " F" + GcodeValue(feed);
}

void TGcodeProgram::FeedZ(double z, double feed) {
  EndCycle();
  Line("G1 Z" + GcodeNumber(z) + Feed(feed));
  zKnown_ = true;
  z_ = z;
}

void TGcodeProgram::FeedTo(TMmPoint p, double feed) {
  EndCycle();
  Line("G1 X" + GcodeNumber(p.X) + " Y" + GcodeNumber(p.Y) + Feed(feed));
}

std::vector<double> TGcodeProgram::Passes(double depth) const {
  const double step = settings_.StepDown;
  std::vector<double> depths;
  // For example, step 0.5 and depth 1.2 give passes at 0.5, 1.0 and 1.2. The 1e-9 margin keeps
  // depth 1.0 from getting a duplicate pass. A step below the minimum means a single pass.
  if (step >= kGcodeMinStepDown)
    for (double d = step; d < depth - 1e-9; d += step) depths.push_back(d);
  depths.push_back(depth);
  return depths;
}

void TGcodeProgram::ReferenceMarks(const TReferenceMarks& marks) {
  for (const TIntPoint& c : ReferenceCorners(marks, bounds_)) Spot(Convert(c.x, c.y));
}

void TGcodeProgram::Spot(TMmPoint p) {
  RapidZ(settings_.SafeHeight);
  Rapid(p);
  FeedZ(-settings_.SpotDepth, settings_.PlungeFeed);
  RapidZ(settings_.SafeHeight);
}

void TGcodeProgram::Drill(TMmPoint p) {
  if (settings_.Machine == TGcodeMachine::LinuxCnc) {
    // Only the first hole of a cycle rises to the safe height first. Later holes add only one
    // G81/G82 line each, and the F word appears only when the feed changes.
    if (!inCycle_) RapidZ(settings_.SafeHeight);
    // The cycle retracts to R, the safe height, after each hole.
    std::string line = settings_.Dwell > 0 ? "G82" : "G81";
    line += " X" + GcodeNumber(p.X) + " Y" + GcodeNumber(p.Y) + " Z" + GcodeNumber(-settings_.DrillDepth) + " R" +
            GcodeNumber(settings_.SafeHeight);
    if (settings_.Dwell > 0) line += " P" + GcodeValue(settings_.Dwell);
    line += Feed(settings_.DrillFeed);
    Line(std::move(line));
    inCycle_ = true;
    return;
  }
  RapidZ(settings_.SafeHeight);
  Rapid(p);
  FeedZ(-settings_.DrillDepth, settings_.DrillFeed);
  // Machines without the cycle dwell with G4 at the bottom of the hole.
  if (settings_.Dwell > 0) Line("G4 P" + GcodeValue(settings_.Dwell));
  RapidZ(settings_.SafeHeight);
}

void TGcodeProgram::Cut(const std::vector<TMmPoint>& points, bool closed, double depth) {
  if (points.empty()) return;
  bool atStart = false;  // standing at the first point at cutting depth
  for (double d : Passes(depth)) {
    if (!atStart) {
      RapidZ(settings_.SafeHeight);
      Rapid(points[0]);
    }
    FeedZ(-d, settings_.PlungeFeed);
    for (std::size_t i = 1; i < points.size(); ++i) FeedTo(points[i], settings_.CutFeed);
    // A closed path ends where it started: the next pass plunges right there.
    if (closed) FeedTo(points[0], settings_.CutFeed);
    // After a closed pass, or for a single point, the tool stands at the first point, so the next
    // pass plunges there without retracting. An open path retracts and rapids back instead.
    atStart = closed || points.size() == 1;
  }
  RapidZ(settings_.SafeHeight);
}

void TGcodeProgram::Circle(TMmPoint centre, double radius, double depth) {
  // A damaged radius must not turn into millions of segments.
  const int64_t m = std::min<int64_t>(std::llabs(Rnd(radius / kWorldUnitMm)), kMaxCircleRadius);
  const int n = static_cast<int>(m / 100) + 30;
  std::vector<TMmPoint> points;
  points.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * std::numbers::pi * i / n;
    points.push_back({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)});
  }
  Cut(points, true, depth);
}

void TGcodeProgram::ToolChange(int tool, double diameter) {
  RapidZ(settings_.SafeHeight);
  Line("M5");
  Comment("Tool " + std::to_string(tool) + ": " + GcodeValue(diameter) + " mm");
  // LinuxCNC changes tools with M6; other machines pause with M0 for a manual change. The spindle
  // is restarted in both cases.
  if (settings_.Machine == TGcodeMachine::LinuxCnc)
    Line("M6 T" + std::to_string(tool));
  else
    Line("M0");
  Line("M3 S" + std::to_string(settings_.Spindle));
}

std::string GcodeFileName(const std::string& hpglName) {
  // Replaces the extension after the last dot with ".nc", or appends it when there is no dot.
  const auto dot = hpglName.find_last_of('.');
  return (dot == std::string::npos ? hpglName : hpglName.substr(0, dot)) + ".nc";
}

TCamResult WriteGcodeFile(const std::string& path, const std::vector<std::string>& lines) {
  TCamFile file;
  if (!file.Open(path)) return TCamResult::Failure(file.Error());
  for (const std::string& line : lines) {
    file.Write(line);
    file.Write("\n");
  }
  if (!file.Commit()) return TCamResult::Failure(file.Error());
  return TCamResult::Success();
}

}  // namespace corvane
