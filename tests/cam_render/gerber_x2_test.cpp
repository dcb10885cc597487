// Gerber X2 output read back: every file names its layer as the board has
// it, every aperture and region its function as the element kind says; the
// job file (parsed as JSON) names every file of the set with the function
// the file itself states, and the board's size, layers and rules; a board
// with plated and unplated holes gets one drill file of each; the zip
// archive holds exactly the files of the folder export.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cam/gerber_export.h"
#include "cam/gerber_job.h"
#include "cam/gerber_x2.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Four copper layers; on C1 a component pad, a via (through-plated under the
// mask), a through-plated component pad, an SMD pad, a track and a text; a
// track on C2, silkscreen on S1, the outline, and an unplated hole.
TPlatine X2Board() {
  TPlatine b;
  b.Kopf.Breite = 4000;
  b.Kopf.Hoehe = 3000;
  b.Kopf.Innenlagen = 1;
  TObjekt component = CreatePad({500, -500}, lyC1, psCircular, 40, 90);
  component.Loetstopp = 1;
  b.Elemente.Add(component);
  TObjekt via = CreatePad({1000, -500}, lyC1, psCircular, 25, 50);
  via.Durchkontaktiert = 1;
  via.Loetstopp = 0;
  b.Elemente.Add(via);
  TObjekt plated = CreatePad({1500, -500}, lyC1, psCircular, 40, 100);
  plated.Durchkontaktiert = 1;
  plated.Loetstopp = 1;
  b.Elemente.Add(plated);
  TObjekt smd = CreateSmdPad({2500, -500}, 200, 100, lyC1);
  smd.Loetstopp = 1;
  b.Elemente.Add(smd);
  TObjekt track = CreateTrack(30, lyC1);
  track.Punkte = {{500, -1500}, {3000, -1500}};
  b.Elemente.Add(track);
  TObjekt text = CreateText({500, -2200}, TTextParams{"X2", 300}, lyC1, TTextEditorState{lyC1, 20});
  b.Elemente.Add(text);
  TObjekt bottom = CreateTrack(30, lyC2);
  bottom.Punkte = {{500, -2700}, {3000, -2700}};
  b.Elemente.Add(bottom);
  TObjekt silk = CreateTrack(20, lyS1);
  silk.Punkte = {{200, -200}, {3800, -200}};
  b.Elemente.Add(silk);
  TObjekt outline = CreateTrack(20, lyO);
  outline.Punkte = {{0, 0}, {4000, 0}, {4000, -3000}, {0, -3000}, {0, 0}};
  b.Elemente.Add(outline);
  TObjekt hole = CreatePad({3500, -2500}, lyC1, psCircular, 60, 60);  // drill only
  b.Elemente.Add(hole);
  return b;
}

TGerberX2 FixedX2() {
  TGerberX2 x2;
  x2.On = true;
  x2.ProjectName = "relay board";
  x2.CreationDate = "2026-12-14T06:40:14+00:00";
  return x2;
}

// One X2 file as a reader takes it apart.
struct TX2File {
  std::map<std::string, std::string> FileAttributes;  // ".FileFunction" -> "Copper,L1,Top"
  std::map<int, std::string> ApertureFunction;        // D code -> function
  struct TFlash {
    double X, Y;  // mm
    std::string Function;
  };
  std::vector<TFlash> Flashes;
  std::set<std::string> DrawFunctions;    // functions of the apertures that draw (D01)
  std::set<std::string> RegionFunctions;  // functions in force at a G36
  std::vector<std::string> Lines;
};

TX2File ReadX2(const fs::path& file) {
  TX2File f;
  f.Lines = SplitLines(Slurp(file));
  std::string function;
  int current = -1;
  double x = 0, y = 0;  // the current point, mm
  auto digits = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (const std::string& line : f.Lines) {
    if (line.rfind("%TF.", 0) == 0) {
      const std::string body = line.substr(3, line.size() - 5);
      const std::size_t comma = body.find(',');
      f.FileAttributes[body.substr(0, comma)] = comma == std::string::npos ? "" : body.substr(comma + 1);
    } else if (line.rfind("%TA.AperFunction,", 0) == 0) {
      function = line.substr(17, line.size() - 19);
    } else if (line == "%TD*%") {
      function.clear();
    } else if (line.rfind("%ADD", 0) == 0 && line.find("C,") != std::string::npos) {
      f.ApertureFunction[std::stoi(line.substr(4))] = function;
    } else if (line == "D03*") {
      f.Flashes.push_back({x, y, f.ApertureFunction.count(current) ? f.ApertureFunction[current] : ""});
    } else if (line.size() > 2 && line[0] == 'D' && line.back() == '*' && digits(line.substr(1, line.size() - 2))) {
      current = std::stoi(line.substr(1));
    } else if (line == "G36*") {
      f.RegionFunctions.insert(function);
    } else if (line.rfind('X', 0) == 0 && line.find('Y') != std::string::npos && line.size() > 4 &&
               line.compare(line.size() - 4, 2, "D0") == 0) {
      // X...Y...[I...J...]D0n*
      x = std::stod(line.substr(1)) / 1e6;
      y = std::stod(line.substr(line.find('Y') + 1)) / 1e6;
      const char d = line[line.size() - 2];
      const std::string of = f.ApertureFunction.count(current) ? f.ApertureFunction[current] : "";
      if (d == '3') f.Flashes.push_back({x, y, of});
      if (d == '1') f.DrawFunctions.insert(of);
    }
  }
  return f;
}

