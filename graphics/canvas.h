// The off-screen image every drawer paints into: a 561 x 561 pixel buffer with
// pen, brush and font state. The window backend only presents it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/change_record.h"
#include "graphics/color.h"
#include "graphics/corner_cache.h"
#include "graphics/drawing_tools.h"
#include "graphics/geometry.h"
#include "graphics/picture_label.h"

namespace brenmoor {

class RoundedBox;
struct ShapeRow;
class TextEngine;
class TextLineCache;

class Canvas {
 public:
  static constexpr int WIDTH = 561;
  static constexpr int HEIGHT = 561;

  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pen pen;
  Brush brush;
  Font font;

  // Shapes exclude their right and bottom edges; the 1-pixel outline is drawn
  // with the pen, the inside filled with the brush. Everything is clipped to the
  // image. The corners may be given in any order; a shape without width or
  // height draws nothing, one pixel wide or high it is all outline.
  void Rectangle(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h);
  // The rectangle's 1-pixel border in the brush colour; an inverted one draws nothing.
  void FrameRect(const Rect& rect);

  TextSize TextExtent(std::string_view cp1252_text);
  // Text with its top left at (x, y), on an opaque brush-coloured box of TextExtent's size.
  void TextOut(int x, int y, std::string_view cp1252_text);

  // Covers the rectangle from (x, y) with blocks of side x side pixels,
  // `columns` to a row, block i a copy of the image's block whose top left
  // corner is sources[i] as it was before the call. All within the image.
  void TileBlocks(int x, int y, int side, int columns, std::span<const Point> sources);

  Color Pixels(int x, int y) const;  // clBlack outside the image
  void Pixels(int x, int y, Color color);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the end point is not drawn

  // Row-major WIDTH * HEIGHT pixels, for presenting and for tests.
  const Color* data() const { return pixels_.data(); }

  // A drawer that repaints the whole image from some state may label the
  // image with that state once done; the label holds until the next drawing
  // call. While it holds, painting that state again would change nothing:
  // Recall then puts back the pen, brush and font the drawer left, and
  // returns true.
  void Label(std::string state);
  bool Recall(std::string_view state);
  // The state while the label holds, else empty.
  std::string_view Labelled() const;

  // What changed where, for the presents: see ChangeRecord.
  std::uint64_t changes() const { return record_.changes(); }
  std::uint64_t RowChange(int y) const { return record_.RowChange(y); }
  Span RowsChangedSince(std::uint64_t since) const { return record_.RowsChangedSince(since); }
  Span ChangedColumns(int y, std::uint64_t since) const { return record_.ChangedColumns(y, since); }
  void NewColumnRecord() { record_.NewColumnRecord(); }

 private:
  void PaintShape(const RoundedBox& shape, Color outline, std::optional<Color> fill);
  void PaintMiddle(std::int64_t y_begin, std::int64_t y_end, const ShapeRow& middle, Color outline,
                   std::optional<Color> fill);
  // The row's columns within the image.
  void PaintRow(std::int64_t y, const ShapeRow& visible, Color outline, std::optional<Color> fill);
  void CopyRow(std::int64_t from_y, std::int64_t to_y, const ShapeRow& visible);
  // Copies each distinct source block into tiles_ once; returns where each
  // source's copy starts there.
  std::vector<std::size_t> GatherTiles(int side, std::span<const Point> sources);

  std::vector<Color> pixels_;
  ChangeRecord record_;
  std::vector<Color> tiles_;  // TileBlocks' copies of its distinct sources
  PictureLabel label_;
  CornerCache corners_;
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<TextLineCache> lines_;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace brenmoor
