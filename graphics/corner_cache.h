// The corner insets of the last few corner ellipses drawn: a board repaints
// hundreds of cells with the same corners.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace brenmoor {

class CornerCache {
 public:
  // CornerInsets(a, b), made once while it stays among the recent ones; valid
  // until the next call.
  std::span<const std::int32_t> Insets(std::int64_t a, std::int64_t b);

 private:
  struct Entry {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::vector<std::int32_t> insets;
  };

  std::array<Entry, 4> entries_;
  std::size_t next_ = 0;  // the entry to replace next
};

}  // namespace brenmoor
