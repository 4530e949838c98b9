// The play screen's pixels: background, each cell code, the head's colours and
// face, portal tiles with their numbers, and the banners.
#include "screens/board_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level_setup.h"
#include "game/play_area.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/test_game.h"

namespace brenmoor {
namespace {

using testing::PixelIs;
using testing::ShowsText;
using testing::TextStyle;

// Sets up a few cells, counters or portals in a Game, has DrawBoard paint it, and probes single
// canvas pixels at known offsets inside a cell. Cells are 17 pixels wide, so offsets run from 0 to
// 16 with the centre at 8. DrawBoard remembers what the canvas shows: a second call may draw
// nothing or just the changed cells, so the later tests call it repeatedly on one canvas. The last
// test compares a crowded board with the same cells drawn one at a time.
constexpr Color BACKGROUND = Rgb(10, 10, 10);
constexpr Color PORTAL_INK = Rgb(145, 239, 10);
constexpr Color FOOD_PEN = Rgb(230, 220, 140);
// The probed cell lies far from the head, so neither the head nor its face can touch the pixels
// under test.
constexpr int CELL_ROW = 5;
constexpr int CELL_COL = 7;
constexpr int CELL_X = CELL_COL * CELL_PIXELS;
constexpr int CELL_Y = CELL_ROW * CELL_PIXELS;
constexpr int HEAD_ROW = 25;
constexpr int HEAD_COL = 9;

// An empty board but for the head; tests set the few cells they look at.
class BoardRendererTest : public ::testing::Test {
 protected:
  BoardRendererTest() {
    for (auto& row : game.board) row.fill(CELL_EMPTY);
    // Ids start at 2, so no portal tile is drawn until a test raises this.
    game.portal_top_id = 1;
    game.head_row = HEAD_ROW;
    game.head_col = HEAD_COL;
    game.heading = DIR_UP;
  }

  ::testing::AssertionResult CellIsBackground(int row, int col) {
    for (int y = CELL_PIXELS * row; y < CELL_PIXELS * (row + 1); ++y) {
      for (int x = CELL_PIXELS * col; x < CELL_PIXELS * (col + 1); ++x) {
        // Stops at the first wrong pixel and adds the cell to its message, so a failure names
        // both.
        auto result = PixelIs(game.canvas, x, y, BACKGROUND);
        if (!result) return result << " in cell (" << row << ", " << col << ")";
      }
    }
    return ::testing::AssertionSuccess();
  }

