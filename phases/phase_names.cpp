// Each phase's name, for messages, the replay tool's JSON and the tests.
#include "phases/phases.h"

#include <array>
#include <utility>

namespace brenmoor {

const char* PhaseName(Phase phase) {
  static constexpr std::array<std::pair<Phase, const char*>, 8> NAMES = {{
      {EnterTitle, "EnterTitle"},
      {TitlePhase, "TitlePhase"},
      {SetupLevel, "SetupLevel"},
      {LevelIntroPhase, "LevelIntroPhase"},
      {PlayPhase, "PlayPhase"},
      {PausedPhase, "PausedPhase"},
      {LevelCompletePhase, "LevelCompletePhase"},
      {DyingPhase, "DyingPhase"},
  }};
  for (const auto& [known, name] : NAMES) {
    if (known == phase) return name;
  }
  return "unknown";
}

}  // namespace brenmoor