class GerberX2 : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("corvane_x2_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(GerberX2, EveryFileNamesItsLayerAndEveryApertureItsFunction) {
  TPlatine board = X2Board();
  const struct {
    TGerberTarget Target;
    const char* Function;
    const char* Polarity;
  } expected[] = {
      {TGerberTarget::C1, "Copper,L1,Top", "Positive"},      {TGerberTarget::I1, "Copper,L2,Inr", "Positive"},
      {TGerberTarget::I2, "Copper,L3,Inr", "Positive"},      {TGerberTarget::C2, "Copper,L4,Bot", "Positive"},
      {TGerberTarget::S1, "Legend,Top", "Positive"},         {TGerberTarget::O, "Profile,NP", "Positive"},
      {TGerberTarget::LStop1, "Soldermask,Top", "Negative"}, {TGerberTarget::LStop2, "Soldermask,Bot", "Negative"},
      {TGerberTarget::SMD1, "Paste,Top", "Positive"},
  };
  // A G code with coordinates on the same line.
  auto combined = [](const std::string& line) {
    return line.size() > 3 && line.compare(0, 2, "G0") == 0 &&
           std::string_view("123").find(line[2]) != std::string_view::npos &&
           std::string_view("XYIJ").find(line[3]) != std::string_view::npos;
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(GerberTargetName(e.Target));
    ASSERT_TRUE(GerberTargetEnabled(board, e.Target));
    TGerberOptions o;
    ApplyGerberDialogRules(e.Target, o);
    o.X2 = FixedX2();
    const fs::path file = dir_ / (std::string(GerberTargetName(e.Target)) + ".gbr");
    ASSERT_TRUE(PlotteGerberfile(board, e.Target, o, file.string(), 1).Ok);
    const TX2File f = ReadX2(file);
    EXPECT_EQ(f.FileAttributes.at(".FileFunction"), e.Function);
    EXPECT_EQ(f.FileAttributes.at(".FilePolarity"), e.Polarity);
    EXPECT_EQ(f.FileAttributes.at(".GenerationSoftware"), "Corvane,Corvane,5.0");
    EXPECT_EQ(f.FileAttributes.at(".CreationDate"), "2026-12-14T06:40:14+00:00");
    EXPECT_EQ(f.FileAttributes.at(".ProjectId"), "relay board," + GerberProjectGuid("relay board") + ",1");
    EXPECT_EQ(f.FileAttributes.count(".SameCoordinates"), 1u);
    // The current syntax: six decimals in millimetres, no statements of the old one.
    EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "%FSLAX46Y46*%"), f.Lines.end());
    EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "%MOMM*%"), f.Lines.end());
    for (const std::string& line : f.Lines) {
      EXPECT_NE(line.rfind("G54", 0), 0u) << line;
      EXPECT_NE(line.rfind("%LN", 0), 0u) << line;
      EXPECT_NE(line, "G71*");
      EXPECT_EQ(line.find("C, "), std::string::npos) << line;
      EXPECT_FALSE(combined(line)) << line;
    }
    // Every aperture has a function fitting the layer.
    for (const auto& [code, function] : f.ApertureFunction) {
      if (e.Target == TGerberTarget::O) {
        EXPECT_EQ(function, "Profile") << code;
      } else if (!IsCopperTarget(e.Target)) {
        EXPECT_EQ(function, "NonConductor") << code;
      } else {
        EXPECT_TRUE(function == "ComponentPad" || function == "ViaPad" || function == "Conductor" ||
                    function == "NonConductor" || function == "SMDPad,CuDef")
            << code << " " << function;
      }
    }
  }
  // C1: each pad flashed with its kind's function, the SMD pad as a region
  // of its own function, the track drawn as a conductor.
  const TX2File c1 = ReadX2(dir_ / "C1.gbr");
  auto flashAt = [&](double x, double y) {
    for (const TX2File::TFlash& fl : c1.Flashes)
      if (std::abs(fl.X - x) < 1e-6 && std::abs(fl.Y - y) < 1e-6) return fl.Function;
    return std::string("none");
  };
  // Output y is the board's height plus the element's (negative) y.
  EXPECT_EQ(flashAt(5, 25), "ComponentPad");
  EXPECT_EQ(flashAt(10, 25), "ViaPad");
  EXPECT_EQ(flashAt(15, 25), "ComponentPad");
  EXPECT_EQ(c1.RegionFunctions.count("SMDPad,CuDef"), 1u);
  EXPECT_EQ(c1.DrawFunctions.count("Conductor"), 1u);
  EXPECT_EQ(c1.DrawFunctions.count("NonConductor"), 1u);  // the text
  const TX2File c2 = ReadX2(dir_ / "C2.gbr");
  EXPECT_EQ(c2.RegionFunctions.count("SMDPad,CuDef"), 0u);
}

