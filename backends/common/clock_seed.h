// The seed of a program start for backends whose system gives entropy through
// std::random_device: that entropy mixed with the steady clock, so two starts
// differ even where the device is deterministic.
#pragma once

#include <cstdint>

namespace brenmoor {

std::uint64_t EntropyClockSeed();

}  // namespace brenmoor
