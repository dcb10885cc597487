/*
 * Builds the HPGL isolation-milling program for one layer and the companion drill programs chosen
 * in the options, then writes them all. Each program is a THpglProgram made from the board height,
 * plotter factor, mirror setting and reference bounds. It starts with the preamble and reference
 * marks, and its moves are collected as lines rather than written at once. WriteIsolationFile
 * takes the bounds and builds every line while the elements sit at the origin. It writes only
 * after that shift's scope has closed, through WriteMillingFiles: the isolation file first, then
 * each drill file in the same folder.
 */
#include "cam/hpgl_drill_files.h"

#include "cam/drill_list.h"
#include "cam/origin_shift.h"
#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

// Every program made here shares the board height and the same bounds, so mirroring and reference
// marks line up between the isolation file and its drill files.
THpglProgram NewProgram(const TPlatine& board, const TIntRect& bounds,
                        const THpglOutputOptions& options) {
  return THpglProgram(board.Kopf.Hoehe, options.Factor, options.Spiegeln, bounds);
}

// Marks come out in the order of the list given, so DrillPath decides the drilling order.
void DrillMarks(THpglProgram& program, const std::vector<const TObjekt*>& pads) {
  for (const TObjekt* pad : pads) program.DrillMark(pad->X, pad->Y);
}

}  // namespace

TCamResult WriteMillingFiles(const std::string& path, const std::vector<std::string>& lines,
                             const std::vector<THpglDrillFile>& drillFiles, TMillingFileWriter write) {
  // The isolation file goes first; when it fails, no drill file is attempted.
  if (TCamResult r = write(path, lines); !r.Ok) return r;
  // The folder keeps the last '/', so "out/iso.plt" gives "out/" and the drill files land beside
  // it; a path without '/' gives bare drill names.
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (const THpglDrillFile& f : drillFiles)
    if (TCamResult r = write(folder + f.Name, f.Lines); !r.Ok) return r;
  return TCamResult::Success();
}

std::string HpglAllDrillsName(int language) {
  // Only 0 and 2 have names of their own; 1 and every other value fall to the default.
  switch (language) {
    case 0: return "BOHRUNG.plt";
    case 2: return "PERCAGES.plt";
    default: return "DRILLING.plt";
  }
}

std::string HpglDiameterDrillName(int language, int32_t diameter) {
  // The diameter is appended as the integer it is, so language 1 and diameter 80 give
  // "DRIL_80.plt".
  const char* prefix = language == 0 ? "BOHR_" : language == 2 ? "PERC_" : "DRIL_";
  return prefix + std::to_string(diameter) + ".plt";
}

std::string HpglMillingDrillName(int language) {
  // Unlike the other two names, language 2 shares the default name here.
  return language == 0 ? "BOHR_FRS.plt" : "DRIL_MIL.plt";
}

std::vector<std::string> IsolationLines(const TPlatine& board, const std::vector<TOutline>& outlines,
                                        const std::vector<const TObjekt*>& texts, int layer,
                                        const TIntRect& bounds, const THpglOutputOptions& options) {
  THpglProgram program = NewProgram(board, bounds, options);
  program.Start();
  program.ReferenceMarks(options.Referenz);
  // The outlines are mirrored already: converted only.
  for (const TOutline& outline : outlines) {
    // An empty outline has no first point to move to.
    if (outline.empty()) continue;
    const int32_t h = board.Kopf.Hoehe;
    // MoveToPlotter with ToPlotter skips the program's mirror; MoveTo would mirror these already
    // mirrored points a second time.
    program.MoveToPlotter(ToPlotter(outline[0].x, outline[0].y, h, options.Factor));
    program.PenDown();
    for (std::size_t i = 1; i < outline.size(); ++i)
      program.MoveToPlotter(ToPlotter(outline[i].x, outline[i].y, h, options.Factor));
    // Returning to the first point closes the loop.
    program.MoveToPlotter(ToPlotter(outline[0].x, outline[0].y, h, options.Factor));
    program.PenUp();
  }
  for (const TObjekt* text : texts) {
    // Texts are filtered again by type and layer, so the list may hold others.
    if (text->Typ != otText || text->Layer != layer) continue;
    for (const TObjekt& stroke : text->Striche) {
      // A stroke with fewer than two points draws nothing.
      if (stroke.Punkte.size() < 2) continue;
      // Strokes are in world coordinates, so MoveTo mirrors them as the options say.
      program.MoveTo(stroke.Punkte[0].x, stroke.Punkte[0].y);
      program.PenDown();
      for (std::size_t i = 1; i < stroke.Punkte.size(); ++i)
        program.MoveTo(stroke.Punkte[i].x, stroke.Punkte[i].y);
      program.PenUp();
    }
  }
  if (options.PilotHoles)
    for (const TObjekt* pad : DrillPath(board.Elemente, std::nullopt, board.Kopf.Hoehe))
      if (OnLayer(*pad, layer)) program.DrillMark(pad->X, pad->Y);
  return program.Lines();
}

