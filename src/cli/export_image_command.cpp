#include "cli/export_image_command.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>

#include "io/colour_scheme.h"
#include "io/ini_file.h"
#include "print/image_export.h"
#include "print/metafile_export.h"

namespace corvane {

namespace {

constexpr long long kMaxCliDpi = 2400;

TDrillCommandResult Usage(std::string message) { return {2, std::move(message), {}}; }
TDrillCommandResult Error(std::string message) { return {1, std::move(message), {}}; }

// Takes "flag VALUE" from the options: nothing when absent, ok false without a value.
std::optional<std::string> Take(std::vector<std::string>& options, const char* flag, bool& ok) {
  const auto it = std::find(options.begin(), options.end(), flag);
  if (it == options.end()) return std::nullopt;
  if (it + 1 == options.end()) {
    ok = false;
    options.erase(it);
    return std::nullopt;
  }
  std::string value = *(it + 1);
  options.erase(it, it + 2);
  return value;
}

bool LowerEndsWith(const std::string& s, const char* suffix) {
  const std::string tail(suffix);
  if (s.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

}  // namespace

TDrillCommandResult ImageExportCommand(const TDrillCommandArgs& args) {
  std::vector<std::string>& options = args.Options;
  if (args.Out.empty()) return Usage("-o OUT is missing");
  const bool emf = LowerEndsWith(args.Out, ".emf");
  const std::optional<TPictureFormat> format = PictureFormatOfFile(args.Out);
  if (!emf && !format) return Usage("the picture must be a .bmp, .jpg, .gif, .png, .svg or .emf file: " + args.Out);
  TPictureOptions picture;
  picture.Format = format.value_or(TPictureFormat::Bmp);
  bool ok = true;
  if (const auto dpi = Take(options, "--dpi", ok)) {
    const auto n = ParseIniInteger(*dpi);
    if (!n || *n < 1 || *n > kMaxCliDpi) return Usage("--dpi takes a resolution of 1 to 2400");
    picture.Dpi = static_cast<int>(*n);
  }
  if (const auto side = Take(options, "--photo", ok)) {
    if (*side != "1" && *side != "2") return Usage("--photo takes the side 1 or 2");
    picture.Photo = TPhotoOptions{};
    picture.Photo->Side = *side == "1" ? 1 : 2;
  }
  if (!ok) return Usage("an option lacks its value");
  const auto bw = std::find(options.begin(), options.end(), "--bw");
  if (bw != options.end()) {
    if (picture.Format != TPictureFormat::Bmp || emf) return Usage("--bw is for BMP files only");
    picture.BlackWhite = true;
    options.erase(bw);
  }
  if (!options.empty()) return Usage("unknown option or argument: " + options.front());

  if (emf && picture.Photo) return Usage("--photo is not available for EMF files");
  // Files are made in memory and written whole: without the memory nothing is written.
  const std::string noMemory = "not enough memory for the picture " + args.Out + "; choose a lower resolution";
  if (emf) {
    // The stored view zoom; a damaged one gives the program's start zoom.
    const double stored = args.Board.Kopf.Zoom;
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
  if (written.Kind == TPictureError::Writing) return Error(written.Error);
  return Error(args.Out + ": " + written.Error);
}

}  // namespace corvane
