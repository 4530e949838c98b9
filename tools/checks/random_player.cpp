// The random player's choice of keys, frame by frame.
#include "tools/checks/random_player.h"

#include <algorithm>
#include <cstdlib>

#include "game/play_area.h"
#include "phases/phases.h"
#include "tools/checks/snake_chain.h"

namespace brenmoor::checks {

namespace {

constexpr int FIRST_TITLE_KEY = 32;
constexpr int TITLE_KEYS = 92;  // 32..123

void Press(KeyState& keys, int key) { keys[std::size_t(key)] = KEY_DOWN_BIT; }

int FoodDistance(const Game& game, std::int32_t row, std::int32_t col) {
  int best = 2 * BOARD_SIZE;
  for (std::int32_t r = PLAY_FIRST; r <= PLAY_LAST; ++r) {
    for (std::int32_t c = PLAY_FIRST; c <= PLAY_LAST; ++c) {
      if (IsFood(game.board[r][c])) best = std::min(best, std::abs(r - row) + std::abs(c - col));
    }
  }
  return best;
}

}  // namespace

void RandomPlayer::Maybe(KeyState& keys, int key, int per_mille) {
  if (Chance(per_mille)) Press(keys, key);
}

// Half the frames one key of the scanned range: a start (often at a chosen
// level), now and then an option toggle.
KeyState RandomPlayer::TitleKeys() {
  KeyState keys{};
  if (Chance(500)) Press(keys, FIRST_TITLE_KEY + random_.Random(TITLE_KEYS));
  return keys;
}

KeyState RandomPlayer::Keys(const Game& game) {
  if (game.phase == TitlePhase) return TitleKeys();
  KeyState keys{};
  for (int key : {vk::UP, vk::RIGHT, vk::DOWN, vk::LEFT}) Maybe(keys, key, 80);
  Maybe(keys, vk::CONTROL, 250);
  // Pauses now and then and soon resumes, once the lockout lets it: most
  // frames are played.
  int pause_chance = game.phase == PausedPhase ? 100 : 2;
  Maybe(keys, vk::P, pause_chance);
  Maybe(keys, vk::F1, pause_chance);
  if (Chance(700)) Press(keys, heading_keys[std::size_t(Seek(game))]);
  return keys;
}

std::int32_t RandomPlayer::Seek(const Game& game) {
  std::int32_t best = random_.Random(4);
  int best_score = -1;
  for (std::int32_t h = DIR_UP; h <= DIR_LEFT; ++h) {
    std::int32_t row = game.head_row + dir_dy[h];
    std::int32_t col = game.head_col + dir_dx[h];
    if (!InPlayArea(row, col) || IsObstacle(game.board[row][col])) continue;
    int score = 4 * (2 * BOARD_SIZE - FoodDistance(game, row, col)) + random_.Random(4);
    if (game.portal_at[row][col] > 0) score += 12;
    if (score > best_score) {
      best = h;
      best_score = score;
    }
  }
  return best;
}

}  // namespace brenmoor::checks
