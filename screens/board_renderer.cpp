// Paints the play screen: background, portal tiles, cells, the head with its
// face, and the level, lives and pause banners.
#include "screens/board_renderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/canvas.h"
#include "screens/board_picture.h"
#include "screens/centered_text.h"

namespace brenmoor {

namespace {

constexpr int CORNER = 9;  // rounded cells and tiles take a 9 x 9 corner ellipse
// A cell's middle pixel, from its top left: portal numbers and the face centre on it.
constexpr int CELL_CENTER = CELL_PIXELS / 2;
constexpr int BANNER_FONT_SIZE = 12;
constexpr int PORTAL_FONT_SIZE = 11;

constexpr Color BACKGROUND = Rgb(10, 10, 10);
constexpr Color PORTAL_NUMBER = Rgb(145, 239, 10);
constexpr Color FOOD_PEN = Rgb(230, 220, 140);

// The face, indexed [heading][i]: two lime eyes with yellow centres and two black dots,
// offsets from the head cell's centre.
constexpr std::array<std::array<int, 12>, 4> eye_dx = {{
    {-3, -4, -2, -3, 3, 2, 4, 3, -3, 3, -2, 2},
    {3, 2, 2, 1, 3, 2, 2, 1, 2, 2, 6, 6},
    {-3, -4, -2, -3, 3, 2, 4, 3, -3, 3, -2, 2},
    {-3, -2, -2, -1, -3, -2, -2, -1, -2, -2, -6, -6},
}};
constexpr std::array<std::array<int, 12>, 4> eye_dy = {{
    {-3, -2, -2, -1, -3, -2, -2, -1, -2, -2, -6, -6},
    {-3, -4, -2, -3, 3, 2, 4, 3, -3, 3, -2, 2},
    {3, 2, 2, 1, 3, 2, 2, 1, 2, 2, 6, 6},
    {-3, -4, -2, -3, 3, 2, 4, 3, -3, 3, -2, 2},
}};
constexpr std::array<Color, 12> eye_colors = {clLime, clLime, clLime,   clLime,   clLime,  clLime,
                                              clLime, clLime, clYellow, clYellow, clBlack, clBlack};

// The cells that something other than the background lies under when the
// cells are drawn.
using CellMask = std::array<std::array<bool, BOARD_SIZE>, BOARD_SIZE>;

void Cover(CellMask& covered, const Rect& box) {
  const int last = BOARD_SIZE - 1;
  const int top = std::clamp(box.top / CELL_PIXELS, 0, last);
  const int bottom = std::clamp((box.bottom - 1) / CELL_PIXELS, 0, last);
  const int left = std::clamp(box.left / CELL_PIXELS, 0, last);
  const int right = std::clamp((box.right - 1) / CELL_PIXELS, 0, last);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) covered[std::size_t(r)][std::size_t(c)] = true;
  }
}

// Each id paints its partner's cell, so both cells of a pair get a tile.
void DrawPortals(const Game& game, Canvas& canvas) {
  canvas.font.size = PORTAL_FONT_SIZE;
  canvas.font.color = PORTAL_NUMBER;
  for (int id = 2; id <= game.portal_top_id; ++id) {
    int n = id / 2;
    int x = CELL_PIXELS * game.portal_col[std::size_t(id)];
    int y = CELL_PIXELS * game.portal_row[std::size_t(id)];
    canvas.pen.color = Rgb(22 * n + 24, 11 * n + 12, 17 * n + 99);
    canvas.brush.color = Rgb(252 - 17 * n, 11 * n + 12, 22 * n + 24);
    canvas.RoundRect(x, y, x + CELL_PIXELS, y + CELL_PIXELS, CORNER, CORNER);
    DrawCenteredText(canvas, x + CELL_CENTER, y + CELL_CENTER, std::to_string(n));
  }
}

// The cells a portal's tile or number reaches.
CellMask PortalCover(const Game& game, Canvas& canvas) {
  CellMask covered{};
  canvas.font.size = PORTAL_FONT_SIZE;
  for (int id = 2; id <= game.portal_top_id; ++id) {
    int x = CELL_PIXELS * game.portal_col[std::size_t(id)];
    int y = CELL_PIXELS * game.portal_row[std::size_t(id)];
    Cover(covered, {x, y, x + CELL_PIXELS, y + CELL_PIXELS});
    Cover(covered, CenteredBox(canvas, x + CELL_CENTER, y + CELL_CENTER, std::to_string(id / 2)));
  }
  return covered;
}

