// The title screen: its background, line and texts, the option toggles and the
// start keys with the shared lockout.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "phases/phases.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/test_game.h"
#include "tests/support/title_text_styles.h"

namespace brenmoor {
namespace {

using testing::COUNTER_STYLE;
using testing::HELP_STYLE;
using testing::PixelIs;
using testing::ShowsText;
using testing::TextStyle;

// Drives a seeded Game through the title phases one frame at a time, then checks its fields and
// the pixels left on its canvas. The fixture has already run EnterTitle, so each test body begins
// with the field painted and TitlePhase next. Frame replaces the whole key snapshot and runs the
// current phase, which draws its texts from the flags as they stood before the keys were read. A
// key that acts sets key_lock_until 500 ticks ahead, and later frames depend on that shared lock.
class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() {
    // Far above key_lock_until, which EnterTitle leaves at 0 for this fresh game, so the first key
    // a test presses acts at once.
    game.frame_due = 10000;
    EnterTitle(game);
  }

  // The next frame of the current phase with exactly these keys down.
  void Frame(std::initializer_list<int> keys = {}) {
    // Without the clearing, keys of the frame before would stay down. A held key must therefore be
    // passed to every call.
    game.key_state.fill(0);
    for (int key : keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
    testing::NextFrame(game);
  }

  bool ShowsHelp(int y, std::string_view text) {
    return ShowsText(game.canvas, 280, y, HELP_STYLE, text);
  }

  // The seed makes runs repeatable. This member must stay above game, which binds to a part of it.
  testing::TestGame t{3};
  Game& game = t.game;
};

TEST_F(TitleScreenTest, EnterTitlePaintsNavyInsideABlackBorderAndHandsOverToTitlePhase) {
  EXPECT_EQ(game.phase, TitlePhase);
  // The border is one pixel wide: 0 and 560 are black, while 1 and 559 below are already navy.
  for (auto [x, y] : {std::pair{0, 0}, {560, 0}, {0, 560}, {560, 560}, {280, 0}, {0, 280}}) {
    EXPECT_TRUE(PixelIs(game.canvas, x, y, clBlack));
  }
  for (auto [x, y] : {std::pair{1, 1}, {559, 559}, {280, 280}, {1, 559}}) {
    EXPECT_TRUE(PixelIs(game.canvas, x, y, clNavy));
  }
}

TEST_F(TitleScreenTest, LineTakesTheColourFromBeforeItsDriftAndTheEndpointsFromAfter) {
  game.title.line_color = {200, 40, 255};
  game.title.line_color_step = {2, -1, 1};
  // All ends move by 1 before drawing, giving a vertical line at x 11 from y 21 to 61. The loop
  // stops at 60 and leaves the end point itself unchecked.
  game.title.line_ends = {10, 20, 10, 60};
  game.title.line_steps = {1, 1, 1, 1};
  Frame();
  // The third channel stays at 255 although its step is +1.
  EXPECT_EQ(game.title.line_color, (std::array<std::int32_t, 3>{202, 39, 255}));
  for (int y = 21; y < 61; ++y) EXPECT_TRUE(PixelIs(game.canvas, 11, y, Rgb(200, 40, 255)));
  EXPECT_TRUE(PixelIs(game.canvas, 10, 40, clNavy));
  Frame();
  // Nothing is cleared: the first frame's line is still there beside the second.
  EXPECT_TRUE(PixelIs(game.canvas, 11, 40, Rgb(200, 40, 255)));
  EXPECT_TRUE(PixelIs(game.canvas, 12, 40, Rgb(202, 39, 255)));
}

TEST_F(TitleScreenTest, ShowsTheBannerTheLastGameAndTheVersion) {
  // Set after EnterTitle has run, so the texts must come from the Game at the time of the
  // TitlePhase frame.
  game.score = 1234;
  game.level = 17;
  Frame();
  EXPECT_TRUE(ShowsText(game.canvas, 280, 92, {24, clLime, clRed}, "  BRENMOOR SNAKE  "));
  // \xF3 is a single Latin-1 byte. A hex escape swallows every hex digit after it, so this one
  // ends where it does because n is not such a digit.
  EXPECT_TRUE(ShowsText(game.canvas, 280, 171, COUNTER_STYLE, " Puntuaci\xF3n 1234 "));
  EXPECT_TRUE(ShowsText(game.canvas, 280, 209, COUNTER_STYLE, " Nivel 17 "));
  EXPECT_TRUE(ShowsText(game.canvas, 280, 526, {8, Rgb(235, 220, 145), clOlive},
                        " Brenmoor Snake " BRENMOOR_VERSION " "));
}

TEST_F(TitleScreenTest, InstructionsNameTheSpaceBarAndThePauseKeys) {
  Frame();
  EXPECT_TRUE(ShowsHelp(288, " Pulsa 'Espacio' para iniciar el juego "));
  EXPECT_TRUE(ShowsHelp(356, " Pulsa 'P' o 'F1' para pausar o detener el juego "));
  EXPECT_TRUE(ShowsHelp(390, " Pulsa 'Control' para ir m\xE1s r\xE1pido "));
}

struct ToggleCase {
  const char* name;
  int key;
  // A pointer to member lets one test body read either flag.
  bool Game::*option;
  int y;
  const char* off_text;
  const char* on_text;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class TitleToggleTest : public TitleScreenTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TitleToggleTest, ToggledOptionShowsItsNewTextFromTheNextFrame) {
  const ToggleCase& c = GetParam();
  // The flag is already on after this frame but the old text still shows, since the texts are
  // drawn before the keys are scanned.
  Frame({c.key});
  EXPECT_TRUE(game.*c.option);
  EXPECT_EQ(game.phase, TitlePhase);
  EXPECT_TRUE(ShowsHelp(c.y, c.off_text));
  Frame();
  EXPECT_TRUE(ShowsHelp(c.y, c.on_text));
}

TEST_P(TitleToggleTest, HeldKeyTogglesAgainOnlyOnceTheLockoutRunsOut) {
  const ToggleCase& c = GetParam();
  std::vector<int> toggled_on;
  bool last = game.*c.option;
  // Frame 0 toggles and locks, frames 1 to 20 are swallowed, and 21 toggles back. 43 frames just
  // reach the third toggle at 42, which shows that every toggle sets the lock anew.
  for (int frame = 0; frame < 43; ++frame) {
    Frame({c.key});
    if (game.*c.option != last) toggled_on.push_back(frame);
    last = game.*c.option;
  }
  EXPECT_EQ(toggled_on, (std::vector<int>{0, 21, 42}));
}

INSTANTIATE_TEST_SUITE_P(
    Options, TitleToggleTest,
    ::testing::Values(
        ToggleCase{"W", vk::W, &Game::no_walls, 458, " Pulsa 'W' o 'F4' para quitar paredes ",
                   " Pulsa 'W' o 'F4' para agregar paredes "},
        ToggleCase{"F4", vk::F4, &Game::no_walls, 458, " Pulsa 'W' o 'F4' para quitar paredes ",
                   " Pulsa 'W' o 'F4' para agregar paredes "},
        ToggleCase{"A", vk::A, &Game::timed_mode, 492, " Pulsa 'A' o 'F8' para otro modo ",
                   " Pulsa 'A' o 'F8' para pasar al modo normal "},
        ToggleCase{"F8", vk::F8, &Game::timed_mode, 492, " Pulsa 'A' o 'F8' para otro modo ",
                   " Pulsa 'A' o 'F8' para pasar al modo normal "}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  int key;
  // One less than the level played, because SetupLevel adds 1: digit 5 (code 53) stores 49 and
  // play starts at 50. Digit 0 stores 0, like the keys that are not digits.
  std::int32_t level_before_setup;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "key " << c.key; }

class TitleStartTest : public TitleScreenTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TitleStartTest, StartKeyBeginsAFreshGameAtItsLevel) {
  const StartCase& c = GetParam();
  // Leftovers of a finished game, all different from the expected values, so that a missed reset
  // shows.
  game.score = 4321;
  game.level = 55;
  game.lives = 0;
  Frame({c.key});
  EXPECT_EQ(game.phase, SetupLevel);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.lives, 4);
  EXPECT_EQ(game.level, c.level_before_setup);
  EXPECT_FALSE(game.no_walls);
  EXPECT_FALSE(game.timed_mode);
  Frame();
  EXPECT_EQ(game.level, c.level_before_setup + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleStartTest,
                         ::testing::Values(StartCase{vk::SPACE, 0}, StartCase{vk::LEFT, 0},
                                           StartCase{48, 0}, StartCase{49, 9}, StartCase{50, 19},
                                           StartCase{53, 49}, StartCase{57, 89}, StartCase{66, 0},
                                           StartCase{90, 0}, StartCase{96, 0}, StartCase{105, 0},
                                           StartCase{vk::F1, 0}, StartCase{123, 0}),
                         [](const auto& info) { return "Key" + std::to_string(info.param.key); });

TEST_F(TitleScreenTest, KeysOutsideTheScannedRangeDoNothing) {
  // 31 and 124 lie just outside the scanned codes, whose ends, 32 for Space and 123, are start
  // cases above. The lock must stay 0 too, or a dead key would hold up the next real one.
  for (int key : {0, 8, 13, 16, 17, 18, 31, 124, 160, 186, 255}) {
    Frame({key});
    EXPECT_EQ(game.phase, TitlePhase) << "key " << key;
    EXPECT_EQ(game.key_lock_until, 0u) << "key " << key;
  }
  EXPECT_FALSE(game.no_walls);
  EXPECT_FALSE(game.timed_mode);
}

struct ChordCase {
  const char* name;
  std::vector<int> keys;
  bool no_walls;
  bool timed_mode;
  bool started;
  std::int32_t level;
};

void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.name; }

class TitleChordTest : public TitleScreenTest, public ::testing::WithParamInterface<ChordCase> {};

// The lowest key down acts and its lockout stops the rest of the scan.
TEST_P(TitleChordTest, AtMostOneKeyActsPerFrame) {
  const ChordCase& c = GetParam();
  // No case starts at 55, so this value survives only if no game was started.
  game.level = 55;
  game.key_state.fill(0);
  for (int key : c.keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
  TitlePhase(game);
  EXPECT_EQ(game.no_walls, c.no_walls);
  EXPECT_EQ(game.timed_mode, c.timed_mode);
  EXPECT_EQ(game.phase == SetupLevel, c.started);
  EXPECT_EQ(game.level, c.level);
  EXPECT_EQ(game.key_lock_until, game.frame_due + 500);
}

// Key codes decide, not the order in the list: A (65) comes before W (87), and digit 5 (53) before
// A. In WAndF4 both keys flip the same flag, so a second action would turn it off again.
INSTANTIATE_TEST_SUITE_P(
    Chords, TitleChordTest,
    ::testing::Values(ChordCase{"WAndA", {vk::W, vk::A}, false, true, false, 55},
                      ChordCase{"WAndF4", {vk::W, vk::F4}, true, false, false, 55},
                      ChordCase{"AAndF8", {vk::A, vk::F8}, false, true, false, 55},
                      ChordCase{"AAndDigit5", {vk::A, vk::DIGIT_5}, false, false, true, 49},
                      ChordCase{"WAndSpace", {vk::W, vk::SPACE}, false, false, true, 0},
                      ChordCase{"F8AndK", {vk::F8, vk::K}, false, false, true, 0},
                      ChordCase{"F4AndF8", {vk::F4, vk::F8}, true, false, false, 55}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreenTest, NoKeyActsWhileTheLockoutHolds) {
  game.key_lock_until = game.frame_due + FRAME_MS + 1;  // a tick past the next frame
  Frame({vk::SPACE, vk::W});
  EXPECT_EQ(game.phase, TitlePhase);
  EXPECT_FALSE(game.no_walls);
  // This frame is past the lock. It would still be blocked if the keys swallowed a frame earlier
  // had extended it.
  Frame({vk::SPACE});
  EXPECT_EQ(game.phase, SetupLevel);
}

}  // namespace
}  // namespace brenmoor
