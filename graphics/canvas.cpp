// The off-screen image: shapes drawn by the rules of a 1-pixel solid pen on a
// Windows device context, text through the canvas's own text engine.
#include "graphics/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "graphics/corner_insets.h"
#include "graphics/rounded_box.h"
#include "graphics/text/text_engine.h"
#include "graphics/text/text_line_cache.h"

namespace brenmoor {

namespace {

// Runs are stored a block of pixels at a time: a fixed-size memcpy becomes a
// few wide stores on every compiler.
constexpr std::size_t BLOCK = 8;

bool InImage(std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < Canvas::WIDTH && y < Canvas::HEIGHT;
}

std::size_t IndexOf(std::int64_t x, std::int64_t y) {
  return std::size_t(y) * Canvas::WIDTH + std::size_t(x);
}

// The last block may overlap the one before it.
void FillBlocks(Color* first, std::size_t count, Color color) {
  Color block[BLOCK];
  std::fill_n(block, BLOCK, color);
  for (std::size_t done = 0; done + BLOCK < count; done += BLOCK)
    std::memcpy(first + done, block, sizeof block);
  std::memcpy(first + count - BLOCK, block, sizeof block);
}

// Like FillColumns: short runs pixel by pixel, longer ones a block at a time,
// the last block overlapping the one before it. The runs must not overlap.
inline void CopyColumns(Color* to, const Color* from, std::size_t count) {
  if (count < BLOCK) {
    std::copy_n(from, count, to);
    return;
  }
  for (std::size_t done = 0; done + BLOCK < count; done += BLOCK)
    std::memcpy(to + done, from + done, BLOCK * sizeof(Color));
  std::memcpy(to + count - BLOCK, from + count - BLOCK, BLOCK * sizeof(Color));
}

int VisibleRow(std::int64_t y) { return int(std::clamp<std::int64_t>(y, 0, Canvas::HEIGHT)); }

int VisibleColumn(std::int64_t x) { return int(std::clamp<std::int64_t>(x, 0, Canvas::WIDTH)); }

// The row's columns within the image.
ShapeRow Visible(const ShapeRow& row) {
  return {VisibleColumn(row.begin), VisibleColumn(row.fill_begin), VisibleColumn(row.fill_end),
          VisibleColumn(row.end)};
}

// Short runs pixel by pixel, longer ones a block at a time.
inline void FillColumns(Color* row, std::int64_t begin, std::int64_t end, Color color) {
  const std::size_t count = std::size_t(end - begin);
  if (count < BLOCK) {
    std::fill_n(row + begin, count, color);
  } else {
    FillBlocks(row + begin, count, color);
  }
}

}  // namespace

Canvas::Canvas()
    : pixels_(std::size_t(WIDTH) * HEIGHT, clWhite),
      record_(WIDTH, HEIGHT),
      text_(std::make_unique<TextEngine>()),
      lines_(std::make_unique<TextLineCache>()) {}

Canvas::~Canvas() = default;

void Canvas::Rectangle(int x1, int y1, int x2, int y2) { RoundRect(x1, y1, x2, y2, 0, 0); }

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h) {
  const auto [left, right] = std::minmax(x1, x2);
  const auto [top, bottom] = std::minmax(y1, y2);
  const std::int64_t a = CornerSemiaxis(ellipse_w, std::int64_t(right) - left);
  const std::int64_t b = CornerSemiaxis(ellipse_h, std::int64_t(bottom) - top);
  PaintShape(RoundedBox(left, top, right, bottom, corners_.Insets(a, b)), pen.color, brush.color);
}

void Canvas::FrameRect(const Rect& rect) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  PaintShape(RoundedBox(rect.left, rect.top, rect.right, rect.bottom, {}), brush.color,
             std::nullopt);
}

void Canvas::Label(std::string state) {
  label_.Put(std::move(state), record_.changes(), pen, brush, font);
}

bool Canvas::Recall(std::string_view state) {
  return label_.Recall(state, record_.changes(), pen, brush, font);
}

