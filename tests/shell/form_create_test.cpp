// The state right after FormCreate, whatever a form held before, and the
// texts of the first title frame; no key acts on that frame, any on the next;
// which phases show the title.
#include <gtest/gtest.h>

#include <string>

#include "phases/phases.h"
#include "shell/form_snake.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/fake_platform.h"
#include "tests/support/title_text_styles.h"

namespace brenmoor {
namespace {

using testing::COUNTER_STYLE;
using testing::HELP_STYLE;
using testing::ShowsText;
using testing::TextStyle;

class FormCreateStateTest : public ::testing::Test {
 protected:
  // A form that has seen a game, so that every reset shows.
  FormCreateStateTest() {
    Game& game = form.game;
    game.phase = DyingPhase;
    game.score = 1234;
    game.level = 56;
    game.no_walls = true;
    game.timed_mode = true;
    game.frame_due = 777;
    game.key_lock_until = 999;
    form.FormCreate();
  }

  void IdleAt(Tick now) {
    platform.now = now;
    bool done = true;
    form.AppIdle(done);
  }

  testing::FakePlatform platform;
  TformSnake form{platform};
};

TEST_F(FormCreateStateTest, StartsOnTheTitleWithEverythingReset) {
  const Game& game = form.game;
  struct Field {
    const char* name;
    long long value;
    long long expected;
  };
  for (const Field& field :
       {Field{"phase is TitlePhase", game.phase == TitlePhase, 1}, Field{"score", game.score, 0},
        Field{"level", game.level, 0}, Field{"no_walls", game.no_walls, 0},
        Field{"timed_mode", game.timed_mode, 0}, Field{"frame_due", game.frame_due, 0},
        Field{"key_lock_until", game.key_lock_until, 0}}) {
    EXPECT_EQ(field.value, field.expected) << field.name;
  }
}

TEST_F(FormCreateStateTest, FirstTitleFrameShowsTheZeroedGameAndTheOptionsOff) {
  IdleAt(1);
  const Canvas& image = form.paint_buffer;
  struct Text {
    int y;
    TextStyle style;
    const char* text;
  };
  for (const Text& t :
       {Text{92, testing::TITLE_BANNER_STYLE, "  BRENMOOR SNAKE  "},
        Text{171, COUNTER_STYLE, " Puntuaci\xF3n 0 "}, Text{209, COUNTER_STYLE, " Nivel 0 "},
        Text{458, HELP_STYLE, " Pulsa 'W' o 'F4' para quitar paredes "},
        Text{492, HELP_STYLE, " Pulsa 'A' o 'F8' para otro modo "}}) {
    EXPECT_TRUE(ShowsText(image, 280, t.y, t.style, t.text)) << t.text;
  }
}

TEST_F(FormCreateStateTest, AKeyHeldFromTheStartActsOnTheSecondFrame) {
  platform.Press(vk::SPACE);
  IdleAt(1);
  EXPECT_EQ(form.game.phase, TitlePhase);
  IdleAt(form.game.frame_due + 1);
  EXPECT_EQ(form.game.phase, SetupLevel);
}

}  // namespace
}  // namespace brenmoor
