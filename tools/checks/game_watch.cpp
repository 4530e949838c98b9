// The checks run after every frame of a watched game.
#include "tools/checks/game_watch.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/play_area.h"
#include "phases/phases.h"
#include "tools/checks/snake_chain.h"

namespace brenmoor::checks {

namespace {

using Mask = std::array<std::array<bool, BOARD_SIZE>, BOARD_SIZE>;

// A phase lists itself when it may last several frames. EnterTitle and SetupLevel do not, so they
// must hand over within the one frame they run.
struct Successors {
  Phase ran;
  std::initializer_list<Phase> next;
};

// Each phase and the phases it may leave in `phase` for the next frame.
const std::array<Successors, 8> SUCCESSORS = {{
    {EnterTitle, {TitlePhase}},
    {TitlePhase, {TitlePhase, SetupLevel}},
    {SetupLevel, {LevelIntroPhase}},
    {LevelIntroPhase, {LevelIntroPhase, PlayPhase}},
    {PlayPhase, {PlayPhase, PausedPhase, DyingPhase, LevelCompletePhase}},
    {PausedPhase, {PausedPhase, PlayPhase}},
    {LevelCompletePhase, {LevelCompletePhase, SetupLevel}},
    {DyingPhase, {DyingPhase, SetupLevel, EnterTitle}},
}};

// Tests game.phase, already set for the next frame, against the row of the phase that ran. After
// PausedPhase, PlayPhase passes, while DyingPhase gives a fault naming both. A phase without a row
// is a fault as well, so a new phase needs its own entry in SUCCESSORS.
std::string PhaseFaults(Phase ran, const Game& game) {
  for (const Successors& entry : SUCCESSORS) {
    if (entry.ran != ran) continue;
    bool allowed = std::find(entry.next.begin(), entry.next.end(), game.phase) != entry.next.end();
    return allowed ? ""
                   : std::string(" ") + PhaseName(ran) + " left " + PhaseName(game.phase) + ";";
  }
  return " unknown phase ran;";
}

// A countdown of the phase that runs next lies within its entry value.
std::string CountdownFaults(const Game& game) {
  // Zero is outside too: a count that has run out must have changed the phase in the same frame.
  // With an entry value of 50, the counts 50 and 1 pass, 0 and 51 do not.
  auto outside = [](std::int32_t count, std::int32_t entry) { return count < 1 || count > entry; };
  if (game.phase == LevelIntroPhase && outside(game.intro_frames, 50)) return " intro_frames;";
  if (game.phase == LevelCompletePhase && outside(game.complete_frames, 60)) {
    return " complete_frames;";
  }
  if (game.phase == DyingPhase && outside(game.dying_frames, 150)) return " dying_frames;";
  return "";
}

bool IsHeading(std::int32_t value) { return value >= DIR_UP && value <= DIR_LEFT; }

// CELL_WALL counts as known inside the play area as well, so a level may have inner walls.
bool IsKnownCode(std::int32_t code) {
  return IsHeading(code) || code == CELL_WALL || IsFood(code) || code == CELL_EMPTY;
}

int FoodOnBoard(const Game& game) {
  int food = 0;
  for (const auto& row : game.board) {
    for (std::int32_t code : row) food += IsFood(code) ? 1 : 0;
  }
  return food;
}

std::string BoardFaults(const Game& game) {
  std::string faults;
  // Both flags only ever turn false, so a fault is reported once however many cells share it.
  bool ring = true;
  bool known = true;
  for (int row = 0; row < BOARD_SIZE; ++row) {
    for (int col = 0; col < BOARD_SIZE; ++col) {
      std::int32_t code = game.board[row][col];
      if (!InPlayArea(row, col)) {
        ring = ring && code == CELL_WALL;
      } else {
        known = known && IsKnownCode(code);
      }
    }
  }
  if (!ring) faults += " ring broken;";
  if (!known) faults += " unknown cell code;";
  // The running counter is held against a fresh count of the board, which shows food eaten or
  // placed without updating food_left.
  if (game.food_left != FoodOnBoard(game)) faults += " food count;";
  return faults;
}

std::string CounterFaults(const Game& game) {
  std::string faults;
  if (game.energy < 0) faults += " negative energy;";
  if (game.lives < 0 || game.lives > 4) faults += " lives;";
  if (!IsHeading(game.wanted_heading)) faults += " wanted heading;";
  if (!IsHeading(game.heading)) faults += " heading;";
  // Only last_heading may also be NO_HEADING; the other two must be real directions at all times.
  if (!IsHeading(game.last_heading) && game.last_heading != NO_HEADING) faults += " last heading;";
  return faults;
}

// The cell of portal id j, which the tables keep under its partner's slot.
ChainCell PortalCell(const Game& game, std::int32_t id) {
  return {game.portal_row[std::size_t(id ^ 1)], game.portal_col[std::size_t(id ^ 1)]};
}

std::string PortalFaults(const Game& game, const Mask& snake) {
  std::string faults;
  for (std::int32_t row = PLAY_FIRST; row <= PLAY_LAST; ++row) {
    for (std::int32_t col = PLAY_FIRST; col <= PLAY_LAST; ++col) {
      // A portal cell must be empty unless the snake lies on it, where the board holds the snake's
      // own code instead.
      if (game.portal_at[row][col] > 0 && !snake[row][col] && game.board[row][col] != CELL_EMPTY) {
        faults += " portal cell " + std::to_string(row) + "," + std::to_string(col) + " taken;";
      }
    }
  }
  // Pair p owns ids 2p and 2p + 1, so pairs start at 1 and stop when the second id passes
  // portal_top_id. A top id of 5 gives pairs 1 and 2.
  for (std::int32_t pair = 1; pair < PORTAL_PAIRS && 2 * pair + 1 <= game.portal_top_id; ++pair) {
    if (!game.portal_busy[std::size_t(pair)]) continue;
    ChainCell first = PortalCell(game, 2 * pair);
    ChainCell second = PortalCell(game, 2 * pair + 1);
    // The bounds test comes first because the next branch uses these cells as indices into the
    // mask. A busy pair is one the snake is still passing through, so its body must cover both
    // ends.
    if (!InPlayArea(first.row, first.col) || !InPlayArea(second.row, second.col)) {
      faults += " pair " + std::to_string(pair) + " off the board;";
    } else if (!snake[first.row][first.col] || !snake[second.row][second.col]) {
      faults += " busy pair " + std::to_string(pair) + " uncovered;";
    }
  }
  return faults;
}

// Stops at the first fault, since each step relies on the one before: the portal check needs a
// mask of the snake, and the mask needs a whole chain.
std::string SnakeAndPortalFaults(const Game& game) {
  if (!InPlayArea(game.head_row, game.head_col)) return " head off the board;";
  if (!InPlayArea(game.tail_row, game.tail_col)) return " tail off the board;";
  std::optional<std::vector<ChainCell>> chain = ChainCells(game);
  // The walk includes the head and BodyCells leaves it out, hence the 1: a snake of 5 cells has 4
  // body cells. A stray heading elsewhere on the board makes the two counts differ.
  if (!chain || int(chain->size()) != BodyCells(game) + 1) return " chain broken;";
  Mask snake{};
  for (ChainCell cell : *chain) snake[cell.row][cell.col] = true;
  return PortalFaults(game, snake);
}

}  // namespace

GameWatch::PortalTables GameWatch::TablesOf(const Game& game) {
  return {game.portal_at, game.portal_row, game.portal_col, game.portal_top_id};
}

// The phase and countdown checks run on every frame, the others only once a level has been built.
// level_built_ is never reset, so one GameWatch should follow one game from its start.
std::string GameWatch::AfterFrame(Phase ran, const Game& game) {
  std::string faults = PhaseFaults(ran, game) + CountdownFaults(game);
  if (ran == SetupLevel) {
    level_built_ = true;
    // The tables are taken afresh at each build, so they may differ between levels but not within
    // one.
    tables_ = TablesOf(game);
  }
  if (!level_built_) return faults;
  if (!(TablesOf(game) == tables_)) faults += " portal tables changed;";
  return faults + BoardFaults(game) + CounterFaults(game) + SnakeAndPortalFaults(game);
}

}  // namespace brenmoor::checks
