// Second opinion on the Gerber output: gerbv renders every enabled target of
// the demo project and of a fixture with every element kind to a 1000 dpi
// picture, which is compared pixel by pixel with the program's own
// black-and-white drawing of the same layer (copper white on black). The
// drawing shows a drill hole in the colour of what lies beneath the pad:
// open on a layer without ground plane, copper inside a plane; the Gerber
// file is punched accordingly. Masks are compared with the drawing of the
// elements that have an opening, grown by the mask offsets.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "cam/excellon_export.h"
#include "cam/gerber_export.h"
#include "cam/gerber_file.h"
#include "core/element_ops.h"
#include "core/project.h"
#include "core/units.h"
#include "geom/element_create.h"
#include "geom/points.h"
#include "io/colour_scheme.h"
#include "io/lay_load.h"
#include "render/board_picture.h"
#include "render/canvas.h"
#include "render/paint_board.h"
#include "render/render_context.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
constexpr int kDpi = 1000;

bool HaveGerbv() { return std::system("command -v gerbv >/dev/null 2>&1") == 0; }

// The layer drawn as the program shows it with only that layer visible:
// copper white, everything else black.
// The openings of a mask: which kinds (pads, SMD pads, others) and their grow.
struct TMaskDrawing {
  bool Used[3] = {false, false, false};
  int32_t Grow[3] = {0, 0, 0};
};

// With a mask: the board's elements with a mask opening, drawn grown.
QImage OwnPicture(TPlatine& board, int layer, bool mirrored, const TMaskDrawing* mask = nullptr) {
  const TPictureSize size = PicturePixels(board.Kopf.Breite, board.Kopf.Hoehe, kDpi);
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  TRenderContext ctx;
  ctx.MonoMap = true;
  ctx.ActiveLayer = layer;
  ctx.Visible.fill(0);
  ctx.Visible[layer - 1] = 1;
  for (int l = 1; l <= kLayerCount; ++l) ctx.GroundPlane[l - 1] = board.Kopf.MasseAn[l - 1];
  ctx.Colours.Background = TRgb{0, 0, 0};
  ctx.Zoom = Rnd(static_cast<double>(size.Width) / board.Kopf.Breite * 1000.0) / 1000.0;
  ElementList openings;
  if (mask != nullptr) {
    ctx.MaskPrint = true;
    ctx.GroundPlane.fill(0);
    ctx.MaskGrowPad = mask->Grow[0];
    ctx.MaskGrowSmd = mask->Grow[1];
    ctx.MaskGrowOther = mask->Grow[2];
    for (const TObjekt& e : board.Elemente) {
      if (e.Loetstopp != 1 || e.Sperrflaeche == 1 || !OnLayer(e, layer)) continue;
      const int kind = e.Typ == otLoetauge ? 0 : e.Typ == otSmdPad ? 1 : 2;
      if (!mask->Used[kind]) continue;
      openings.Add(TObjekt(e));
    }
  }
  TBoardScene scene;
  scene.Elements = mask != nullptr ? &openings : &board.Elemente;
  scene.Breite = board.Kopf.Breite;
  scene.Hoehe = board.Kopf.Hoehe;
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.SetMapping(PictureMapping(board.Kopf.Breite, board.Kopf.Hoehe, size.Width, size.Height, mirrored));
  PaintBoard(canvas, scene, ctx);
  return image;
}

struct TCompare {
  double Agreement = 0;
  std::string Error;
};

// The message of this gerbv for an attribute command (%TF, %TA, %TD), which
// it predates: it skips the command, as a reader without attributes must.
bool UnknownAttributeCommand(const std::string& line) {
  for (const char* command : {"%TF%", "%TA%", "%TD%"})
    if (line.find(std::string("Unknown RS-274X extension found ") + command) != std::string::npos) return true;
  return false;
}

