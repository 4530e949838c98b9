// One game of the soak: a seeded start played by the random player through the
// replay engine, every frame checked, its keys written out as they are pressed
// so that brenmoor-replay can play the same frames again, even after a crash.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "tools/checks/game_watch.h"
#include "tools/checks/random_player.h"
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
  // Seed, level and options as brenmoor-replay takes them; the keys go to a
  // script at `keys_path`, one line a frame.
  SoakGame(const replay::ReplayOptions& start, const std::string& keys_path);

  // Plays up to `frames` more frames; the faults of the first frame that has
  // any, else an empty text.
  std::string Play(long long frames, SoakCounts& counts);

  // The brenmoor-replay arguments of this game's start and its key script;
  // --frames N --state-at N then shows frame N.
  std::string StartArguments() const;
  // Frames played so far; the last one is the failing frame after a fault.
  long long frames() const { return frames_; }

 private:
  void Count(Phase ran, int busy_before, SoakCounts& counts) const;

  replay::ReplayOptions start_;
  std::string keys_path_;
  std::ofstream keys_;
  replay::ReplayGame game_;
  checks::RandomPlayer player_;
  checks::GameWatch watch_;
  long long frames_ = 0;
};

}  // namespace brenmoor::soak
