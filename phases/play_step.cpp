// One frame of play: the pause key, steering, pacing and the snake's move step
// with its portals, food, collisions and tail.
#include "game/even_chance.h"
#include "game/key_lockout.h"
#include "game/pause_key.h"
#include "phases/phases.h"
#include "platform/random_source.h"
#include "screens/board_renderer.h"

namespace brenmoor {
namespace {

constexpr std::int32_t DYING_FRAMES = 150;
constexpr std::int32_t COMPLETE_FRAMES = 60;
constexpr std::int32_t LEVEL_BONUS = 135;

// Only the last completed move can be refused as a reversal, so no run of key
// presses between two moves turns the snake back on itself.
void Steer(Game& game) {
  for (std::int32_t h = DIR_UP; h <= DIR_LEFT; ++h) {
    if (!IsKeyDown(game.key_state, heading_keys[h])) continue;
    bool reverse = game.last_heading <= DIR_LEFT && h == ReverseOf(game.last_heading);
    if (!reverse) game.wanted_heading = h;
  }
}

// Counts the wait down; true on the frame in which the next move step is due.
bool StepDue(Game& game) {
  if (game.step_wait >= 1) {
    --game.step_wait;
    return false;
  }
  bool hurry = IsKeyDown(game.key_state, vk::CONTROL);
  game.step_wait = hurry ? game.step_period / 3 : game.step_period;
  return true;
}

void LoseLife(Game& game) {
  --game.lives;
  game.dying_frames = DYING_FRAMES;
  game.phase = DyingPhase;
}

void FinishStep(Game& game) {
  if (game.energy >= 1) --game.energy;
  DrawBoard(game, game.canvas);
  if (game.food_left <= 0) {
    game.score += LEVEL_BONUS;
    game.complete_frames = COMPLETE_FRAMES;
    game.phase = LevelCompletePhase;
  }
}

std::int32_t FoodEnergyBonus(std::int32_t food) {
  switch (food) {
    case CELL_FOOD_4:
      return 4;
    case CELL_FOOD_7:
      return 7;
    case CELL_FOOD_13:
      return 13;
    default:
      return 0;
  }
}

void Eat(Game& game, std::int32_t food) {
  game.energy += FoodEnergyBonus(food);
  --game.food_left;
  if (game.timed_mode) {
    // One unit pays for the step that eats; the step itself spends it again.
    game.energy += 1;
    game.grow_left += OneOrTwo(game.random);
    game.score += 3;
  } else if (game.no_walls) {
    game.grow_left += 3;
    game.score += 3;
  } else {
    game.grow_left += 1;
    game.score += 5;
  }
}

// A free pair carries the head only while its other cell is empty. The one time
// it is not is when the tail has just come out there and stays to let the snake
// grow: landing would put the head on the tail, so the portal stays shut and the
// head moves on as over plain ground.
bool TryPortalJump(Game& game) {
  std::int32_t id = game.portal_at[game.head_row][game.head_col];
  if (id <= 0 || game.portal_busy[id / 2]) return false;
  std::int32_t exit_row = game.portal_row[id];
  std::int32_t exit_col = game.portal_col[id];
  if (game.board[exit_row][exit_col] != CELL_EMPTY) return false;
  game.portal_busy[id / 2] = true;
  game.board[game.head_row][game.head_col] = game.heading;
  game.head_row = exit_row;
  game.head_col = exit_col;
  game.last_heading = NO_HEADING;
  return true;
}

void AdvanceHead(Game& game, std::int32_t row, std::int32_t col) {
  game.last_heading = game.heading;
  game.board[row][col] = CELL_EMPTY;
  game.board[game.head_row][game.head_col] = game.heading;
  game.head_row = row;
  game.head_col = col;
}

void AdvanceTail(Game& game) {
  if (game.grow_left >= 1) {
    --game.grow_left;
    return;
  }
  std::int32_t& cell = game.board[game.tail_row][game.tail_col];
  std::int32_t id = game.portal_at[game.tail_row][game.tail_col];
  if (id > 0 && game.portal_busy[id / 2]) {
    game.portal_busy[id / 2] = false;
    cell = CELL_EMPTY;
    game.tail_row = game.portal_row[id];
    game.tail_col = game.portal_col[id];
    return;
  }
  std::int32_t heading = cell;
  cell = CELL_EMPTY;
  game.tail_row += dir_dy[heading];
  game.tail_col += dir_dx[heading];
}

// Nothing moves: with energy left the snake only stops and pays for it.
void Blocked(Game& game) {
  if (game.energy <= 0) {
    LoseLife(game);
  } else {
    --game.energy;
  }
}

// The ordinary move; false when an obstacle stopped the head.
bool MoveHead(Game& game) {
  game.heading = game.wanted_heading;
  std::int32_t row = game.head_row + dir_dy[game.heading];
  std::int32_t col = game.head_col + dir_dx[game.heading];
  std::int32_t target = game.board[row][col];
  if (IsObstacle(target)) {
    Blocked(game);
    return false;
  }
  if (IsFood(target)) Eat(game, target);
  AdvanceHead(game, row, col);
  return true;
}

void MoveStep(Game& game) {
  if (game.timed_mode && game.energy <= 0) {
    LoseLife(game);
  } else if (TryPortalJump(game) || MoveHead(game)) {
    AdvanceTail(game);
  }
  FinishStep(game);
}

}  // namespace

void PlayPhase(Game& game) {
  if (PauseKeyDown(game.key_state) && TakeKeyLock(game)) {
    game.phase = PausedPhase;
    DrawPauseBanner(game.canvas);
    return;
  }
  Steer(game);
  if (StepDue(game)) MoveStep(game);
}

}  // namespace brenmoor
