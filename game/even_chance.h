// The game's coin toss: one draw of Random(1022) split at 511. Every even
// chance takes this form, so a seed replays the same levels and title line.
#pragma once

#include <cstdint>

#include "platform/random_source.h"

namespace brenmoor {

inline bool EvenChance(RandomSource& random) { return random.Random(1022) < 511; }

// 1 or 2, each half the time.
inline std::int32_t OneOrTwo(RandomSource& random) { return EvenChance(random) ? 1 : 2; }

}  // namespace brenmoor
