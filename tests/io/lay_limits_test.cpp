// Well-formed files beyond what any real project holds are refused with an
// error naming the limit; repeated connections are read once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "io/lay_load.h"
#include "io/lay_parse.h"
#include "io/lay_save.h"
#include "io/lay_write.h"
#include "io/macro_file.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

using fixtures::Track;

TProject OneBoard() {
  TProject p;
  p.NewProject(1);
  p.Modified = false;
  return p;
}

std::vector<ObjRef> Refs(const ElementList& list, std::initializer_list<std::size_t> at) {
  std::vector<ObjRef> refs;
  for (std::size_t i : at) refs.push_back(list[i].Id());
  return refs;
}

TEST(LayConnections, RepeatsAndSelfReferencesAreDroppedAndBothEndsListEachConnection) {
  TProject p = OneBoard();
  ElementList& list = p.ActiveElements();
  for (int i = 0; i < 4; ++i) list.Add(CreatePad({100.0f + 200 * i, -100}, lyC1, psCircular, 20, 50));
  list.Add(CreateSmdPad({900, -500}, 60, 40, lyC1));
  list.Add(Track({{100, -900}, {900, -900}}));
  list[0].Luftlinien = Refs(list, {2, 2, 0, 1, 2, 4, 1});
  list[3].Luftlinien = Refs(list, {5});  // a track has no list in use
  list[1].Luftlinien = Refs(list, {0, 0, 0});
  list[2].Luftlinien = Refs(list, {2});
  list[4].Luftlinien = Refs(list, {3, 0, 3});
  TProject read;
  ASSERT_TRUE(LoadLayoutBytes(EncodeLayout(p), "repeats.lay", read, {}).ok());
  const ElementList& got = read.ActiveElements();
  // First occurrences stay in their order; an end that did not list a
  // connection gets it appended, in the order of the pads listing it.
  EXPECT_EQ(got[0].Luftlinien, Refs(got, {2, 1, 4}));
  EXPECT_EQ(got[1].Luftlinien, Refs(got, {0}));
  EXPECT_EQ(got[2].Luftlinien, Refs(got, {0}));
  EXPECT_EQ(got[3].Luftlinien, Refs(got, {5, 4}));
  EXPECT_EQ(got[4].Luftlinien, Refs(got, {3, 0}));
  EXPECT_TRUE(got[5].Luftlinien.empty());
}

// A project of two boards: one with a track of 3 points in 2 groups, a text
// of several strokes and two connected pads; one with a zone of 5 points.
TProject Counted() {
  TProject p = OneBoard();
  ElementList& list = p.ActiveElements();
  TObjekt& track = list.Add(Track({{100, -100}, {200, -200}, {300, -100}}));
  track.Gruppen = {1, 2};
  list.Add(fixtures::Text("AB", {1000, -1000}, lyS1));
  TObjekt& a = list.Add(CreatePad({500, -500}, lyC1, psCircular, 20, 50));
  TObjekt& b = list.Add(CreatePad({900, -500}, lyC1, psCircular, 20, 50));
  a.Luftlinien = {b.Id()};
  b.Luftlinien = {a.Id()};
  p.AddBoard("second");
  TObjekt zone = CreateZone(10, lyC1);
  zone.Punkte = {{0, 0}, {100, 0}, {100, -100}, {50, -150}, {0, -100}};
  zone.Gruppen = {1};
  p.ActiveElements().Add(std::move(zone));
  p.Info.Comment = "twelve chars";
  p.StoreViewState();
  return p;
}

TEST(LayLimits, EachLimitIsNamedWhenExceeded) {
  const TProject project = Counted();
  const std::vector<uint8_t> bytes = EncodeLayout(project);
  std::size_t points = 0, strokes = 0;
  for (const TPlatine& board : project.Boards())
    for (const TObjekt& e : board.Elemente) {
      points += e.Punkte.size();
      strokes += e.Striche.size();
      for (const TObjekt& s : e.Striche) points += s.Punkte.size();
    }
  ASSERT_GT(strokes, 2u);
  struct Case {
    const char* what;
    void (*lower)(TReadLimits&, int64_t elements, int64_t points);
    IoErrorKind kind;
    const char* field;
    const char* limit;
  } cases[] = {
      {"file size", [](TReadLimits& l, int64_t, int64_t) { l.FileBytes = 1000; }, IoErrorKind::CountTooLarge,
       "file size", "limit 1000 bytes"},
      {"boards", [](TReadLimits& l, int64_t, int64_t) { l.Boards = 1; }, IoErrorKind::CountTooLarge, "Platinen",
       "limit 1 boards in a file"},
      {"elements and strokes", [](TReadLimits& l, int64_t e, int64_t) { l.Elements = e; },
       IoErrorKind::CountTooLarge, "Striche", "elements in a file"},
      {"points of one element", [](TReadLimits& l, int64_t, int64_t) { l.ElementPoints = 4; },
       IoErrorKind::CountTooLarge, "Punkte", "limit 4 points of an element"},
      {"points in all", [](TReadLimits& l, int64_t, int64_t p) { l.Points = p - 1; }, IoErrorKind::CountTooLarge,
       "Punkte", "points in a file"},
      {"group ids of one element", [](TReadLimits& l, int64_t, int64_t) { l.ElementGroups = 1; },
       IoErrorKind::CountTooLarge, "Gruppen", "limit 1 group ids of an element"},
      {"group ids in all", [](TReadLimits& l, int64_t, int64_t) { l.Groups = 2; }, IoErrorKind::CountTooLarge,
       "Gruppen", "limit 2 group ids in a file"},
      {"connections", [](TReadLimits& l, int64_t, int64_t) { l.Connections = 1; }, IoErrorKind::CountTooLarge,
       "Luftlinien", "limit 1 connections in a file"},
      {"comment", [](TReadLimits& l, int64_t, int64_t) { l.CommentLength = 11; }, IoErrorKind::StringTooLong,
       "Comment", "length 12, limit 11"},
  };
  TLayoutData data;
  ASSERT_TRUE(ParseLayout(bytes, "counted.lay", 1, data).ok());
  for (const Case& c : cases) {
    TReadLimits limits;
    // The element limit is reached by the text's strokes on the first board.
    c.lower(limits, static_cast<int64_t>(project.Boards()[0].Elemente.size() + strokes) - 1,
            static_cast<int64_t>(points));
    const IoError e = ParseLayout(bytes, "counted.lay", 1, data, limits);
    EXPECT_EQ(e.Kind, c.kind) << c.what << ": " << e.Describe();
    EXPECT_EQ(e.Field, c.field) << c.what;
    EXPECT_NE(e.Detail.find(c.limit), std::string::npos) << c.what << ": " << e.Detail;
    EXPECT_EQ(e.File, "counted.lay") << c.what;
    EXPECT_TRUE(data.Boards.empty()) << c.what;
  }
}

