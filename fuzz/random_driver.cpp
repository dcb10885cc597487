// Runs a libFuzzer target without libFuzzer: every seed file of a folder,
// then a fixed number of inputs made from the seeds by random changes
// (lines dropped, repeated or taken from another seed, words replaced by
// other words or by extreme numbers, single bytes changed). The test build
// (GCC, AddressSanitizer, UndefinedBehaviorSanitizer) runs it on every test
// run; the same target runs under libFuzzer with coverage from scripts/fuzz.
//
//   random_driver SEED_FOLDER [ITERATIONS] [RANDOM_SEED]
//
// A failing input is written to random-driver-failure.txt in the working
// folder before it runs, so that it can be run again on its own.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

// Words that mean something to the readers, and numbers at the edges.
const char* const kWords[] = {
    "0",     "-1",       "1e308", "-1e308", "nan",    "inf",   "2147483648", "99999999999", "0.000001", "-0",
    "press", "release",  "move",  "click",  "drag",   "key",   "do",         "answer",      "set",      "mode",
    "left",  "right",    "shift", "ctrl",   "alt",    "yes",   "no",         "ok",          "cancel",   "delete",
    "undo",  "redo",     "tile",  "cut",    "paste",  "edit",  "track",      "zone",        "select-all", "",
    "\t",    "#",        "\xff",  "prop",   "field",  "print", "preset",     "text",        "row"};

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : s) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

std::string Mutate(const std::vector<std::string>& seeds, std::mt19937& random) {
  std::vector<std::string> lines = SplitLines(seeds[random() % seeds.size()]);
  const int changes = 1 + static_cast<int>(random() % 4);
  for (int c = 0; c < changes; ++c) {
    switch (random() % 6) {
      case 0:  // a line of another seed
      {
        const std::vector<std::string> other = SplitLines(seeds[random() % seeds.size()]);
        if (!other.empty())
          lines.insert(lines.begin() + static_cast<long>(random() % (lines.size() + 1)), other[random() % other.size()]);
        break;
      }
      case 1:  // a line dropped
        if (!lines.empty()) lines.erase(lines.begin() + static_cast<long>(random() % lines.size()));
        break;
      case 2:  // a line repeated
        if (!lines.empty()) {
          const std::string l = lines[random() % lines.size()];
          lines.insert(lines.begin() + static_cast<long>(random() % (lines.size() + 1)), l);
        }
        break;
      case 3:    // a word replaced
      case 4: {  // (twice as often: it reaches the values)
        if (lines.empty()) break;
        std::string& l = lines[random() % lines.size()];
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < l.size(); ++i)
          if (l[i] != ' ' && (i == 0 || l[i - 1] == ' ')) starts.push_back(i);
        if (starts.empty()) break;
        const std::size_t at = starts[random() % starts.size()];
        const std::size_t end = std::min(l.find(' ', at), l.size());
        // Now and then a NUL byte, which a C string cannot hold.
        const std::string word = random() % 16 == 0 ? std::string(1, '\0') : kWords[random() % std::size(kWords)];
        l.replace(at, end - at, word);
        break;
      }
      case 5:  // a byte changed
        if (!lines.empty()) {
          std::string& l = lines[random() % lines.size()];
          if (!l.empty()) l[random() % l.size()] = static_cast<char>(random() % 256);
        }
        break;
    }
  }
  return JoinLines(lines);
}

void Feed(const std::string& input) {
  {
    std::ofstream keep("random-driver-failure.txt", std::ios::binary | std::ios::trunc);
    keep << input;
  }
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER [ITERATIONS] [RANDOM_SEED]\n", argv[0]);
    return 2;
  }
  const long iterations = argc > 2 ? std::atol(argv[2]) : 1000;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1u;
  std::vector<std::string> seeds;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    seeds.push_back(text.str());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], argv[1]);
    return 2;
  }
  for (const std::string& s : seeds) Feed(s);
  std::mt19937 random(seed);
  for (long i = 0; i < iterations; ++i) Feed(Mutate(seeds, random));
  std::filesystem::remove("random-driver-failure.txt");
  std::printf("%zu seeds and %ld changed inputs (random seed %u) ran without a fault\n", seeds.size(), iterations,
              seed);
  return 0;
}
