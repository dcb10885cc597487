/*
 * Checks how the settings are read from INI text and from files, how they are written back, and
 * where their files are found. Most tests build INI text with IniText from a table of section, key
 * and value triples. FromText turns that text into TSettings, and the tests then compare whole
 * TSettings values, so a key that is read wrongly or not at all shows up as a difference from
 * DefaultSettings or from an earlier result. Sections without fields of their own are kept as raw
 * key lists in RawSections and must survive a write and a read. The SettingsFile fixture gives
 * each test its own empty folder for the tests that touch real files and for the folder rules of
 * LocateSettingsFile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/settings.h"
#include "io/settings_location.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Program folder passed to every read; the defaults of the folder keys are built from it, as
// DefaultsOfEveryKey shows.
const std::string kProgram = "/opt/corvane";

// One key of INI text as IniText writes it, with the section named first.
struct KeyText {
  const char* Section;
  const char* Key;
  const char* Value;  // differs from the key's default
};

// Every key of the main window's settings with a value other than its default.
const std::vector<KeyText> kEveryKey = {
    {"Window", "WindowMax", "0"},
    {"Window", "WindowX", "-20"},
    {"Window", "WindowY", "33"},
    {"Window", "WindowW", "1024"},
    {"Window", "WindowH", "768"},
    {"Optionen", "Kurzhilfe", "0"},
    {"Optionen", "AutoSave", "1"},
    {"Optionen", "AutoSaveTime", "120000"},
    {"Optionen", "Farbschema", "2"},
    {"Optionen", "PlatinenZoom", "0"},
    {"Optionen", "Undo", "9"},
    {"Optionen", "Imax_CU", "70"},
    {"Optionen", "Imax_DT", "10"},
    {"Optionen", "BohrungenWeiss", "1"},
    {"Optionen", "Fadenkreuz", "0"},
    {"Optionen", "AutoSpiegeln", "0"},
    {"Optionen", "VirtuelleKnoten", "0"},
    {"Optionen", "DRCLive", "1"},
    {"Optionen", "SchrifthoeheBegrenzen", "1"},
    {"Optionen", "StrgZumFangen", "0"},
    {"Optionen", "HPGLSonderFaktor", "1"},
    {"Optionen", "AutoMasseDunkel", "0"},
    {"Optionen", "CAM_Nullpunkt", "1"},
    {"Optionen", "GerberX2", "0"},
    {"Optionen", "AutoUpdate", "1"},
    {"Optionen", "Hotkeys", "Z_PSRFNTCAXMVO"},
    {"Optionen", "Transparent", "1"},
    {"Optionen", "RasterMarkierung", "10"},
    {"Optionen", "RasterSichtbar", "0"},
    {"Optionen", "RotWinkel", "900"},
    {"Optionen", "UserRotWinkel", "-125"},
    {"Optionen", "MIL", "1"},
    {"Optionen", "Makro", "1"},
    {"Optionen", "DRC", "1"},
    {"Optionen", "Eigenschaften", "1"},
    {"Optionen", "MakroBreite", "250"},
    {"Optionen", "MakroHoehe", "200"},
    {"Optionen", "ExportBitmapDPI", "600"},
    {"Optionen", "Sprache", "2"},
    {"Settings", "Track", "40"},
    {"Settings", "Circle1", "250"},
    {"Settings", "Circle2", "90"},
    {"Settings", "SMDX", "127"},
    {"Settings", "SMDY", "63"},
    {"Ordner", "Layout", "/home/u/layouts"},
    {"Ordner", "Gerber", "/home/u/gerber"},
    {"Ordner", "Bitmap", ""},
    {"Ordner", "Vorlage", "/home/u/scans"},
    {"Ordner", "PLT", "/home/u/plt"},
    {"Ordner", "Makro", "/home/u/macros"},
    {"Ordner", "MakroOrdner", "/home/u/macros/ic/DIL8.lmk"},
    {"History", "D1", "/home/u/layouts/a.lay"},
    {"History", "D2", "/home/u/layouts/b.lay"},
    {"History", "D3", "/home/u/c.lay"},
    {"History", "D4", "/tmp/d.lay"},
};

// Writes a section header only when the section differs from the one before, so keys of one
// section must stand together in a table to share one header. For {"Window","WindowMax","0"}
// followed by {"Window","WindowX","-20"} the result is "[Window]\nWindowMax=0\nWindowX=-20\n".
// Because section starts empty, the first key always opens a header.
std::string IniText(const std::vector<KeyText>& keys) {
  std::string text, section;
  for (const KeyText& k : keys) {
    // The assignment inside the concatenation both remembers the new section and yields its name
    // for the header.
    if (section != k.Section) text += "[" + (section = k.Section) + "]\n";
    text += std::string(k.Key) + "=" + k.Value + "\n";
  }
  return text;
}

// Parses the text and maps it onto TSettings, with kProgram as the program folder.
TSettings FromText(const std::string& text) { return SettingsFromIni(IniFile::Parse(text), kProgram); }

// Pins the default of each field by name; the other tests compare against DefaultSettings as a
// whole, so a changed default would not be named there.
TEST(Settings, DefaultsOfEveryKey) {
  const TSettings s = DefaultSettings(kProgram);
  EXPECT_TRUE(s.Window.WindowMax);
  EXPECT_EQ(s.Window.WindowX, 10);
  EXPECT_EQ(s.Window.WindowY, 10);
  EXPECT_EQ(s.Window.WindowW, 600);
  EXPECT_EQ(s.Window.WindowH, 400);
  const TOptionSettings& o = s.Optionen;
  EXPECT_TRUE(o.Kurzhilfe);
  EXPECT_FALSE(o.AutoSave);
  EXPECT_EQ(o.AutoSaveTime, 300000);
  EXPECT_EQ(o.Farbschema, 0);
  EXPECT_TRUE(o.PlatinenZoom);
  EXPECT_EQ(o.Undo, 49);
  // UndoDepth is one more than Undo: 49 gives 50, and in later tests 9 gives 10, 4 gives 5 and 0
  // gives 1.
  EXPECT_EQ(o.UndoDepth(), 50);
  EXPECT_EQ(o.Imax_CU, 35);
  EXPECT_EQ(o.Imax_DT, 20);
  EXPECT_FALSE(o.BohrungenWeiss);
  EXPECT_TRUE(o.Fadenkreuz);
  EXPECT_TRUE(o.AutoSpiegeln);
  EXPECT_TRUE(o.VirtuelleKnoten);
  EXPECT_FALSE(o.DRCLive);
  EXPECT_FALSE(o.SchrifthoeheBegrenzen);
  EXPECT_TRUE(o.StrgZumFangen);
  EXPECT_FALSE(o.HPGLSonderFaktor);
  EXPECT_TRUE(o.AutoMasseDunkel);
  EXPECT_FALSE(o.CAM_Nullpunkt);
  EXPECT_TRUE(o.GerberX2);
  EXPECT_FALSE(o.AutoUpdate);
  EXPECT_EQ(o.Hotkeys, "ZLPSRFNTCAXMVO");
  EXPECT_FALSE(o.Transparent);
  EXPECT_EQ(o.RasterMarkierung, 4);
  EXPECT_TRUE(o.RasterSichtbar);
  EXPECT_EQ(o.RotWinkel, 450);
  EXPECT_EQ(o.UserRotWinkel, 225);
  EXPECT_FALSE(o.MIL);
  EXPECT_FALSE(o.Makro);
  EXPECT_FALSE(o.DRC);
  EXPECT_FALSE(o.Eigenschaften);
  EXPECT_EQ(o.MakroBreite, 176);
  EXPECT_EQ(o.MakroHoehe, 164);
  EXPECT_EQ(o.ExportBitmapDPI, 300);
  EXPECT_EQ(o.Sprache, kLanguageFromSystem);
  // The fields are in the order Track, Circle1, Circle2, SMDX, SMDY, matching how the keys of the
  // Settings section map in EveryKeyIsReadIntoItsField.
  EXPECT_EQ(s.Sizes, (TSizeSettings{80, 180, 60, 90, 180}));
  const TFolderSettings& f = s.Ordner;
  // Five folder keys default to the program folder itself, while Makro gets a subfolder of it and
  // MakroOrdner stays empty.
  for (const std::string* folder : {&f.Layout, &f.Gerber, &f.Bitmap, &f.Vorlage, &f.PLT})
    EXPECT_EQ(*folder, kProgram);
  EXPECT_EQ(f.Makro, kProgram + "/Makros");
  EXPECT_EQ(f.MakroOrdner, "");
  // All history entries start empty, and no raw section exists.
  for (const std::string& d : s.History.Entries()) EXPECT_EQ(d, "");
  EXPECT_TRUE(s.RawSections.empty());
}

// Reads the whole table at once and checks each field against its table value.
TEST(Settings, EveryKeyIsReadIntoItsField) {
  const TSettings s = FromText(IniText(kEveryKey));
  EXPECT_EQ(s.Window, (TWindowSettings{false, -20, 33, 1024, 768}));
  const TOptionSettings& o = s.Optionen;
  EXPECT_FALSE(o.Kurzhilfe);
  EXPECT_TRUE(o.AutoSave);
  EXPECT_EQ(o.AutoSaveTime, 120000);
  EXPECT_EQ(o.Farbschema, 2);
  EXPECT_FALSE(o.PlatinenZoom);
  EXPECT_EQ(o.Undo, 9);
  EXPECT_EQ(o.UndoDepth(), 10);
  EXPECT_EQ(o.Imax_CU, 70);
  EXPECT_EQ(o.Imax_DT, 10);
  EXPECT_TRUE(o.BohrungenWeiss);
  EXPECT_FALSE(o.Fadenkreuz);
  EXPECT_FALSE(o.AutoSpiegeln);
  EXPECT_FALSE(o.VirtuelleKnoten);
  EXPECT_TRUE(o.DRCLive);
  EXPECT_TRUE(o.SchrifthoeheBegrenzen);
  EXPECT_FALSE(o.StrgZumFangen);
  EXPECT_TRUE(o.HPGLSonderFaktor);
  EXPECT_FALSE(o.AutoMasseDunkel);
  EXPECT_TRUE(o.CAM_Nullpunkt);
  EXPECT_FALSE(o.GerberX2);
  EXPECT_TRUE(o.AutoUpdate);
  EXPECT_EQ(o.Hotkeys, "Z_PSRFNTCAXMVO");
  EXPECT_TRUE(o.Transparent);
  EXPECT_EQ(o.RasterMarkierung, 10);
  EXPECT_FALSE(o.RasterSichtbar);
  EXPECT_EQ(o.RotWinkel, 900);
  EXPECT_EQ(o.UserRotWinkel, -125);
  EXPECT_TRUE(o.MIL);
  EXPECT_TRUE(o.Makro);
  EXPECT_TRUE(o.DRC);
  EXPECT_TRUE(o.Eigenschaften);
  EXPECT_EQ(o.MakroBreite, 250);
  EXPECT_EQ(o.MakroHoehe, 200);
  EXPECT_EQ(o.ExportBitmapDPI, 600);
  EXPECT_EQ(o.Sprache, 2);
  EXPECT_EQ(s.Sizes, (TSizeSettings{40, 250, 90, 127, 63}));
  EXPECT_EQ(s.Ordner, (TFolderSettings{"/home/u/layouts", "/home/u/gerber", "", "/home/u/scans", "/home/u/plt",
                                       "/home/u/macros", "/home/u/macros/ic/DIL8.lmk"}));
  EXPECT_EQ(s.History.Entry(0), "/home/u/layouts/a.lay");
  EXPECT_EQ(s.History.Entry(3), "/tmp/d.lay");

  // Each key on its own decides its field: leaving any one out changes the result.
  for (std::size_t i = 0; i < kEveryKey.size(); ++i) {
    // Copy of the table minus the key at i; the cast gives the iterator offset a signed type.
    std::vector<KeyText> without = kEveryKey;
    without.erase(without.begin() + static_cast<long>(i));
    // If a key were ignored, or its value equalled the default, dropping it would leave the result
    // unchanged and this check would fail, naming that key.
    EXPECT_FALSE(FromText(IniText(without)) == s) << kEveryKey[i].Key;
  }
}

// Writing the settings read from the table gives back each table value. The key count over all
// sections must match the table size, which shows that nothing extra is written and that Bitmap is
// written even with its empty value.
TEST(Settings, WrittenTextHoldsExactlyTheKeysOfTheTable) {
  const TSettings s = FromText(IniText(kEveryKey));
  const IniFile written = IniFile::Parse(SettingsText(s));
  for (const KeyText& k : kEveryKey)
    EXPECT_EQ(written.Value(k.Section, k.Key).value_or("<missing>"), k.Value) << k.Section << "/" << k.Key;
  std::size_t keys = 0;
  for (const std::string& section : written.Sections()) keys += written.Keys(section).size();
  EXPECT_EQ(keys, kEveryKey.size());
  // Keys keep the spelling of the table, sections too.
  EXPECT_NE(SettingsText(s).find("[Optionen]\n"), std::string::npos);
  EXPECT_NE(SettingsText(s).find("\nCAM_Nullpunkt=1\n"), std::string::npos);
  // The written text reads back to the same settings.
  EXPECT_EQ(FromText(SettingsText(s)), s);
}

// Sections and keys written in upper or lower case still reach their fields.
TEST(Settings, SectionAndKeyNamesIgnoreCase) {
  const TSettings s = FromText(
      "[WINDOW]\nwindowmax=0\nwindoww=800\n[optionen]\nHOTKEYS=Z_PSRFNTCAXMVO\nundo=4\n"
      "[settings]\ntrack=55\n[ordner]\nmakroordner=/m/x.lmk\n[history]\nd2=/b.lay\n");
  EXPECT_FALSE(s.Window.WindowMax);
  EXPECT_EQ(s.Window.WindowW, 800);
  EXPECT_EQ(s.Optionen.Hotkeys, "Z_PSRFNTCAXMVO");
  EXPECT_EQ(s.Optionen.UndoDepth(), 5);
  EXPECT_EQ(s.Sizes.Track, 55);
  EXPECT_EQ(s.Ordner.MakroOrdner, "/m/x.lmk");
  EXPECT_EQ(s.History.Entry(1), "/b.lay");
}

// Each bad value is read alone, in a text holding only that one key, and must leave every field at
// its default. The cases include trailing text as in "12px", a number too large for the field, a
// zero or negative size, AutoSaveTime 0 or 3600001, Undo 50 or -1, and a Hotkeys text of 3 or 15
// characters where the accepted texts have 14. Also refused are RasterMarkierung 1 or 3, a decimal
// RotWinkel, and Sprache 3 or "fr". Circle2 181 is refused because it exceeds the default Circle1
// of 180.
TEST(Settings, BadValuesGiveTheDefault) {
  const std::vector<KeyText> bad = {
      {"Window", "WindowMax", "yes"},          {"Window", "WindowX", "12px"},
      {"Window", "WindowY", "99999999999"},    {"Window", "WindowW", "0"},
      {"Window", "WindowH", "-5"},             {"Optionen", "AutoSave", ""},
      {"Optionen", "AutoSaveTime", "0"},       {"Optionen", "AutoSaveTime", "3600001"},
      {"Optionen", "Farbschema", "4"},         {"Optionen", "Farbschema", "-1"},
      {"Optionen", "Undo", "50"},              {"Optionen", "Undo", "-1"},
      {"Optionen", "Imax_CU", "0"},            {"Optionen", "Imax_DT", "300"},
      {"Optionen", "Hotkeys", "ZLP"},          {"Optionen", "Hotkeys", "ZLPSRFNTCAXMVOQ"},
      {"Optionen", "RasterMarkierung", "3"},   {"Optionen", "RasterMarkierung", "1"},
      {"Optionen", "RotWinkel", "45.5"},       {"Optionen", "MakroBreite", "-1"},
      {"Optionen", "ExportBitmapDPI", "0"},    {"Optionen", "Sprache", "3"},
      {"Optionen", "Sprache", "-2"},           {"Optionen", "Sprache", "fr"},
      {"Settings", "Track", "9999"},
      {"Settings", "Circle1", "10000"},        {"Settings", "Circle2", "181"},
      {"Settings", "Circle2", "-1"},           {"Settings", "SMDX", "9999"},
      {"Settings", "SMDY", "-2"},
  };
  const TSettings defaults = DefaultSettings(kProgram);
  for (const KeyText& k : bad)
    EXPECT_EQ(FromText(IniText({k})), defaults) << k.Key << "=" << k.Value;
}

// Values at the edges of their ranges are taken as given: AutoSaveTime 60000, Undo 0 (depth 1),
// RasterMarkierung 0, Sprache 0, Track 9998 and SMDX 0. Circle2 9998 is kept because Circle1 is
// also 9998.
TEST(Settings, LimitValuesAreTaken) {
  const TSettings s = FromText(
      "[Optionen]\nAutoSaveTime=60000\nUndo=0\nRasterMarkierung=0\nSprache=0\n"
      "[Settings]\nTrack=9998\nCircle1=9998\nCircle2=9998\nSMDX=0\n");
  EXPECT_EQ(s.Optionen.AutoSaveTime, 60000);
  EXPECT_EQ(s.Optionen.UndoDepth(), 1);
  EXPECT_EQ(s.Optionen.RasterMarkierung, 0);
  EXPECT_EQ(s.Optionen.Sprache, 0);
  EXPECT_EQ(s.Sizes.Track, 9998);
  EXPECT_EQ(s.Sizes.Circle2, 9998);
  EXPECT_EQ(s.Sizes.SMDX, 0);
}

// Circle2 is not stored here, yet it ends at 40: the default is lowered to the stored Circle1
// instead of Circle1 being refused.
TEST(Settings, SmallOuterDiameterKeepsTheDefaultDrillInside) {
  // The default drill of 60 does not fit a stored outer diameter of 40.
  const TSettings s = FromText("[Settings]\nCircle1=40\n");
  EXPECT_EQ(s.Sizes.Circle1, 40);
  EXPECT_EQ(s.Sizes.Circle2, 40);
}

// Sections without fields of their own, in an order that differs from the one the writer uses. The
// text also has a value holding '=' and, in DRC, a key repeated in other case.
const char* kWithRawSections =
    "[Window]\nWindowMax=1\n"
    "[L_POPUP]\nT0=40\nT1=80\nT2=120\n"
    "[Zukunft]\nNeu=1\n"
    "[R_POPUP]\nT8=5000000\n"
    "[LA_POPUP]\nT0=180\nI0=60\n"
    "[SMD_POPUP]\nT0=90\n"
    "[Drucken]\nRand=10\nFormel=a=b\n"
    "[Excellon]\nZeros=0\n"
    "[DRC]\nAbstand=20\nabstand=99\n";

// Raw sections are looked up by name without regard to case. A value keeps everything after the
// first '=', as "Formel=a=b" shows.
TEST(Settings, RawSectionsSurviveReadAndWrite) {
  const TSettings s = FromText(kWithRawSections);
  EXPECT_EQ(s.Section("l_popup"), (TKeyValueList{{"T0", "40"}, {"T1", "80"}, {"T2", "120"}}));
  EXPECT_EQ(s.Section("Drucken"), (TKeyValueList{{"Rand", "10"}, {"Formel", "a=b"}}));
  // The first of two equal keys counts, as for every other key.
  EXPECT_EQ(s.Section("DRC"), (TKeyValueList{{"Abstand", "20"}}));
  EXPECT_EQ(s.Section("Zukunft"), (TKeyValueList{{"Neu", "1"}}));
  EXPECT_TRUE(s.Section("Missing").empty());
  // The "DRC" section does not disturb the "DRC" key of "Optionen".
  EXPECT_FALSE(s.Optionen.DRC);

  // After a write and a read the settings are equal. The raw sections come back with Zukunft last,
  // after the seven other sections, instead of second as in the input.
  const TSettings again = FromText(SettingsText(s));
  EXPECT_EQ(again, s);
  std::vector<std::string> order;
  for (const TSettingsSection& r : again.RawSections) order.push_back(r.Name);
  EXPECT_EQ(order, (std::vector<std::string>{"L_POPUP", "R_POPUP", "LA_POPUP", "SMD_POPUP", "Drucken", "Excellon",
                                             "DRC", "Zukunft"}));
}

// SetSection adds a raw section, replaces it, or removes it when given an empty list. A name given
// in lower case is stored in the spelling "L_POPUP". RawSections does not follow the order of the
// calls: L_POPUP, set second, stands first.
TEST(Settings, SetSectionReplacesRemovesAndKeepsTheOrder) {
  TSettings s = DefaultSettings(kProgram);
  s.SetSection("DRC", {{"Abstand", "30"}});
  s.SetSection("l_popup", {{"T0", "1"}});
  s.SetSection("Window", {{"WindowMax", "0"}});  // a section with fields of its own is not raw
  ASSERT_EQ(s.RawSections.size(), 2u);
  EXPECT_EQ(s.RawSections[0].Name, "L_POPUP");
  EXPECT_EQ(s.RawSections[1].Name, "DRC");
  s.SetSection("DRC", {{"Abstand", "35"}});
  EXPECT_EQ(s.Section("DRC"), (TKeyValueList{{"Abstand", "35"}}));
  s.SetSection("L_POPUP", {});
  EXPECT_TRUE(s.Section("L_POPUP").empty());
  EXPECT_EQ(s.RawSections.size(), 1u);
  // The refused Window call left WindowMax at its default of true through a write and a read.
  EXPECT_TRUE(FromText(SettingsText(s)).Window.WindowMax);
}

// Values and keys that could break the INI layout must not do so. Line breaks are dropped from
// values, so the injected "WindowMax=0" and "[Window]" stay inside the Layout value. Keys that
// hold '=', start with '[' or are empty are left out, and the line break inside the value of T1 is
// removed.
TEST(Settings, WrittenFileStaysReadableWhateverTheValues) {
  TSettings s = DefaultSettings(kProgram);
  s.Ordner.Layout = "/a\nWindowMax=0\r\n[Window]";
  s.SetSection("L_POPUP", {{"T0", "40"}, {"bad=key", "1"}, {"", "2"}, {"[x", "3"}, {"T1", "x\ny"}});
  const TSettings back = FromText(SettingsText(s));
  EXPECT_EQ(back.Ordner.Layout, "/aWindowMax=0[Window]");
  EXPECT_TRUE(back.Window.WindowMax);
  EXPECT_EQ(back.Section("L_POPUP"), (TKeyValueList{{"T0", "40"}, {"T1", "xy"}}));
}

// Gives each test a new empty folder under the gtest temp folder, named by process id and test
// name so that parallel runs do not share it; remove_all before create clears what an earlier run
// left there.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) /
           ("settings_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps the text byte for byte, with no newline translation.
  static void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string Get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file into one string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

// A file that does not exist is not an error; all fields take their defaults.
TEST_F(SettingsFile, MissingFileGivesAllDefaultsWithoutError) {
  const TSettingsRead r = ReadSettings((dir_ / "CORVAN50.INI").string(), kProgram);
  EXPECT_TRUE(r.Error.ok());
  EXPECT_EQ(r.Settings, DefaultSettings(kProgram));
}

// A folder with the file's name cannot be read as a file, which gives CannotRead together with the
// defaults.
TEST_F(SettingsFile, UnreadableFileGivesDefaultsAndAnError) {
  const fs::path folderNamedLikeTheFile = dir_ / "CORVAN50.INI";
  fs::create_directories(folderNamedLikeTheFile);
  const TSettingsRead r = ReadSettings(folderNamedLikeTheFile.string(), kProgram);
  EXPECT_EQ(r.Error.Kind, IoErrorKind::CannotRead);
  EXPECT_EQ(r.Settings, DefaultSettings(kProgram));
}

// Settings with raw sections and every table key survive the round trip through a real file;
// WriteSettings creates the missing parent folders config/corvane.
TEST_F(SettingsFile, WriteAndReadBackEveryValue) {
  TSettings s = FromText(std::string(kWithRawSections) + IniText(kEveryKey));
  const fs::path file = dir_ / "config" / "corvane" / "CORVAN50.INI";  // folders are created
  ASSERT_TRUE(WriteSettings(file.string(), s).ok());
  const TSettingsRead r = ReadSettings(file.string(), kProgram);
  EXPECT_TRUE(r.Error.ok());
  EXPECT_EQ(r.Settings, s);
  EXPECT_FALSE(r.Settings == DefaultSettings(kProgram));
  // Only the file itself is left in its folder, no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// The failure is reported as CannotWrite with the target path. The blocking folder and its content
// stay, and dir_ still holds just that one entry, so no temporary file is left behind.
TEST_F(SettingsFile, FailedWriteIsReportedAndLeavesNoTrace) {
  // A folder where the file should be: the rename cannot replace it.
  const fs::path blocked = dir_ / "CORVAN50.INI";
  fs::create_directories(blocked / "keep");
  const IoError e = WriteSettings(blocked.string(), DefaultSettings(kProgram));
  EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite);
  EXPECT_EQ(e.File, blocked.string());
  EXPECT_TRUE(fs::is_directory(blocked / "keep"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A plain file where a folder should be.
  Put(dir_ / "plain", "x");
  // Here the parent path runs through a plain file, so the folder cannot be made; the file keeps
  // its content "x".
  EXPECT_EQ(WriteSettings((dir_ / "plain" / "CORVAN50.INI").string(), DefaultSettings(kProgram)).Kind,
            IoErrorKind::CannotWrite);
  EXPECT_EQ(Get(dir_ / "plain"), "x");
}

// ReadFolderFor chooses where to read from whether the file is present in each folder and whether
// the program folder is writable. With a writable program folder, the program copy wins whenever
// it exists; otherwise reading goes to the configuration folder except in the one case where only
// the program folder has the file. WriteFolderFor depends on writability alone.
TEST(SettingsLocation, RuleOnPlainFacts) {
  struct Case {
    bool inProgram, inConfig, writable;
    TSettingsFolder read;
  };
  const Case cases[] = {
      {true, false, true, TSettingsFolder::Program},   {true, true, true, TSettingsFolder::Program},
      {false, true, true, TSettingsFolder::Config},    {false, false, true, TSettingsFolder::Config},
      {true, false, false, TSettingsFolder::Program},  // the shipped copy until the program wrote its own
      {true, true, false, TSettingsFolder::Config},    // the copy written last wins
      {false, true, false, TSettingsFolder::Config},   {false, false, false, TSettingsFolder::Config},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadFolderFor(c.inProgram, c.inConfig, c.writable), c.read)
        << c.inProgram << c.inConfig << c.writable;
  EXPECT_EQ(WriteFolderFor(true), TSettingsFolder::Program);
  EXPECT_EQ(WriteFolderFor(false), TSettingsFolder::Config);
}

// The program folder exists, so it counts as writable, and each write path points there even while
// the file is still read from the configuration folder.
TEST_F(SettingsFile, LocationOfEachFile) {
  const fs::path program = dir_ / "program", config = dir_ / "config";
  fs::create_directories(program);
  fs::create_directories(config);
  for (const char* name : {"CORVAN50.INI", "SPRACHE.INI", "C_USER1.DAT", "C_USER3.DAT", "COLORS.DAT"}) {
    SCOPED_TRACE(name);
    // Only in the configuration folder: read there, write into the writable program folder.
    Put(config / name, "c");
    TSettingsLocation at = LocateSettingsFile(program, config, name);
    EXPECT_EQ(at.Read, config / name);
    EXPECT_EQ(at.Write, program / name);
    // Present in the program folder: it wins.
    Put(program / name, "p");
    at = LocateSettingsFile(program, config, name);
    EXPECT_EQ(at.Read, program / name);
    EXPECT_EQ(at.Write, program / name);
  }
  // Neither folder has it: the reader finds nothing in the configuration folder.
  const TSettingsLocation none = LocateSettingsFile(program, config, "C_USER2.DAT");
  EXPECT_EQ(none.Read, config / "C_USER2.DAT");
  EXPECT_EQ(none.Write, program / "C_USER2.DAT");
}

// Both a missing folder and a plain file count as not writable, so reading and writing go to the
// configuration folder, even for CORVAN50.INI, which exists in neither folder.
TEST_F(SettingsFile, ProgramFolderThatCannotTakeFiles) {
  const fs::path config = dir_ / "config";
  fs::create_directories(config);
  Put(config / "COLORS.DAT", "c");
  // A missing program folder cannot be written into; a file is no folder.
  Put(dir_ / "file", "x");
  for (const fs::path& program : {dir_ / "missing", dir_ / "file"}) {
    EXPECT_FALSE(FolderWritable(program));
    const TSettingsLocation at = LocateSettingsFile(program, config, "COLORS.DAT");
    EXPECT_EQ(at.Read, config / "COLORS.DAT");
    EXPECT_EQ(at.Write, config / "COLORS.DAT");
    EXPECT_EQ(LocateSettingsFile(program, config, "CORVAN50.INI").Write, config / "CORVAN50.INI");
  }
  EXPECT_TRUE(FolderWritable(config));
}

// A file in the program folder spelled in lower case is found for the upper-case name and used for
// both reading and writing. FindFileInFolder returns an empty path when no name matches or when
// the folder is missing.
TEST_F(SettingsFile, FileNamesMatchWithoutRegardToCase) {
  const fs::path program = dir_ / "program", config = dir_ / "config";
  fs::create_directories(program);
  fs::create_directories(config);
  Put(program / "corvan50.ini", "[Window]\nWindowMax=0\n");
  const TSettingsLocation at = LocateSettingsFile(program, config, kSettingsFileName);
  EXPECT_EQ(at.Read, program / "corvan50.ini");
  EXPECT_EQ(at.Write, program / "corvan50.ini");  // no second file beside it
  // Reading through the found path gives the stored WindowMax of 0.
  EXPECT_FALSE(ReadSettings(at.Read.string(), program.string()).Settings.Window.WindowMax);
  EXPECT_EQ(FindFileInFolder(program, "CORVAN50.INI"), program / "corvan50.ini");
  EXPECT_TRUE(FindFileInFolder(program, "CORVAN5.INI").empty());
  EXPECT_TRUE(FindFileInFolder(dir_ / "missing", "CORVAN50.INI").empty());
}

}  // namespace
}  // namespace corvane
