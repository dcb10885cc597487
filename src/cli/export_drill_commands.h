#pragma once
// corvane-cli export excellon, drill-list, contour and isolation: the options
// of each subcommand read from the arguments the shared export part left over.

#include <string>
#include <vector>

#include "core/board.h"

namespace corvane {

struct TDrillCommandArgs {
  TPlatine& Board;
  std::vector<std::string>& Options;  // the subcommand's own arguments
  const std::string& Out;             // -o, empty when not given
  int Language;                       // 0 German, 1 English, 2 French
};

// Status 0: done; 1: an error; 2: a usage error. Message explains 1 and 2;
// warnings are printed whatever the status.
struct TDrillCommandResult {
  int Status = 0;
  std::string Message;
  std::vector<std::string> Warnings;
};

TDrillCommandResult ExcellonExportCommand(const TDrillCommandArgs& args);
// Prints the drill list to stdout.
TDrillCommandResult DrillListCommand(const TDrillCommandArgs& args);
TDrillCommandResult ContourExportCommand(const TDrillCommandArgs& args);
TDrillCommandResult IsolationExportCommand(const TDrillCommandArgs& args);

inline constexpr const char* kExcellonUsage =
    "excellon FILE.lay -o OUT.drl [--plated yes|no] [--unplated yes|no] [--format mm32|mm33|inch24]\n"
    "         [--no-leading-zeros] [--side top|gerber|hpgl] [--no-sort] [--m71] [--no-g90] [--no-comments]\n"
    "         [--origin] [--board N]";
inline constexpr const char* kDrillListUsage = "drill-list FILE.lay [--mil] [--lang N] [--board N]";
inline constexpr const char* kContourUsage =
    "contour FILE.lay -o OUT.plt|OUT.nc [--selected] [--mirror x|y] [--ref BL,BR,TL,TR|none]\n"
    "         [--factor 0.4|0.3937] [--gcode grbl|linuxcnc G-CODE VALUES] [--origin] [--board N]\n"
    "         (--ref default BL)";
inline constexpr const char* kIsolationUsage =
    "isolation FILE.lay -o OUT.plt|OUT.nc [--layer C1|C2|I1|I2] [--width MM] [--text-single]\n"
    "         [--marked-text-single] [--selected] [--mirror x|y] [--pilot] [--ref BL,BR,TL,TR|none]\n"
    "         [--drills none|one|one-layers|each|mill] [--mill-width MM] [--passes N --tool MM [--overlap PCT]]\n"
    "         [--factor 0.4|0.3937] [--gcode grbl|linuxcnc G-CODE VALUES] [--origin] [--board N] [--lang N]\n"
    "         (defaults: layer C1, --ref BL, --drills none; drill files beside OUT, named in the --lang\n"
    "         language)\n"
    "  G-CODE VALUES: [--depth MM] [--step-down MM] [--spot-depth MM] [--safe MM] [--feed MM/MIN]\n"
    "         [--plunge MM/MIN] [--spindle RPM] [--tool-diameter MM] (isolation: the first pass keeps half\n"
    "         of it off the copper, default 0.2)";

}  // namespace corvane
