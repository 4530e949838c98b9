// brenmoor-icon SIZE FILE: writes the window icon as a SIZE x SIZE PNG, for
// the desktop entry. Run by the build.
#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/icon.h"
#include "platform/png_writer.h"
#include "tools/icons/icon_scaling.h"

namespace {

constexpr int kMaxSize = 1024;

bool ParseSize(std::string_view text, int& size) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size >= 1 && size <= kMaxSize;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 3 || !ParseSize(argv[1], size)) {
    std::fprintf(stderr, "usage: brenmoor-icon SIZE FILE  (SIZE 1 to %d)\n", kMaxSize);
    return 2;
  }
  std::vector<brenmoor::Color> pixels =
      brenmoor::ScaleNearest(brenmoor::IconPixels(), brenmoor::kIconSize, size);
  if (!brenmoor::WritePng(argv[2], size, size, pixels.data())) {
    std::fprintf(stderr, "brenmoor-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
