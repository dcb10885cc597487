/*
 * Implements the print subcommand, which prints the chosen board of a project into a PDF file.
 * Parse walks the arguments once and takes each option's value from the next argument. It hands
 * board, output and language options to ReadBoardOutputOption before trying its own. PrintMain
 * then parses, starts an offscreen GUI application, checks the .pdf extension and sets up the
 * language. It loads the project, reads scanned copies if --scan asks, centres the board if asked,
 * and writes the PDF.
 */
#include "cli/print_command.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/project_loading.h"
#include "core/layers.h"
#include "core/units.h"
#include "io/bmp_file.h"
#include "io/ini_file.h"
#include "io/recent_files.h"
#include "print/print_page.h"
#include "render/template_drawing.h"

namespace corvane {

namespace {

// The usage on a usage error, after the problem when there is one (none when
// the command stands alone, as for --help).
int Usage(const std::string& problem = {}) {
  if (!problem.empty()) PrintCommandMessage("print", problem);
  std::fprintf(UsageStream(),
               "usage: corvane-cli print FILE.lay -o OUT.pdf [--board N] [--layers C1,S1,C2,S2,I1,I2,O]\n"
               "                         [--mask1] [--mask2] [--drills] [--mirror] [--invert] [--targets]\n"
               "                         [--outline] [--scan] [--no-info] [--scale PCT] [--fx F] [--fy F]\n"
               "                         [--copies NXxNY] [--gap MM] [--offset X,Y] [--centre]\n"
               "                         [--paper A4|Letter] [--lang N]\n"
               "--board N: board index, 0 = first (default: the active board)\n"
               "--layers: the layers to print (default all; K1, B1, K2, B2, U are accepted too)\n"
               "--scale PCT: 100 (1:1, the default) or 10 to 500 in steps of 5\n"
               "--fx, --fy: printer calibration, 0.8 to 1.2 (default 1)\n"
               "--copies NXxNY: 1 to 20 copies in each direction; --gap MM: 0 to 50 mm between them\n"
               "--offset X,Y: the board's top-left corner X mm right and Y mm down from the\n"
               "              sheet's corner (default 1,1); --centre centres the board instead\n"
               "N for --lang: 0 German, 1 English, 2 French\n");
  // 2 is the usage-error exit status PrintMain returns.
  return 2;
}

// The board, output and language fields come from TBoardOutputOptions and are filled by
// ReadBoardOutputOption.
struct TPrintArgs : TBoardOutputOptions {
  std::string File;
  TPrintOptions Options;
  bool Centre = false;
  // The paper of the PDF, also used for centring.
  TPaper Paper = TPaper::A4;
};

// "C1,S1,..." (English or German labels) into the layer check boxes.
bool ParseLayers(std::string_view list, TPrintOptions& options) {
  // The list replaces the default, so only the layers named are printed; an empty value leaves
  // every box clear and is accepted.
  options.Layers.fill(false);
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    bool found = false;
    // Labels are tried for layers 1 to kLayerCount, and layer L sets box L-1.
    for (int layer = 1; layer <= kLayerCount && !found; ++layer)
      if (SameName(name, LayerLabelEnglish(layer)) || SameName(name, LayerLabelGerman(layer))) {
        options.Layers[layer - 1] = true;
        found = true;
      }
    if (!found) return false;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
    // A trailing comma, as in "C1,", is a usage error.
    if (list.empty()) return false;
  }
  return true;
}

// Reads the arguments after "print"; nothing on a usage error, with its
// reason in `problem` (empty when there are no arguments at all).
std::optional<TPrintArgs> Parse(int argc, char** argv, std::string& problem) {
  TPrintArgs a;
  TPrintOptions& o = a.Options;
  auto fail = [&](std::string why) -> std::optional<TPrintArgs> {
    problem = std::move(why);
    return std::nullopt;
  };
  // A repeated option simply overwrites the earlier value.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option in this list consumes the next argument even if it starts with a dash, so `-o
    // --mirror` writes to a file named --mirror.
    const bool takesValue = arg == "-o" || arg == "--board" || arg == "--lang" || arg == "--layers" ||
                            arg == "--scale" || arg == "--fx" || arg == "--fy" || arg == "--copies" ||
                            arg == "--gap" || arg == "--offset" || arg == "--paper";
    if (takesValue && i + 1 >= argc) return fail(arg + " needs a value");
    const std::string value = takesValue ? argv[++i] : std::string();
    auto notValid = [&](const std::string& expected) { return fail(ExpectedNot(arg, expected, value)); };
    // nullopt means the option is not a board-output option, an empty string means it was read,
    // and any other text is the problem.
    if (std::optional<std::string> read = ReadBoardOutputOption(arg, value, a)) {
      if (!read->empty()) return fail(*read);
    } else if (arg == "--layers") {
      if (!ParseLayers(value, o)) return notValid("a list of C1, S1, C2, S2, I1, I2, O");
    } else if (arg == "--mask1") {
      o.Mask1 = true;
    } else if (arg == "--mask2") {
      o.Mask2 = true;
    } else if (arg == "--drills") {
      o.Drillings = true;
    } else if (arg == "--mirror") {
      o.Mirror = true;
    } else if (arg == "--invert") {
      o.Invert = true;
    } else if (arg == "--targets") {
      o.Targets = true;
    } else if (arg == "--outline") {
      o.Outline = true;
    } else if (arg == "--scan") {
      o.ScannedCopy = true;
    } else if (arg == "--no-info") {
      o.InfoLine = false;
    } else if (arg == "--centre") {
      a.Centre = true;
    } else if (arg == "--scale") {
      const auto pct = ParseIniInteger(value);
      if (!pct) return notValid("100 or 10 to 500 in steps of 5");
      // 100 means one to one and leaves ScalePosition as it was. Other percentages are stored as
      // steps of 5, so 35 becomes position 7 and 37 is refused.
      if (*pct == 100) {
        o.OneToOne = true;
      } else {
        if (*pct % 5 != 0 || *pct / 5 < kScalePositionMin || *pct / 5 > kScalePositionMax)
          return notValid("100 or 10 to 500 in steps of 5");
        o.OneToOne = false;
        o.ScalePosition = static_cast<int>(*pct / 5);
      }
    } else if (arg == "--fx" || arg == "--fy") {
      const auto f = ParseOptionNumber(value);
      if (!f || !ValidCalibration(*f, 1.0)) return fail(arg + " must be from 0.8 to 1.2, not \"" + value + "\"");
      (arg == "--fx" ? o.Fx : o.Fy) = *f;
    } else if (arg == "--copies") {
      const std::string_view text = value;
      // Either x or X separates the counts, so 3x2 and 3X2 both give 3 across and 2 down.
      const std::size_t x = text.find_first_of("xX");
      if (x == std::string_view::npos) return notValid("NXxNY, 1 to 20 each");
      const auto nx = ParseIniInteger(text.substr(0, x)), ny = ParseIniInteger(text.substr(x + 1));
      if (!nx || !ny || *nx < 1 || *ny < 1 || *nx > kTilesMax || *ny > kTilesMax)
        return notValid("NXxNY, 1 to 20 each");
      o.TilesX = static_cast<int>(*nx);
      o.TilesY = static_cast<int>(*ny);
    } else if (arg == "--gap") {
      const auto mm = ParseOptionNumber(value);
      // kTileGapMax is in hundredths of a millimetre, hence the division before comparing
      // millimetres.
      if (!mm || *mm < 0 || *mm > kTileGapMax / 100.0) return notValid("0 to 50 mm");
      // Kept in hundredths of a millimetre with the last digit zero: 2.34 mm gives Rnd(23.4) times
      // 10.
      o.TileGap = Rnd(*mm * 10.0) * 10;  // one decimal of a millimetre
    } else if (arg == "--offset") {
      const std::string_view text = value;
      const std::size_t comma = text.find(',');
      if (comma == std::string_view::npos) return notValid("X,Y in mm");
      const auto x = ParseOptionNumber(text.substr(0, comma)), y = ParseOptionNumber(text.substr(comma + 1));
      // Each coordinate is limited to 10000 mm either way before scaling.
      if (!x || !y || std::fabs(*x) > 10000 || std::fabs(*y) > 10000) return notValid("X,Y in mm");
      // Both are stored in hundredths of a millimetre, with X's sign turned: --offset 5,3 gives
      // OffsetX -500 and OffsetY 300.
      o.OffsetX = -*x * 100.0;
      o.OffsetY = *y * 100.0;
    } else if (arg == "--paper") {
      if (SameName(value, "A4"))
        a.Paper = TPaper::A4;
      else if (SameName(value, "Letter"))
        a.Paper = TPaper::Letter;
      else
        return notValid("A4 or Letter");
    } else if (std::optional<std::string> wrong = TakeProjectFile(arg, a.File)) {
      return fail(std::move(*wrong));
    }
  }
  // Checked after the loop, so an empty command line returns nothing with an empty problem and
  // only the usage is printed.
  if (argc <= 2) return std::nullopt;
  if (a.File.empty()) return fail("the project file FILE.lay is missing");
  if (a.Out.empty()) return fail("-o OUT.pdf is missing");
  return a;
}

