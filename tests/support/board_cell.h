// A board position for test expectations, printable in failure messages.
#pragma once

#include <cstdint>
#include <ostream>

namespace brenmoor::testing {

struct Cell {
  std::int32_t row = 0;
  std::int32_t col = 0;
  bool operator==(const Cell&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "(" << cell.row << ", " << cell.col << ")";
}

}  // namespace brenmoor::testing