  testing::TestGame t;
  Game& game = t.game;
};

TEST_F(BoardRendererTest, EmptyBoardShowsOnlyTheBackgroundAndTheHead) {
  DrawBoard(game, game.canvas);
  for (int row = 0; row < BOARD_SIZE; ++row) {
    for (int col = 0; col < BOARD_SIZE; ++col) {
      if (row == HEAD_ROW && col == HEAD_COL) continue;
      // ASSERT ends the test at the first bad cell; a wrong background would otherwise report the
      // whole board.
      ASSERT_TRUE(CellIsBackground(row, col));
    }
  }
}

TEST_F(BoardRendererTest, SetsThePortalFontEvenWithoutPortals) {
  // A font unlike the expected one, so the check cannot pass on a leftover setting.
  game.canvas.font = {clBlack, 30};
  DrawBoard(game, game.canvas);
  EXPECT_EQ(game.canvas.font.size, 11);
  EXPECT_EQ(game.canvas.font.color, PORTAL_INK);
}

struct Probe {
  // Offsets from the cell's top left pixel, not from the canvas origin.
  int dx;
  int dy;
  Color color;
};

struct CellCase {
  const char* name;
  std::int32_t code;
  bool blink;
  std::vector<Probe> probes;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

// A 13 x 13 rounded square 2 pixels in: pen edge, brush inside, background beyond.
CellCase Food(const char* name, std::int32_t code, Color brush) {
  // The square covers offsets 2 to 14, as 2 + 13 - 1 = 14. Hence pen at 2 and 14 and background at
  // 1 and 15; the corner (2, 2) is bare because of the rounding.
  return {name,
          code,
          false,
          {{8, 8, brush},
           {5, 5, brush},
           {8, 2, FOOD_PEN},
           {2, 8, FOOD_PEN},
           {14, 8, FOOD_PEN},
           {8, 14, FOOD_PEN},
           {8, 1, BACKGROUND},
           {15, 8, BACKGROUND},
           {2, 2, BACKGROUND}}};
}

// The whole cell, rounded: corner pixels keep the background.
CellCase Body(const char* name, std::int32_t code, bool blink) {
  // Blinking swaps both pen and brush, so probes at the edge and inside would each notice a missed
  // change.
  Color pen = blink ? Rgb(105, 255, 165) : Rgb(90, 230, 140);
  Color brush = blink ? Rgb(150, 200, 50) : clGreen;
  return {name,
          code,
          blink,
          {{8, 8, brush},
           {3, 3, brush},
           {8, 0, pen},
           {0, 8, pen},
           {16, 8, pen},
           {8, 16, pen},
           {0, 0, BACKGROUND},
           {16, 16, BACKGROUND}}};
}

class CellTest : public BoardRendererTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTest, PaintsTheCellByItsCode) {
  const CellCase& c = GetParam();
  game.board[CELL_ROW][CELL_COL] = c.code;
  game.blink = c.blink;
  DrawBoard(game, game.canvas);
  for (const Probe& p : c.probes) {
    EXPECT_TRUE(PixelIs(game.canvas, CELL_X + p.dx, CELL_Y + p.dy, p.color));
  }
  // A shape one pixel too wide or too high would spill into the cell to the right or the one
  // below.
  EXPECT_TRUE(CellIsBackground(CELL_ROW, CELL_COL + 1));
  EXPECT_TRUE(CellIsBackground(CELL_ROW + 1, CELL_COL));
}

// The wall has two rings, silver at offset 0 and medium gray at 1, around a gray middle from 2 to
// 14. The four body headings share one look, so the body does not show which way it runs.
INSTANTIATE_TEST_SUITE_P(Codes, CellTest,
                         ::testing::Values(CellCase{"Wall",
                                                    CELL_WALL,
                                                    false,
                                                    {{0, 0, clSilver},
                                                     {8, 0, clSilver},
                                                     {16, 16, clSilver},
                                                     {0, 12, clSilver},
                                                     {1, 1, clMedGray},
                                                     {8, 15, clMedGray},
                                                     {15, 3, clMedGray},
                                                     {2, 2, clGray},
                                                     {8, 8, clGray},
                                                     {14, 14, clGray}}},
                                           Food("Food", CELL_FOOD, Rgb(245, 150, 90)),
                                           Food("Food4", CELL_FOOD_4, Rgb(144, 207, 111)),
                                           Food("Food7", CELL_FOOD_7, Rgb(255, 92, 216)),
                                           Food("Food13", CELL_FOOD_13, Rgb(92, 117, 122)),
                                           Body("BodyUp", DIR_UP, false),
                                           Body("BodyRight", DIR_RIGHT, false),
                                           Body("BodyDown", DIR_DOWN, false),
                                           Body("BodyLeft", DIR_LEFT, false),
                                           Body("BlinkingBodyUp", DIR_UP, true),
                                           Body("BlinkingBodyLeft", DIR_LEFT, true)),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardRendererTest, CodesWithoutAPictureLeaveTheCellBare) {
  // -1 and 4 lie just outside the four headings, 0 to 3. Unknown codes must be drawn as nothing
  // rather than as the nearest known kind.
  for (std::int32_t code : {-1, 4, 5, 14, 16, 19, 30, 32, 62, 64, 126, 128, 254, 256, 1022, 1024}) {
    game.board[CELL_ROW][CELL_COL] = code;
    DrawBoard(game, game.canvas);
    EXPECT_TRUE(CellIsBackground(CELL_ROW, CELL_COL)) << "code " << code;
  }
}

struct HeadCase {
  std::int32_t energy;
  bool blink;
  Color pen;
  Color brush;
};

void PrintTo(const HeadCase& c, std::ostream* os) {
  *os << "energy " << c.energy << (c.blink ? ", blinking" : "");
}

class HeadColourTest : public BoardRendererTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadColourTest, HeadLightensWithEnergyAndBlinksInItsOwnColours) {
  const HeadCase& c = GetParam();
  game.energy = c.energy;
  game.blink = c.blink;
  DrawBoard(game, game.canvas);
  int x = HEAD_COL * CELL_PIXELS;
  int y = HEAD_ROW * CELL_PIXELS;
  // With the fixture's heading of up, eyes and dots lie above the centre, so these two points show
  // the plain brush.
  EXPECT_TRUE(PixelIs(game.canvas, x + 8, y + 8, c.brush));
  EXPECT_TRUE(PixelIs(game.canvas, x + 8, y + 13, c.brush));
  EXPECT_TRUE(PixelIs(game.canvas, x + 8, y + 16, c.pen));
  EXPECT_TRUE(PixelIs(game.canvas, x, y + 8, c.pen));
  EXPECT_TRUE(PixelIs(game.canvas, x, y, BACKGROUND));
}

// Each point of energy adds 2 to every channel of (80, 150, 60), up to caps of 245, 255 and 225.
// Energy 52 gives 184, 254, 164; at 53 green would be 256 and stops at 255; at 83 red and blue
// reach their caps as well. While blinking, energy makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Energy, HeadColourTest,
    ::testing::Values(HeadCase{0, false, Rgb(80, 220, 130), Rgb(80, 150, 60)},
                      HeadCase{1, false, Rgb(80, 220, 130), Rgb(82, 152, 62)},
                      HeadCase{52, false, Rgb(80, 220, 130), Rgb(184, 254, 164)},
                      HeadCase{53, false, Rgb(80, 220, 130), Rgb(186, 255, 166)},
                      HeadCase{83, false, Rgb(80, 220, 130), Rgb(245, 255, 225)},
                      HeadCase{146, false, Rgb(80, 220, 130), Rgb(245, 255, 225)},
                      HeadCase{0, true, Rgb(95, 255, 145), Rgb(180, 208, 60)},
                      HeadCase{83, true, Rgb(95, 255, 145), Rgb(180, 208, 60)}));