// The scanned-copy bitmaps named in the board's header; a bitmap that cannot
// be read is left out with a warning.
TTemplateBitmaps LoadTemplates(const TPlatinenKopf& header) {
  TTemplateBitmaps bitmaps;
  for (int side = 1; side <= 2; ++side) {
    // Side 2 reads Vorlage2Datei and side 1 reads Vorlage1Datei; an empty name is skipped without
    // a message.
    const std::string& file = side == 2 ? header.Vorlage2Datei : header.Vorlage1Datei;
    if (file.empty()) continue;
    TMonoBitmap bitmap;
    const IoError e = ReadBmpFile(file, bitmap);
    if (!e.ok()) {
      PrintCommandMessage("print", "the scanned copy of side " + std::to_string(side) + " is left out: " +
                                       e.Describe());
      continue;
    }
    // A bitmap that was read is stored for its side; the other side stays as TTemplateBitmaps made
    // it.
    bitmaps.Of(side) = MonoImage(bitmap);
  }
  return bitmaps;
}

}  // namespace

int PrintMain(int argc, char** argv) {
  std::string problem;
  const std::optional<TPrintArgs> args = Parse(argc, argv, problem);
  if (!args) return Usage(problem);
  // The offscreen platform is set only when QT_QPA_PLATFORM is unset or empty, so a platform
  // chosen in the environment is kept; it must be set before the application object.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  // The extension is checked after parsing, so a wrong one is an ordinary error, not a usage
  // error.
  if (LowerExtension(args->Out) != ".pdf") return Fail("print", "the output must be a .pdf file: " + args->Out);
  TProjectLoad load;
  // SetUpLanguage needs the application object created above.
  load.Language = SetUpLanguage(args->Language);
  load.Board = args->Board;
  TLoadedProject loaded = OpenProjectFile(args->File, "print", load);
  if (!loaded.ok()) return loaded.Status;
  const TPlatine& board = loaded.Board();
  // A board whose width or height is below 1 is refused before anything is drawn.
  if (board.Kopf.Breite < 1 || board.Kopf.Hoehe < 1) return Fail("print", args->File + ": the board has no area");

  TTemplateBitmaps templates;
  // Without --scan, templates stays empty and no bitmap file is read.
  if (args->Options.ScannedCopy) templates = LoadTemplates(board.Kopf);
  // The absolute path names the project in the print source and goes to PrintToPdf.
  const std::string fullName = QFileInfo(QString::fromStdString(args->File)).absoluteFilePath().toStdString();
  const TPrintSource source = PrintSourceOf(board, &templates, fullName);
  TPrintOptions options = args->Options;
  // Centring needs both the print source and the paper's page geometry, so it runs after both are
  // known, and it changes only this copy of the options.
  if (args->Centre) CentreBoard(options, source, PdfPageGeometry(args->Paper));

  // Default print settings are used, together with the chosen paper, the full project name and the
  // current time.
  const IoError written = PrintToPdf(args->Out, source, options, TPrintSettings{}, args->Paper, fullName,
                                     QDateTime::currentDateTime());
  if (!written.ok()) {
    PrintIoError(written);
    return 1;
  }
  return 0;
}

}  // namespace corvane
