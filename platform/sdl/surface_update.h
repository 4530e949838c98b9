// Brings the window's surface up to date with the off-screen image, row by row,
// so that a frame which changed nothing sends nothing to the display.
#pragma once

#include <SDL_surface.h>

#include "platform/canvas.h"
#include "platform/row_band.h"

namespace brenmoor {

// Copies the image into a surface of its size and returns the rows that
// changed. A surface in another pixel layout gets every row.
RowBand CopyChangedRows(const Canvas& image, SDL_Surface& surface);

}  // namespace brenmoor
