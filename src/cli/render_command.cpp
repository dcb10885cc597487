#include "cli/render_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "cli/cli_commands.h"
#include "core/project.h"
#include "io/colour_scheme.h"
#include "io/file_bytes.h"
#include "io/ini_file.h"
#include "io/language_file.h"
#include "io/lay_load.h"
#include "io/recent_files.h"
#include "messages/messages.h"
#include "print/image_export.h"
#include "render/photo_view.h"

namespace corvane {

namespace {

constexpr int kDefaultDpi = 300;
constexpr long long kMaxDpi = 100000;

// The usage on a usage error, after the problem when there is one (none when
// the command stands alone, as for --help).
int Usage(const std::string& problem = {}) {
  if (!problem.empty()) std::fprintf(stderr, "corvane-cli render: %s\n", problem.c_str());
  std::fprintf(UsageStream(),
               "usage: corvane-cli render FILE.lay -o OUT.png|OUT.bmp [--board N] [--dpi D]\n"
               "                          [--photo 1|2] [--xray] [--no-silk] [--lang N]\n"
               "--board N: board index, 0 = first (default: the active board, as dump's ActiveBoard)\n"
               "--dpi D: resolution in dots per inch (default 300)\n"
               "N for --lang: 0 German, 1 English, 2 French\n");
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "corvane-cli render: %s\n", message.c_str());
  return 1;
}

struct TRenderArgs {
  std::string File;
  std::string Out;
  std::optional<long long> Board;
  long long Dpi = kDefaultDpi;
  int Language = -1;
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
    const bool takesValue = arg == "-o" || arg == "--board" || arg == "--dpi" || arg == "--lang" || arg == "--photo";
    if (takesValue && i + 1 >= argc) return fail(arg + " needs a value");
    const std::string value = takesValue ? argv[++i] : std::string();
    const std::optional<long long> number = takesValue ? ParseIniInteger(value) : std::nullopt;
    if (arg == "-o") {
      a.Out = value;
    } else if (arg == "--board") {
      if (!number || *number < 0) return fail("--board: a board index 0, 1, ... expected, not \"" + value + "\"");
      a.Board = number;
    } else if (arg == "--dpi") {
      if (!number || *number < 1 || *number > kMaxDpi)
        return fail("--dpi: a resolution of 1 to " + std::to_string(kMaxDpi) + " dpi expected, not \"" + value + "\"");
      a.Dpi = *number;
    } else if (arg == "--lang") {
      if (!number || *number < 0 || *number > 2) return fail("--lang: 0, 1 or 2 expected, not \"" + value + "\"");
      a.Language = static_cast<int>(*number);
    } else if (arg == "--photo") {
      if (!number || (*number != 1 && *number != 2))
        return fail("--photo: the side 1 or 2 expected, not \"" + value + "\"");
      a.Photo = true;
      a.PhotoOptions.Side = static_cast<int>(*number);
    } else if (arg == "--xray") {
      a.Photo = true;
      a.PhotoOptions.XRay = true;
    } else if (arg == "--no-silk") {
      a.Photo = true;
      a.PhotoOptions.Silkscreen = false;
    } else if (!arg.empty() && arg[0] == '-') {
      return fail("unknown option " + arg);
    } else if (!a.File.empty()) {
      return fail("one project file expected, not also " + arg);
    } else {
      a.File = arg;
    }
  }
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
  if (ext != ".png" && ext != ".bmp") return Fail("the picture must be a .png or .bmp file: " + args->Out);
  const TPictureFormat format = ext == ".png" ? TPictureFormat::Png : TPictureFormat::Bmp;

  const int language = args->Language >= 0
                           ? args->Language
                           : ReadLanguage(QCoreApplication::applicationDirPath().toStdString());
  InstallLanguage(language);

  TProject project;
  const TLoadResult loaded = LoadKeepingFontTexts(args->File, language, project);
  if (!loaded.ok()) {
    PrintIoError(loaded.Error);
    return 1;
  }
  if (project.BoardCount() == 0) return Fail(args->File + " holds no board");
  std::size_t index = static_cast<std::size_t>(project.ActiveIndex() >= 0 ? project.ActiveIndex() : 0);
  if (args->Board) {
    if (static_cast<unsigned long long>(*args->Board) >= project.BoardCount())
      return Fail(args->File + " has " + std::to_string(project.BoardCount()) + " board(s); there is no board " +
                  std::to_string(*args->Board));
    index = static_cast<std::size_t>(*args->Board);
  }
  // Each board's header holds the view state stored in the file. The
  // picture's file comes from the picture export's writers and is made in
  // memory first: the old picture stays until the new one is whole.
  TPictureOptions options;
  options.Format = format;
  options.Dpi = static_cast<int>(args->Dpi);
  if (args->Photo) options.Photo = args->PhotoOptions;
  TPictureFile picture;
  try {
    picture = EncodeBoardPicture(project.Boards()[index], options, StandardColourScheme(), TRenderSettings{});
  } catch (const std::bad_alloc&) {
    return Fail("not enough memory for the picture " + args->Out + "; choose a lower resolution");
  }
  if (picture.Kind == TPictureError::Drawing) return Fail(args->File + ": " + picture.Error);
  if (!picture.ok()) return Fail("cannot encode the picture for " + args->Out);
  const IoError written = WriteFileReplacing(args->Out, std::span<const uint8_t>(picture.Bytes));
  if (!written.ok()) {
    PrintIoError(written);
    return 1;
  }
  return 0;
}

}  // namespace corvane