std::string_view Canvas::Labelled() const { return label_.Labelled(record_.changes()); }

// The middle rows all look alike and the bottom rows mirror the top ones, so a
// filled shape copies rows it has painted; only a shape reaching past the
// image's sides needs its rows cut.
void Canvas::PaintShape(const RoundedBox& shape, Color outline, std::optional<Color> fill) {
  record_.Touch({VisibleRow(shape.top()), VisibleRow(shape.bottom())},
                {VisibleColumn(shape.left()), VisibleColumn(shape.right())});
  const bool cut = shape.left() < 0 || shape.right() > WIDTH;
  const auto row_at = [&](std::int64_t y) { return cut ? Visible(shape.Row(y)) : shape.Row(y); };
  const std::int64_t middle_top = std::min(shape.top() + shape.edge_rows(), shape.bottom());
  const std::int64_t middle_bottom = std::max(shape.bottom() - shape.edge_rows(), middle_top);
  for (std::int64_t y = VisibleRow(shape.top()); y < VisibleRow(middle_top); ++y)
    PaintRow(y, row_at(y), outline, fill);
  PaintMiddle(VisibleRow(middle_top), VisibleRow(middle_bottom), Visible(shape.MiddleRow()),
              outline, fill);
  for (std::int64_t y = VisibleRow(middle_bottom); y < VisibleRow(shape.bottom()); ++y) {
    const std::int64_t mirror = shape.top() + shape.bottom() - 1 - y;
    if (fill && mirror >= 0) {
      CopyRow(mirror, y, row_at(y));
    } else {
      PaintRow(y, row_at(y), outline, fill);
    }
  }
}

// Without a fill the pixels between the sides must stay.
void Canvas::PaintMiddle(std::int64_t y_begin, std::int64_t y_end, const ShapeRow& middle,
                         Color outline, std::optional<Color> fill) {
  if (y_begin >= y_end) return;
  if (!fill) {
    for (std::int64_t y = y_begin; y < y_end; ++y) {
      Color* row = pixels_.data() + IndexOf(0, y);
      FillColumns(row, middle.begin, middle.fill_begin, outline);
      FillColumns(row, middle.fill_end, middle.end, outline);
    }
    return;
  }
  PaintRow(y_begin, middle, outline, fill);
  for (std::int64_t y = y_begin + 1; y < y_end; ++y) CopyRow(y_begin, y, middle);
}

void Canvas::CopyRow(std::int64_t from_y, std::int64_t to_y, const ShapeRow& visible) {
  std::memcpy(pixels_.data() + IndexOf(visible.begin, to_y),
              pixels_.data() + IndexOf(visible.begin, from_y),
              std::size_t(visible.end - visible.begin) * sizeof(Color));
}

void Canvas::PaintRow(std::int64_t y, const ShapeRow& visible, Color outline,
                      std::optional<Color> fill) {
  Color* row = pixels_.data() + IndexOf(0, y);
  FillColumns(row, visible.begin, visible.fill_begin, outline);
  if (fill) FillColumns(row, visible.fill_begin, visible.fill_end, *fill);
  FillColumns(row, visible.fill_end, visible.end, outline);
}

// A text is measured to be drawn next, mostly one drawn before: the line's
// entry has its size at hand.
TextSize Canvas::TextExtent(std::string_view cp1252_text) {
  const TextLine& line = lines_->Get(*text_, font.size, font.color, brush.color, cp1252_text);
  return {line.width, line.height};
}

