// The bouncing line's drift. Colour steps are 1 or 2 and coordinate steps 1..4,
// so the line wanders at varied speeds and its colour never stalls.
#include "game/title_line.h"

#include "game/even_chance.h"

namespace brenmoor {

namespace {

constexpr std::int32_t CHANNEL_MAX = 255;
constexpr std::int32_t LINE_MIN = 2;

std::int32_t EndStep(RandomSource& random) { return random.Random(4) + 1; }

void Bounce(std::int32_t& value, std::int32_t& step, std::int32_t low, std::int32_t high,
            std::int32_t (*new_step)(RandomSource&), RandomSource& random) {
  std::int32_t moved = value + step;
  if (moved >= low && moved <= high) {
    value = moved;
  } else {
    step = step >= 0 ? -new_step(random) : new_step(random);
  }
}

}  // namespace

void SeedTitleLine(TitleLine& line, RandomSource& random) {
  for (std::size_t i = 0; i < line.line_color.size(); ++i) {
    line.line_color[i] = random.Random(CHANNEL_MAX + 1);
    line.line_color_step[i] = OneOrTwo(random);
  }
  // One past the moving range is possible here; the first frame turns it back.
  for (std::size_t i = 0; i < line.line_ends.size(); ++i) {
    line.line_ends[i] = random.Random(line_limits[i]) + LINE_MIN;
    line.line_steps[i] = EndStep(random);
  }
}

void AdvanceTitleLine(TitleLine& line, RandomSource& random) {
  for (std::size_t i = 0; i < line.line_color.size(); ++i) {
    Bounce(line.line_color[i], line.line_color_step[i], 0, CHANNEL_MAX, OneOrTwo, random);
  }
  for (std::size_t i = 0; i < line.line_ends.size(); ++i) {
    Bounce(line.line_ends[i], line.line_steps[i], LINE_MIN, line_limits[i], EndStep, random);
  }
}

}  // namespace brenmoor