TEST_F(GerberX2, JobFileNamesEveryFileOfTheSetAsTheFileItselfDoes) {
  TPlatine board = X2Board();
  TGerberSetOptions options;
  options.X2 = FixedX2();
  const TGerberJobRules rules{true, 25, true, 15};
  options.Rules = &rules;
  const TGerberSetResult r = ExportGerberSet(board, dir_.string(), options);
  ASSERT_TRUE(r.Ok) << r.Error;
  std::vector<std::string> written;
  for (const std::string& w : r.Written) written.push_back(fs::path(w).filename().string());
  // Plated and unplated holes: one drill file each, and the job file last.
  EXPECT_EQ(std::count(written.begin(), written.end(), "Drill-PTH.drl"), 1);
  EXPECT_EQ(std::count(written.begin(), written.end(), "Drill-NPTH.drl"), 1);
  EXPECT_EQ(std::count(written.begin(), written.end(), "Drill.drl"), 0);
  ASSERT_EQ(written.back(), "Job.gbrjob");

  QJsonParseError error;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(Slurp(dir_ / "Job.gbrjob")), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject job = doc.object();
  const QJsonObject specs = job["GeneralSpecs"].toObject();
  EXPECT_DOUBLE_EQ(specs["Size"].toObject()["X"].toDouble(), 40.0);
  EXPECT_DOUBLE_EQ(specs["Size"].toObject()["Y"].toDouble(), 30.0);
  EXPECT_EQ(specs["LayerNumber"].toInt(), 4);
  EXPECT_DOUBLE_EQ(specs["BoardThickness"].toDouble(), 1.6);
  EXPECT_EQ(specs["ProjectId"].toObject()["Name"].toString().toStdString(), "relay board");
  EXPECT_EQ(job["Header"].toObject()["CreationDate"].toString().toStdString(), "2026-12-14T06:40:14+00:00");
  const QJsonObject rule = job["DesignRules"].toArray().at(0).toObject();
  EXPECT_DOUBLE_EQ(rule["TrackToTrack"].toDouble(), 0.25);
  EXPECT_DOUBLE_EQ(rule["PadToPad"].toDouble(), 0.25);
  EXPECT_DOUBLE_EQ(rule["MinLineWidth"].toDouble(), 0.15);

  const QJsonArray files = job["FilesAttributes"].toArray();
  ASSERT_EQ(static_cast<std::size_t>(files.size()), written.size() - 1);
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QJsonObject f = files.at(i).toObject();
    const std::string path = f["Path"].toString().toStdString();
    const std::string function = f["FileFunction"].toString().toStdString();
    SCOPED_TRACE(path);
    EXPECT_EQ(path, written[static_cast<std::size_t>(i)]);
    const std::vector<std::string> lines = SplitLines(Slurp(dir_ / path));
    if (path.ends_with(".drl")) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), "; #@! TF.FileFunction," + function);
      EXPECT_EQ(function, path == "Drill-PTH.drl" ? "Plated,1,4,PTH" : "NonPlated,1,4,NPTH");
      // The plated file holds the via and the through-plated pad, the other
      // the component pad and the drilled hole.
      int holes = 0;
      for (const std::string& line : lines) holes += line.rfind('X', 0) == 0;
      EXPECT_EQ(holes, 2);
    } else {
      const TX2File x2 = ReadX2(dir_ / path);
      EXPECT_EQ(x2.FileAttributes.at(".FileFunction"), function);
      EXPECT_EQ(x2.FileAttributes.at(".FilePolarity"), f["FilePolarity"].toString().toStdString());
    }
  }
}