std::vector<THpglDrillFile> HpglDrillFiles(const TPlatine& board, const TIntRect& bounds,
                                           const THpglOutputOptions& options, int language) {
  std::vector<THpglDrillFile> files;
  const ElementList& list = board.Elemente;
  const int32_t h = board.Kopf.Hoehe;
  switch (options.Drill.Output) {
    case THpglDrillOutput::None:
      break;
    case THpglDrillOutput::OneFile: {
      THpglProgram program = NewProgram(board, bounds, options);
      program.Start();
      program.ReferenceMarks(options.Referenz);
      if (options.Drill.OwnLayers) {
        const std::vector<int32_t> diameters = DrillDiameters(list);
        for (std::size_t k = 0; k < diameters.size(); ++k) {
          // Pens count from 2 in the order of DrillDiameters: the first diameter gets "SP2;", the
          // second "SP3;".
          program.Pen(static_cast<int>(k) + 2);
          DrillMarks(program, DrillPath(list, diameters[k], h));
        }
      } else {
        DrillMarks(program, DrillPath(list, std::nullopt, h));
      }
      files.push_back({HpglAllDrillsName(language), program.Lines()});
      break;
    }
    case THpglDrillOutput::FilePerDiameter:
      for (int32_t d : DrillDiameters(list)) {
        // Each diameter file gets its own full preamble and reference marks.
        THpglProgram program = NewProgram(board, bounds, options);
        program.Start();
        program.ReferenceMarks(options.Referenz);
        DrillMarks(program, DrillPath(list, d, h));
        files.push_back({HpglDiameterDrillName(language, d), program.Lines()});
      }
      break;
    case THpglDrillOutput::Milling: {
      THpglProgram program = NewProgram(board, bounds, options);
      program.Start(options.Drill.SecondLayer);
      program.ReferenceMarks(options.Referenz);
      // The tool width is taken times 100 and halved: 1.0 gives 50.
      const int32_t halfTool = Rnd(options.Drill.MillingWidthMm * 100.0 / 2.0);
      for (const TObjekt* pad : DrillPath(list, std::nullopt, h)) {
        program.MoveTo(pad->X, pad->Y);
        program.PenDown();
        // The circle radius is the drill radius minus half the tool, so the tool's edge follows
        // the hole's edge. With a drill radius of 80, halfTool 50 and factor 0.4, the circle
        // radius is Rnd(30 × 0.4) = 12. A result of 0 or less makes a plunge instead.
        const int32_t c = ToPlotterLength(Rnd(static_cast<double>(PadDrillRadius(*pad)) - halfTool), options.Factor);
        if (c > 0)
          program.Circle(c);
        else
          program.MoveTo(pad->X, pad->Y);  // narrower than the tool: a plunge
        program.PenUp();
      }
      files.push_back({HpglMillingDrillName(language), program.Lines()});
      break;
    }
  }
  return files;
}

TCamResult WriteIsolationFile(TPlatine& board, const std::vector<TOutline>& outlines,
                              const std::vector<const TObjekt*>& texts, int layer,
                              const THpglOutputOptions& options, bool useOrigin, int language,
                              const std::string& path) {
  std::vector<std::string> lines;
  std::vector<THpglDrillFile> drillFiles;
  {
    // The shift lasts only for this block, so the bounds and all lines are taken at the origin,
    // and the elements are back in place before any file is written.
    TOriginShift shift(board, useOrigin);
    TIntRect bounds;
    // When ListBounds gives nothing, the bounds stay default-constructed.
    if (auto b = ListBounds(board.Elemente, board.Kopf.LayerState())) bounds = *b;
    lines = IsolationLines(board, outlines, texts, layer, bounds, options);
    drillFiles = HpglDrillFiles(board, bounds, options, language);
  }
  return WriteMillingFiles(path, lines, drillFiles, WriteHpglFile);
}

}  // namespace corvane
