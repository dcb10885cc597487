// corvane-cli export image run as a program on the example project.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

const std::string kDemo = std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay";

// Only stderr is captured; stdout goes to the test's own output.
struct Outcome {
  int status = -1;
  std::string err;
};

class ImageCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("image_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Converts to RGB32 so that images read from PNG, BMP and GIF compare pixel for pixel despite
  // their different stored formats; a file that cannot be read gives a null image.
  QImage Image(const std::string& name) const {
    return QImage(QString::fromStdString(Path(name))).convertToFormat(QImage::Format_RGB32);
  }
  // args starts with the subcommand itself, because these tests call both render and export image.
  Outcome Run(const std::string& args) const {
    const std::string command = std::string(CORVANE_CLI) + " " + args + " 2>" + Path("stderr.txt");
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir_ / "stderr.txt");
    r.err = std::string(std::istreambuf_iterator<char>(in), {});
    return r;
  }
  fs::path dir_;
};

TEST_F(ImageCli, EveryFormatIsWrittenFromTheSameDrawing) {
  // The PNG from the render command is the reference that the export formats must match.
  ASSERT_EQ(Run("render " + kDemo + " --dpi 150 -o " + Path("render.png")).status, 0);
  const QImage reference = Image("render.png");
  ASSERT_FALSE(reference.isNull());
  // The lossless formats must give exactly the reference's pixels.
  for (const char* name : {"a.png", "a.bmp", "a.gif"}) {
    const Outcome r = Run("export image " + kDemo + " --dpi 150 -o " + Path(name));
    ASSERT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(Image(name), reference) << name;
  }
  EXPECT_EQ(Bytes("a.gif").substr(0, 6), "GIF87a");

  // JPEG is lossy, so only its size is checked.
  ASSERT_EQ(Run("export image " + kDemo + " --dpi 150 -o " + Path("a.jpg")).status, 0);
  EXPECT_EQ(Image("a.jpg").size(), reference.size());
  ASSERT_EQ(Run("export image " + kDemo + " --dpi 150 -o " + Path("a.svg")).status, 0);
  const std::string svg = Bytes("a.svg");
  EXPECT_NE(svg.find("<g id=\"C1\">"), std::string::npos);
  // The SVG has a group for the layer C1 and a viewBox as wide as the 150 dpi image is in pixels.
  EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(reference.width())), std::string::npos) << svg.substr(0, 300);
  ASSERT_EQ(Run("export image " + kDemo + " -o " + Path("a.emf")).status, 0);
  // EMF files carry the signature " EMF" at byte offset 40 of their header.
  EXPECT_EQ(Bytes("a.emf").substr(40, 4), " EMF");

  // The default resolution is 300 dpi: twice the pixels of 150 dpi, give or take rounding.
  ASSERT_EQ(Run("export image " + kDemo + " -o " + Path("d.png")).status, 0);
  EXPECT_NEAR(Image("d.png").width(), 2 * reference.width(), 1);
}

TEST_F(ImageCli, BlackAndWhiteAndPhotoView) {
  ASSERT_EQ(Run("export image " + kDemo + " --dpi 100 --bw -o " + Path("bw.bmp")).status, 0);
  const std::string bw = Bytes("bw.bmp");
  // 62 bytes are the 14-byte file header, the 40-byte info header and a two-colour palette of 4
  // bytes per entry.
  ASSERT_GT(bw.size(), 62u);
  // Byte 28 is the low byte of the bits-per-pixel field.
  EXPECT_EQ(bw[28], 1) << "one bit per pixel";
  const QImage mono = Image("bw.bmp");
  for (int y = 0; y < mono.height(); ++y)
    for (int x = 0; x < mono.width(); ++x) {
      // Masks off the alpha byte, so only pure black or pure white passes.
      const QRgb p = mono.pixel(x, y) & 0xFFFFFFu;
      ASSERT_TRUE(p == 0 || p == 0xFFFFFFu) << x << " " << y;
    }

  ASSERT_EQ(Run("render " + kDemo + " --dpi 100 --photo 2 -o " + Path("photo.png")).status, 0);
  ASSERT_EQ(Run("export image " + kDemo + " --dpi 100 --photo 2 -o " + Path("photo.bmp")).status, 0);
  // The export's photo view must give the same pixels as the render command's.
  EXPECT_EQ(Image("photo.bmp"), Image("photo.png"));
}

TEST_F(ImageCli, UsageAndWriteErrors) {
  const struct {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      {"export image " + kDemo + " -o " + Path("a.tif"), 2, ".tif"},
      {"export image " + kDemo + " --bw -o " + Path("a.png"), 2, "--bw"},
      {"export image " + kDemo + " --dpi 0 -o " + Path("a.png"), 2, "--dpi"},
      {"export image " + kDemo + " --photo 3 -o " + Path("a.png"), 2, "--photo"},
      {"export image " + kDemo + " --mirror -o " + Path("a.png"), 2, "--mirror"},
      {"export image " + kDemo, 2, "-o"},
      {"export image " + kDemo + " -o " + Path("missing/a.png"), 1, "a.png"},
      {"export image " + Path("none.lay") + " -o " + Path("a.png"), 1, "none.lay"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // No case wrote a.png.
  EXPECT_FALSE(fs::exists(Path("a.png")));
}

}  // namespace
}  // namespace corvane
