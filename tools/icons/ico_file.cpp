// The .ico file: its directory, and a 32-bit bitmap per size.
#include "tools/icons/ico_file.h"

namespace brenmoor {
namespace {

constexpr std::uint32_t DIRECTORY_SIZE = 6;
constexpr std::uint32_t ENTRY_SIZE = 16;
constexpr std::uint32_t DIB_HEADER_SIZE = 40;
constexpr std::uint8_t OPAQUE_ALPHA = 0xFF;

class Bytes {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) {
    U8(std::uint8_t(value));
    U8(std::uint8_t(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(std::uint16_t(value));
    U16(std::uint16_t(value >> 16));
  }
  void Zeros(std::uint32_t count) { bytes_.insert(bytes_.end(), count, 0); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The 1-bit mask rows are padded to whole 32-bit words.
std::uint32_t MaskRowBytes(int size) { return std::uint32_t((size + 31) / 32 * 4); }

std::uint32_t ImageBytes(int size) {
  return DIB_HEADER_SIZE + std::uint32_t(size * size * 4) +
         MaskRowBytes(size) * std::uint32_t(size);
}

void WriteEntry(Bytes& out, const IconPicture& picture, std::uint32_t offset) {
  std::uint8_t side = picture.size == 256 ? 0 : std::uint8_t(picture.size);  // 0 means 256
  out.U8(side);
  out.U8(side);
  out.U8(0);   // no palette
  out.U8(0);   // reserved
  out.U16(1);  // planes
  out.U16(32);
  out.U32(ImageBytes(picture.size));
  out.U32(offset);
}

// The DIB's height counts the colour rows and the mask rows together.
void WriteImage(Bytes& out, const IconPicture& picture) {
  int size = picture.size;
  out.U32(DIB_HEADER_SIZE);
  out.U32(std::uint32_t(size));
  out.U32(std::uint32_t(2 * size));
  out.U16(1);
  out.U16(32);
  out.Zeros(24);  // uncompressed; sizes, resolution and palette left to the reader
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      Color pixel = picture.pixels[std::size_t(y * size + x)];
      out.U8(std::uint8_t(BlueOf(pixel)));
      out.U8(std::uint8_t(GreenOf(pixel)));
      out.U8(std::uint8_t(RedOf(pixel)));
      out.U8(OPAQUE_ALPHA);
    }
  }
  out.Zeros(MaskRowBytes(size) * std::uint32_t(size));
}

}  // namespace

std::vector<std::uint8_t> IcoFile(const std::vector<IconPicture>& pictures) {
  Bytes out;
  out.U16(0);  // reserved
  out.U16(1);  // an icon, not a cursor
  out.U16(std::uint16_t(pictures.size()));
  std::uint32_t offset = DIRECTORY_SIZE + ENTRY_SIZE * std::uint32_t(pictures.size());
  for (const IconPicture& picture : pictures) {
    WriteEntry(out, picture, offset);
    offset += ImageBytes(picture.size);
  }
  for (const IconPicture& picture : pictures) WriteImage(out, picture);
  return out.Take();
}

}  // namespace brenmoor
