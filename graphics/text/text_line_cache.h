// The pixels of recently drawn lines of text, each on its opaque box: the title
// screen draws the same eleven lines forty times a second, and a line's pixels
// depend on nothing but its text, size and colours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/color.h"

namespace brenmoor {

class TextEngine;

struct TextLine {
  int points = 0;
  Color ink = 0;
  Color box = 0;
  std::string text;
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // row-major width * height
  // Where the canvas last put the line, and its change count just after.
  int x = 0;
  int y = 0;
  std::uint64_t put_at = 0;
};

class TextLineCache {
 public:
  // The line as TextOut draws it, unclipped; made by `engine` unless it is
  // among the recent ones. Valid until the next call.
  TextLine& Get(TextEngine& engine, int points, Color ink, Color box, std::string_view text);

 private:
  std::array<TextLine, 32> lines_;
  std::size_t next_ = 0;  // the slot to replace next
};

}  // namespace brenmoor