class FaceTest : public BoardRendererTest, public ::testing::WithParamInterface<std::int32_t> {};

// Eyes 2 pixels ahead of the centre and 3 to either side, lime around a yellow
// middle; black dots 6 ahead and 2 to either side.
TEST_P(FaceTest, FaceLooksTheWayTheSnakeHeads) {
  std::int32_t heading = GetParam();
  game.heading = heading;
  game.energy = 20;
  DrawBoard(game, game.canvas);
  int ahead_x = dir_dx[std::size_t(heading)];
  int ahead_y = dir_dy[std::size_t(heading)];
  // The heading turned by a quarter: up is (0, -1) and gives (1, 0), right is (1, 0) and gives (0,
  // 1). Both sides are probed, so the sign does not matter.
  int side_x = -ahead_y;
  int side_y = ahead_x;
  int cx = HEAD_COL * CELL_PIXELS + 8;
  int cy = HEAD_ROW * CELL_PIXELS + 8;
  for (int side : {-1, 1}) {
    // For up this puts the eyes at (cx - 3, cy - 2) and (cx + 3, cy - 2), and the dots below at cy
    // - 6, 2 to either side.
    int eye_x = cx + 2 * ahead_x + 3 * side * side_x;
    int eye_y = cy + 2 * ahead_y + 3 * side * side_y;
    EXPECT_TRUE(PixelIs(game.canvas, eye_x, eye_y, clYellow));
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      EXPECT_TRUE(PixelIs(game.canvas, eye_x + dx, eye_y + dy, clLime));
    }
    EXPECT_TRUE(PixelIs(game.canvas, cx + 6 * ahead_x + 2 * side * side_x,
                        cy + 6 * ahead_y + 2 * side * side_y, clBlack));
  }
  // Energy 20 adds 40 to each channel: 80 + 40, 150 + 40, 60 + 40.
  Color brush = Rgb(120, 190, 100);
  EXPECT_TRUE(PixelIs(game.canvas, cx, cy, brush));
  // The points between the eyes and between the dots must stay brush, so neither pair may merge
  // into a bar. The last probe, 4 pixels behind the centre, shows that the back of the head has no
  // face.
  EXPECT_TRUE(PixelIs(game.canvas, cx + 2 * ahead_x, cy + 2 * ahead_y, brush));
  EXPECT_TRUE(PixelIs(game.canvas, cx + 6 * ahead_x, cy + 6 * ahead_y, brush));
  EXPECT_TRUE(PixelIs(game.canvas, cx - 4 * ahead_x, cy - 4 * ahead_y, brush));
}

