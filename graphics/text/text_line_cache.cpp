// The last lines of text drawn, kept with their pixels, replaced in turn.
#include "graphics/text/text_line_cache.h"

#include <algorithm>

#include "graphics/text/text_engine.h"

namespace brenmoor {

// Looks for a kept line with the same text, size and colours, and otherwise overwrites the slot at
// next_ with a freshly drawn one. A hit does not move next_, so slots are replaced in the order
// they were filled, however often they are used.
TextLine& TextLineCache::Get(TextEngine& engine, int points, Color ink, Color box,
                             std::string_view text) {
  const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const TextLine& line) {
    // An unused slot would otherwise match empty text at size 0 in colour 0.
    return line.points == points && line.ink == ink && line.box == box && line.text == text &&
           !line.pixels.empty();
  });
  if (found != lines_.end()) return *found;
  TextLine& line = lines_[next_];
  next_ = (next_ + 1) % lines_.size();
  const TextSize size = engine.Extent(points, text);
  line = {points, ink, box, std::string(text), size.cx, size.cy, {}, 0, 0, 0};
  line.pixels.assign(std::size_t(std::max(size.cx * size.cy, 0)), box);
  engine.Draw({line.pixels.data(), size.cx, size.cy}, {0, 0, size.cx, size.cy}, 0, 0, points, ink,
              text);
  return line;
}

}  // namespace brenmoor
