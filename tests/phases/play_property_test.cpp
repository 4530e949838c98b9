// Many seeded games driven by random key snapshots: after every frame the snake
// is one whole chain, the counters agree with the board, the phase follows its
// predecessor and the portals keep their tables and their cells; and the board
// drawn over the last one is the board drawn anew.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/canvas.h"
#include "phases/phases.h"
#include "phases/start_game.h"
#include "platform/random_source.h"
#include "screens/board_renderer.h"
#include "tools/checks/game_watch.h"
#include "tools/checks/random_player.h"

namespace brenmoor {
namespace {

constexpr int RUNS = 12;
// Every frame repaints many times slower under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int FRAMES_PER_RUN = 750;
#else
constexpr int FRAMES_PER_RUN = 3000;
#endif

// A new game from a random level with random options, as the title screen would start one.
void StartRandomGame(Game& game, RandomSource& choices) {
  game.no_walls = choices.Random(2) == 1;
  game.timed_mode = choices.Random(2) == 1;
  StartGame(game, choices.Random(130) + 1);
}

// Leaves one or two food items on most fresh levels, so that random play clears some.
void ThinFood(Game& game, RandomSource& choices) {
  int keep = 1 + choices.Random(2);
  for (auto& row : game.board) {
    for (std::int32_t& code : row) {
      if (!IsFood(code)) continue;
      if (keep > 0 && choices.Random(20) == 0) {
        --keep;
      } else {
        code = CELL_EMPTY;
        --game.food_left;
      }
    }
  }
}

bool GameOver(const Game& game) { return game.phase == EnterTitle || game.phase == TitlePhase; }

bool AnyPairBusy(const Game& game) {
  for (bool busy : game.portal_busy) {
    if (busy) return true;
  }
  return false;
}

TEST(PlayPropertyTest, SeededGamesKeepTheSnakeAndCountersConsistent) {
  int frames_in_a_portal = 0;  // the portal rules hold only if some game used one
  for (int run = 0; run < RUNS; ++run) {
    Canvas canvas;
    RandomSource random(std::uint64_t(run) + 1);
    Game game(canvas, random);
    RandomSource choices(std::uint64_t(run) + 1000);
    checks::RandomPlayer player(std::uint64_t(run) + 2000);
    checks::GameWatch watch;
    StartRandomGame(game, choices);
    for (int frame = 1; frame <= FRAMES_PER_RUN; ++frame) {
      if (GameOver(game)) StartRandomGame(game, choices);
      Phase ran = game.phase;
      game.key_state = player.Keys(game);
      game.frame_due += 25;
      game.phase(game);
      if (ran == SetupLevel && choices.Random(4) != 0) ThinFood(game, choices);
      std::string faults = watch.AfterFrame(ran, game);
      ASSERT_EQ(faults, "") << "run " << run << " frame " << frame << " level " << game.level
                            << " phase " << PhaseName(game.phase);
      frames_in_a_portal += AnyPairBusy(game) ? 1 : 0;
    }
  }
  EXPECT_GT(frames_in_a_portal, 0);
}

bool ShowsTheBoard(Phase phase) {
  return phase == LevelIntroPhase || phase == PlayPhase || phase == LevelCompletePhase ||
         phase == DyingPhase;
}

// Play redraws only what a step changed when the image still shows the board
// before it; every such frame must equal a repaint from nothing.
TEST(PlayPropertyTest, TheBoardDrawnOverTheLastOneIsTheBoardDrawnAnew) {
  int partial_repaints = 0;  // the comparison means something only if some happened
  Canvas anew;
  for (int run = 0; run < RUNS / 2; ++run) {
    Canvas canvas;
    RandomSource random(std::uint64_t(run) + 1);
    Game game(canvas, random);
    RandomSource choices(std::uint64_t(run) + 1000);
    checks::RandomPlayer player(std::uint64_t(run) + 2000);
    StartRandomGame(game, choices);
    for (int frame = 1; frame <= FRAMES_PER_RUN / 2; ++frame) {
      if (GameOver(game)) StartRandomGame(game, choices);
      game.key_state = player.Keys(game);
      game.frame_due += 25;
      const std::uint64_t before = canvas.changes();
      game.phase(game);
      if (!ShowsTheBoard(game.phase)) continue;
      DrawBoard(game, game.canvas);
      const Span rows = canvas.RowsChangedSince(before);
      partial_repaints += !rows.empty() && rows.end - rows.begin < Canvas::HEIGHT ? 1 : 0;
      anew.Pixels(0, 0, clWhite);  // so that the reference is painted whole
      DrawBoard(game, anew);
      ASSERT_EQ(
          std::memcmp(canvas.data(), anew.data(), sizeof(Color) * Canvas::WIDTH * Canvas::HEIGHT),
          0)
          << "run " << run << " frame " << frame << " level " << game.level;
    }
  }
  EXPECT_GT(partial_repaints, 0);
}

}  // namespace
}  // namespace brenmoor
