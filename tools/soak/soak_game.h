// One game of the soak: a seeded start played by the random player through the
// replay engine, every frame checked, its keys kept so that brenmoor-replay can
// play the same frames again.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/checks/game_watch.h"
#include "tools/checks/random_player.h"
#include "tools/replay/key_script_recorder.h"
#include "tools/replay/replay_game.h"

namespace brenmoor::soak {

// What the soak has seen, for its report.
struct SoakCounts {
  long long frames = 0;
  long long builds = 0;
  long long clears = 0;
  long long deaths = 0;
  long long games_over = 0;
  long long portal_jumps = 0;
  int longest_snake = 0;
  std::map<std::string, long long> frames_by_phase;
};

class SoakGame {
 public:
  // Seed, level and options as brenmoor-replay takes them.
  explicit SoakGame(const replay::ReplayOptions& start);

  // Plays up to `frames` more frames; the faults of the first frame that has
  // any, else an empty text.
  std::string Play(long long frames, SoakCounts& counts);

  // Frames played so far; the last one is the failing frame after a fault.
  long long frames() const { return keys_.frames(); }
  std::string KeyScriptText() const { return keys_.Text(); }
  // The brenmoor-replay arguments that print the state after the last frame
  // played, with the key script saved at `keys_path`.
  std::string ReplayArguments(const std::string& keys_path) const;

 private:
  void Count(Phase ran, int busy_before, SoakCounts& counts) const;

  replay::ReplayOptions start_;
  replay::ReplayGame game_;
  checks::RandomPlayer player_;
  checks::GameWatch watch_;
  replay::KeyScriptRecorder keys_;
};

}  // namespace brenmoor::soak
