// Section "Drucken": defaults, bad values and the way back through the settings file.
#include <gtest/gtest.h>

#include <algorithm>

#include "io/ini_file.h"
#include "io/settings.h"
#include "print/print_settings.h"

namespace corvane {
namespace {

// With no Drucken section every value comes from the defaults; the bad-values test relies on them
// equalling a default-built TPrintSettings.
TEST(PrintSettings, DefaultsWithoutTheSection) {
  const TPrintSettings p = ReadPrintSettings(DefaultSettings("/prog"));
  EXPECT_EQ(p.LayerColour(lyC1), (TRgb{0, 0, 0}));
  EXPECT_EQ(p.LayerColour(lyS1), (TRgb{255, 0, 0}));
  EXPECT_EQ(p.LayerColour(lyC2), (TRgb{0, 0, 0}));
  EXPECT_EQ(p.LayerColour(lyS2), (TRgb{255, 0, 0}));
  EXPECT_EQ(p.LayerColour(lyI1), (TRgb{0, 128, 128}));
  EXPECT_EQ(p.LayerColour(lyI2), (TRgb{128, 0, 128}));
  EXPECT_EQ(p.LayerColour(lyO), (TRgb{0, 255, 0}));
  EXPECT_EQ(p.Mask1Colour, kBlack);
  EXPECT_EQ(p.DrillPlanColour, kBlack);
  EXPECT_TRUE(p.Gitter);
  EXPECT_TRUE(p.Infozeile);
  EXPECT_EQ(p.LS_LA, 30);
  EXPECT_EQ(p.LS_SMD, 10);
  EXPECT_EQ(p.LS_Sonstige, 1);
  EXPECT_EQ(p.BP_Height, 100);
}

TEST(PrintSettings, ColoursAreWindowsValues) {
  TSettings s = DefaultSettings("/prog");
  // Colours keep red in the low byte, so 16711680, 0xFF0000, is blue and 65280, 0x00FF00, is
  // green.
  s.SetSection("Drucken", {{"K1", "255"}, {"u", "16711680"}, {"LS2", "65280"}});
  const TPrintSettings p = ReadPrintSettings(s);
  EXPECT_EQ(p.LayerColour(lyC1), (TRgb{255, 0, 0}));  // 0x0000FF is red
  EXPECT_EQ(p.LayerColour(lyO), (TRgb{0, 0, 255}));   // keys without regard to case
  EXPECT_EQ(p.Mask2Colour, (TRgb{0, 255, 0}));
}

TEST(PrintSettings, BadValuesGiveTheDefaults) {
  TSettings s = DefaultSettings("/prog");
  s.SetSection("Drucken", {{"K1", "red"},
                           {"B1", "16777216"},  // beyond 0xFFFFFF
                           {"I1", "-1"},
                           {"Gitter", "2"},
                           {"LS_LA", "0"},
                           {"LS_SMD", "-1000"},
                           {"LS_Sonstige", "1000"},
                           {"BP_Height", "9"}});
  // Each bad value falls back to its own default, so the whole result equals a default
  // TPrintSettings; 0, -1000, 1000 and 9 lie outside ranges whose accepted edges are checked
  // below.
  EXPECT_EQ(ReadPrintSettings(s), TPrintSettings{});
  // The edges of the ranges are accepted.
  s.SetSection("Drucken", {{"LS_LA", "999"}, {"LS_SMD", "-999"}, {"LS_Sonstige", "1"}, {"BP_Height", "990"}});
  const TPrintSettings p = ReadPrintSettings(s);
  EXPECT_EQ(p.LS_LA, 999);
  EXPECT_EQ(p.LS_SMD, -999);
  EXPECT_EQ(p.BP_Height, 990);
}

TEST(PrintSettings, WrittenAndReadBackThroughTheFileText) {
  // Every value is set away from its default, so a field lost on the way would show.
  TPrintSettings p;
  p.LayerColours[lyI2 - 1] = TRgb{1, 2, 3};
  p.Mask1Colour = TRgb{9, 8, 7};
  p.DrillPlanColour = TRgb{0, 0, 200};
  p.Gitter = false;
  p.Infozeile = false;
  p.LS_LA = 5;
  p.LS_SMD = -20;
  p.LS_Sonstige = 7;
  p.BP_Height = 250;
  TSettings s = DefaultSettings("/prog");
  // A foreign key and a lower-case k1 go in first: writing must keep Fremd at the front and leave
  // a single K1 key, matched without regard to case.
  s.SetSection("Drucken", {{"Fremd", "x"}, {"k1", "0"}});
  WritePrintSettings(s, p);
  const TKeyValueList& entries = s.Section("Drucken");
  EXPECT_EQ(entries.front(), (std::pair<std::string, std::string>{"Fremd", "x"}));  // other keys are kept
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& kv) { return kv.first == "K1" || kv.first == "k1"; }), 1);

  const std::string text = SettingsText(s);
  // The section is turned into file text, parsed again and read back, and every field must survive
  // the round trip.
  EXPECT_EQ(ReadPrintSettings(SettingsFromIni(IniFile::Parse(text), "/prog")), p);
}

}  // namespace
}  // namespace corvane