// The line is made whole once and its visible part copied; where it was put
// last and no drawing has touched its rows since, it is still there.
void Canvas::TextOut(int x, int y, std::string_view cp1252_text) {
  TextLine& line = lines_->Get(*text_, font.size, font.color, brush.color, cp1252_text);
  const Rect box{std::max(x, 0), std::max(y, 0),
                 int(std::min<std::int64_t>(std::int64_t(x) + line.width, WIDTH)),
                 int(std::min<std::int64_t>(std::int64_t(y) + line.height, HEIGHT))};
  if (box.left >= box.right || box.top >= box.bottom) return;
  if (line.put_at != 0 && line.x == x && line.y == y &&
      record_.RowsUnchangedSince({box.top, box.bottom}, line.put_at)) {
    return;
  }
  record_.Touch({box.top, box.bottom}, {box.left, box.right});
  line.x = x;
  line.y = y;
  line.put_at = record_.changes();
  const std::size_t bytes = std::size_t(box.right - box.left) * sizeof(Color);
  for (int row = box.top; row < box.bottom; ++row) {
    const std::size_t from =
        std::size_t(row - y) * std::size_t(line.width) + std::size_t(box.left - x);
    std::memcpy(&pixels_[IndexOf(box.left, row)], &line.pixels[from], bytes);
  }
}

// The distinct sources are copied aside first, so they may lie in the rectangle.
void Canvas::TileBlocks(int x, int y, int side, int columns, std::span<const Point> sources) {
  const std::vector<std::size_t> tile_at = GatherTiles(side, sources);
  const int rows = int(sources.size()) / columns;
  record_.Touch({y, y + rows * side}, {x, x + columns * side});
  for (int block_row = 0; block_row < rows; ++block_row) {
    const std::size_t* tiles = &tile_at[std::size_t(block_row * columns)];
    for (int row = 0; row < side; ++row) {
      Color* to = pixels_.data() + IndexOf(x, y + block_row * side + row);
      const std::size_t offset = std::size_t(row * side);
      for (int column = 0; column < columns; ++column, to += side)
        CopyColumns(to, &tiles_[tiles[column] + offset], std::size_t(side));
    }
  }
}

std::vector<std::size_t> Canvas::GatherTiles(int side, std::span<const Point> sources) {
  const auto area = std::size_t(side) * std::size_t(side);
  std::vector<Point> distinct;
  std::vector<std::size_t> tile_at;
  tile_at.reserve(sources.size());
  tiles_.clear();
  for (const Point& source : sources) {
    auto found = std::find_if(distinct.begin(), distinct.end(), [&](const Point& seen) {
      return seen.x == source.x && seen.y == source.y;
    });
    tile_at.push_back(std::size_t(found - distinct.begin()) * area);
    if (found != distinct.end()) continue;
    distinct.push_back(source);
    for (int row = 0; row < side; ++row) {
      const Color* from = pixels_.data() + IndexOf(source.x, source.y + row);
      tiles_.insert(tiles_.end(), from, from + side);
    }
  }
  return tile_at;
}

Color Canvas::Pixels(int x, int y) const {
  return InImage(x, y) ? pixels_[IndexOf(x, y)] : clBlack;
}

void Canvas::Pixels(int x, int y, Color color) {
  if (!InImage(x, y)) return;
  record_.Touch({y, y + 1}, {x, x + 1});
  pixels_[IndexOf(x, y)] = color;
}

void Canvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

// Bresenham's line over all octants; the pixels are set one by one, each
// clipped to the image.
void Canvas::LineTo(int x, int y) {
  std::int64_t px = pen_x_, py = pen_y_;
  const std::int64_t dx = std::abs(x - px), dy = -std::abs(y - py);
  const int step_x = px < x ? 1 : -1, step_y = py < y ? 1 : -1;
  std::int64_t error = dx + dy;
  const Span rows{VisibleRow(std::min<std::int64_t>(py, y)),
                  VisibleRow(std::max<std::int64_t>(py, y) + 1)};
  // The line's columns are added pixel by pixel as it is drawn.
  record_.Touch(rows, {});
  while (px != x || py != y) {
    if (InImage(px, py)) {
      pixels_[IndexOf(px, py)] = pen.color;
      record_.Widen(px, py);
    }
    const std::int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += step_x;
    }
    if (twice <= dx) {
      error += dx;
      py += step_y;
    }
  }
  MoveTo(x, y);
}

}  // namespace brenmoor
