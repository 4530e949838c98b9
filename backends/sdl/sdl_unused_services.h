// SDL and Xlib start services on behalf of programs that take text input or
// talk to the desktop bus. The game takes no text and needs a bus only where the
// desktop runs one, and starting them costs it more than opening its window.
#pragma once

namespace brenmoor {

// Must run before SDL_Init. Affects this process only.
void SkipUnusedServices();

}  // namespace brenmoor
