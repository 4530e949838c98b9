// Runs the real game (the form's AppIdle, every phase, the renderer) on a
// simulated clock, one due frame per step, from a seed and a key script.
#pragma once

#include <ostream>

#include "tools/replay/key_script.h"
#include "tools/replay/replay_options.h"

namespace brenmoor::replay {

// Prints the asked states to `out`, writes the asked images; returns the exit code.
int RunReplay(const ReplayOptions& options, const KeyScript& keys, std::ostream& out,
              std::ostream& errors);

}  // namespace brenmoor::replay
