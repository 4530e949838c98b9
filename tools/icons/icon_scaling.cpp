// The icon at each size a desktop asks for.
#include "tools/icons/icon_scaling.h"

namespace brenmoor {
namespace {

// The source pixel under the centre of target pixel i.
int SourceOf(int i, int from, int to) { return (2 * i + 1) * from / (2 * to); }

}  // namespace

std::vector<Color> ScaleNearest(const std::vector<Color>& pixels, int from, int to) {
  std::vector<Color> scaled;
  scaled.reserve(std::size_t(to) * to);
  for (int y = 0; y < to; ++y) {
    int row = SourceOf(y, from, to);
    for (int x = 0; x < to; ++x) scaled.push_back(pixels[row * from + SourceOf(x, from, to)]);
  }
  return scaled;
}

}  // namespace brenmoor