INSTANTIATE_TEST_SUITE_P(Headings, FaceTest,
                         ::testing::Values(DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT));

TEST_F(BoardRendererTest, FacingRightPutsTheBlackDotsAtTheRightEdge) {
  game.heading = DIR_RIGHT;
  DrawBoard(game, game.canvas);
  int x = HEAD_COL * CELL_PIXELS;
  int y = HEAD_ROW * CELL_PIXELS;
  // Written as plain numbers, 8 + 6 across and 8 - 2 or 8 + 2 down. FaceTest takes its directions
  // from dir_dx and dir_dy, so it would not notice if those tables were wrong.
  EXPECT_TRUE(PixelIs(game.canvas, x + 14, y + 6, clBlack));
  EXPECT_TRUE(PixelIs(game.canvas, x + 14, y + 10, clBlack));
}

// Pair k lies at row 2k + 1, at columns 4 and 24.
void PlacePairs(Game& game, int pairs) {
  // Pair k owns ids 2k and 2k + 1, so nine pairs end at id 19. Slots 0 and 1 belong to no pair.
  game.portal_top_id = 2 * pairs + 1;
  for (int k = 1; k <= pairs; ++k) {
    game.portal_row[std::size_t(2 * k)] = 2 * k + 1;
    game.portal_col[std::size_t(2 * k)] = 24;
    game.portal_row[std::size_t(2 * k + 1)] = 2 * k + 1;
    game.portal_col[std::size_t(2 * k + 1)] = 4;
  }
}

struct PortalCase {
  int pair;
  Color pen;
  Color brush;
};

void PrintTo(const PortalCase& c, std::ostream* os) { *os << "pair " << c.pair; }

class PortalTest : public BoardRendererTest, public ::testing::WithParamInterface<PortalCase> {};

TEST_P(PortalTest, BothCellsOfAPairShowItsColoursAndNumber) {
  const PortalCase& c = GetParam();
  PlacePairs(game, 9);
  DrawBoard(game, game.canvas);
  int y = (2 * c.pair + 1) * CELL_PIXELS;
  for (int x : {4 * CELL_PIXELS, 24 * CELL_PIXELS}) {
    EXPECT_TRUE(PixelIs(game.canvas, x, y + 8, c.pen));
    EXPECT_TRUE(PixelIs(game.canvas, x + 16, y + 8, c.pen));
    // One pixel in from the edge is brush already, and far enough from the number in the middle
    // not to hit its ink.
    EXPECT_TRUE(PixelIs(game.canvas, x + 1, y + 8, c.brush));
    EXPECT_TRUE(PixelIs(game.canvas, x, y, BACKGROUND));
    // The text's background is the tile's own brush, so the number's box does not stand out from
    // the tile.
    EXPECT_TRUE(
        ShowsText(game.canvas, x + 8, y + 8, {11, PORTAL_INK, c.brush}, std::to_string(c.pair)));
  }
}

// From one pair to the next the pen gains 22, 11 and 17, while the brush loses 17 in red and gains
// 11 and 22. Pair 5, for example, has pen red 46 + 4 * 22 = 134 and brush red 235 - 4 * 17 = 167.
INSTANTIATE_TEST_SUITE_P(Pairs, PortalTest,
                         ::testing::Values(PortalCase{1, Rgb(46, 23, 116), Rgb(235, 23, 46)},
                                           PortalCase{2, Rgb(68, 34, 133), Rgb(218, 34, 68)},
                                           PortalCase{5, Rgb(134, 67, 184), Rgb(167, 67, 134)},
                                           PortalCase{9, Rgb(222, 111, 252), Rgb(99, 111, 222)}));

TEST_F(BoardRendererTest, BodyOnAPortalHidesItsTileUntilTheCellIsEmptyAgain) {
  PlacePairs(game, 1);
  game.board[3][4] = DIR_RIGHT;
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(PixelIs(game.canvas, 4 * CELL_PIXELS + 8, 3 * CELL_PIXELS + 8, clGreen));
  // The partner cell keeps its tile: covering is decided for each cell, not for the pair.
  EXPECT_TRUE(PixelIs(game.canvas, 24 * CELL_PIXELS + 1, 3 * CELL_PIXELS + 8, Rgb(235, 23, 46)));
  // The board holds no code for a portal. Once the cell is empty, its tile comes back from
  // portal_row and portal_col.
  game.board[3][4] = CELL_EMPTY;
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(PixelIs(game.canvas, 4 * CELL_PIXELS + 1, 3 * CELL_PIXELS + 8, Rgb(235, 23, 46)));
}

