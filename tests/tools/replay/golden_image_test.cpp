// Whole pictures of seeded games, compared pixel for pixel with the images in
// tests/golden/ (remade by scripts/remake-golden-images.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include "stb_image.h"
#pragma GCC diagnostic pop

#include "tools/replay/replay_run.h"

namespace brenmoor::replay {
namespace {

// Replays each listed game in process, writes the asked frame to a temporary PNG and compares it
// with the stored picture of the same name. LoadCases supplies the test parameters, so the list is
// read before any test runs. Both pictures go through ReadPng, which brings them to the same
// three-byte layout for the comparison.
const std::string GOLDEN_DIR = BRENMOOR_GOLDEN_DIR;

struct GoldenCase {
  std::string name;
  long long frame = 0;
  std::vector<std::string> args;
};

void PrintTo(const GoldenCase& golden, std::ostream* os) { *os << golden.name; }

// A line holds a name, a frame and then replay arguments split at white space: "duel 40 --seed 7"
// gives frame 40 and the arguments --seed and 7. No argument can therefore contain a space.
std::vector<GoldenCase> LoadCases() {
  std::vector<GoldenCase> cases;
  std::ifstream file(GOLDEN_DIR + "/cases.txt");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    GoldenCase golden;
    // A blank line fails the read, and the short circuit keeps name[0] from being looked at then.
    if (!(fields >> golden.name) || golden.name[0] == '#') continue;
    fields >> golden.frame;
    for (std::string arg; fields >> arg;) golden.args.push_back(arg);
    cases.push_back(golden);
  }
  return cases;
}

// Key scripts are named relative to the golden folder.
KeyScript KeysOf(const ReplayOptions& options) {
  if (options.keys_path.empty()) return KeyScript{};
  return KeyScript::Load(GOLDEN_DIR + "/" + options.keys_path);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

Image ReadPng(const std::string& path) {
  Image image;
  int channels = 0;
  // The final 3 makes the loader convert to RGB whatever channels the file has. A file that cannot
  // be opened leaves width at 0, which the test's width check catches.
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
  if (data == nullptr) return image;
  image.rgb.assign(data, data + std::size_t(image.width) * image.height * 3);
  stbi_image_free(data);
  return image;
}

class GoldenImageTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenImageTest, PictureMatchesPixelForPixel) {
  const GoldenCase& golden = GetParam();
  std::string actual_path = ::testing::TempDir() + "golden-" + golden.name + ".png";
  std::vector<std::string> args = golden.args;
  // Where the case gives no --frames, the run ends at the last frame asked for, so this option can
  // also set its length.
  args.insert(args.end(), {"--png-at", std::to_string(golden.frame) + ":" + actual_path});
  ReplayOptions options = ParseOptions(args);
  std::ostringstream out;
  std::ostringstream errors;
  ASSERT_EQ(RunReplay(options, KeysOf(options), DiskFiles(), out, errors), 0) << errors.str();

  Image expected = ReadPng(GOLDEN_DIR + "/" + golden.name + ".png");
  Image actual = ReadPng(actual_path);
  // These size checks must stop the test before the loop, which indexes the actual bytes by the
  // expected size.
  ASSERT_EQ(expected.width, 561) << "missing or unreadable golden image";
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < expected.rgb.size(); i += 3) {
    if (std::equal(&expected.rgb[i], &expected.rgb[i] + 3, &actual.rgb[i])) continue;
    // The index counts pixels, not bytes: byte 1689 is pixel 563, reported as x 2, y 1.
    if (differing++ == 0) first = i / 3;
  }
  EXPECT_EQ(differing, 0u) << "first at x " << first % 561 << ", y " << first / 561
                           << "; the picture drawn is " << actual_path;
}

INSTANTIATE_TEST_SUITE_P(Seeded, GoldenImageTest, ::testing::ValuesIn(LoadCases()),
                         [](const auto& info) {
                           // GoogleTest names allow only letters, digits and underscores. Two
                           // cases that differ only in - and _ would collide.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace brenmoor::replay