// Renders a file with gerbv into a picture of the board's size at kDpi, the
// output origin at the lower-left corner. A null image with `error` set on
// failure. `attributes`: the file carries attribute commands.
QImage GerbvPicture(const TPlatine& board, const fs::path& file, std::string& error, bool attributes = false) {
  const TPictureSize size = PicturePixels(board.Kopf.Breite, board.Kopf.Hoehe, kDpi);
  const fs::path png = fs::path(file).replace_extension(".png");
  char window[64];
  std::snprintf(window, sizeof window, "%dx%d", size.Width, size.Height);
  const fs::path log = fs::path(file).replace_extension(".log");
  const std::string command = "gerbv -x png -D " + std::to_string(kDpi) + " -B 0 -O 0x0 -w " + window +
                              " -b '#ffffff' -f '#000000ff' -o '" + png.string() + "' '" + file.string() + "' >'" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  if (status != 0) {
    error = "gerbv failed (" + std::to_string(status) + "): " + command;
    return {};
  }
  // gerbv exits 0 whatever happens: every warning counts as a failure (among
  // them its guess that a file without aperture definitions is an old-style
  // file).
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const bool warning = line.find("WARNING") != std::string::npos || line.find("CRITICAL") != std::string::npos ||
                         line.find("ERROR") != std::string::npos;
    if (warning && !(attributes && UnknownAttributeCommand(line))) {
      error = "gerbv: " + line + " (" + command + ")";
      return {};
    }
  }
  QImage picture(QString::fromStdString(png.string()));
  if (picture.isNull()) {
    error = "gerbv wrote no picture: " + command;
    return {};
  }
  return picture.convertToFormat(QImage::Format_RGB32);
}

