// Millisecond tick arithmetic. Ticks are 32-bit and wrap every 49.7 days, so two
// ticks are ordered by the sign of their difference, never by plain comparison.
#pragma once

#include <cstdint>

namespace brenmoor {

using Tick = std::uint32_t;

// True when tick a comes after tick b (within 2^31 ms of each other).
constexpr bool TickAfter(Tick a, Tick b) { return std::int32_t(a - b) > 0; }

}  // namespace brenmoor
