// The Windows icon file: its directory and images, byte for byte.
#include <gtest/gtest.h>

#include "tools/icons/ico_file.h"

namespace brenmoor {
namespace {

TEST(IcoFile, PacksAPictureAsABottomUpDibWithAnEmptyMask) {
  IconPicture picture{2, {0x112233, 0x445566, 0x778899, 0xAABBCC}};
  // One line per group of fields.
  // clang-format off
  std::vector<std::uint8_t> expected = {
      0, 0, 1, 0, 1, 0,                                   // an icon directory of one image
      2, 2, 0, 0, 1, 0, 32, 0,                            // 2 x 2, no palette, 1 plane, 32 bits
      64, 0, 0, 0, 22, 0, 0, 0,                           // 64 bytes, right after the directory
      40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0,                // header size, width, both halves' height
      1, 0, 32, 0,                                        // 1 plane, 32 bits
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0x99, 0x88, 0x77, 0xFF, 0xCC, 0xBB, 0xAA, 0xFF,     // the bottom row first, BGRA
      0x33, 0x22, 0x11, 0xFF, 0x66, 0x55, 0x44, 0xFF,
      0, 0, 0, 0, 0, 0, 0, 0,                             // mask rows, each a padded 32-bit word
  };
  // clang-format on
  EXPECT_EQ(IcoFile({picture}), expected);
}

TEST(IcoFile, FileSizeCountsMaskRowsInWholeWords) {
  struct Case {
    int size;
    std::size_t bytes;
  };
  for (Case c : {Case{1, 70}, Case{16, 1150}, Case{33, 4682}, Case{256, 270398}}) {
    IconPicture picture{c.size, std::vector<Color>(std::size_t(c.size * c.size))};
    EXPECT_EQ(IcoFile({picture}).size(), c.bytes) << c.size;
  }
}

TEST(IcoFile, DirectoryListsEverySizeWith256WrittenAsZero) {
  std::vector<IconPicture> pictures;
  for (int size : {16, 256, 48}) pictures.push_back({size, std::vector<Color>(size * size)});
  std::vector<std::uint8_t> file = IcoFile(pictures);
  ASSERT_GT(file.size(), 54u);
  EXPECT_EQ(file[4], 3);
  struct Entry {
    std::uint8_t side;
    std::uint32_t offset;
  };
  const Entry expected[] = {{16, 54}, {0, 1182}, {48, 271558}};
  for (int i = 0; i < 3; ++i) {
    const std::uint8_t* entry = file.data() + 6 + 16 * i;
    EXPECT_EQ(entry[0], expected[i].side) << i;
    EXPECT_EQ(entry[1], expected[i].side) << i;
    std::uint32_t offset =
        entry[12] | entry[13] << 8 | entry[14] << 16 | std::uint32_t(entry[15]) << 24;
    EXPECT_EQ(offset, expected[i].offset) << i;
  }
}

}  // namespace
}  // namespace brenmoor
