// A picture shown smaller than it is, for a window or a screen below its size:
// each pixel shown is the mean of the picture's pixels under it, each weighted
// by how much of it lies under, rounded. Dropping pixels instead would lose
// the board's one-pixel lines and the letters' strokes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/color.h"
#include "graphics/geometry.h"

namespace brenmoor {

// The rows of a square picture of `source_side` pixels shrunk to `side` that
// these picture rows lie under: all that a change of them can change.
Span RowsUnder(Span source_rows, int source_side, int side);

class ImageShrink {
 public:
  // From a square picture of `source_side` pixels to one of `side`, no larger.
  ImageShrink(int source_side, int side);

  int side() const { return side_; }

  // Writes these rows of the shrunk picture, `side` pixels each, into `out`,
  // its top left pixel, with rows `out_stride` pixels apart; `source` is the
  // picture, row by row, `source_side` pixels each.
  void Shrink(const Color* source, Span rows, Color* out, std::ptrdiff_t out_stride) const;

 private:
  // A picture pixel under a shown pixel, and how much of it lies under, in
  // units of 1 / side of a picture pixel: the weights of one shown pixel add
  // up to source_side.
  struct Tap {
    int index;
    int weight;
  };

  void SumRows(const Color* source, int row, std::vector<std::uint64_t>& sums) const;

  int source_side_;
  int side_;
  std::vector<Tap> taps_;
  std::vector<std::size_t> first_tap_;  // of shown index i, i + 1 the end
};

}  // namespace brenmoor