// Without X2 the set is the classic one: one drill file, no job file, no
// attribute in any file.
TEST_F(GerberX2, OffGivesTheClassicSet) {
  TPlatine board = X2Board();
  const TGerberSetResult r = ExportGerberSet(board, dir_.string(), TGerberSetOptions{});
  ASSERT_TRUE(r.Ok) << r.Error;
  for (const std::string& w : r.Written) {
    EXPECT_NE(fs::path(w).extension(), ".gbrjob");
    EXPECT_NE(fs::path(w).filename(), "Drill-PTH.drl");
    EXPECT_EQ(Slurp(w).find("%TF"), std::string::npos) << w;
    EXPECT_EQ(Slurp(w).find("#@!"), std::string::npos) << w;
  }
  EXPECT_TRUE(fs::exists(dir_ / "Drill.drl"));
}

uint32_t BitwiseCrc32(const std::string& bytes) {
  uint32_t crc = 0xffffffffu;
  for (const char ch : bytes) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<std::size_t>(i)));
  return v;
}

// The archive read as an unzipping program does: the end record, the
// central directory, each local header with its stored data and CRC.
std::map<std::string, std::string> Unzip(const std::string& zip) {
  std::map<std::string, std::string> files;
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  EXPECT_NE(end, std::string::npos);
  if (end == std::string::npos) return files;
  const uint32_t count = Le(zip, end + 10, 2), centralSize = Le(zip, end + 12, 4), central = Le(zip, end + 16, 4);
  EXPECT_EQ(central + centralSize, end);
  std::size_t at = central;
  for (uint32_t i = 0; i < count; ++i) {
    EXPECT_EQ(Le(zip, at, 4), 0x02014b50u);
    const uint32_t method = Le(zip, at + 10, 2), crc = Le(zip, at + 16, 4), size = Le(zip, at + 20, 4);
    const uint32_t nameSize = Le(zip, at + 28, 2), extra = Le(zip, at + 30, 2), comment = Le(zip, at + 32, 2);
    const uint32_t local = Le(zip, at + 42, 4);
    const std::string name = zip.substr(at + 46, nameSize);
    EXPECT_EQ(method, 0u) << name;
    EXPECT_EQ(Le(zip, local, 4), 0x04034b50u) << name;
    EXPECT_EQ(zip.substr(local + 30, Le(zip, local + 26, 2)), name);
    const std::string data = zip.substr(local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2), size);
    EXPECT_EQ(BitwiseCrc32(data), crc) << name;
    files[name] = data;
    at += 46 + nameSize + extra + comment;
  }
  return files;
}

TEST_F(GerberX2, ZipArchiveHoldsExactlyTheFilesOfTheFolderExport) {
  TPlatine board = X2Board();
  TGerberSetOptions options;
  options.X2 = FixedX2();
  fs::create_directory(dir_ / "folder");
  const TGerberSetResult folder = ExportGerberSet(board, (dir_ / "folder").string(), options);
  ASSERT_TRUE(folder.Ok) << folder.Error;
  const std::string zipPath = (dir_ / "set.zip").string();
  const TGerberSetResult zip = ExportGerberSetZip(board, zipPath, options);
  ASSERT_TRUE(zip.Ok) << zip.Error;
  EXPECT_EQ(zip.Written, std::vector<std::string>{zipPath});
  const std::map<std::string, std::string> files = Unzip(Slurp(zipPath));
  ASSERT_EQ(files.size(), folder.Written.size());
  for (const std::string& w : folder.Written) {
    const std::string name = fs::path(w).filename().string();
    ASSERT_EQ(files.count(name), 1u) << name;
    EXPECT_EQ(files.at(name), Slurp(w)) << name;
  }
  // A folder that does not exist: an error naming the archive, no file, and
  // an archive already there stays as it was.
  const std::string missing = (dir_ / "no" / "set.zip").string();
  const TGerberSetResult failed = ExportGerberSetZip(board, missing, options);
  EXPECT_FALSE(failed.Ok);
  EXPECT_NE(failed.Error.find(missing), std::string::npos) << failed.Error;
  EXPECT_FALSE(fs::exists(missing));
  std::ofstream(dir_ / "old.zip") << "old";
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
  const TGerberSetResult readOnly = ExportGerberSetZip(board, (dir_ / "old.zip").string(), options);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  if (::geteuid() != 0) {
    EXPECT_FALSE(readOnly.Ok);
  }
  if (!readOnly.Ok) {
    EXPECT_EQ(Slurp(dir_ / "old.zip"), "old");
  }
}

}  // namespace
}  // namespace corvane