// drawMirrored differs from mirror only in the negative control.
TCompare CompareWithGerbv(TPlatine& board, TGerberTarget t, bool mirror, const fs::path& dir,
                          bool drawMirrored) {
  TCompare out;
  const std::string name = std::string(GerberTargetName(t)) + (mirror ? "_m" : "");
  const fs::path gbr = dir / (name + ".gbr");
  TGerberOptions o;
  ApplyGerberDialogRules(t, o);
  o.Mirror = mirror;
  o.Punch = IsCopperTarget(t) && board.Kopf.MasseAn[GerberTargetLayer(t) - 1] == 0;
  const TCamResult r = PlotteGerberfile(board, t, o, gbr.string(), 1);
  if (!r.Ok) {
    out.Error = r.Error;
    return out;
  }
  const QImage theirs = GerbvPicture(board, gbr, out.Error);
  if (theirs.isNull()) return out;
  TMaskDrawing mask;
  if (IsMaskTarget(t)) {
    mask.Used[0] = o.Pads;
    mask.Used[1] = o.SmdPads;
    mask.Used[2] = o.Others;
    mask.Grow[0] = MmToWorld(o.PadsOffset);
    mask.Grow[1] = MmToWorld(o.SmdOffset);
    mask.Grow[2] = MmToWorld(o.OthersOffset);
  }
  const QImage ours = OwnPicture(board, GerberTargetLayer(t), drawMirrored, IsMaskTarget(t) ? &mask : nullptr);
  if (theirs.size() != ours.size()) {
    out.Error = "picture sizes differ: gerbv " + std::to_string(theirs.width()) + "x" +
                std::to_string(theirs.height()) + ", ours " + std::to_string(ours.width()) + "x" +
                std::to_string(ours.height());
    return out;
  }
  int64_t same = 0;
  for (int y = 0; y < ours.height(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
    for (int x = 0; x < ours.width(); ++x) same += (qGray(a[x]) >= 128) == (qGray(b[x]) < 128);
  }
  out.Agreement = static_cast<double>(same) / (int64_t{ours.width()} * ours.height());
  if (out.Agreement < 0.995) {
    ours.save(QString::fromStdString((dir / (name + "_ours.png")).string()));
  }
  return out;
}

// Every element kind on C1 (ground plane with thermal spokes and a keep-out
// zone), C2 and the silkscreens; a board of 50.8 x 38.1 mm.
TPlatine StressBoard() {
  TPlatine b;
  b.Kopf.Breite = 5080;
  b.Kopf.Hoehe = 3810;
  b.Kopf.MasseAn[lyC1 - 1] = 1;
  int n = 0;
  for (uint8_t shape = psCircular; shape <= psRectangleV; ++shape, ++n) {
    TObjekt pad = CreatePad({400.0f + n * 450, -600}, lyC1, shape, 40, 90);
    pad.Durchkontaktiert = 1;
    pad.Freistanz = 40;
    pad.Schalter1 = n % 2;
    pad.Wert2 = n % 3 == 0 ? 0xFF : 0x55;
    if (n % 2 == 0)
      for (TFloatPoint& p : pad.Punkte) p = RotatePoint(p, {pad.X, pad.Y}, 30);
    b.Elemente.Add(pad);
  }
  for (int i = 0; i < 4; ++i) {
    TObjekt smd = CreateSmdPad({500.0f + i * 600, -1500}, 200, 100, i % 2 ? lyC2 : lyC1);
    for (TFloatPoint& p : smd.Punkte) p = RotatePoint(p, {smd.X, smd.Y}, i * 25);
    smd.Freistanz = 30;
    smd.Schalter1 = 1;
    b.Elemente.Add(smd);
  }
  TObjekt track = CreateTrack(40, lyC1);
  track.Punkte = {{300, -2200}, {1500, -2200}, {2200, -2900}, {3000, -2900}};
  track.Freistanz = 40;
  b.Elemente.Add(track);
  TObjekt track2 = track;
  track2.Layer = lyC2;
  for (TFloatPoint& p : track2.Punkte) p.y -= 300;
  b.Elemente.Add(track2);
  TObjekt solid = CreateZone(20, lyC1);
  solid.Punkte = {{3400, -1900}, {4700, -2100}, {4500, -3400}, {3600, -3200}};
  solid.Freistanz = 50;
  b.Elemente.Add(solid);
  TObjekt hatched = CreateZone(20, lyC2);
  hatched.Punkte = {{3300, -300}, {4800, -300}, {4800, -1200}, {3900, -1100}};
  hatched.Schalter1 = 1;
  hatched.Schalter2 = 0;
  hatched.Wert3 = 100;
  b.Elemente.Add(hatched);
  TObjekt keepOut = CreateZone(10, lyC1);
  keepOut.Sperrflaeche = 1;
  keepOut.Punkte = {{300, -3000}, {1200, -3000}, {1200, -3600}, {300, -3600}};
  b.Elemente.Add(keepOut);
  const struct {
    int start, stop;
    bool filled;
    uint8_t layer;
  } arcs[] = {{0, 0, false, lyC1}, {30, 200, false, lyC2}, {300, 60, true, lyC1}, {0, 0, true, lyS1},
              {90, 270, false, lyS2}};
  for (int i = 0; i < 5; ++i) {
    TObjekt ring = CreateCircle({1800.0f + i * 500, -3400}, 180, 140, arcs[i].layer, psCircular);
    ring.Wert2 = arcs[i].start;
    ring.Wert1 = arcs[i].stop;
    ring.Fuellung = arcs[i].filled ? 1 : 0;
    ring.Freistanz = 30;
    b.Elemente.Add(ring);
  }
  TObjekt silk = CreateTrack(25, lyS1);
  silk.Punkte = {{200, -200}, {4800, -200}, {4800, -3700}};
  b.Elemente.Add(silk);
  TObjekt text = CreateText({300, -1000}, TTextParams{"AB 12", 300}, lyS2, TTextEditorState{lyS2, 20});
  b.Elemente.Add(text);
  TObjekt outline = CreateTrack(20, lyO);
  outline.Punkte = {{0, 0}, {5080, 0}, {5080, -3810}, {0, -3810}, {0, 0}};
  b.Elemente.Add(outline);
  return b;
}

class GerbvCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveGerbv()) GTEST_SKIP() << "gerbv is not installed (scripts/setup installs it)";
    dir_ = fs::temp_directory_path() /
           ("corvane_gerbv_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  void CompareAll(TPlatine& board, bool mirror) {
    int compared = 0;
    for (TGerberTarget t : kGerberTargets) {
      if (!GerberTargetEnabled(board, t)) continue;
      const TCompare c = CompareWithGerbv(board, t, mirror, dir_, mirror);
      EXPECT_TRUE(c.Error.empty()) << GerberTargetName(t) << ": " << c.Error;
      EXPECT_GE(c.Agreement, 0.995) << GerberTargetName(t) << (mirror ? " mirrored" : "")
                                    << " (pictures kept in " << dir_ << ")";
      ++compared;
    }
    EXPECT_GT(compared, 0);
  }

  fs::path dir_;
};

// The comparison notices a wrong picture: the mirrored file against the
// unmirrored drawing.
TEST_F(GerbvCompare, MirrorMismatchIsNoticed) {
  TPlatine board = StressBoard();
  const TCompare c = CompareWithGerbv(board, TGerberTarget::C2, true, dir_, false);
  ASSERT_TRUE(c.Error.empty()) << c.Error;
  EXPECT_LT(c.Agreement, 0.995);
}

