#pragma once
// corvane-cli export image: the board as a picture file, as the window's
// picture export writes it.

#include "cli/export_drill_commands.h"

namespace corvane {

// Writes OUT in the format its extension names. The resolution defaults to
// 300 dpi (the window's default; no settings file is read). An EMF file is
// drawn at the board's stored zoom.
TDrillCommandResult ImageExportCommand(const TDrillCommandArgs& args);

inline constexpr const char* kImageUsage =
    "image FILE.lay -o OUT.bmp|OUT.jpg|OUT.gif|OUT.png|OUT.svg|OUT.emf [--dpi D] [--bw] [--photo 1|2]\n"
    "         [--board N] (--dpi 1..2400, default 300; --bw: black-and-white BMP, the background white and\n"
    "         everything drawn black; SVG shapes lie on the pixel grid of --dpi)";

}  // namespace corvane
