/*
 * Round-trips layout projects through EncodeLayout, LoadLayoutBytes, SaveLayout and LoadLayout,
 * and checks both the bytes and the loaded contents. Most tests start from
 * fixtures::SampleProject, encode it, load the bytes back through the local Load helper, then
 * compare fields or re-encode and compare bytes. Save-side behaviour is checked on the project in
 * memory after SaveLayout: elements outside the board are deleted, group ids are compacted, the
 * recent list is updated and the modified mark is handled. Load-side options cover appending
 * boards on import, the recent list and asking whether font texts get converted. Tests that write
 * files use gtest's temporary directory and remove the files at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/byte_order.h"
#include "io/file_bytes.h"
#include "io/lay_load.h"
#include "io/lay_parse.h"
#include "io/lay_save.h"
#include "io/lay_write.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

using fixtures::SampleProject;

// Loads the bytes under the name sample.lay into a fresh project; a failed load is recorded as a
// non-fatal failure with the error's description, and the project is returned in any case.
TProject Load(const std::vector<uint8_t>& bytes, TLoadOptions options = {}) {
  TProject p;
  const TLoadResult r = LoadLayoutBytes(bytes, "sample.lay", p, options);
  EXPECT_TRUE(r.ok()) << r.Error.Describe();
  return p;
}

TEST(LayRoundTrip, Version5IsReadAndWrittenByteForByte) {
  const std::vector<uint8_t> first = EncodeLayout(SampleProject());
  TProject loaded = Load(first);
  const std::vector<uint8_t> second = EncodeLayout(loaded);
  // Comparing the sizes first with ASSERT stops the test before the whole-vector comparison when
  // the lengths already differ.
  ASSERT_EQ(second.size(), first.size());
  // EXPECT_TRUE on == is used instead of EXPECT_EQ, so a mismatch does not print both byte
  // vectors.
  EXPECT_TRUE(second == first);
  // Once more through a file and SaveLayout.
  const std::string path = ::testing::TempDir() + "roundtrip.lay";
  // The file path must give the bytes of the first encoding too; TempDir ends with a separator, so
  // the file name is simply appended.
  ASSERT_TRUE(SaveLayout(path, loaded).ok());
  TProject again;
  ASSERT_TRUE(LoadLayout(path, again, {}).ok());
  EXPECT_TRUE(EncodeLayout(again) == first);
  // The result of std::remove is not checked; a leftover file only stays in the temporary
  // directory.
  std::remove(path.c_str());
}

TEST(LayRoundTrip, FileStartsWithVersionWordBoardsAndNames) {
  const std::vector<uint8_t> b = EncodeLayout(SampleProject());
  // The first four bytes are a fixed version word, compared byte by byte so their order in the
  // file is checked as well.
  EXPECT_EQ(b[0], 0x05);
  EXPECT_EQ(b[1], 0x33);
  EXPECT_EQ(b[2], 0xAA);
  EXPECT_EQ(b[3], 0xFF);
  // Bytes 4 to 7 hold the board count as a little-endian int32; SampleProject has two boards.
  EXPECT_EQ(GetLE<int32_t>(&b[4]), 2);
  // The first board's name starts at offset 8 as a length-prefixed string: the length byte 7
  // followed by the seven characters.
  EXPECT_EQ(b[8], 7);  // "Board 1"
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[9]), 7), "Board 1");
  // Header fields are addressed from offset 8 + 31, past the name's length byte and its 30-byte
  // room (names are cut to 30 on saving): the width is at 43, the zoom as a little-endian double
  // at 66.
  EXPECT_EQ(GetLE<int32_t>(&b[8 + 31 + 4]), 16000);  // header: Breite
  EXPECT_EQ(GetLE<double>(&b[8 + 31 + 27]), 0.25);   // header: Zoom
}

TEST(LayRoundTrip, ContentsReadBack) {
  TProject p = Load(EncodeLayout(SampleProject()));
  ASSERT_EQ(p.BoardCount(), 2u);
  // The second board is the shown one, and p.View holds the state of that board.
  EXPECT_EQ(p.ActiveIndex(), 1);
  // The name keeps the raw byte \xC4 and is compared byte for byte.
  EXPECT_EQ(p.ActiveBoard().Name, "Second \xC4");
  EXPECT_EQ(p.View.AktiverLayer, lyI1);
  EXPECT_EQ(p.View.Innenlagen, 1);
  // The comment keeps its CR LF line separator through the round trip.
  EXPECT_EQ(p.Info.Comment, "line one\r\nline two");
  // A freshly loaded project is not marked modified.
  EXPECT_FALSE(p.Modified);
  const TPlatinenKopf& h0 = p.Boards()[0].Kopf;
  EXPECT_EQ(h0.Zoom, 0.25);
  EXPECT_EQ(h0.MasseAn[0], 1);
  EXPECT_EQ(h0.Vorlage1Datei, "scan top.bmp");
  EXPECT_EQ(h0.UrsprungY, -500000);

  const ElementList& list = p.Boards()[0].Elemente;
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0].Typ, otLoetauge);
  EXPECT_EQ(list[0].Durchkontaktiert, 1);
  // Air-wire lists hold ObjRef ids of elements of the same list; the pad and the SMD pad name each
  // other, so each list holds just the other's id.
  EXPECT_EQ(list[0].Gruppen, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(list[0].Luftlinien, std::vector<ObjRef>{list[1].Id()});
  EXPECT_EQ(list[1].Luftlinien, std::vector<ObjRef>{list[0].Id()});
  EXPECT_EQ(list[1].Wert3, 150);  // valid thermal fields stay
  // The track's route end points come back as the ids of the two pads.
  EXPECT_EQ(list[2].RouteStart, list[0].Id());
  EXPECT_EQ(list[2].RouteEnde, list[1].Id());
  // Points are floats; the half in -1500.5 must survive encoding.
  EXPECT_EQ(list[2].Punkte[1], (TFloatPoint{2000, -1500.5f}));
  EXPECT_EQ(list[4].Name, "R\xE9sistance");
  EXPECT_FALSE(list[5].Striche.empty());
  // Only the stroke count is compared with the fixture, not each stroke.
  EXPECT_EQ(list[5].Striche.size(), SampleProject().Boards()[0].Elemente[5].Striche.size());
  // Without FontTexts options the loader leaves element 6 a font text.
  EXPECT_EQ(list[6].Typ, otFontText);
  EXPECT_EQ(list[6].Text, "old font text");
}

TEST(LayRoundTrip, AutorouteLinksToDeletedPadsAreWrittenAsMinusOne) {
  TProject p = SampleProject();
  ElementList& list = p.Boards()[0].Elemente;
  list.Erase(1);  // the SMD pad
  list.Erase(0);  // the pad; the track is now element 0
  // With the track's own air wires cleared, only RouteStart and RouteEnde still refer to the
  // erased pads.
  list[0].Luftlinien.clear();
  const std::vector<uint8_t> bytes = EncodeLayout(p);
  TProject back = Load(bytes);
  const TObjekt& track = back.Boards()[0].Elemente[0];
  ASSERT_EQ(track.Typ, otLeiterbahn);
  // Autoroute stays 1 while both ends load as kNoRef, the value the -1 in the file turns into.
  EXPECT_EQ(track.Autoroute, 1);
  EXPECT_EQ(track.RouteStart, kNoRef);
  EXPECT_EQ(track.RouteEnde, kNoRef);
  // The autoroute block of board 1 holds -1, -1 right after the element blocks:
  // re-encoding the loaded project gives the same bytes.
  EXPECT_TRUE(EncodeLayout(back) == bytes);
}

TEST(LayRoundTrip, APadWithoutValidStampGetsTheThermalDefaults) {
  TProject p = SampleProject();
  TObjekt& smd = p.Boards()[0].Elemente[1];
  // Schalter1 and a stamp other than kThermalStamp are set on the SMD pad; on loading, such a
  // stamp makes the reader put in Wert2 85, Wert3 100 and Schalter1 0 and then the current stamp,
  // while a pad with a valid stamp keeps its values (Wert3 150 above).
  smd.Schalter1 = 1;
  smd.ThermalStempel = 42;
  TProject back = Load(EncodeLayout(p));
  const TObjekt& e = back.Boards()[0].Elemente[1];
  EXPECT_EQ(e.Wert2, 85);
  EXPECT_EQ(e.Wert3, 100);
  EXPECT_EQ(e.Schalter1, 0);
  EXPECT_EQ(e.ThermalStempel, kThermalStamp);
}

TEST(LayRoundTrip, PadsOfAnUnknownShapeLoadAsWritten) {
  // The writer stores whatever shape a pad has; a shape outside 1..9 has no
  // outline and must not make the file unreadable.
  TProject p = SampleProject();
  // Shapes 0, 10 and 255 are outside 1..9; CreatePad gives them no outline points, which the
  // ASSERT checks before encoding.
  for (uint8_t shape : {uint8_t{0}, uint8_t{10}, uint8_t{255}}) {
    p.Boards()[0].Elemente.Add(CreatePad({500, -500}, lyC1, shape, 20, 40));
    ASSERT_TRUE(p.Boards()[0].Elemente.back().Punkte.empty());
  }
  const std::vector<uint8_t> bytes = EncodeLayout(p);
  TProject back = Load(bytes);
  // The file reloads and re-encodes to the same bytes, so an empty outline is written and read as
  // such.
  EXPECT_TRUE(EncodeLayout(back) == bytes);
}

TEST(LayRoundTrip, LongTextsAndBoardNamesAreCut) {
  TProject p = SampleProject();
  p.Boards()[0].Name = std::string(40, 'n');
  p.Boards()[0].Elemente[6].Text = std::string(300, 't');
  p.Boards()[0].Elemente[4].Name = std::string(256, 'm');
  p.Info.Title = std::string(120, 'T');
  TProject back = Load(EncodeLayout(p));
  // The limits seen on reload: board names 30 bytes, texts and element names 255, the project
  // title 100; longer values are cut, not rejected.
  EXPECT_EQ(back.Boards()[0].Name, std::string(30, 'n'));
  EXPECT_EQ(back.Boards()[0].Elemente[6].Text, std::string(255, 't'));
  EXPECT_EQ(back.Boards()[0].Elemente[4].Name, std::string(255, 'm'));
  EXPECT_EQ(back.Info.Title, std::string(100, 'T'));
}

TEST(LayRoundTrip, SavingDeletesElementsOutsideTheShownBoardOnly) {
  const std::string path = ::testing::TempDir() + "outside.lay";
  // Runs once without and once with AutoBackup; the two runs differ in what happens on the shown
  // board and to the modified mark.
  for (bool backup : {false, true}) {
    TProject p = SampleProject();
    p.Modified = true;
    auto addOutside = [](ElementList& list) {
      list.Add(fixtures::Track({{-500, 100}, {-100, 500}}));        // left of and above the board
      list.Add(fixtures::Track({{16000, -10000}, {17000, -11000}}));  // touches the corner: stays
    };
    addOutside(p.Boards()[0].Elemente);
    addOutside(p.Boards()[1].Elemente);
    TSaveOptions options;
    options.AutoBackup = backup;
    ASSERT_TRUE(SaveLayout(path, p, options).ok());
    // Board 0 is not the shown board, so both added tracks stay on it in both runs: 7 + 2 = 9.
    EXPECT_EQ(p.Boards()[0].Elemente.size(), 9u) << backup;
    // On the shown board a normal save deletes the track left of and above the board (9 - 1 = 8);
    // a backup save deletes nothing.
    EXPECT_EQ(p.Boards()[1].Elemente.size(), backup ? 9u : 8u) << backup;
    EXPECT_EQ(p.Modified, backup);  // the backup leaves the modified mark
    // Saved is set by both kinds of save.
    EXPECT_TRUE(p.Saved);
    TProject back;
    ASSERT_TRUE(LoadLayout(path, back, {}).ok());
    // The file holds what the project held after the save, so the deletion reaches the file as
    // well.
    EXPECT_EQ(back.Boards()[1].Elemente.size(), backup ? 9u : 8u);
  }
  std::remove(path.c_str());
}

TEST(LayRoundTrip, PadsDeletedOutsideTheBoardLeaveTheirPartnersLists) {
  ElementList list;
  const ObjRef a = list.Add(CreatePad({1000, -1000}, lyC1, psCircular, 20, 60)).Id();
  const ObjRef gone = list.Add(CreatePad({-2000, 1000}, lyC1, psCircular, 20, 60)).Id();
  const ObjRef b = list.Add(CreatePad({3000, -1000}, lyC1, psCircular, 20, 60)).Id();
  list.Find(a)->Luftlinien = {gone, b};
  list.Find(gone)->Luftlinien = {a, b};
  list.Find(b)->Luftlinien = {a, gone};
  // The board is 16000 by 10000 with a default TLayerState; only the pad at (-2000, 1000) lies
  // outside it, and the call returns the number of deleted elements.
  EXPECT_EQ(DeleteElementsOutsideBoard(list, 16000, 10000, TLayerState{}), 1u);
  ASSERT_EQ(list.size(), 2u);
  // The deleted pad's id is taken out of both partners' lists, leaving a and b naming only each
  // other.
  EXPECT_EQ(list.Find(a)->Luftlinien, std::vector<ObjRef>{b});
  EXPECT_EQ(list.Find(b)->Luftlinien, std::vector<ObjRef>{a});
}

TEST(LayRoundTrip, SavingCompactsTheGroupIdsOfTheShownBoard) {
  const struct {
    std::vector<int32_t> ids, expected;
  } cases[] = {{{1, 4, 5}, {1, 2, 3}}, {{1, 3, 5}, {1, 2, 4}}};
  const std::string path = ::testing::TempDir() + "groups.lay";
  for (const auto& c : cases) {
    TProject p;
    // NewProject(1) starts a project with one board, which is the shown board.
    p.NewProject(1);
    for (int32_t id : c.ids) {
      TObjekt& t = p.ActiveElements().Add(fixtures::Track({{10, -10}, {20, -20}}));
      t.Gruppen = {id};
    }
    ASSERT_TRUE(SaveLayout(path, p).ok());
    std::vector<int32_t> inMemory;
    // SaveLayout compacts the ids in the project itself, not only in the written bytes.
    for (const TObjekt& e : p.ActiveElements()) inMemory.push_back(e.Gruppen.at(0));
    EXPECT_EQ(inMemory, c.expected);
    // What the file holds, read without the compaction that opening applies.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes).ok());
    TLayoutData data;
    ASSERT_TRUE(ParseLayout(bytes, path, 1, data).ok());
    std::vector<int32_t> written;
    // at(0) throws instead of reading out of range if the parse produced no board.
    for (const TObjekt& e : data.Boards.at(0).Elemente) written.push_back(e.Gruppen.at(0));
    EXPECT_EQ(written, c.expected);
  }
  std::remove(path.c_str());
}

TEST(LayRoundTrip, ImportAppendsBoardsAndShowsTheLast) {
  const std::vector<uint8_t> bytes = EncodeLayout(SampleProject());
  TProject p;
  p.NewProject(1);
  p.Info.Title = "Mine";
  p.View.Zoom = 0.4;  // view of the board shown before the import
  TLoadOptions options;
  options.Append = true;
  // Append puts the file's two boards after the existing one and makes the last added board the
  // shown one.
  ASSERT_TRUE(LoadLayoutBytes(bytes, "import.lay", p, options).ok());
  ASSERT_EQ(p.BoardCount(), 3u);
  EXPECT_EQ(p.Boards()[0].Name, "Board 1");
  EXPECT_EQ(p.Boards()[1].Name, "Board 1");
  EXPECT_EQ(p.Boards()[2].Name, "Second \xC4");
  EXPECT_EQ(p.ActiveIndex(), 2);
  // The project's own info is kept; the imported title does not replace it.
  EXPECT_EQ(p.Info.Title, "Mine");
  // The view zoom set before the import ends up in board 0's header once another board is shown.
  EXPECT_EQ(p.Boards()[0].Kopf.Zoom, 0.4);
  // An import marks the project modified, unlike a plain load.
  EXPECT_TRUE(p.Modified);
}

TEST(LayRoundTrip, RecentFilesGetTheOpenedAndTheSavedFile) {
  const std::string path = ::testing::TempDir() + "recent.lay";
  const std::string backup = ::testing::TempDir() + "recent.bak";
  RecentFiles recent;
  TProject p = SampleProject();
  TSaveOptions save;
  save.Recent = &recent;
  // A normal save puts its path at the front of the recent list.
  ASSERT_TRUE(SaveLayout(path, p, save).ok());
  save.AutoBackup = true;
  // A save with AutoBackup leaves the list alone: entry 1 stays empty.
  ASSERT_TRUE(SaveLayout(backup, p, save).ok());
  EXPECT_EQ(recent.Entry(0), path);
  EXPECT_EQ(recent.Entry(1), "");
  TLoadOptions load;
  load.Recent = &recent;
  TProject q;
  // After opening the backup file, entry 0 is still the saved path.
  ASSERT_TRUE(LoadLayout(backup, q, load).ok());
  EXPECT_EQ(recent.Entry(0), path);
  std::remove(path.c_str());
  std::remove(backup.c_str());
}

TEST(LayRoundTrip, FontTextsAreCountedAndConvertedOnlyOnYes) {
  const std::vector<uint8_t> bytes = EncodeLayout(SampleProject());
  for (bool yes : {false, true}) {
    std::size_t asked = 0;
    TFontTextOptions fonts;
    // Ask receives the number of font texts found, and its answer decides whether they are
    // converted.
    fonts.Ask = [&](std::size_t n) {
      asked = n;
      return yes;
    };
    TLoadOptions options;
    options.FontTexts = &fonts;
    TProject p;
    const TLoadResult r = LoadLayoutBytes(bytes, "fonts.lay", p, options);
    ASSERT_TRUE(r.ok());
    // SampleProject holds two font texts; FontTextCount counts them whatever the answer.
    EXPECT_EQ(r.FontTextCount, 2u);
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(r.FontTextsConverted, yes ? 2u : 0u);
    // CountFontTexts on the project confirms that converted font texts are gone.
    EXPECT_EQ(CountFontTexts(p), yes ? 0u : 2u);
    EXPECT_EQ(p.Modified, yes);
    EXPECT_EQ(p.ActiveIndex(), 1);  // the board shown before is shown again
    if (yes) {
      // The text made from the font text is appended at the end of board 0's list.
      const TObjekt& made = p.Boards()[0].Elemente.back();
      EXPECT_EQ(made.Typ, otText);
      EXPECT_EQ(made.Text, "old font text");
      EXPECT_EQ(made.Wert3, 90);
    }
  }
}

TEST(LayRoundTrip, AFontTextTooLargeToConvertIsDroppedSoTheProjectStaysReadable) {
  TProject p;
  p.NewProject(1);
  // The height -13 converts; -2000000000 is too large to convert.
  for (int32_t height : {-13, -2000000000}) {
    TObjekt font;
    font.Typ = otFontText;
    font.Layer = lyS1;
    font.X = 1000;
    font.Y = -1000;
    font.Wert1 = height;
    font.Text = "FONT";
    p.ActiveElements().Add(std::move(font));
  }
  TFontTextOptions fonts;
  fonts.Ask = [](std::size_t) { return true; };
  // One text is converted, and the other is dropped instead of kept, so the list has one element
  // left.
  EXPECT_EQ(ConvertFontTexts(p, fonts), 1u);
  ASSERT_EQ(p.ActiveElements().size(), 1u);
  EXPECT_EQ(p.ActiveElements()[0].Typ, otText);
  TProject back;
  // The converted project must still encode and load without error.
  EXPECT_TRUE(LoadLayoutBytes(EncodeLayout(p), "converted.lay", back, {}).ok());
}

}  // namespace
}  // namespace corvane