// Every hole of the drill file lies at its pad's centre, with the pad's
// drill size, and there are no others.
TEST_F(GerbvCompare, DrillFileHolesAtThePadCentres) {
  TProject project;
  TLoadOptions options;
  options.Language = 1;
  ASSERT_TRUE(LoadLayout(CORVANE_SOURCE_DIR "/examples/demo.lay", project, options).ok());
  TPlatine& board = project.Boards()[0];
  const fs::path drl = dir_ / "Drill.drl";
  const TCamResult r = WriteExcellonFile(board, TExcellonOptions{}, false, drl.string());
  ASSERT_TRUE(r.Ok) << r.Error;
  std::string error;
  const QImage picture = GerbvPicture(board, drl, error);
  ASSERT_FALSE(picture.isNull()) << error;
  const double pxPerUnit = kDpi / 2540.0;
  struct THole {
    double x, y, r;
  };
  std::vector<THole> holes;
  for (const TObjekt& e : board.Elemente)
    if (e.Typ == otLoetauge) holes.push_back({e.X * pxPerUnit, -e.Y * pxPerUnit, e.Mass2 * pxPerUnit});
  ASSERT_FALSE(holes.empty());
  auto dark = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && qGray(picture.pixel(x, y)) < 128;
  };
  for (const THole& h : holes) {
    EXPECT_TRUE(dark(static_cast<int>(h.x), static_cast<int>(h.y))) << "no hole at " << h.x << ", " << h.y;
    EXPECT_FALSE(dark(static_cast<int>(h.x + h.r + 3), static_cast<int>(h.y)))
        << "hole at " << h.x << ", " << h.y << " larger than its drill";
  }
  int stray = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!dark(x, y)) continue;
      bool near = false;
      for (const THole& h : holes) near = near || std::hypot(x - h.x, y - h.y) <= h.r + 3;
      stray += near ? 0 : 1;
    }
  EXPECT_EQ(stray, 0) << "dark pixels away from every pad";
}

TEST_F(GerbvCompare, DemoProject) {
  TProject project;
  TLoadOptions options;
  options.Language = 1;
  const TLoadResult loaded = LoadLayout(CORVANE_SOURCE_DIR "/examples/demo.lay", project, options);
  ASSERT_TRUE(loaded.ok());
  ASSERT_GT(project.BoardCount(), 0u);
  CompareAll(project.Boards()[0], false);
}

TEST_F(GerbvCompare, EveryElementKind) {
  TPlatine board = StressBoard();
  CompareAll(board, false);
}

