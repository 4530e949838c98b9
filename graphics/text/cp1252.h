// Windows-1252, the code page the game's texts are written in.
#pragma once

namespace brenmoor {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of
// the same value, as Windows decodes them; the font has no glyph for those.
char32_t DecodeCp1252(unsigned char byte);

}  // namespace brenmoor
