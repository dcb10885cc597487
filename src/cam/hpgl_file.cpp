/*
 * Converts board coordinates to HPGL plotter units, builds the command lines of one program, and
 * writes a finished list of lines to a file. MoveTo mirrors inside the bounds and then converts.
 * MoveToPlotter and the reference marks take their points without mirroring.
 */
#include "cam/hpgl_file.h"

#include "cam/cam_file.h"
#include "core/units.h"

namespace corvane {

TPlotterPoint ToPlotter(double x, double y, int32_t boardHeight, double factor) {
  // The board height is added to y before scaling: with y = -500, H = 1000 and factor 0.4 the
  // plotter y is 200, and x = 250 gives 100.
  return {Rnd(x * factor), Rnd((y + boardHeight) * factor)};
}

int32_t ToPlotterLength(double r, double factor) { return Rnd(r * factor); }

TFloatPoint MirrorPoint(double x, double y, THpglMirror mirror, const TIntRect& bounds) {
  // With left 0 and right 1000, x = 200 becomes 800. Unlike MoveTo, the result is narrowed to
  // float.
  if (mirror == THpglMirror::Horizontal)
    x = static_cast<double>(bounds.left) + bounds.right - x;
  else if (mirror == THpglMirror::Vertical)
    y = static_cast<double>(bounds.bottom) + bounds.top - y;
  return {static_cast<float>(x), static_cast<float>(y)};
}

void THpglProgram::Start(bool pen2) {
  Command("IN;");
  if (pen2) Pen(2);
  Command("PT0;");
  PenUp();
}

void THpglProgram::MoveToPlotter(TPlotterPoint p) {
  Command("PA" + std::to_string(p.X) + "," + std::to_string(p.Y) + ";");
}

void THpglProgram::MoveTo(double x, double y) {
  // Mirrored in double precision so no float rounding creeps in before rnd.
  if (mirror_ == THpglMirror::Horizontal)
    x = static_cast<double>(bounds_.left) + bounds_.right - x;
  else if (mirror_ == THpglMirror::Vertical)
    y = static_cast<double>(bounds_.bottom) + bounds_.top - y;
  MoveToPlotter(ToPlotter(x, y, height_, factor_));
}

// The same point before and after pen down makes a zero-length stroke, a dot.
void THpglProgram::DrillMark(double x, double y) {
  MoveTo(x, y);
  PenDown();
  MoveTo(x, y);
  PenUp();
}

std::vector<TIntPoint> ReferenceCorners(const TReferenceMarks& marks, const TIntRect& bounds) {
  const struct {
    bool on;
    TIntPoint p;
  } corners[] = {{marks.BottomLeft, {bounds.left, bounds.top}},
                 {marks.BottomRight, {bounds.right, bounds.top}},
                 {marks.TopLeft, {bounds.left, bounds.bottom}},
                 {marks.TopRight, {bounds.right, bounds.bottom}}};
  std::vector<TIntPoint> on;
  for (const auto& c : corners)
    if (c.on) on.push_back(c.p);
  return on;
}

void THpglProgram::ReferenceMarks(const TReferenceMarks& marks) {
  // Corners are converted without the mirror, so the marks sit on the same bound corners whether
  // or not the program mirrors.
  for (const TIntPoint& c : ReferenceCorners(marks, bounds_)) {
    MoveToPlotter(ToPlotter(c.x, c.y, height_, factor_));
    PenDown();
    PenUp();
  }
}

TCamResult WriteHpglFile(const std::string& path, const std::vector<std::string>& lines) {
  TCamFile file;
  // Both Open and Commit failures return the file's own error; no partial success is reported.
  if (!file.Open(path)) return TCamResult::Failure(file.Error());
  for (const std::string& line : lines) file.Line(line);
  if (!file.Commit()) return TCamResult::Failure(file.Error());
  return TCamResult::Success();
}

}  // namespace corvane
