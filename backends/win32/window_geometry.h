// The window's size and place, worked out from what Windows reports about the
// monitor, so the arithmetic can be tested without a screen.
#pragma once

#include "graphics/canvas.h"

namespace brenmoor {

inline constexpr int BASE_DPI = 96;  // the DPI of a monitor at 100 %

// The whole factor the image is enlarged by on a monitor of this DPI: 1 up to
// 199 %, else the scale rounded down, so nearest-neighbour scaling stays sharp.
int EnlargementFactor(int dpi);

// The outer rectangle of a window centred on the work area. `framed_client`
// is what AdjustWindowRectEx makes of the client rectangle {0, 0, w, h}. A
// window larger than the work area keeps its caption inside it.
Rect CentredWindow(const Rect& work_area, const Rect& framed_client);

}  // namespace brenmoor
