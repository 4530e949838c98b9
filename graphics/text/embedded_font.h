// The TrueType font built into the program (Brenmoor Sans: Liberation Sans
// Regular cut down to Windows-1252), so the game needs no font installed to
// run. The build generates the definitions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brenmoor {

extern const std::uint8_t EMBEDDED_FONT[];
extern const std::size_t EMBEDDED_FONT_SIZE;

}  // namespace brenmoor
