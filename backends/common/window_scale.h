// The window's first size from the desktop's scale and the screen's room, the
// same on every desktop: 561 x 561 pixels at 100-199 %, 1122 x 1122 at
// 200-299 %, and so on, each picture pixel a sharp square; never larger than
// the screen, where the picture is shrunk to fit instead.
#pragma once

namespace brenmoor {

inline constexpr int BASE_DPI = 96;  // the dots per inch of a desktop at 100 %

// The desktop's scale rounded down to a whole factor, at least 1, from its
// dots over those at 100 %: 192 dpi over 96, or 1122 pixels over 561 logical
// ones, give 2; 144 over 96 gives 1.
int WholeScale(int dots, int dots_at_100);

// The side of the window's picture in pixels: the image enlarged by the
// largest whole factor up to `whole_scale` that fits the room, or as large as
// fits where the image itself does not.
int WindowSide(int whole_scale, int room_width, int room_height);

}  // namespace brenmoor
