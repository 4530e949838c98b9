// The shrink's filter on small pictures worked out by hand, the rows a change
// reaches, and the title screen shrunk to 320 x 320 against its golden image.
#include "backends/common/image_shrink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include "stb_image.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "stb_image_write.h"
#pragma GCC diagnostic pop

#include "graphics/canvas.h"

namespace brenmoor {
namespace {

// The same level goes into all three channels. It must lie in 0 to 255, as a larger one would run
// over into the next channel.
constexpr Color Grey(std::uint32_t level) { return level << 16 | level << 8 | level; }

std::vector<Color> Shrunk(const std::vector<Color>& picture, int source_side, int side) {
  ImageShrink shrink(source_side, side);
  // A pixel that the shrink leaves unwritten keeps 0xDEADBE, which none of the pictures worked out
  // by hand expects. The span {0, side} asks for all the shown rows.
  std::vector<Color> out(std::size_t(side * side), 0xDEADBE);
  shrink.Shrink(picture.data(), {0, side}, out.data(), side);
  return out;
}

struct FilterCase {
  const char* what;
  int source_side;
  std::vector<Color> picture;
  int side;
  std::vector<Color> expected;
};

// The means by hand. 3 -> 2: a shown pixel covers one picture pixel whole and
// half of the middle one, weights 2/3 and 1/3 a side, so (4, 2, 2, 1) / 9 of
// the corner's square. 4 -> 3: 1 and 1/3, then 2/3 and 2/3, over 4/3.
TEST(ImageShrink, EachPixelIsTheRoundedCoverageWeightedMean) {
  // From 2 to 1 the four pixels weigh 1/4 each: one level of 1 gives 0.25 and rounds to 0, two
  // give 0.5 and round to 1, and a channel at 255 in two of them gives 127.5, so 0x80. From 4 to 3
  // the first column is 3/4 of 30 plus 1/4 of 60, 37.5 and so 38.
  const FilterCase cases[] = {
      {"a quarter rounds down", 2, {Grey(0), Grey(1), Grey(0), Grey(0)}, 1, {Grey(0)}},
      {"a half rounds up", 2, {Grey(1), Grey(0), Grey(1), Grey(0)}, 1, {Grey(1)}},
      {"channels apart", 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, 1, {0x808080}},
      {"a corner, 4/9 of it", 3, {Grey(9), 0, 0, 0, 0, 0, 0, 0, 0}, 2, {Grey(4), 0, 0, 0}},
      {"an edge's middle, 2/9 to each side",
       3,
       {0, Grey(9), 0, 0, 0, 0, 0, 0, 0},
       2,
       {Grey(2), Grey(2), 0, 0}},
      {"the centre, 1/9 to each",
       3,
       {0, 0, 0, 0, Grey(9), 0, 0, 0, 0},
       2,
       {Grey(1), Grey(1), Grey(1), Grey(1)}},
      {"4 -> 3 columns: 37.5, 75, 112.5",
       4,
       {Grey(30), Grey(60), Grey(90), Grey(120), Grey(30), Grey(60), Grey(90), Grey(120), Grey(30),
        Grey(60), Grey(90), Grey(120), Grey(30), Grey(60), Grey(90), Grey(120)},
       3,
       {Grey(38), Grey(75), Grey(113), Grey(38), Grey(75), Grey(113), Grey(38), Grey(75),
        Grey(113)}},
      {"the same size leaves it", 2, {1, 2, 3, 4}, 2, {1, 2, 3, 4}},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(Shrunk(c.picture, c.source_side, c.side), c.expected) << c.what;
  }
}

TEST(ImageShrink, OneColourStaysThatColourAtEverySize) {
  // The channels differ, 200, 100 and 50, so that swapped channels show as well as weights that do
  // not add up to one. Shrunk takes a single source side, so the canvas has to be square.
  const std::vector<Color> picture(std::size_t(Canvas::WIDTH * Canvas::HEIGHT), 0x00C86432);
  for (int side : {1, 2, 187, 280, 320, 360, 560}) {
    const std::vector<Color> out = Shrunk(picture, Canvas::WIDTH, side);
    EXPECT_EQ(out, std::vector<Color>(out.size(), 0x00C86432)) << side;
  }
}

// Both spans are half-open: {1, 2} is row 1 alone and {5, 5} is no row at all.
struct RowsCase {
  int source_side;
  int side;
  Span source_rows;
  Span expected;
};

// A picture row reaches the shown rows it lies under: 561 -> 320 puts row
// 280 (280 * 320 / 561 = 159.7) under rows 159 and 160.
TEST(ImageShrink, AChangedRowReachesTheRowsItLiesUnder) {
  // From 3 to 2, row 1 spans 2/3 to 4/3 and so reaches rows 0 and 1, while row 0 ends at 2/3 and
  // stays within row 0. Row 560 of 561 starts at 319.4 and must end at 320, the picture's edge. An
  // empty span gives {0, 0} wherever it lies.
  const RowsCase cases[] = {
      {3, 2, {1, 2}, {0, 2}},
      {3, 2, {0, 1}, {0, 1}},
      {3, 2, {2, 3}, {1, 2}},
      {561, 320, {0, 1}, {0, 1}},
      {561, 320, {280, 281}, {159, 161}},
      {561, 320, {560, 561}, {319, 320}},
      {561, 320, {0, 561}, {0, 320}},
      {561, 320, {5, 5}, {0, 0}},
  };
  for (const RowsCase& c : cases) {
    const Span rows = RowsUnder(c.source_rows, c.source_side, c.side);
    EXPECT_TRUE(rows.begin == c.expected.begin && rows.end == c.expected.end)
        << c.source_side << " -> " << c.side << " rows " << c.source_rows.begin << "-"
        << c.source_rows.end << " gave " << rows.begin << "-" << rows.end;
  }
}

const std::string GOLDEN_DIR = BRENMOOR_GOLDEN_DIR;
constexpr int GOLDEN_SIDE = 320;

// A file that cannot be loaded gives an empty vector. The callers start width and height at 0, so
// a missing file fails their size checks.
std::vector<Color> ReadPng(const std::string& path, int& width, int& height) {
  int channels = 0;
  // The last argument asks for three channels whatever the file holds, which the 3 * i steps below
  // rely on.
  unsigned char* rgb = stbi_load(path.c_str(), &width, &height, &channels, 3);
  std::vector<Color> pixels;
  if (rgb == nullptr) return pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(Color(rgb[3 * i]) << 16 | Color(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2]);
  }
  stbi_image_free(rgb);
  return pixels;
}

void WritePng(const std::string& path, const std::vector<Color>& pixels, int side) {
  std::vector<unsigned char> rgb;
  for (Color pixel : pixels)
    rgb.insert(rgb.end(),
               {(unsigned char)(pixel >> 16), (unsigned char)(pixel >> 8), (unsigned char)pixel});
  stbi_write_png(path.c_str(), side, side, 3, rgb.data(), side * 3);
}

// The shrunk picture is written to the test's temporary folder, where
// scripts/remake-golden-images.sh takes it from after an intended change.
TEST(ImageShrink, TheTitleScreenAt320MatchesItsGoldenImage) {
  int width = 0, height = 0;
  const std::vector<Color> title = ReadPng(GOLDEN_DIR + "/title-screen.png", width, height);
  // These checks stop the test before Shrunk, which trusts the picture to hold a full canvas of
  // pixels.
  ASSERT_EQ(width, Canvas::WIDTH);
  ASSERT_EQ(height, Canvas::HEIGHT);
  const std::vector<Color> shrunk = Shrunk(title, Canvas::WIDTH, GOLDEN_SIDE);
  const std::string actual = ::testing::TempDir() + "title-screen-320.png";
  // Written before the golden image is read, so the new picture is there even when the golden one
  // is missing or differs.
  WritePng(actual, shrunk, GOLDEN_SIDE);
  int golden_width = 0, golden_height = 0;
  const std::vector<Color> golden =
      ReadPng(GOLDEN_DIR + "/title-screen-320.png", golden_width, golden_height);
  ASSERT_EQ(golden_width, GOLDEN_SIDE);
  ASSERT_EQ(golden_height, GOLDEN_SIDE);
  for (std::size_t i = 0; i < golden.size(); ++i) {
    // Stops at the first pixel that differs. The index becomes column and row: 325 is reported as
    // 5,1.
    ASSERT_EQ(shrunk[i], golden[i])
        << "at " << i % GOLDEN_SIDE << "," << i / GOLDEN_SIDE << "; the picture made is " << actual;
  }
}

}  // namespace
}  // namespace brenmoor
