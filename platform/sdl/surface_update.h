// Brings the window's surface up to date with the off-screen image, row by row,
// so that a frame which changed nothing sends nothing to the display.
#pragma once

#include <SDL_surface.h>

#include "platform/canvas.h"

namespace brenmoor {

// Rows [top, bottom) of the image; empty when top == bottom.
struct RowBand {
  int top = 0;
  int bottom = 0;
};

// Copies the image into a surface of its size and returns the rows that
// changed. Rows the image has not changed since its change count was `since`
// are taken to match the surface; since 0, every row is compared. A surface in
// another pixel layout gets every row.
RowBand CopyChangedRows(const Canvas& image, SDL_Surface& surface, std::uint64_t since);

}  // namespace brenmoor
