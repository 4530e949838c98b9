// The move step with its portals, food, collisions, energy and tail.
#include "game/snake_step.h"

#include "game/even_chance.h"

namespace brenmoor {
namespace {

constexpr std::int32_t LEVEL_BONUS = 135;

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

// Nothing moves: with energy left the snake only stops and pays for it; true
// when that costs it a life.
bool Blocked(Game& game) {
  if (game.energy <= 0) return true;
  --game.energy;
  return false;
}

// The ordinary move; false when an obstacle stopped the head.
bool MoveHead(Game& game) {
  game.heading = game.wanted_heading;
  std::int32_t row = game.head_row + dir_dy[game.heading];
  std::int32_t col = game.head_col + dir_dx[game.heading];
  std::int32_t target = game.board[row][col];
  if (IsObstacle(target)) return false;
  if (IsFood(target)) Eat(game, target);
  AdvanceHead(game, row, col);
  return true;
}

// True when the step costs the snake a life.
bool Move(Game& game) {
  if (game.timed_mode && game.energy <= 0) return true;
  if (!TryPortalJump(game) && !MoveHead(game)) return Blocked(game);
  AdvanceTail(game);
  return false;
}

}  // namespace

StepEnd SnakeStep(Game& game) {
  StepEnd end;
  end.life_lost = Move(game);
  if (end.life_lost) --game.lives;
  if (game.energy >= 1) --game.energy;
  if (game.food_left <= 0) {
    game.score += LEVEL_BONUS;
    end.level_cleared = true;
  }
  return end;
}

}  // namespace brenmoor
