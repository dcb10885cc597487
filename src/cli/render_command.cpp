/*
 * Renders one board of a project into a PNG or BMP file for the render subcommand. Parse reads the
 * arguments into TRenderArgs and leaves board, output and language options to
 * ReadBoardOutputOption. RenderMain starts an offscreen GUI application, checks the extension,
 * sets up the language and loads the project. It then encodes the picture in memory before
 * replacing the output file in one write. Any of --photo, --xray or --no-silk switches to the
 * photo view.
 */
#include "cli/render_command.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/project_loading.h"
#include "io/colour_scheme.h"
#include "io/file_bytes.h"
#include "io/ini_file.h"
#include "io/recent_files.h"
#include "print/image_export.h"
#include "render/photo_view.h"

namespace corvane {

namespace {

constexpr int kDefaultDpi = 300;
// Upper bound of --dpi; it also keeps the value within int range when RenderMain narrows it.
constexpr long long kMaxDpi = 100000;

// The usage on a usage error, after the problem when there is one (none when
// the command stands alone, as for --help).
int Usage(const std::string& problem = {}) {
  if (!problem.empty()) PrintCommandMessage("render", problem);
  std::fprintf(UsageStream(),
               "usage: corvane-cli render FILE.lay -o OUT.png|OUT.bmp [--board N] [--dpi D]\n"
               "                          [--photo 1|2] [--xray] [--no-silk] [--lang N]\n"
               "--board N: board index, 0 = first (default: the active board, as dump's ActiveBoard)\n"
               "--dpi D: resolution in dots per inch (default 300)\n"
               "N for --lang: 0 German, 1 English, 2 French\n");
  return 2;
}

struct TRenderArgs : TBoardOutputOptions {
  std::string File;
  long long Dpi = kDefaultDpi;
  bool Photo = false;  // --photo, --xray or --no-silk (side 1 unless --photo 2)
  TPhotoOptions PhotoOptions;
};

// Reads the arguments after "render"; nothing on a usage error, with its
// reason in `problem` (empty when there are no arguments at all).
std::optional<TRenderArgs> Parse(int argc, char** argv, std::string& problem) {
  TRenderArgs a;
  auto fail = [&](std::string why) -> std::optional<TRenderArgs> {
    problem = std::move(why);
    return std::nullopt;
  };
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // These options consume the next argument, whatever it looks like.
    const bool takesValue = arg == "-o" || arg == "--board" || arg == "--dpi" || arg == "--lang" || arg == "--photo";
    if (takesValue && i + 1 >= argc) return fail(arg + " needs a value");
    const std::string value = takesValue ? argv[++i] : std::string();
    // Every value is parsed as an integer up front, including that of -o; only --dpi and --photo
    // read the result.
    const std::optional<long long> number = takesValue ? ParseIniInteger(value) : std::nullopt;
    auto notValid = [&](const std::string& expected) { return fail(ExpectedNot(arg, expected, value)); };
    if (std::optional<std::string> read = ReadBoardOutputOption(arg, value, a)) {
      if (!read->empty()) return fail(*read);
    } else if (arg == "--dpi") {
      if (!number || *number < 1 || *number > kMaxDpi)
        return notValid("a resolution of 1 to " + std::to_string(kMaxDpi) + " dpi");
      a.Dpi = *number;
    } else if (arg == "--photo") {
      // --photo 2 and --xray in either order give an X-ray view of side 2, since each option sets
      // only its own field.
      if (!number || (*number != 1 && *number != 2)) return notValid("the side 1 or 2");
      a.Photo = true;
      a.PhotoOptions.Side = static_cast<int>(*number);
    } else if (arg == "--xray") {
      a.Photo = true;
      a.PhotoOptions.XRay = true;
    } else if (arg == "--no-silk") {
      a.Photo = true;
      a.PhotoOptions.Silkscreen = false;
    } else if (std::optional<std::string> wrong = TakeProjectFile(arg, a.File)) {
      return fail(std::move(*wrong));
    }
  }
  // With no arguments at all, this returns nothing with an empty problem, so only the usage is
  // printed.
  if (argc <= 2) return std::nullopt;
  if (a.File.empty()) return fail("the project file FILE.lay is missing");
  if (a.Out.empty()) return fail("-o OUT.png|OUT.bmp is missing");
  return a;
}

}  // namespace

int RenderMain(int argc, char** argv) {
  std::string problem;
  const std::optional<TRenderArgs> args = Parse(argc, argv, problem);
  if (!args) return Usage(problem);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const std::string ext = LowerExtension(args->Out);
  // The extension is compared in lower case, so OUT.PNG counts as a PNG file.
  if (ext != ".png" && ext != ".bmp") return Fail("render", "the picture must be a .png or .bmp file: " + args->Out);
  const TPictureFormat format = ext == ".png" ? TPictureFormat::Png : TPictureFormat::Bmp;

  TProjectLoad load;
  load.Language = SetUpLanguage(args->Language);
  load.Board = args->Board;
  TLoadedProject loaded = OpenProjectFile(args->File, "render", load);
  if (!loaded.ok()) return loaded.Status;
  // Each board's header holds the view state stored in the file. The
  // picture's file comes from the picture export's writers and is made in
  // memory first: the old picture stays until the new one is whole.
  TPictureOptions options;
  options.Format = format;
  // Parse caps the resolution at kMaxDpi, so the value fits an int.
  options.Dpi = static_cast<int>(args->Dpi);
  // Without a photo option, options.Photo stays as TPictureOptions made it.
  if (args->Photo) options.Photo = args->PhotoOptions;
  TPictureFile picture;
  try {
    picture = EncodeBoardPicture(loaded.Board(), options, StandardColourScheme(), TRenderSettings{});
  } catch (const std::bad_alloc&) {
    return Fail("render", "not enough memory for the picture " + args->Out + "; choose a lower resolution");
  }
  // A drawing failure is blamed on the project, and any other failure on encoding the output.
  if (picture.Kind == TPictureError::Drawing) return Fail("render", args->File + ": " + picture.Error);
  if (!picture.ok()) return Fail("render", "cannot encode the picture for " + args->Out);
  const IoError written = WriteFileReplacing(args->Out, std::span<const uint8_t>(picture.Bytes));
  if (!written.ok()) {
    // A write failure is reported as an I/O error, and the exit status is 1.
    PrintIoError(written);
    return 1;
  }
  return 0;
}

}  // namespace corvane
