// The game's seedable generator.
#include "platform/random_source.h"

namespace brenmoor {

namespace {
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

// PCG32 (XSH RR): small, fast and the same on every platform and compiler.
std::uint32_t RandomSource::Next() {
  std::uint64_t old = state_;
  state_ = old * MULTIPLIER + INCREMENT;
  auto xorshifted = std::uint32_t(((old >> 18) ^ old) >> 27);
  auto rot = std::uint32_t(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// Lemire's multiply-and-reject: exactly uniform without a division per draw.
std::int32_t RandomSource::Random(std::int32_t n) {
  auto range = std::uint32_t(n);
  std::uint64_t product = std::uint64_t(Next()) * range;
  auto low = std::uint32_t(product);
  if (low < range) {
    std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t(Next()) * range;
      low = std::uint32_t(product);
    }
  }
  return std::int32_t(product >> 32);
}

}  // namespace brenmoor
