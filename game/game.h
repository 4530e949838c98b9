// The whole state of one game: board, snake, portals, counters, options, the
// frame clock's shared values and the title line. Tests and tools build as many
// as they like; nothing of it lives anywhere else.
#pragma once

#include <array>
#include <cstdint>

#include "game/board.h"
#include "platform/keyboard.h"
#include "platform/ticks.h"

namespace brenmoor {

class Canvas;
class RandomSource;
struct Game;

// The procedure run on the next due frame; each phase stores its successor.
using Phase = void (*)(Game& game);

// The bouncing line of the title screen.
struct TitleLine {
  std::array<std::int32_t, 3> line_color{};       // red, green, blue
  std::array<std::int32_t, 3> line_color_step{};  // -2, -1, +1 or +2
  std::array<std::int32_t, 4> line_ends{};        // x1, y1, x2, y2
  std::array<std::int32_t, 4> line_steps{};       // -4..-1 or +1..+4
};

inline constexpr std::array<std::int32_t, 4> line_limits = {558, 558, 558, 558};

inline constexpr int PORTAL_IDS = 20;  // ids 2..19, pairs 1..9
inline constexpr int PORTAL_PAIRS = 10;

struct Game {
  Game(Canvas& image, RandomSource& random_source) : canvas(image), random(random_source) {}

  Canvas& canvas;        // the off-screen image
  RandomSource& random;  // injected so a seed reproduces a game

  // Frame clock and keys, shared by all phases.
  Phase phase = nullptr;
  KeyState key_state{};
  Tick frame_due = 0;
  Tick frame_now = 0;
  Tick key_lock_until = 0;
  // Set once frame_due has moved past key_lock_until: a deadline that has passed
  // stays passed however long ago, where tick arithmetic alone would see it
  // ahead again after 2^31 ms.
  bool key_lock_passed = false;

  // The board and the snake on it.
  Grid board{};
  std::int32_t head_row = 0;
  std::int32_t head_col = 0;
  std::int32_t tail_row = 0;
  std::int32_t tail_col = 0;

  // Portals: the id at each cell, the partner cell of each id, busy pairs.
  Grid portal_at{};
  std::array<std::int32_t, PORTAL_IDS> portal_row{};
  std::array<std::int32_t, PORTAL_IDS> portal_col{};
  std::array<bool, PORTAL_PAIRS> portal_busy{};
  std::int32_t portal_top_id = 0;

  // Counters.
  std::int32_t level = 0;
  std::int32_t retry_level = 0;
  std::int32_t score = 0;
  std::int32_t lives = 0;
  std::int32_t energy = 0;
  std::int32_t step_period = 0;
  std::int32_t step_wait = 0;
  std::int32_t intro_frames = 0;
  std::int32_t complete_frames = 0;
  std::int32_t dying_frames = 0;
  std::int32_t food_left = 0;
  std::int32_t special_food_left = 0;
  std::int32_t grow_left = 0;
  std::int32_t heading = 0;
  std::int32_t wanted_heading = 0;
  std::int32_t last_heading = 0;

  // Options, kept from game to game.
  bool no_walls = false;
  bool timed_mode = false;

  bool blink = false;

  // The placement cursor, meaningful only while a level is built.
  std::int32_t place_id = 0;
  std::int32_t cursor_row = 0;
  std::int32_t cursor_col = 0;

  TitleLine title;
};

}  // namespace brenmoor
