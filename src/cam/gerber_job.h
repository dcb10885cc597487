#pragma once
// The Gerber job file (".gbrjob", JSON) of a set: which file is which layer,
// the board's size, thickness and copper layers, and the design rules the
// board was checked with, so a board house reads the job without questions.

#include <cstdint>
#include <string>
#include <vector>

#include "cam/gerber_export.h"
#include "core/board.h"

namespace corvane {

// The design rules the board was checked with, in world units; a rule that
// is off is left out of the job.
struct TGerberJobRules {
  bool ClearanceOn = false;
  int32_t Clearance = 0;  // copper to copper
  bool MinTrackOn = false;
  int32_t MinTrack = 0;   // thinnest copper line
};

struct TGerberJobFile {
  std::string Path;  // the file name beside the job file
  std::string FileFunction;
  std::string FilePolarity;  // empty for drill files
};

// Board thickness the job states, in millimetres: the model has no field.
inline constexpr double kGerberJobBoardThickness = 1.6;

// The job file's text.
std::string GerberJobJson(const TPlatine& board, const TGerberX2& x2, const std::vector<TGerberJobFile>& files,
                          const TGerberJobRules& rules);

}  // namespace corvane
