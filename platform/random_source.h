// The game's pseudo-random numbers: a seedable generator, so that a seed
// reproduces a game exactly.
#pragma once

#include <cstdint>

namespace brenmoor {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // A uniform integer in 0 .. n - 1; n must be at least 1.
  std::int32_t Random(std::int32_t n);

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace brenmoor
