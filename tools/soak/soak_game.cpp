// One soak game: started from a seed, played, checked, its keys saved.
#include "tools/soak/soak_game.h"

#include <algorithm>

#include "phases/phases.h"
#include "tools/checks/snake_chain.h"
#include "tools/replay/key_script.h"

namespace brenmoor::soak {

namespace {

// The player's choices are its own: the replay needs only the keys it pressed.
constexpr std::uint64_t PLAYER_SEED_MIX = 0x9E3779B97F4A7C15ULL;

int BusyPairs(const Game& game) {
  return int(std::count(game.portal_busy.begin(), game.portal_busy.end(), true));
}

}  // namespace

SoakGame::SoakGame(const replay::ReplayOptions& start, const std::string& keys_path)
    : start_(start),
      keys_path_(keys_path),
      keys_(keys_path),
      game_(start),
      player_(start.seed ^ PLAYER_SEED_MIX) {}

std::string SoakGame::Play(long long frames, SoakCounts& counts) {
  for (long long frame = 0; frame < frames; ++frame) {
    KeyState keys = player_.Keys(game_.game());
    // On disk before the frame runs: a crash in it leaves a whole script.
    keys_ << replay::KeyScriptLine(1, keys) << std::flush;
    ++frames_;
    Phase ran = game_.game().phase;
    int busy_before = BusyPairs(game_.game());
    if (!game_.Step(keys)) return " Escape ended the game;";
    Count(ran, busy_before, counts);
    std::string faults = watch_.AfterFrame(ran, game_.game());
    if (!faults.empty()) return faults;
  }
  return "";
}

void SoakGame::Count(Phase ran, int busy_before, SoakCounts& counts) const {
  const Game& game = game_.game();
  ++counts.frames;
  ++counts.frames_by_phase[PhaseName(ran)];
  counts.builds += ran == SetupLevel ? 1 : 0;
  counts.portal_jumps += BusyPairs(game) > busy_before ? 1 : 0;
  if (ran == DyingPhase && game.phase == EnterTitle) ++counts.games_over;
  if (ran != PlayPhase || (game.phase != DyingPhase && game.phase != LevelCompletePhase)) return;
  ++(game.phase == DyingPhase ? counts.deaths : counts.clears);
  counts.longest_snake = std::max(counts.longest_snake, checks::ChainLength(game).value_or(0));
}

std::string SoakGame::StartArguments() const {
  std::string args = "--seed " + std::to_string(start_.seed);
  if (start_.level) args += " --level " + std::to_string(*start_.level);
  if (start_.timed) args += " --timed";
  if (start_.no_walls) args += " --no-walls";
  return args + " --keys " + keys_path_;
}

}  // namespace brenmoor::soak
