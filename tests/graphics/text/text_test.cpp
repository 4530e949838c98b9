// Text: Windows-1252 decoding, the font's sizes and widths at 96 DPI, the glyph
// cache, and the opaque box that TextOut paints.
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/text/cp1252.h"
#include "graphics/text/embedded_font.h"
#include "graphics/text/text_engine.h"
#include "graphics/text/win_metrics.h"

namespace brenmoor {
namespace {

// Works up from bytes to painted pixels: decoding, the font's tables, sizes and widths, cached
// glyphs, and finally text on a canvas. Bytes decode to code points, undefined ones to their own
// value, and these select glyphs in the embedded font. A size in points becomes a whole number of
// pixels per em at 96 DPI, from which ascent, descent and advances are each rounded. TextOut fills
// a box of exactly that extent in the brush colour and blends the font colour into it.
TEST(Cp1252, DecodesLatin1TheHighMarksAndTheUndefinedBytes) {
  const std::vector<std::pair<unsigned char, char32_t>> cases = {
      {'A', U'A'},       {' ', U' '},       {0x00, 0x00},      {0x7F, 0x7F},      {0xF3, U'\u00F3'},
      {0xE1, U'\u00E1'}, {0xD1, U'\u00D1'}, {0xA0, 0xA0},      {0xFF, U'\u00FF'}, {0x80, U'\u20AC'},
      {0x82, U'\u201A'}, {0x8A, U'\u0160'}, {0x8C, U'\u0152'}, {0x8E, U'\u017D'}, {0x91, U'\u2018'},
      {0x96, U'\u2013'}, {0x99, U'\u2122'}, {0x9C, U'\u0153'}, {0x9F, U'\u0178'}, {0x81, 0x81},
      {0x8D, 0x8D},      {0x8F, 0x8F},      {0x90, 0x90},      {0x9D, 0x9D},
  };
  for (auto [byte, code_point] : cases) {
    EXPECT_EQ(DecodeCp1252(byte), code_point) << "byte " << int(byte);
  }
}

// The values are in font units, which the size tests below scale to pixels.
TEST(WinMetrics, ReadsTheEmbeddedFontsOs2Table) {
  const std::span font(EMBEDDED_FONT, EMBEDDED_FONT_SIZE);
  const std::optional<WinMetrics> metrics = ReadWinMetrics(font);
  ASSERT_TRUE(metrics);
  EXPECT_EQ(metrics->ascent, 1854);
  EXPECT_EQ(metrics->descent, 434);
}

TEST(WinMetrics, IsEmptyForATruncatedFont) {
  const std::span font(EMBEDDED_FONT, EMBEDDED_FONT_SIZE);
  // Inside the header, inside the table directory, before the OS/2 table (at
  // byte 312) and inside its winDescent field.
  for (std::size_t size :
       {std::size_t(0), std::size_t(5), std::size_t(40), std::size_t(300), std::size_t(312 + 77)}) {
    // The descent takes two bytes, 76 and 77 of its table, so the longest cut keeps only the first
    // of them. Each cut must give an empty result and not a partly read one.
    EXPECT_FALSE(ReadWinMetrics(font.first(size))) << size << " bytes";
  }
}

// The build cuts the font down to Windows-1252; no character of it may be cut.
TEST(EmbeddedFont, HasAGlyphForEveryCharacterOfWindows1252) {
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, EMBEDDED_FONT, 0));
  // The delete control and the five bytes that Windows-1252 leaves undefined.
  const std::string no_character = "\x7F\x81\x8D\x8F\x90\x9D";
  // Starts at the space to pass over the control characters. The counter is an int because a byte
  // could never exceed 0xFF and end the loop.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (no_character.find(char(byte)) != std::string::npos) continue;
    EXPECT_NE(stbtt_FindGlyphIndex(&info, int(DecodeCp1252(std::uint8_t(byte)))), 0)
        << "byte " << byte;
  }
}

// A modified font may not go by the original's reserved name "Liberation".
TEST(EmbeddedFont, GoesByANameOfItsOwn) {
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, EMBEDDED_FONT, 0));
  for (int name_id : {1, 3, 4, 6, 16}) {
    // Stays 0 when the font lacks this name, so the loop below never reads through the null
    // result.
    int length = 0;
    const char* utf16 =
        stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, name_id);
    std::string ascii;
    // The name is big-endian UTF-16 and its length is in bytes. Starting at 1 and stepping by 2
    // takes the low byte of each unit, which is the whole character for ASCII.
    for (int i = 1; i < length; i += 2) ascii += utf16[i];
    EXPECT_EQ(ascii.find("Liberation"), std::string::npos) << "name " << name_id << ": " << ascii;
    if (name_id == 1) {
      EXPECT_EQ(ascii, "Brenmoor Sans");
    }
  }
}

// A size in points with the pixel measures expected for it.
struct SizeCase {
  int points;
  int em;
  int ascent;
  int descent;
};

class TextSizes : public ::testing::TestWithParam<SizeCase> {};

// At 96 DPI an em is points * 96 / 72 pixels, rounded: 11 points give 14.67, so 15. The ascent is
// 1854 * 15 / 2048 = 13.58, so 14, and the descent 434 * 15 / 2048 = 3.18, so 3.
TEST_P(TextSizes, EmAscentAndDescentFollowTheWindowsMetricsAt96Dpi) {
  TextEngine engine;
  const FontMetrics metrics = engine.Metrics(GetParam().points);
  EXPECT_EQ(metrics.em, GetParam().em);
  EXPECT_EQ(metrics.ascent, GetParam().ascent);
  EXPECT_EQ(metrics.descent, GetParam().descent);
  // The height comes from the font size alone, here 17 at 11 points, whichever letters the text
  // has.
  EXPECT_EQ(engine.Extent(GetParam().points, "Ag").cy, GetParam().ascent + GetParam().descent);
}

// unitsPerEm 2048, winAscent 1854, winDescent 434; sizes below a pixel draw at one.
INSTANTIATE_TEST_SUITE_P(Points, TextSizes,
                         ::testing::Values(SizeCase{8, 11, 10, 2}, SizeCase{11, 15, 14, 3},
                                           SizeCase{12, 16, 14, 3}, SizeCase{24, 32, 29, 7},
                                           SizeCase{0, 1, 1, 0}, SizeCase{-5, 1, 1, 0}),
                         [](const auto& info) {
                           // Test names cannot contain a minus sign, so -5 becomes \"minus5\".
                           return info.param.points < 0
                                      ? "minus" + std::to_string(-info.param.points)
                                      : std::to_string(info.param.points);
                         });

// Advances in font units: space 569, a 1139, i 455, A and V 1366, W 1933.
TEST(TextWidth, IsTheSumOfRoundedAdvancesWithoutKerning) {
  struct Case {
    int points;
    const char* text;
    int width;
  };
  // Each advance is rounded before adding. At 11 points \"a\" is 1139 * 15 / 2048 = 8.34, so 8,
  // and \"aa\" is 16, where rounding the sum would give 17. \"AV\" is twice 10.67 rounded to 11;
  // kerning would bring the pair closer.
  const Case cases[] = {
      {11, " ", 4},  {11, "a", 8},   {11, "aa", 16}, {8, "iiii", 8},
      {24, "W", 30}, {12, "AV", 22}, {12, "", 0},    {11, "\xE1", 8},
  };
  TextEngine engine;
  for (const Case& c : cases) {
    EXPECT_EQ(engine.Extent(c.points, c.text).cx, c.width) << c.points << " pt '" << c.text << "'";
  }
}

// Draws one text on a white image and returns the image.
std::vector<Color> Drawn(TextEngine& engine, int points, std::string_view text) {
  std::vector<Color> image(100 * 60, clWhite);
  // The fixed place, size of image and colours mean that two results at one point size differ only
  // through their glyphs.
  engine.Draw({image.data(), 100, 60}, {0, 0, 100, 60}, 10, 10, points, clBlack, text);
  return image;
}

TEST(TextGlyphs, AccentedAndHighLettersHaveTheirOwnGlyphs) {
  TextEngine engine;
  // An undefined byte shows what a character without a glyph of its own looks like.
  const std::vector<Color> missing = Drawn(engine, 24, "\x81");
  const std::pair<const char*, const char*> cases[] = {
      {"\xF3", "o"}, {"\xE1", "a"}, {"\x80", "C"}, {"\x8A", "S"}};
  for (auto [letter, plain] : cases) {
    const std::vector<Color> drawn = Drawn(engine, 24, letter);
    EXPECT_NE(drawn, Drawn(engine, 24, plain)) << int(static_cast<unsigned char>(letter[0]));
    EXPECT_NE(drawn, missing) << int(static_cast<unsigned char>(letter[0]));
  }
}

TEST(TextGlyphs, EachSizeAndLetterIsRasterisedOnce) {
  TextEngine engine;
  // Measuring alone already fills the cache: the repeated \"a\" counts once, giving 3. Drawing the
  // same letters adds nothing, the space makes 4, and \"a\" at another size is a new glyph, making
  // 5.
  engine.Extent(11, "abca");
  EXPECT_EQ(engine.rasterised_glyphs(), 3);
  Drawn(engine, 11, "cab");
  Drawn(engine, 11, "abc abc");
  EXPECT_EQ(engine.rasterised_glyphs(), 4);
  Drawn(engine, 12, "a");
  EXPECT_EQ(engine.rasterised_glyphs(), 5);
}

// The marker fills the canvas beforehand, so a stray or a skipped pixel can be told from the box
// and the ink.
constexpr Color MARKER = Rgb(1, 2, 3);
constexpr Color BOX = clOlive;
constexpr Color INK = Rgb(235, 220, 145);

// Accepts the two ends in either order, so callers need not know which colour has the larger
// channel.
bool Between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }
bool NearerInk(Color pixel) {
  // Red alone decides, which is enough because box and ink differ in it.
  return std::abs(RedOf(pixel) - RedOf(INK)) < std::abs(RedOf(pixel) - RedOf(BOX));
}

struct TextOutCase {
  int x;
  int y;
  int points;
  std::string text;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// TextOutCase.
void PrintTo(const TextOutCase& c, std::ostream* out) {
  *out << c.points << " pt at (" << c.x << ", " << c.y << ")";
}

class TextOutBox : public ::testing::TestWithParam<TextOutCase> {
 protected:
  // The order matters: the pen and brush are the marker while the rectangle covers the canvas, and
  // only then take the colours of the text under test.
  TextOutBox() {
    canvas.pen.color = MARKER;
    canvas.brush.color = MARKER;
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    canvas.brush.color = BOX;
    canvas.font.color = INK;
    canvas.font.size = GetParam().points;
  }

  Canvas canvas;
};

// Every pixel inside the box is painted, in a blend of box and ink; every
// pixel outside it is untouched; a text padded with spaces has the box colour
// at the box's corners.
TEST_P(TextOutBox, CoversExactlyTheTextExtent) {
  const TextOutCase& c = GetParam();
  // Measured with the font size the fixture set, so it matches what TextOut uses next.
  const TextSize size = canvas.TextExtent(c.text);
  canvas.TextOut(c.x, c.y, c.text);
  bool inked = false;
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    for (int x = 0; x < Canvas::WIDTH; ++x) {
      const Color pixel = canvas.Pixels(x, y);
      const bool in_box = x >= c.x && x < c.x + size.cx && y >= c.y && y < c.y + size.cy;
      if (!in_box) {
        ASSERT_EQ(pixel, MARKER) << x << "," << y;
        continue;
      }
      // Smoothed edges mix box and ink, so each channel may lie anywhere between the two.
      ASSERT_TRUE(Between(RedOf(pixel), RedOf(BOX), RedOf(INK)) &&
                  Between(GreenOf(pixel), GreenOf(BOX), GreenOf(INK)) &&
                  Between(BlueOf(pixel), BlueOf(BOX), BlueOf(INK)))
          << x << "," << y;
      inked = inked || NearerInk(pixel);
    }
  }
  const bool whole =
      c.x >= 0 && c.y >= 0 && c.x + size.cx <= Canvas::WIDTH && c.y + size.cy <= Canvas::HEIGHT;
  // A box cut by the image's edge may have lost all its ink, as the one at x = -900 has, so ink is
  // required only when the whole box shows.
  EXPECT_TRUE(inked || !whole);
  // Only padding on both sides keeps letters away from all four corners.
  if (!c.text.starts_with(' ') || !c.text.ends_with(' ')) return;
  for (auto [x, y] : {std::pair{c.x, c.y},
                      {c.x + size.cx - 1, c.y},
                      {c.x, c.y + size.cy - 1},
                      {c.x + size.cx - 1, c.y + size.cy - 1}}) {
    // Corners beyond the image cannot be read back.
    if (x >= 0 && y >= 0 && x < Canvas::WIDTH && y < Canvas::HEIGHT) {
      EXPECT_EQ(canvas.Pixels(x, y), BOX) << x << "," << y;
    }
  }
}

// Beside texts well inside the image, some start at negative coordinates or close to the far
// edges, to exercise clipping.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextOutBox,
    ::testing::Values(TextOutCase{100, 80, 24, "  BRENMOOR SNAKE  "},
                      TextOutCase{150, 160, 12, " Puntuaci\xF3n 120 "},
                      TextOutCase{40, 280, 11, " Pulsa 'Control' para ir m\xE1s r\xE1pido "},
                      TextOutCase{200, 520, 8, " www.example.com "},
                      TextOutCase{300, 100, 24, "jW"}, TextOutCase{300, 400, 8, "gjy"},
                      TextOutCase{-30, -6, 12, " Nivel 10 "},
                      TextOutCase{500, 550, 11, " Pulsa 'Escape' para salir del juego "},
                      TextOutCase{-900, 300, 11, " Vidas 3 "},
                      TextOutCase{100, 561, 11, " Vidas 3 "}));

// Sets each tool it draws with, because the second call comes after the test has changed them.
void PutHelpLine(Canvas& canvas) {
  canvas.brush.color = BOX;
  canvas.font.color = INK;
  canvas.font.size = 11;
  canvas.TextOut(100, 80, " Pulsa 'Escape' para salir del juego ");
}

// A plain function pointer is enough, as the lambdas below capture nothing.
struct DrawnOver {
  const char* name;
  void (*draw)(Canvas&);
};

// A line is drawn once and copied after; put again where it stands, it must
// still come out whole over whatever was drawn on its box in between.
TEST(TextOutAgain, RepaintsWhatWasDrawnOverItsBox) {
  const DrawnOver cases[] = {
      {"a pixel", [](Canvas& c) { c.Pixels(120, 90, clRed); }},
      {"a line", [](Canvas& c) { c.MoveTo(0, 85), c.LineTo(560, 95); }},
      {"a shape", [](Canvas& c) { c.Rectangle(90, 70, 130, 100); }},
      {"another text",
       [](Canvas& c) {
         c.font.size = 12;
         c.TextOut(110, 84, "x");
       }},
      {"a copied block",
       [](Canvas& c) {
         const Point corners[] = {{0, 0}, {0, 0}};
         c.TileBlocks(100, 80, 17, 2, corners);
       }},
  };
  for (const DrawnOver& over : cases) {
    // One canvas gets the line, the drawing and the line again; the other only the drawing and the
    // line. As the line's box is opaque, both must end up identical.
    Canvas twice, once;
    for (Canvas* canvas : {&twice, &once}) {
      canvas->pen.color = MARKER;
      canvas->brush.color = MARKER;
      canvas->Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    }
    PutHelpLine(twice);
    for (Canvas* canvas : {&twice, &once}) {
      // These colours differ from the line's, so leftovers of the drawing inside the box would
      // show.
      canvas->pen.color = clRed;
      canvas->brush.color = clLime;
      canvas->font.color = clRed;
      over.draw(*canvas);
    }
    // The line stands at the same place with the same tools as before, so this is where a copy
    // kept from the first call could be wrongly taken as still intact.
    PutHelpLine(twice);
    PutHelpLine(once);
    EXPECT_TRUE(
        std::equal(twice.data(), twice.data() + Canvas::WIDTH * Canvas::HEIGHT, once.data()))
        << "drawn over by " << over.name;
  }
}

TEST(TextOut, EmptyTextPaintsNothing) {
  Canvas canvas;
  canvas.brush.color = clRed;
  canvas.TextOut(10, 10, "");
  EXPECT_EQ(canvas.TextExtent("").cx, 0);
  // This would be the first pixel of a box; it keeps the white of a new canvas and not the red
  // brush.
  EXPECT_EQ(canvas.Pixels(10, 10), clWhite);
}

}  // namespace
}  // namespace brenmoor
