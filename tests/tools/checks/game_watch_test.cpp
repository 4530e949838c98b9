// The per-frame rules of the soak, the fuzz targets and the property test: each
// kind of damage to a freshly built level is named, and a sound level passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "phases/phases.h"
#include "phases/start_game.h"
#include "tests/support/test_game.h"
#include "tools/checks/game_watch.h"

namespace brenmoor {
namespace {

// Breaks one thing at a time in a level the watch has just accepted, then checks that the next
// AfterFrame report contains the expected text. The fixture builds the level and shows it to the
// watch as the result of SetupLevel. That call has to come first, because later reports compare
// the portal tables with what the watch saw then. A sound level gives an empty report.
struct DamageCase {
  std::string name;
  std::function<void(Game&)> damage;
  std::string fault;  // a part of the faults reported
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The cell of the first portal id, which the tables keep under its partner.
std::int32_t& FirstPortalCell(Game& game) {
  // Ids start at 2, so 3 is the partner of the first id and its entry holds the cell where id 2
  // stands.
  return game.board[game.portal_row[3]][game.portal_col[3]];
}

class GameWatchTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  GameWatchTest() {
    StartGame(game, 22);  // two portal pairs
    game.phase(game);
    // The first argument names the phase that has just run, and the report also judges whether
    // game.phase may follow it.
    EXPECT_EQ(watch.AfterFrame(SetupLevel, game), "");
  }

  testing::TestGame t{8};
  Game& game = t.game;
  checks::GameWatch watch;
};

TEST_P(GameWatchTest, NamesTheDamage) {
  GetParam().damage(game);
  // No phase runs here; the watch is only told that the intro did. The test searches the report
  // instead of comparing it whole, since one damage can break several rules.
  std::string faults = watch.AfterFrame(LevelIntroPhase, game);
  EXPECT_NE(faults.find(GetParam().fault), std::string::npos) << faults;
}

// A fault with a leading space and a closing semicolon pins a whole message; the portal ones match
// only a part.
INSTANTIATE_TEST_SUITE_P(
    Damage, GameWatchTest,
    ::testing::Values(
        DamageCase{"FoodOnAPortal",
                   [](Game& game) {
                     // The count goes up with the food, so the food count still agrees and the
                     // portal rule is the one broken.
                     FirstPortalCell(game) = CELL_FOOD;
                     ++game.food_left;
                   },
                   "portal cell"},
        DamageCase{"PortalMoved", [](Game& game) { ++game.portal_row[2]; },
                   "portal tables changed"},
        DamageCase{"PortalIdChanged", [](Game& game) { game.portal_at[0][0] = 2; },
                   "portal tables changed"},
        DamageCase{"BusyPairOffTheSnake", [](Game& game) { game.portal_busy[1] = true; },
                   " busy pair 1 uncovered;"},
        DamageCase{"BodyCellEmptied", [](Game& game) { game.board[15][16] = CELL_EMPTY; },
                   " chain broken;"},
        DamageCase{"StrayBodyCell", [](Game& game) { FirstPortalCell(game) = DIR_LEFT; },
                   " chain broken;"},
        DamageCase{"HeadOffTheBoard", [](Game& game) { game.head_row = 0; },
                   " head off the board;"},
        DamageCase{"FoodMiscounted", [](Game& game) { ++game.food_left; }, " food count;"},
        DamageCase{"RingOpened", [](Game& game) { game.board[0][5] = CELL_EMPTY; },
                   " ring broken;"},
        DamageCase{"PortalIdLeftOnTheBoard", [](Game& game) { FirstPortalCell(game) = 7; },
                   " unknown cell code;"},
        DamageCase{"NegativeEnergy", [](Game& game) { game.energy = -1; }, " negative energy;"},
        DamageCase{"WantedHeadingOutOfRange", [](Game& game) { game.wanted_heading = 4; },
                   " wanted heading;"},
        DamageCase{"LastHeadingOutOfRange", [](Game& game) { game.last_heading = 30; },
                   " last heading;"},
        DamageCase{"FifthLife", [](Game& game) { game.lives = 5; }, " lives;"},
        DamageCase{"WrongSuccessor", [](Game& game) { game.phase = TitlePhase; },
                   " LevelIntroPhase left TitlePhase;"},
        DamageCase{"IntroTooLong", [](Game& game) { game.intro_frames = 51; }, " intro_frames;"}),
    [](const auto& info) { return info.param.name; });

// TEST_F on a parameterised fixture runs once, without a case, so it must not call GetParam.
TEST_F(GameWatchTest, ASoundLevelPasses) { EXPECT_EQ(watch.AfterFrame(LevelIntroPhase, game), ""); }

// This watch has never been shown a SetupLevel frame. The second report must equal the phase
// message exactly, which proves that the board rules stay silent until then.
TEST(GameWatchStartTest, BeforeTheFirstLevelOnlyThePhaseIsChecked) {
  testing::TestGame t;
  EnterTitle(t.game);
  checks::GameWatch watch;
  EXPECT_EQ(watch.AfterFrame(EnterTitle, t.game), "");
  t.game.phase = PlayPhase;
  EXPECT_EQ(watch.AfterFrame(TitlePhase, t.game), " TitlePhase left PlayPhase;");
}

}  // namespace
}  // namespace brenmoor
