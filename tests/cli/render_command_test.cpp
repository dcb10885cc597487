// corvane-cli render run as a program on the example project.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/project.h"
#include "core/units.h"
#include "file_size_limit.h"
#include "io/lay_load.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Every test here reads this example project; the render tests rely on it having a board 1 and
// having no board 9.
const std::string kDemo = std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay";

struct Outcome {
  int status = -1;
  std::string err;
};

class RenderCli : public ::testing::Test {
 protected:
  // Each test gets its own empty folder named after it, so a directory listing sees only that
  // test's files.
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("render_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A file that cannot be opened gives an empty vector, which the size checks that follow catch.
  std::vector<uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Runs the built CLI through the shell with arguments joined unquoted, discards standard output
  // and keeps standard error; the status is the exit code, or -1 when the process did not exit
  // normally.
  Outcome Run(const std::string& args) const {
    const std::string err = Path("stderr.txt");
    const std::string command = std::string(CORVANE_CLI) + " render " + args + " >/dev/null 2>" + err;
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is no exit
    std::ifstream in(err);
    r.err = std::string(std::istreambuf_iterator<char>(in), {});
    return r;
  }
  fs::path dir_;
};

// A PNG holds the IHDR width at byte 16 and the height at byte 20, big-endian: an 8-byte
// signature, a 4-byte length and the 4-byte chunk type come before them.
uint32_t BigEndian32(const std::vector<uint8_t>& b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}
// BMP header fields are little-endian: the pixel data offset at 10, the width at 18, the height at
// 22 and the bits per pixel at 28; the cast keeps a negative height, which marks rows stored
// top-down.
int32_t LittleEndian32(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<int32_t>(uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
                              (uint32_t{b[at + 3]} << 24));
}

// The size of board `index` of the demo at `dpi`: rnd(dpi * W / 2540) x rnd(dpi * H / 2540).
std::pair<int32_t, int32_t> DemoPixels(std::size_t index, double dpi) {
  // The expected size is derived from the demo file itself, with 2540 board units to the inch; for
  // example, a width of 10000 at 300 dpi gives 300 * 10000 / 2540 = 1181.1, so 1181 pixels.
  TProject project;
  EXPECT_TRUE(LoadLayout(kDemo, project, {}).ok());
  const TPlatinenKopf& h = project.Boards().at(index).Kopf;
  return {Rnd(dpi * h.Breite / 2540), Rnd(dpi * h.Hoehe / 2540)};
}

TEST_F(RenderCli, WritesPngAndBmpOfTheBoardSize) {
  Outcome r = Run(kDemo + " -o " + Path("demo.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<uint8_t> png = Bytes("demo.png");
  ASSERT_GT(png.size(), 24u);
  // Bytes 1 to 3 of the PNG signature spell PNG; a size above 24 makes sure that bytes 16 to 23
  // exist.
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  const auto [w, h] = DemoPixels(0, 300);
  EXPECT_EQ(BigEndian32(png, 16), static_cast<uint32_t>(w));
  EXPECT_EQ(BigEndian32(png, 20), static_cast<uint32_t>(h));

  // The upper-case extension must still be recognised as BMP.
  r = Run(kDemo + " -o " + Path("second.BMP") + " --board 1 --dpi 100");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> bmp = Bytes("second.BMP");
  ASSERT_GT(bmp.size(), 26u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  const auto [w1, h1] = DemoPixels(1, 100);
  EXPECT_EQ(LittleEndian32(bmp, 18), w1);
  // The height may be stored negative, so only its size is compared.
  EXPECT_EQ(std::abs(LittleEndian32(bmp, 22)), h1);
}

// How many pixels of an uncompressed 24- or 32-bit BMP have this colour.
int CountColour(const std::vector<uint8_t>& bmp, uint8_t r, uint8_t g, uint8_t b) {
  // The row stride is padded to a multiple of 4 bytes: for example, 101 pixels at 24 bits give
  // (2424 + 31) / 32 * 4 = 304 bytes, which is 303 bytes of data and 1 byte of padding.
  const int32_t w = LittleEndian32(bmp, 18), h = std::abs(LittleEndian32(bmp, 22));
  const int bytes = bmp[28] / 8;
  const std::size_t stride = ((static_cast<std::size_t>(w) * bmp[28] + 31) / 32) * 4;
  const std::size_t offset = static_cast<uint32_t>(LittleEndian32(bmp, 10));
  int n = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const std::size_t at = offset + stride * y + static_cast<std::size_t>(x) * bytes;
      // Pixels are stored as blue, green, red; the bounds check skips any pixel past the end of
      // the file instead of reading beyond it.
      if (at + 2 < bmp.size() && bmp[at] == b && bmp[at + 1] == g && bmp[at + 2] == r) ++n;
    }
  return n;
}

TEST_F(RenderCli, PhotoViewOfEitherSide) {
  // Every case writes to the same file, so each picture is read before the next run replaces it.
  const std::string cases[] = {" --photo 1", " --photo 2", " --photo 2 --xray", " --no-silk"};
  int silkOn = -1;
  std::vector<std::vector<uint8_t>> pictures;
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    const Outcome r = Run(kDemo + " -o " + Path("photo.bmp") + " --dpi 100" + args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> bmp = Bytes("photo.bmp");
    ASSERT_GT(bmp.size(), 54u);
    const auto [w, h] = DemoPixels(0, 100);
    EXPECT_EQ(LittleEndian32(bmp, 18), w);
    // Board material or copper under the mask covers most of the picture.
    EXPECT_GT(CountColour(bmp, 22, 117, 22) + CountColour(bmp, 0, 190, 0), w * h / 4);
    // The demo's through-plated pads show tinned from both sides.
    EXPECT_GT(CountColour(bmp, 220, 170, 20), 0);
    // Silver pixels must appear on side 1 (checked below), so zero of them with --no-silk shows
    // the option working and not an absent colour.
    if (args == " --photo 1") silkOn = CountColour(bmp, 220, 220, 220);
    if (args == " --no-silk") {
      EXPECT_EQ(CountColour(bmp, 220, 220, 220), 0);
    }
    // Keeping every picture allows the pairwise check, which makes six comparisons for the four
    // cases.
    pictures.push_back(bmp);
  }
  EXPECT_GT(silkOn, 0);
  // Each option changes the picture.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << cases[i] << cases[j];
}

TEST_F(RenderCli, ErrorsAreMessagesWithStatus1) {
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {kDemo + " -o " + Path("x.gif"), ".png or .bmp"},
      {kDemo + " -o " + Path("x.png") + " --board 9", "no board 9"},
      {Path("missing.lay") + " -o " + Path("x.png"), "missing.lay"},
      {kDemo + " -o " + Path("no/such/folder/x.png"), "can not be written.\nNo such file or directory"},
      // Within the pixels allowed, but the picture and its BMP file would take 1.8 GB at once.
      {kDemo + " -o " + Path("x.bmp") + " --dpi 9150 --photo 1",
       "18300 x 14640 pixels taking 1853 MB of memory is too large"},
  };
  for (const Case& c : cases) {
    // Each run gets --lang 1, the language in which the expected messages are written.
    const Outcome r = Run(c.args + " --lang 1");
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // After any failure in these cases, no picture of either format may be left behind.
  EXPECT_FALSE(fs::exists(Path("x.png")));
  EXPECT_FALSE(fs::exists(Path("x.bmp")));
}

TEST_F(RenderCli, AFailedWriteKeepsTheOldPictureByteIdentical) {
  ASSERT_EQ(Run(kDemo + " -o " + Path("demo.png") + " --dpi 100").status, 0);
  const std::vector<uint8_t> old = Bytes("demo.png");
  ASSERT_GT(old.size(), 2000u);
  Outcome r;
  {
    // The disk fills part-way through the new, larger picture.
    testing_support::TFileSizeLimit full(old.size());
    // The limit object lives only inside this block, so the checks after it run without it.
    ASSERT_TRUE(full.ok());
    // At 300 dpi the picture is larger than the 100 dpi file, whose size is the limit, so the
    // write fails part-way.
    r = Run(kDemo + " -o " + Path("demo.png") + " --dpi 300 --lang 1");
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(Path("demo.png")), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
  EXPECT_EQ(Bytes("demo.png"), old);
  std::size_t entries = 0;
  // Exactly one entry besides stderr.txt means that the failed write left no other file next to
  // demo.png.
  for (const auto& e : fs::directory_iterator(dir_)) entries += e.path().filename() != "stderr.txt";
  EXPECT_EQ(entries, 1u);

  // A read-only picture is refused and stays.
  fs::permissions(Path("demo.png"), fs::perms::owner_read);
  r = Run(kDemo + " -o " + Path("demo.png") + " --dpi 300 --lang 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("is read-only"), std::string::npos) << r.err;
  EXPECT_EQ(Bytes("demo.png"), old);
}

// A usage error names its reason in a line of its own before the usage; the
// command alone (as --help runs it) shows the usage only.
TEST_F(RenderCli, BadArgumentsShowTheReasonAndTheUsage) {
  const struct {
    std::string args;
    std::string reason;
  } cases[] = {
      {"", ""},
      {kDemo, "-o OUT.png|OUT.bmp is missing"},
      {"-o a.png --dpi 100", "the project file FILE.lay is missing"},
      {kDemo + " -o", "-o needs a value"},
      {kDemo + " -o a.png --dpi", "--dpi needs a value"},
      {kDemo + " -o a.png --dpi 0", "--dpi: a resolution of 1 to 100000 dpi expected, not \"0\""},
      {kDemo + " -o a.png --dpi 100001", "--dpi: a resolution of 1 to 100000 dpi expected, not \"100001\""},
      {kDemo + " -o a.png --dpi x", "--dpi: a resolution of 1 to 100000 dpi expected, not \"x\""},
      {kDemo + " -o a.png --board -1", "--board: a board index 0, 1, ... expected, not \"-1\""},
      {kDemo + " -o a.png --photo 3", "--photo: the side 1 or 2 expected, not \"3\""},
      {kDemo + " -o a.png --lang 7", "--lang: 0, 1 or 2 expected, not \"7\""},
      {kDemo + " " + kDemo + " -o a.png", "one project file expected, not also " + kDemo},
      {kDemo + " -o a.png --frobnicate", "unknown option --frobnicate"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    // Usage errors exit with 2, and the text before usage: must be exactly the reason line, or
    // nothing at all for the bare command.
    const std::string reason = c.reason.empty() ? "" : "corvane-cli render: " + c.reason + "\n";
    EXPECT_EQ(r.err.substr(0, r.err.find("usage:")), reason) << c.args;
    EXPECT_NE(r.err.find("usage: corvane-cli render"), std::string::npos) << c.args;
  }
}

}  // namespace
}  // namespace corvane
