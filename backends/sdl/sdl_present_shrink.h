// The image shrunk into the window's surface where the window is smaller than
// the image: the rows a change reaches are shrunk anew, the rest stay.
#pragma once

#include <SDL_surface.h>

#include <cstdint>

#include "backends/common/image_placement.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {

// Shrinks the image into the surface as placed (a shrunk placement), where
// the image rows drawn on since its change count was `since` lie, every row
// since 0, and returns those image rows.
Span ShrinkChangedRows(const Canvas& image, SDL_Surface& surface, Placement place,
                       std::uint64_t since);

// The surface's rows that these image rows lie under, shrunk as placed.
Span ShrunkRows(Span band, Placement place);

}  // namespace brenmoor
