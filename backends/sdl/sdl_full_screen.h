// Alt+Enter switches the window to borderless full screen on its display and
// back. The game never sees the chord as a key: no phase reads Alt or Enter.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

namespace brenmoor {

// Whether a key event is the chord: either Enter pressed with Alt held,
// not a key repeat, so holding the chord switches once.
bool IsFullScreenChord(const SDL_KeyboardEvent& key);

void ToggleFullScreen(SDL_Window* window);

}  // namespace brenmoor
