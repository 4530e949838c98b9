// The window's size and place, worked out from what Windows reports about the
// monitor, so the arithmetic can be tested without a screen.
#pragma once

#include "graphics/canvas.h"

namespace brenmoor {

// The outer rectangle of a window centred on the work area. `framed_client`
// is what AdjustWindowRectEx makes of the client rectangle {0, 0, w, h}. A
// window larger than the work area keeps its caption inside it.
Rect CentredWindow(const Rect& work_area, const Rect& framed_client);

}  // namespace brenmoor