void DrawBody(Canvas& canvas, bool blink, int x, int y) {
  canvas.pen.color = blink ? Rgb(105, 255, 165) : Rgb(90, 230, 140);
  canvas.brush.color = blink ? Rgb(150, 200, 50) : clGreen;
  canvas.RoundRect(x, y, x + CELL_PIXELS, y + CELL_PIXELS, CORNER, CORNER);
}

void DrawWall(Canvas& canvas, int x, int y) {
  canvas.pen.color = clMedGray;
  canvas.brush.color = clGray;
  canvas.Rectangle(x + 1, y + 1, x + 16, y + 16);
  canvas.brush.color = clSilver;
  canvas.FrameRect({x, y, x + CELL_PIXELS, y + CELL_PIXELS});
}

void DrawFood(Canvas& canvas, Color brush, int x, int y) {
  canvas.brush.color = brush;
  canvas.pen.color = FOOD_PEN;
  canvas.RoundRect(x + 2, y + 2, x + 15, y + 15, CORNER, CORNER);
}

// Every shape stays within its own cell.
void DrawCell(Canvas& canvas, Look look, bool blink, int x, int y) {
  switch (look) {
    case Look::BODY:
      return DrawBody(canvas, blink, x, y);
    case Look::WALL:
      return DrawWall(canvas, x, y);
    case Look::FOOD:
      return DrawFood(canvas, Rgb(245, 150, 90), x, y);
    case Look::FOOD_4:
      return DrawFood(canvas, Rgb(144, 207, 111), x, y);
    case Look::FOOD_7:
      return DrawFood(canvas, Rgb(255, 92, 216), x, y);
    case Look::FOOD_13:
      return DrawFood(canvas, Rgb(92, 117, 122), x, y);
    default:
      return;
  }
}

// What a cell shows before the portals go on: its look, or the background
// under a portal's tile or number.
Look TiledLook(const Game& game, const CellMask& covered, int r, int c) {
  const auto row = std::size_t(r), col = std::size_t(c);
  return covered[row][col] ? Look::NONE : LookOf(game.board[row][col]);
}

void DrawOnBackground(Canvas& canvas, Look look, bool blink, int x, int y) {
  canvas.pen.color = BACKGROUND;
  canvas.brush.color = BACKGROUND;
  canvas.Rectangle(x, y, x + CELL_PIXELS, y + CELL_PIXELS);
  DrawCell(canvas, look, blink, x, y);
}

// A cell of a look has the pixels of the first cell of that look, drawn over
// background: the others are copies of it, laid a row of the image at a time.
void TileCells(const Game& game, Canvas& canvas, const CellMask& covered) {
  std::array<std::optional<Point>, std::size_t(Look::COUNT)> model{};
  std::vector<Point> sources;
  sources.reserve(std::size_t(BOARD_SIZE) * BOARD_SIZE);
  for (int r = 0; r < BOARD_SIZE; ++r) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
      const Look look = TiledLook(game, covered, r, c);
      std::optional<Point>& first = model[std::size_t(look)];
      if (!first) {
        first = Point{CELL_PIXELS * c, CELL_PIXELS * r};
        DrawOnBackground(canvas, look, game.blink, first->x, first->y);
      }
      sources.push_back(*first);
    }
  }
  canvas.TileBlocks(0, 0, CELL_PIXELS, BOARD_SIZE, sources);
}

// A cell under a portal's tile or number is drawn over what lies there.
void DrawCoveredCells(const Game& game, Canvas& canvas, const CellMask& covered) {
  for (int r = 0; r < BOARD_SIZE; ++r) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
      if (!covered[std::size_t(r)][std::size_t(c)]) continue;
      DrawCell(canvas, LookOf(game.board[std::size_t(r)][std::size_t(c)]), game.blink,
               CELL_PIXELS * c, CELL_PIXELS * r);
    }
  }
}

// The head lightens with energy, each channel stopping at its own ceiling.
Color HeadBrush(std::int32_t energy) {
  int lift = 2 * energy;
  return Rgb(std::min(lift + 80, 245), std::min(lift + 150, 255), std::min(lift + 60, 225));
}