struct BannerCase {
  const char* name;
  std::int32_t intro_frames;
  std::int32_t dying_frames;
  std::int32_t level;
  std::int32_t lives;
  TextStyle style;
  const char* text;
};

void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }

// The text's ink and box colours tell the banners apart, so a right text in the wrong banner's
// style fails too.
constexpr TextStyle LEVEL_STYLE = {12, Rgb(32, 64, 48), Rgb(192, 192, 224)};
constexpr TextStyle LIVES_STYLE = {12, Rgb(48, 32, 64), Rgb(224, 192, 192)};
constexpr TextStyle GAME_OVER_STYLE = {12, clMaroon, Rgb(224, 192, 128)};

class BannerTest : public BoardRendererTest, public ::testing::WithParamInterface<BannerCase> {};

// The snake lies under the banner, which must cover it.
TEST_P(BannerTest, ShowsTheBannerOfTheRunningCountdownOverTheSnake) {
  const BannerCase& c = GetParam();
  // Pixel 280 is 16 * 17 + 8, the centre of cell (16, 16). The head goes there, with body and food
  // on either side, so anything drawn after the banner would show through it.
  game.head_row = 16;
  game.head_col = 16;
  game.board[16][15] = DIR_RIGHT;
  game.board[16][17] = CELL_FOOD;
  game.intro_frames = c.intro_frames;
  game.dying_frames = c.dying_frames;
  game.level = c.level;
  game.lives = c.lives;
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(ShowsText(game.canvas, 280, 280, c.style, c.text));
}

