// The coverage-weighted mean, worked out in whole numbers: rows first, then columns.
#include "backends/common/image_shrink.h"

#include <algorithm>

namespace brenmoor {
namespace {

constexpr int CHANNELS = 3;
constexpr int CHANNEL_SHIFTS[CHANNELS] = {16, 8, 0};  // red, green, blue of 0x00RRGGBB
// The row sums keep the three channels apart in one 64-bit number, 21 bits
// each: a channel's sum reaches 255 * source_side, within 21 bits up to 8224.
constexpr int LANE_BITS = 21;
constexpr std::uint64_t LANE_MASK = (std::uint64_t(1) << LANE_BITS) - 1;

std::uint64_t Lanes(Color pixel) {
  std::uint64_t lanes = 0;
  for (int c = 0; c < CHANNELS; ++c) {
    lanes = lanes << LANE_BITS | ((pixel >> CHANNEL_SHIFTS[c]) & 0xFF);
  }
  return lanes;
}

std::uint32_t Lane(std::uint64_t lanes, int channel) {
  return std::uint32_t((lanes >> (CHANNELS - 1 - channel) * LANE_BITS) & LANE_MASK);
}

}  // namespace

// Shown pixel i spans [i * source_side, (i + 1) * source_side) and picture
// pixel j spans [j * side, (j + 1) * side), both in units of 1 / side of a
// picture pixel; a tap's weight is the length they share.
ImageShrink::ImageShrink(int source_side, int side) : source_side_(source_side), side_(side) {
  for (int i = 0; i < side; ++i) {
    first_tap_.push_back(taps_.size());
    const int begin = i * source_side, end = (i + 1) * source_side;
    for (int j = begin / side; j * side < end; ++j) {
      const int shared = std::min(end, (j + 1) * side) - std::max(begin, j * side);
      if (shared > 0) taps_.push_back({j, shared});
    }
  }
  first_tap_.push_back(taps_.size());
}

Span RowsUnder(Span source_rows, int source_side, int side) {
  if (source_rows.empty()) return {};
  return {source_rows.begin * side / source_side,
          (source_rows.end * side + source_side - 1) / source_side};
}

// Of shown row `row`, the weighted sums of each picture column's channels.
void ImageShrink::SumRows(const Color* source, int row, std::vector<std::uint64_t>& sums) const {
  std::fill(sums.begin(), sums.end(), 0);
  for (std::size_t t = first_tap_[std::size_t(row)]; t < first_tap_[std::size_t(row) + 1]; ++t) {
    const Color* line = source + std::ptrdiff_t(taps_[t].index) * source_side_;
    const auto weight = std::uint64_t(taps_[t].weight);
    for (int x = 0; x < source_side_; ++x) sums[std::size_t(x)] += weight * Lanes(line[x]);
  }
}

// The totals reach 255 * source_side^2, within 32 bits for pictures up to
// 4104 pixels a side; half a unit rounds up.
void ImageShrink::Shrink(const Color* source, Span rows, Color* out,
                         std::ptrdiff_t out_stride) const {
  const auto whole = std::uint32_t(source_side_) * std::uint32_t(source_side_);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(source_side_));
  for (int y = rows.begin; y < rows.end; ++y) {
    SumRows(source, y, sums);
    Color* shown = out + y * out_stride;
    for (int x = 0; x < side_; ++x) {
      std::uint32_t total[CHANNELS] = {};
      for (std::size_t t = first_tap_[std::size_t(x)]; t < first_tap_[std::size_t(x) + 1]; ++t) {
        for (int c = 0; c < CHANNELS; ++c) {
          total[c] += std::uint32_t(taps_[t].weight) * Lane(sums[std::size_t(taps_[t].index)], c);
        }
      }
      Color pixel = 0;
      for (int c = 0; c < CHANNELS; ++c)
        pixel |= ((total[c] + whole / 2) / whole) << CHANNEL_SHIFTS[c];
      shown[x] = pixel;
    }
  }
}

}  // namespace brenmoor
