// brenmoor-icon SIZE FILE: writes the window icon as a SIZE x SIZE PNG, for
// the desktop entry. brenmoor-icon --ico FILE SIZE...: writes it as a Windows
// .ico holding every size given. Run by the build.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "graphics/icon.h"
#include "tools/icons/ico_file.h"
#include "tools/icons/icon_scaling.h"
#include "tools/png/png_writer.h"

namespace {

constexpr int MAX_PNG_SIZE = 1024;
// The directory entry of an .ico stores a side in one byte, with 0 standing for 256, so no larger
// size fits.
constexpr int MAX_ICO_SIZE = 256;

// The whole text must be a number: "16px" fails because parsing stops before its end, and an empty
// text fails outright. On false, size may still hold a number that is out of range, so callers
// must not use it.
bool ParseSize(std::string_view text, int max_size, int& size) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size >= 1 && size <= max_size;
}

std::vector<brenmoor::Color> IconOfSize(int size) {
  return brenmoor::ScaleNearest(brenmoor::IconPixels(), brenmoor::ICON_SIZE, size);
}

int Usage() {
  std::fprintf(stderr,
               "usage: brenmoor-icon SIZE FILE          (SIZE 1 to %d)\n"
               "       brenmoor-icon --ico FILE SIZE...  (SIZE 1 to %d)\n",
               MAX_PNG_SIZE, MAX_ICO_SIZE);
  return 2;
}

int CannotWrite(const char* path) {
  std::fprintf(stderr, "brenmoor-icon: cannot write %s\n", path);
  return 1;
}

// All sizes are parsed before the file is opened, so a wrong one leaves an existing file
// untouched.
int WriteIco(const char* path, char** sizes, int count) {
  std::vector<brenmoor::IconPicture> pictures;
  for (int i = 0; i < count; ++i) {
    int size = 0;
    if (!ParseSize(sizes[i], MAX_ICO_SIZE, size)) return Usage();
    pictures.push_back({size, IconOfSize(size)});
  }
  std::vector<std::uint8_t> bytes = brenmoor::IcoFile(pictures);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file.good() ? 0 : CannotWrite(path);
}

}  // namespace

int main(int argc, char** argv) {
  // Four arguments guarantee at least one size. With fewer, "--ico" reaches ParseSize as if it
  // were a size, fails there and brings up the usage text.
  bool ico = argc >= 4 && std::string_view(argv[1]) == "--ico";
  if (ico) return WriteIco(argv[2], argv + 3, argc - 3);
  int size = 0;
  if (argc != 3 || !ParseSize(argv[1], MAX_PNG_SIZE, size)) return Usage();
  std::vector<brenmoor::Color> pixels = IconOfSize(size);
  if (!brenmoor::WritePng(argv[2], size, size, pixels.data())) return CannotWrite(argv[2]);
  return 0;
}