TEST(LayLimits, TheDefaultLimitsHold) {
  const TReadLimits limits;
  // Group ids of one element: the first limit a small file reaches, for the
  // project and the macro reader alike.
  for (int64_t groups : {limits.ElementGroups, limits.ElementGroups + 1}) {
    TProject p = OneBoard();
    TObjekt& track = p.ActiveElements().Add(Track({{100, -100}, {200, -200}}));
    for (int64_t g = 1; g <= groups; ++g) track.Gruppen.push_back(static_cast<int32_t>(g));
    TProject read;
    const TLoadResult r = LoadLayoutBytes(EncodeLayout(p), "groups.lay", read, {});
    TMacroData m;
    const IoError macro = ParseMacro(EncodeMacro(p.ActiveElements(), false, {0, 0}, "", ""), "groups.lmk", {}, m);
    if (groups == limits.ElementGroups) {
      EXPECT_TRUE(r.ok()) << r.Error.Describe();
      EXPECT_TRUE(macro.ok()) << macro.Describe();
    } else {
      EXPECT_EQ(r.Error.Kind, IoErrorKind::CountTooLarge);
      EXPECT_EQ(r.Error.Field, "Gruppen");
      EXPECT_EQ(macro.Kind, IoErrorKind::CountTooLarge);
      EXPECT_NE(macro.Detail.find("limit 1000 group ids of an element"), std::string::npos) << macro.Detail;
    }
  }
  // The comment.
  for (std::size_t length : {limits.CommentLength, limits.CommentLength + 1}) {
    TProject p = OneBoard();
    p.Info.Comment.assign(length, 'c');
    TProject read;
    const TLoadResult r = LoadLayoutBytes(EncodeLayout(p), "comment.lay", read, {});
    EXPECT_EQ(r.ok(), length == limits.CommentLength) << r.Error.Describe();
  }
  // Files above the size limit are refused before anything in them is read.
  EXPECT_EQ(CheckFileSize(limits.FileBytes, "big.lay").Kind, IoErrorKind::None);
  const IoError big = CheckFileSize(limits.FileBytes + 1, "big.lay");
  EXPECT_EQ(big.Kind, IoErrorKind::CountTooLarge);
  EXPECT_EQ(big.Field, "file size");
}

// The program writes no file it would refuse to open: a project beyond a
// limit stays unsaved, and the message names the count.
TEST(LayLimits, WhatCouldNotBeReadAgainIsNotSaved) {
  const TReadLimits limits;
  const std::string path = (std::filesystem::path(::testing::TempDir()) /
                            ("beyond_" + std::to_string(::getpid()) + ".lay")).string();
  for (int64_t groups : {limits.ElementGroups, limits.ElementGroups + 1}) {
    TProject p = OneBoard();
    TObjekt& track = p.ActiveElements().Add(Track({{100, -100}, {200, -200}}));
    for (int64_t g = 1; g <= groups; ++g) track.Gruppen.push_back(static_cast<int32_t>(g));
    std::filesystem::remove(path);
    const IoError e = SaveLayout(path, p);
    if (groups == limits.ElementGroups) {
      EXPECT_TRUE(e.ok()) << e.Describe();
      TProject read;
      EXPECT_TRUE(LoadLayout(path, read, {}).ok());
    } else {
      EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite);
      EXPECT_EQ(e.Detail, "an element has more group ids than the 1000 a project file may hold");
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_FALSE(p.Saved);
    }
  }
  std::filesystem::remove(path);
  EXPECT_EQ(BeyondReadLimits(OneBoard()), "");
}

// Opening a file above the size limit refuses it without reading it into
// memory (a sparse file: it takes no room on the disk).
TEST(ReadLimits, OpeningATooLargeFileRefusesItBeforeReading) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("corvane_big_" + std::to_string(::getpid()) + ".lay");
  {
    std::ofstream file(path, std::ios::binary);
    file << "x";
  }
  std::filesystem::resize_file(path, TReadLimits{}.FileBytes + 1);
  TProject project;
  project.NewProject(1);
  const TLoadResult r = LoadLayout(path.string(), project, {});
  std::filesystem::remove(path);
  EXPECT_EQ(r.Error.Kind, IoErrorKind::CountTooLarge);
  EXPECT_EQ(r.Error.File, path.string());
  EXPECT_EQ(project.BoardCount(), 1u);  // the open project is untouched
}

}  // namespace
}  // namespace corvane
