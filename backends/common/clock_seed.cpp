// The start seed: random_device entropy mixed with the steady clock.
#include "backends/common/clock_seed.h"

#include <chrono>
#include <random>

namespace brenmoor {

std::uint64_t EntropyClockSeed() {
  std::random_device entropy;
  auto clock = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  return (std::uint64_t(entropy()) << 32 | entropy()) ^ clock;
}

}  // namespace brenmoor
