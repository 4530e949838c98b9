// The vertical metrics Windows lays text out with: usWinAscent and usWinDescent
// of a TrueType font's OS/2 table, in font units.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace brenmoor {

struct WinMetrics {
  int ascent = 0;
  int descent = 0;
};

// Empty when the font has no complete OS/2 table inside the given bytes.
std::optional<WinMetrics> ReadWinMetrics(std::span<const std::uint8_t> font);

}  // namespace brenmoor