void DrawHead(const Game& game, Canvas& canvas) {
  int x = CELL_PIXELS * game.head_col;
  int y = CELL_PIXELS * game.head_row;
  canvas.pen.color = game.blink ? Rgb(95, 255, 145) : Rgb(80, 220, 130);
  canvas.brush.color = game.blink ? Rgb(180, 208, 60) : HeadBrush(game.energy);
  canvas.RoundRect(x, y, x + CELL_PIXELS, y + CELL_PIXELS, CORNER, CORNER);
  const auto& dx = eye_dx[std::size_t(game.heading)];
  const auto& dy = eye_dy[std::size_t(game.heading)];
  for (std::size_t i = 0; i < eye_colors.size(); ++i) {
    canvas.Pixels(x + CELL_CENTER + dx[i], y + CELL_CENTER + dy[i], eye_colors[i]);
  }
}

void DrawBanner(Canvas& canvas, Color box, Color ink, const std::string& text) {
  canvas.font.size = BANNER_FONT_SIZE;
  canvas.brush.color = box;
  canvas.font.color = ink;
  DrawCenteredText(canvas, IMAGE_CENTER.x, IMAGE_CENTER.y, text);
}

// Tested one after the other, so were both counters running the lives banner would win.
void DrawBanners(const Game& game, Canvas& canvas) {
  if (game.intro_frames > 0) {
    DrawBanner(canvas, Rgb(192, 192, 224), Rgb(32, 64, 48),
               " Nivel " + std::to_string(game.level) + " ");
  }
  if (game.dying_frames > 0) {
    if (game.lives > 0) {
      DrawBanner(canvas, Rgb(224, 192, 192), Rgb(48, 32, 64),
                 " Vidas " + std::to_string(game.lives) + " ");
    } else {
      DrawBanner(canvas, Rgb(224, 192, 128), clMaroon, " FIN DE LA PARTIDA ");
    }
  }
}

// A cell under a portal's tile or number cannot be repainted on its own.
bool ClearOfPortals(const Game& game, Canvas& canvas,
                    const std::vector<std::pair<int, int>>& cells) {
  const CellMask covered = PortalCover(game, canvas);
  for (const auto& [r, c] : cells) {
    if (covered[std::size_t(r)][std::size_t(c)]) return false;
  }
  return true;
}

// A banner whose rows no cell touched is still whole, and TextOut leaves it.
void RepaintCells(const Game& game, Canvas& canvas, const std::vector<std::pair<int, int>>& cells) {
  for (const auto& [r, c] : cells) {
    DrawOnBackground(canvas, LookOf(game.board[std::size_t(r)][std::size_t(c)]), game.blink,
                     CELL_PIXELS * c, CELL_PIXELS * r);
  }
  DrawHead(game, canvas);
  DrawBanners(game, canvas);
}

void RepaintAll(const Game& game, Canvas& canvas) {
  const CellMask covered = PortalCover(game, canvas);
  TileCells(game, canvas, covered);
  DrawPortals(game, canvas);
  DrawCoveredCells(game, canvas, covered);
  DrawHead(game, canvas);
  DrawBanners(game, canvas);
}

}  // namespace

void DrawPauseBanner(Canvas& canvas) { DrawBanner(canvas, clFuchsia, clYellow, " PAUSADO "); }

// The interludes repaint the board on every frame, mostly unchanged: an image
// that still shows this very board is left as it stands. A step changes a few
// cells, and an image that still shows the board before it gets only those.
void DrawBoard(const Game& game, Canvas& canvas) {
  const Picture wanted = PictureOf(game);
  std::string label = LabelOf(wanted);
  if (canvas.Recall(label)) return;
  const std::string_view shown_label = canvas.Labelled();
  const std::optional<Picture> shown = PictureIn(shown_label);
  const auto cells = shown ? ChangedCells(*shown, wanted) : std::nullopt;
  if (cells && ClearOfPortals(game, canvas, *cells)) {
    // The font is the one the full repaint of the shown picture left, as ours would.
    canvas.Recall(shown_label);
    RepaintCells(game, canvas, *cells);
  } else {
    RepaintAll(game, canvas);
  }
  canvas.Label(std::move(label));
}

}  // namespace brenmoor
