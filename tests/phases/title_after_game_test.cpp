// The hand-over after the last life: one EnterTitle frame with the bare navy
// field, then the title with the final score and level; a key held through the
// end of the game acts only once the score has been shown for 20 frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/canvas_probe.h"
#include "tests/support/play_fixture.h"
#include "tests/support/title_text_styles.h"

namespace brenmoor {
namespace {

using testing::COUNTER_STYLE;
using testing::ShowsText;

struct HandOverCase {
  std::string name;
  int held_key;            // 0 for none
  int acting_title_frame;  // the TitlePhase frame on which it acts; 0 for none
  Phase phase_after;
  std::int32_t level_after;  // score and level stay unless a game starts
  bool no_walls_after;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class HandOverTest : public testing::PlayTest, public ::testing::WithParamInterface<HandOverCase> {
 protected:
  // The last life is lost in the first step, into a wall, at level 38 with 420 points.
  HandOverTest() {
    game.lives = 1;
    game.level = 38;
    game.score = 420;
    At({13, 16}) = CELL_WALL;
    Hold({});
    Frame();
    // Held from the death on: the dying animation reads no keys.
    if (GetParam().held_key != 0) Hold({GetParam().held_key});
    for (int frame = 0; frame < 150; ++frame) Frame();
  }
};

TEST_P(HandOverTest, TheFinalScoreShowsForTwentyFramesBeforeAHeldKeyActs) {
  const HandOverCase& c = GetParam();
  ASSERT_EQ(game.phase, EnterTitle);
  Frame();
  EXPECT_EQ(game.phase, TitlePhase);
  EXPECT_EQ(game.key_lock_until, game.frame_due + 500);
  EXPECT_EQ(canvas.Pixels(280, 280), clNavy);
  for (int title_frame = 1; title_frame <= 30 && game.phase == TitlePhase; ++title_frame) {
    bool acts = title_frame == c.acting_title_frame;
    bool before = game.no_walls;
    Frame();
    EXPECT_TRUE(ShowsText(canvas, 280, 171, COUNTER_STYLE, " Puntuaci\xF3n 420 ")) << title_frame;
    EXPECT_TRUE(ShowsText(canvas, 280, 209, COUNTER_STYLE, " Nivel 38 ")) << title_frame;
    EXPECT_EQ(game.phase != TitlePhase || game.no_walls != before, acts) << title_frame;
  }
  EXPECT_EQ(game.phase, c.phase_after);
  EXPECT_EQ(game.level, c.level_after);
  EXPECT_EQ(game.score, c.phase_after == SetupLevel ? 0 : 420);
  EXPECT_EQ(game.no_walls, c.no_walls_after);
}

INSTANTIATE_TEST_SUITE_P(HeldKeys, HandOverTest,
                         ::testing::Values(HandOverCase{"None", 0, 0, TitlePhase, 38, false},
                                           HandOverCase{"Right", vk::RIGHT, 21, SetupLevel, 0,
                                                        false},
                                           HandOverCase{"Up", vk::UP, 21, SetupLevel, 0, false},
                                           HandOverCase{"P", vk::P, 21, SetupLevel, 0, false},
                                           HandOverCase{"Digit3", 51, 21, SetupLevel, 29, false},
                                           HandOverCase{"W", vk::W, 21, TitlePhase, 38, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenmoor
