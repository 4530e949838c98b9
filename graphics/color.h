// Colours of the off-screen image: 0x00RRGGBB, the layout SDL's window surface takes as it is.
#pragma once

#include <cstdint>

namespace brenmoor {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

constexpr int RedOf(Color c) { return int((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return int(c & 0xFF); }

// The named colours the game uses, with the values of the original palette.
inline constexpr Color clBlack = Rgb(0, 0, 0);
inline constexpr Color clMaroon = Rgb(128, 0, 0);
inline constexpr Color clGreen = Rgb(0, 128, 0);
inline constexpr Color clOlive = Rgb(128, 128, 0);
inline constexpr Color clNavy = Rgb(0, 0, 128);
inline constexpr Color clGray = Rgb(128, 128, 128);
inline constexpr Color clSilver = Rgb(192, 192, 192);
inline constexpr Color clMedGray = Rgb(160, 160, 164);
inline constexpr Color clRed = Rgb(255, 0, 0);
inline constexpr Color clLime = Rgb(0, 255, 0);
inline constexpr Color clYellow = Rgb(255, 255, 0);
inline constexpr Color clFuchsia = Rgb(255, 0, 255);
inline constexpr Color clWhite = Rgb(255, 255, 255);

}  // namespace brenmoor