TEST_F(GerbvCompare, EveryElementKindMirrored) {
  TPlatine board = StressBoard();
  CompareAll(board, true);
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace corvane {
namespace {

// A stroke 1.5 m from the origin: the format line declares the digits its
// coordinates need, and gerbv puts it where it belongs, without warnings.
TEST_F(GerbvCompare, CoordinatesBeyondAMetre) {
  const fs::path file = dir_ / "far.gbr";
  TGerberFile g;
  g.Path = file.string();
  ASSERT_TRUE(g.Start("FAR")) << g.Error();
  g.Penwidth(100);
  g.MoveTo(150000, 1000);  // 1500 mm, 10 mm
  g.LineTo(150500, 1000);
  ASSERT_TRUE(g.Finish()) << g.Error();
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "%FSLAX42Y42*%\r");

  // A 20 x 20 mm window from (1490, 0) mm at 10 pixels per millimetre.
  const fs::path png = dir_ / "far.png", log = dir_ / "far.log";
  const std::string command = "gerbv -x png -D 254 -B 0 -O " + std::to_string(1490 / 25.4) +
                              "x0 -w 200x200 -b '#ffffff' -f '#000000ff' -o '" + png.string() + "' '" +
                              file.string() + "' >'" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream messages(log);
  for (std::string line; std::getline(messages, line);)
    EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
  const QImage picture = QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull()) << command;
  // The stroke covers x 1499.5..1505.5 mm and y 9.5..10.5 mm: columns 95..154, rows 95..104.
  auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
  EXPECT_TRUE(dark(100, 100));
  EXPECT_TRUE(dark(150, 100));
  EXPECT_FALSE(dark(90, 100));
  EXPECT_FALSE(dark(160, 100));
  EXPECT_FALSE(dark(125, 90));
  EXPECT_FALSE(dark(125, 110));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// An empty layer (copper, solder and paste mask of a board without elements) is a
// valid extended Gerber file: gerbv reads it without guessing the old format
// and draws nothing.
TEST_F(GerbvCompare, EmptyLayerIsAValidFile) {
  TPlatine board;
  board.Kopf.Breite = 1000;
  board.Kopf.Hoehe = 1000;
  for (TGerberTarget t : {TGerberTarget::C1, TGerberTarget::LStop1, TGerberTarget::SMD1}) {
    const fs::path gbr = dir_ / (std::string(GerberTargetName(t)) + ".gbr");
    TGerberOptions o;
    ApplyGerberDialogRules(t, o);
    const TCamResult r = PlotteGerberfile(board, t, o, gbr.string(), 1);
    ASSERT_TRUE(r.Ok) << r.Error;
    std::string error;
    const QImage picture = GerbvPicture(board, gbr, error);
    ASSERT_FALSE(picture.isNull()) << GerberTargetName(t) << ": " << error;
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(dark, 0) << GerberTargetName(t);
  }
}

// The X2 file of every target draws exactly the pixels of the classic file:
// the attributes, the six decimals and the current syntax change nothing
// gerbv sees, and nothing but the attribute commands it does not know makes
// it complain.
TEST_F(GerbvCompare, X2FilesDrawWhatTheClassicFilesDraw) {
  TProject project;
  TLoadOptions options;
  options.Language = 1;
  ASSERT_TRUE(LoadLayout(CORVANE_SOURCE_DIR "/examples/demo.lay", project, options).ok());
  TPlatine stress = StressBoard();
  int compared = 0;
  for (TPlatine* board : {&stress, &project.Boards()[0]}) {
    for (TGerberTarget t : kGerberTargets) {
      if (!GerberTargetEnabled(*board, t)) continue;
      QImage pictures[2];
      for (int x2 = 0; x2 < 2; ++x2) {
        TGerberOptions o;
        ApplyGerberDialogRules(t, o);
        o.Punch = IsCopperTarget(t);
        o.X2.On = x2 == 1;
        o.X2.ProjectName = "demo, \"one\"*";
        o.X2.CreationDate = "2026-12-14T06:40:14+00:00";
        const fs::path gbr = dir_ / (std::string(GerberTargetName(t)) + (x2 ? "_x2" : "") + ".gbr");
        const TCamResult r = PlotteGerberfile(*board, t, o, gbr.string(), 1);
        ASSERT_TRUE(r.Ok) << r.Error;
        std::string error;
        pictures[x2] = GerbvPicture(*board, gbr, error, x2 == 1);
        ASSERT_FALSE(pictures[x2].isNull()) << GerberTargetName(t) << (x2 ? " X2" : "") << ": " << error;
      }
      ASSERT_EQ(pictures[0].size(), pictures[1].size());
      int64_t differ = 0, dark = 0;
      for (int y = 0; y < pictures[0].height(); ++y)
        for (int x = 0; x < pictures[0].width(); ++x) {
          const bool a = qGray(pictures[0].pixel(x, y)) < 128, b = qGray(pictures[1].pixel(x, y)) < 128;
          differ += a != b;
          dark += a;
        }
      EXPECT_EQ(differ, 0) << GerberTargetName(t);
      EXPECT_GT(dark, 0) << GerberTargetName(t);
      ++compared;
    }
  }
  EXPECT_GE(compared, 10);
}

struct TReadHole {
  double X, Y, Diameter;  // mm
};

// gerbv reads a drill file and writes it back in its own Excellon dialect
// (inch, fixed 2.4 digits or decimal numbers); the holes in millimetres.
std::vector<TReadHole> GerbvDrillHoles(const fs::path& file, std::string& error) {
  const fs::path back = fs::path(file).replace_extension(".back.drl");
  const fs::path log = fs::path(file).replace_extension(".log");
  const std::string command =
      "gerbv -x drill -o '" + back.string() + "' '" + file.string() + "' >'" + log.string() + "' 2>&1";
  if (std::system(command.c_str()) != 0) {
    error = "gerbv failed: " + command;
    return {};
  }
  std::ifstream messages(log);
  for (std::string line; std::getline(messages, line);)
    if (line.find("WARNING") != std::string::npos || line.find("CRITICAL") != std::string::npos ||
        line.find("ERROR") != std::string::npos) {
      error = "gerbv: " + line;
      return {};
    }
  auto inchNumber = [](const std::string& text) {
    if (text.find('.') != std::string::npos) return std::stod(text) * 25.4;
    return std::stod(text) / 10000.0 * 25.4;
  };
  std::ifstream in(back);
  std::vector<TReadHole> holes;
  std::vector<std::pair<std::string, double>> tools;
  bool header = true, inch = false;
  double diameter = -1, x = 0, y = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("INCH", 0) == 0) inch = true;
    if (line == "%") header = false;
    if (line.size() > 1 && line[0] == 'T') {
      const std::size_t c = line.find('C');
      if (header && c != std::string::npos) {
        tools.emplace_back(line.substr(0, c), std::stod(line.substr(c + 1)) * 25.4);
      } else if (!header) {
        diameter = -1;
        for (const auto& [name, d] : tools)
          if (name == line) diameter = d;
      }
      continue;
    }
    if (header || line.empty() || (line[0] != 'X' && line[0] != 'Y')) continue;
    const std::size_t yAt = line.find('Y');
    if (line[0] == 'X') x = inchNumber(line.substr(1, yAt == std::string::npos ? std::string::npos : yAt - 1));
    if (yAt != std::string::npos) y = inchNumber(line.substr(yAt + 1));
    holes.push_back({x, y, diameter});
  }
  if (!inch) error = "gerbv wrote back no inch drill file: " + back.string();
  return holes;
}

