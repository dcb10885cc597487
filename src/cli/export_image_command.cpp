/*
 * Writes the board as a picture file for the export image subcommand. The output's extension
 * chooses between EMF and the picture formats, and --dpi, --photo and --bw are taken from the
 * leftover arguments. Any argument still left after that is a usage error. Both writers build the
 * file in memory, so running out of memory is reported as an ordinary error.
 */
#include "cli/export_image_command.h"

#include <cmath>
#include <new>

#include "cli/cli_options.h"
#include "io/colour_scheme.h"
#include "io/ini_file.h"
#include "io/recent_files.h"
#include "print/image_export.h"
#include "print/metafile_export.h"

namespace corvane {

namespace {

// Upper bound of --dpi here, checked before the value is narrowed to int.
constexpr long long kMaxCliDpi = 2400;

TDrillCommandResult Usage(std::string message) { return {2, std::move(message), {}}; }
TDrillCommandResult Error(std::string message) { return {1, std::move(message), {}}; }

}  // namespace

TDrillCommandResult ImageExportCommand(const TDrillCommandArgs& args) {
  std::vector<std::string>& options = args.Options;
  if (args.Out.empty()) return Usage("-o OUT is missing");
  const bool emf = LowerExtension(args.Out) == ".emf";
  const std::optional<TPictureFormat> format = PictureFormatOfFile(args.Out);
  if (!emf && !format) return Usage("the picture must be a .bmp, .jpg, .gif, .png, .svg or .emf file: " + args.Out);
  TPictureOptions picture;
  // An .emf name has no picture format, so Format falls back to Bmp here; the emf flag, not
  // Format, tells the two apart below.
  picture.Format = format.value_or(TPictureFormat::Bmp);
  const TTakenValue dpi = TakeValue(options, "--dpi");
  if (dpi.Value) {
    const auto n = ParseIniInteger(*dpi.Value);
    if (!n || *n < 1 || *n > kMaxCliDpi) return Usage("--dpi takes a resolution of 1 to 2400");
    picture.Dpi = static_cast<int>(*n);
  }
  const TTakenValue side = TakeValue(options, "--photo");
  if (side.Value) {
    if (*side.Value != "1" && *side.Value != "2") return Usage("--photo takes the side 1 or 2");
    picture.Photo = TPhotoOptions{};
    picture.Photo->Side = *side.Value == "1" ? 1 : 2;
  }
  // Checked only after both options are read, so a missing value of either gives this one message.
  if (dpi.Missing || side.Missing) return Usage("an option lacks its value");
  if (TakeFlag(options, "--bw")) {
    // Without the emf test an .emf file would pass, its Format being the Bmp fallback.
    if (picture.Format != TPictureFormat::Bmp || emf) return Usage("--bw is for BMP files only");
    picture.BlackWhite = true;
  }
  if (const std::optional<std::string> unknown = LeftOverOption(options)) return Usage(*unknown);

  if (emf && picture.Photo) return Usage("--photo is not available for EMF files");
  // Files are made in memory and written whole: without the memory nothing is written.
  const std::string noMemory = "not enough memory for the picture " + args.Out + "; choose a lower resolution";
  if (emf) {
    // The stored view zoom; a damaged one gives the program's start zoom.
    const double stored = args.Board.Kopf.Zoom;
    // A stored zoom of NaN, 0 or 250 becomes 0.1; a zoom of 0.5 is kept.
    const double zoom = std::isfinite(stored) && stored > 0 && stored <= 100 ? stored : 0.1;
    std::string error;
    try {
      error = WriteBoardMetafile(args.Board, zoom, StandardColourScheme(), {}, args.Out);
    } catch (const std::bad_alloc&) {
      return Error(noMemory);
    }
    return error.empty() ? TDrillCommandResult{} : Error(error);
  }
  TPictureFile written;
  try {
    written = ExportBoardPicture(args.Board, picture, StandardColourScheme(), {}, args.Out);
  } catch (const std::bad_alloc&) {
    return Error(noMemory);
  }
  if (written.ok()) return {};
  // Writing errors are reported as they are; any other kind gets the output name in front.
  if (written.Kind == TPictureError::Writing) return Error(written.Error);
  return Error(args.Out + ": " + written.Error);
}

}  // namespace corvane
