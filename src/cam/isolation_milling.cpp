#include "cam/isolation_milling.h"

#include "cam/gcode_drill_files.h"
#include "cam/origin_shift.h"
#include "geom/element_bounds.h"

namespace corvane {

TIsolationRun RunIsolationMilling(TPlatine& board, const TIsolationOptions& options, const TIsolationOutput& output,
                                  const std::string& path, int language, TIsolationProgress* progress) {
  TIsolationRun run;
  TOriginShift shift(board, output.UseOrigin);
  std::vector<TIsolationOutline> outlines = ComputeIsolationOutlines(board, options, progress);
  // G-code describes the tool's centre: without a milling width of its own
  // (which widens the copper for the same purpose) the first pass runs half
  // the tool outside the copper so that the tool does not cut into it. HPGL
  // keeps the outlines on the copper edge.
  if (output.Format == TMillingFormat::Gcode && options.MillingWidth == 0)
    outlines = GrowIsolationOutlines(outlines, output.Gcode.ToolDiameter / 2 * 100.0);
  outlines = IsolationPasses(outlines, output.Passes);
  TIntRect bounds;
  if (auto b = ListBounds(board.Elemente, board.Kopf.LayerState())) bounds = *b;

  // The file gets mirrored copies; the outlines themselves stay as computed.
  std::vector<TOutline> mirrored;
  const THpglMirror mirror = output.Hpgl.Spiegeln;
  if (mirror != THpglMirror::None) {
    mirrored.reserve(outlines.size());
    for (const TIsolationOutline& outline : outlines) {
      TOutline& m = mirrored.emplace_back();
      m.reserve(outline.size());
      for (const TFloatPoint& p : outline) m.push_back(MirrorPoint(p.x, p.y, mirror, bounds));
    }
  }
  const std::vector<TOutline>& written = mirror != THpglMirror::None ? mirrored : outlines;
  const std::vector<const TObjekt*> texts = SingleLineTexts(board, options);
  // The elements lie at the origin already: the writers must not move them again.
  if (output.Format == TMillingFormat::Gcode)
    run.Written = WriteIsolationGcode(board, written, texts, options.Layer, output.Hpgl, output.Gcode, false,
                                      language, path);
  else
    run.Written = WriteIsolationFile(board, written, texts, options.Layer, output.Hpgl, false, language, path);

  // Back to the board's place, by the amount the elements were moved.
  if (shift.Active())
    for (TIsolationOutline& outline : outlines)
      for (TFloatPoint& p : outline)
        p = {static_cast<float>(p.x - shift.Dx()), static_cast<float>(p.y - shift.Dy())};
  run.Outlines = std::move(outlines);
  return run;
}

}  // namespace corvane
