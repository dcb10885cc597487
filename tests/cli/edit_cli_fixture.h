#pragma once
// `corvane-cli edit` run as a program on a board the test writes into a
// folder of its own: the script goes to a file, standard output and error are
// read back, a crash counts as no exit.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/layers.h"
#include "core/project.h"
#include "io/lay_load.h"
#include "io/lay_write.h"

namespace corvane::test_support {

// A new one-board project of 100 x 50 mm viewed at `zoom` scrolled by
// (scrollX, scrollY) pixels, C1 active.
inline TProject BlankBoard(double zoom, int32_t scrollX, int32_t scrollY) {
  TProject p;
  p.NewProject(1);
  p.View.Breite = 10000;
  p.View.Hoehe = 5000;
  p.View.Zoom = zoom;
  p.View.ScrollX = scrollX;
  p.View.ScrollY = scrollY;
  p.SetActiveLayer(lyC1);
  return p;
}

struct CliOutcome {
  int status = -1;
  std::string out, err;
};

class EditCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("edit_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes `project` as board.lay, the file Run edits.
  void WriteBoard(const TProject& project) const {
    const std::vector<uint8_t> bytes = EncodeLayout(project);
    std::ofstream(dir_ / "board.lay", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Runs `corvane-cli edit board.lay --script SCRIPT ARGS`.
  CliOutcome Run(const std::string& script, const std::string& args = "--lang 1") const {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command = std::string(CORVANE_CLI) + " edit " + Path("board.lay") + " --script " +
                                Path("script.txt") + " " + args + " >" + Path("out.txt") + " 2>" + Path("err.txt");
    const int raw = std::system(command.c_str());
    CliOutcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir_ / "out.txt");
    r.err = Slurp(dir_ / "err.txt");
    return r;
  }

  // The elements of the shown board of a saved project.
  ElementList Saved(const std::string& name) const {
    TProject p;
    EXPECT_TRUE(LoadLayout(Path(name), p, TLoadOptions{}).ok()) << name;
    return p.HasActiveBoard() ? std::move(p.ActiveElements()) : ElementList{};
  }

  std::filesystem::path dir_;
};

}  // namespace corvane::test_support