// Every number format and special option: gerbv puts every hole on its pad
// centre and gives it the pad's drill.
TEST_F(GerbvCompare, DrillFileFormatsReadBackExactly) {
  TPlatine board;
  board.Kopf.Breite = 3000;
  board.Kopf.Hoehe = 2000;
  const struct {
    float x, y;
    int drill;
  } pads[] = {{1234, -567, 80}, {2789, -1901, 100}, {101, -1555, 125}, {2500, -300, 80}};
  for (const auto& p : pads) board.Elemente.Add(CreatePad({p.x, p.y}, lyC1, psCircular, p.drill / 2.0, p.drill));
  struct TCase {
    TExcellonFormat format;
    bool m71, noLeadingZeros, noComments;
  };
  std::vector<TCase> cases;
  for (TExcellonFormat f : {TExcellonFormat::MM33, TExcellonFormat::MM32, TExcellonFormat::Inch24})
    for (const TCase c : {TCase{f, false, false, false}, TCase{f, true, false, false}, TCase{f, false, true, false},
                          TCase{f, false, false, true}, TCase{f, true, true, true}})
      cases.push_back(c);
  int n = 0;
  for (const TCase& c : cases) {
    TExcellonOptions o;
    o.Format = c.format;
    o.M71 = c.m71;
    o.NoLeadingZeros = c.noLeadingZeros;
    o.NoComments = c.noComments;
    const char* names[] = {"mm32", "mm33", "inch24"};
    const std::string what = names[static_cast<int>(c.format)] + std::string() + (c.m71 ? " m71" : "") +
                             (c.noLeadingZeros ? " no-leading-zeros" : "") + (c.noComments ? " no-comments" : "");
    const fs::path drl = dir_ / ("drill" + std::to_string(n++) + ".drl");
    const TCamResult r = WriteExcellonFile(board, o, false, drl.string());
    ASSERT_TRUE(r.Ok) << r.Error;
    std::string error;
    const std::vector<TReadHole> holes = GerbvDrillHoles(drl, error);
    ASSERT_TRUE(error.empty()) << what << ": " << error;
    ASSERT_EQ(holes.size(), std::size(pads)) << what;
    for (const auto& p : pads) {
      const double x = p.x / 100.0, y = (p.y + board.Kopf.Hoehe) / 100.0;
      bool found = false;
      for (const TReadHole& h : holes)
        if (std::abs(h.X - x) <= 0.01 && std::abs(h.Y - y) <= 0.01) {
          found = true;
          // Inch tools are written to the thousandth, as is gerbv's copy.
          EXPECT_NEAR(h.Diameter, p.drill / 100.0, 0.026) << what << " at " << x << ", " << y;
        }
      EXPECT_TRUE(found) << what << ": no hole at " << x << ", " << y << " (" << drl << ")";
    }
  }
}

}  // namespace
}  // namespace corvane
