// Brings the window's surface up to date with the off-screen image, row by row,
// so that a frame which changed nothing sends nothing to the display.
#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>

#include <cstdint>

#include "backends/common/image_placement.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {

// Copies the image, enlarged and placed as told, into a surface it fits in
// and returns the image rows that changed. What the image has not drawn on
// since its change count was `since` is taken to match the surface; since 0,
// every row is compared. A surface in another pixel layout gets every row.
Span CopyChangedRows(const Canvas& image, SDL_Surface& surface, Placement place = {},
                     std::uint64_t since = 0);

// The surface's rectangle that holds these image rows.
SDL_Rect SurfaceRect(Span band, Placement place);

}  // namespace brenmoor
