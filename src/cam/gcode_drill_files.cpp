/*
 * Produces the G-code isolation milling file of one copper layer and its drill files. Each output
 * is a fresh TGcodeProgram from NewProgram, which shares the board height, mirror mode and bounds.
 * Each program is started with a title, given reference marks, filled with cuts, spots, holes or
 * circles, and closed with Finish before its lines are taken. Pads come from DrillPath, so holes
 * follow the nearest-neighbour order. WriteIsolationGcode builds every program while the board is
 * moved to the origin, then hands all lines to WriteMillingFiles.
 */
#include "cam/gcode_drill_files.h"

#include "cam/drill_list.h"
#include "cam/gcode_file.h"
#include "cam/origin_shift.h"
#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

// The name is only used in the title comment; unknown layers show "?".
const char* LayerName(int layer) {
  switch (layer) {
    case 1: return "C1";
    case 3: return "C2";
    case 5: return "I1";
    case 6: return "I2";
    default: return "?";
  }
}

TGcodeProgram NewProgram(const TPlatine& board, const TIntRect& bounds, const THpglOutputOptions& options,
                         const TGcodeSettings& settings) {
  return TGcodeProgram(settings, board.Kopf.Hoehe, options.Spiegeln, bounds);
}

void DrillHoles(TGcodeProgram& program, const std::vector<const TObjekt*>& pads) {
  for (const TObjekt* pad : pads) program.Drill(program.Map(pad->X, pad->Y));
}

}  // namespace

std::vector<std::string> IsolationGcode(const TPlatine& board, const std::vector<TOutline>& outlines,
                                        const std::vector<const TObjekt*>& texts, int layer,
                                        const TIntRect& bounds, const THpglOutputOptions& options,
                                        const TGcodeSettings& settings) {
  TGcodeProgram program = NewProgram(board, bounds, options, settings);
  program.Start(std::string("Isolation milling, layer ") + LayerName(layer));
  program.ReferenceMarks(options.Referenz);
  const double depth = settings.CutDepth;
  std::vector<TMmPoint> points;
  // The outlines are mirrored already: converted only.
  for (const TOutline& outline : outlines) {
    if (outline.empty()) continue;
    points.clear();
    for (const TFloatPoint& p : outline) points.push_back(program.Convert(p.x, p.y));
    program.Cut(points, true, depth);
  }
  for (const TObjekt* text : texts) {
    if (text->Typ != otText || text->Layer != layer) continue;
    for (const TObjekt& stroke : text->Striche) {
      // A stroke needs at least two points to be a cut.
      if (stroke.Punkte.size() < 2) continue;
      points.clear();
      for (const TFloatPoint& p : stroke.Punkte) points.push_back(program.Map(p.x, p.y));
      program.Cut(points, false, depth);
    }
  }
  // Pilot marks cover all drilled pads of every diameter with the default filter, kept only when
  // on this layer. They are spots to the spot depth, not drilled holes.
  if (options.PilotHoles)
    for (const TObjekt* pad : DrillPath(board.Elemente, std::nullopt, board.Kopf.Hoehe))
      if (OnLayer(*pad, layer)) program.Spot(program.Map(pad->X, pad->Y));
  program.Finish();
  return program.Lines();
}

std::vector<THpglDrillFile> GcodeDrillFiles(const TPlatine& board, const TIntRect& bounds,
                                            const THpglOutputOptions& options, const TGcodeSettings& settings,
                                            int language) {
  std::vector<THpglDrillFile> files;
  const ElementList& list = board.Elemente;
  const int32_t h = board.Kopf.Hoehe;
  switch (options.Drill.Output) {
    case THpglDrillOutput::None:
      break;
    case THpglDrillOutput::OneFile: {
      TGcodeProgram program = NewProgram(board, bounds, options, settings);
      program.Start("Drilling, all holes");
      program.ReferenceMarks(options.Referenz);
      if (options.Drill.OwnLayers) {
        const std::vector<int32_t> diameters = DrillDiameters(list);
        for (std::size_t k = 0; k < diameters.size(); ++k) {
          // Tool numbers start at 2: the smallest diameter is tool 2, the next tool 3, matching
          // the pen numbers of the HPGL drill file.
          program.ToolChange(static_cast<int>(k) + 2, diameters[k] * kWorldUnitMm);
          DrillHoles(program, DrillPath(list, diameters[k], h));
        }
      } else {
        DrillHoles(program, DrillPath(list, std::nullopt, h));
      }
      program.Finish();
      files.push_back({GcodeFileName(HpglAllDrillsName(language)), program.Lines()});
      break;
    }
    case THpglDrillOutput::FilePerDiameter:
      // Each diameter gets a complete program of its own, with its own start, marks and finish.
      for (int32_t d : DrillDiameters(list)) {
        TGcodeProgram program = NewProgram(board, bounds, options, settings);
        program.Start("Drilling, " + GcodeValue(d * kWorldUnitMm) + " mm");
        program.ReferenceMarks(options.Referenz);
        DrillHoles(program, DrillPath(list, d, h));
        program.Finish();
        files.push_back({GcodeFileName(HpglDiameterDrillName(language, d)), program.Lines()});
      }
      break;
    case THpglDrillOutput::Milling: {
      TGcodeProgram program = NewProgram(board, bounds, options, settings);
      program.Start("Drill milling, tool " + GcodeValue(options.Drill.MillingWidthMm) + " mm");
      // The second tool change comes before the reference marks, so the marks are spotted with the
      // milling tool.
      if (options.Drill.SecondLayer) program.ToolChange(2, options.Drill.MillingWidthMm);
      program.ReferenceMarks(options.Referenz);
      // The circle's radius is the hole's radius less half the tool, in
      // whole world units as in the HPGL file; none left: a plunge.
      const int32_t halfTool = Rnd(options.Drill.MillingWidthMm * 100.0 / 2.0);
      // For example, a 1 mm tool gives halfTool 50; a pad radius of 60 leaves a 10-unit circle,
      // while a radius of 50 or less leaves nothing and becomes a plunge.
      for (const TObjekt* pad : DrillPath(list, std::nullopt, h)) {
        const TMmPoint centre = program.Map(pad->X, pad->Y);
        const int32_t c = Rnd(static_cast<double>(PadDrillRadius(*pad)) - halfTool);
        if (c > 0)
          program.Circle(centre, c * kWorldUnitMm, settings.DrillDepth);
        else
          program.Drill(centre);
      }
      program.Finish();
      files.push_back({GcodeFileName(HpglMillingDrillName(language)), program.Lines()});
      break;
    }
  }
  return files;
}

TCamResult WriteIsolationGcode(TPlatine& board, const std::vector<TOutline>& outlines,
                               const std::vector<const TObjekt*>& texts, int layer,
                               const THpglOutputOptions& options, const TGcodeSettings& settings, bool useOrigin,
                               int language, const std::string& path) {
  std::vector<std::string> lines;
  std::vector<THpglDrillFile> drillFiles;
  {
    TOriginShift shift(board, useOrigin);
    TIntRect bounds;
    // Bounds are taken inside the shift, so mirroring and marks use the shifted coordinates;
    // without bounds a default rectangle is used.
    if (auto b = ListBounds(board.Elemente, board.Kopf.LayerState())) bounds = *b;
    lines = IsolationGcode(board, outlines, texts, layer, bounds, options, settings);
    drillFiles = GcodeDrillFiles(board, bounds, options, settings, language);
  }
  // Writing happens after the shift has ended, so the board is back in place whatever the outcome.
  return WriteMillingFiles(path, lines, drillFiles, WriteGcodeFile);
}

}  // namespace corvane