// A countdown of 1 still shows its banner. Running dying_frames win over intro_frames, and with 0
// lives left they announce the end of the game instead of a count.
INSTANTIATE_TEST_SUITE_P(
    Countdowns, BannerTest,
    ::testing::Values(BannerCase{"Level", 50, 0, 7, 4, LEVEL_STYLE, " Nivel 7 "},
                      BannerCase{"LastIntroFrame", 1, 0, 123, 4, LEVEL_STYLE, " Nivel 123 "},
                      BannerCase{"Lives", 0, 150, 7, 3, LIVES_STYLE, " Vidas 3 "},
                      BannerCase{"LastLife", 0, 1, 7, 1, LIVES_STYLE, " Vidas 1 "},
                      BannerCase{"GameOver", 0, 150, 7, 0, GAME_OVER_STYLE, " FIN DE LA PARTIDA "},
                      BannerCase{"BothLivesOnTop", 50, 150, 7, 2, LIVES_STYLE, " Vidas 2 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardRendererTest, NoBannerOnceBothCountdownsAreOver) {
  game.level = 7;
  game.lives = 3;
  DrawBoard(game, game.canvas);
  // These cells lie where a banner would be centred; both countdowns are still at their starting
  // value of 0.
  EXPECT_TRUE(CellIsBackground(16, 16));
  EXPECT_TRUE(CellIsBackground(16, 15));
}

// The interludes repaint an unchanged board on every frame.
TEST_F(BoardRendererTest, AnImageStillShowingTheBoardIsLeftAsItStands) {
  game.board[CELL_ROW][CELL_COL] = CELL_WALL;
  DrawBoard(game, game.canvas);
  // The canvas's change count tells a skipped repaint from one that paints the same pixels again,
  // which pixel probes could not do.
  const std::uint64_t drawn = game.canvas.changes();
  // Setting the font must not count as drawing, or the next call would repaint. The call must
  // still put the font back even though it paints nothing.
  game.canvas.font = {clBlack, 30};
  DrawBoard(game, game.canvas);
  EXPECT_EQ(game.canvas.changes(), drawn);
  // The canvas is left set as a repaint leaves it.
  EXPECT_EQ(game.canvas.font.size, 11);
  EXPECT_EQ(game.canvas.font.color, PORTAL_INK);
}

TEST_F(BoardRendererTest, RepaintsWhenTheBoardChangedOrSomethingElseDrew) {
  DrawBoard(game, game.canvas);
  // Drawn behind the renderer's back while the board stays the same: comparing boards alone would
  // leave the red pixel standing.
  game.canvas.Pixels(CELL_X + 3, CELL_Y + 3, clRed);
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(CellIsBackground(CELL_ROW, CELL_COL));
  game.board[CELL_ROW][CELL_COL] = CELL_WALL;
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(PixelIs(game.canvas, CELL_X, CELL_Y, clSilver));
  // Going back to empty checks that a change erases the old picture as well as drawing the new
  // one.
  game.board[CELL_ROW][CELL_COL] = CELL_EMPTY;
  DrawBoard(game, game.canvas);
  EXPECT_TRUE(CellIsBackground(CELL_ROW, CELL_COL));
}

// A busy board as a level builds it: walls, every food, the snake's body, and
// portal pairs, some under the snake.
void FillBusyBoard(Game& game, RandomSource& random) {
  // Random(8) below picks an index from 0 to 7, so its argument must match the number of entries
  // here.
  constexpr std::int32_t kinds[] = {CELL_WALL,    CELL_FOOD, CELL_FOOD_4, CELL_FOOD_7,
                                    CELL_FOOD_13, DIR_UP,    DIR_LEFT,    CELL_EMPTY};
  ClearBoard(game);
  for (int r = PLAY_FIRST; r <= PLAY_LAST; ++r) {
    for (int c = PLAY_FIRST; c <= PLAY_LAST; ++c) game.board[r][c] = kinds[random.Random(8)];
  }
  // Ids 2 to 19 make nine pairs. Their random places may coincide with each other, with the head
  // or with filled cells, so overlaps get tested too.
  game.portal_top_id = 19;
  for (int id = 2; id <= game.portal_top_id; ++id) {
    game.portal_row[id] = random.Random(31) + 1;
    game.portal_col[id] = random.Random(31) + 1;
  }
  game.head_row = random.Random(31) + 1;
  game.head_col = random.Random(31) + 1;
  game.heading = random.Random(4);
  game.energy = random.Random(100);
  game.blink = random.Random(2) == 1;
}

bool SameCell(const Canvas& a, const Canvas& b, int row, int col) {
  for (int y = CELL_PIXELS * row; y < CELL_PIXELS * (row + 1); ++y) {
    for (int x = CELL_PIXELS * col; x < CELL_PIXELS * (col + 1); ++x) {
      // Compares the two canvases with each other, so no expected colours are needed.
      if (a.Pixels(x, y) != b.Pixels(x, y)) return false;
    }
  }
  return true;
}

// The renderer draws the first cell of each look and copies the others from
// it: on busy boards every cell must still match that cell drawn on a board of
// its own, beside the same portals and head.
TEST(BoardRendererCopies, EveryCellLooksAsIfDrawnAlone) {
  for (std::uint64_t seed : {1, 2, 3}) {
    testing::TestGame busy(seed), alone(seed);
    FillBusyBoard(busy.game, busy.random);
    DrawBoard(busy.game, busy.canvas);
    Game& single = alone.game;
    // Portals and head must be the same on both boards, as their pictures can lie on the very cell
    // being compared.
    single.portal_top_id = busy.game.portal_top_id;
    single.portal_row = busy.game.portal_row;
    single.portal_col = busy.game.portal_col;
    single.head_row = busy.game.head_row;
    single.head_col = busy.game.head_col;
    single.heading = busy.game.heading;
    single.energy = busy.game.energy;
    single.blink = busy.game.blink;
    for (auto& row : single.board) row.fill(CELL_EMPTY);
    for (int r = 0; r < BOARD_SIZE; ++r) {
      for (int c = 0; c < BOARD_SIZE; ++c) {
        single.board[r][c] = busy.game.board[r][c];
        // The same canvas serves all cells, so from one step to the next just the old and the new
        // cell differ, and this side also exercises the partial repaint.
        DrawBoard(single, alone.canvas);
        ASSERT_TRUE(SameCell(busy.canvas, alone.canvas, r, c))
            << "seed " << seed << ", cell (" << r << ", " << c << ")";
        // Emptied again so that the next cell is drawn with no other filled cell to copy from.
        single.board[r][c] = CELL_EMPTY;
      }
    }
  }
}

}  // namespace
}  // namespace brenmoor
