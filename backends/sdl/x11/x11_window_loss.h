// Another X client may destroy the game's window outright instead of asking it
// to close. Xlib would then end the program on the first failed request; this
// turns the loss into a close, which ends the game as Escape does.
#pragma once

#include <SDL_video.h>

namespace brenmoor {

// Watches the window when SDL shows it through X11; does nothing otherwise.
void TreatWindowLossAsClose(SDL_Window* window);

// Whether the window was destroyed under the game. SDL must not tear it down
// then: it would wait forever for the dead window to unmap.
bool WindowWasLost();

}  // namespace brenmoor
