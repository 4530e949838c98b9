// Translates SDL's keyboard into the game's snapshot of Windows virtual-key codes.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <span>

#include "platform/keyboard.h"

namespace brenmoor {

// The virtual-key code of the key at this position of a US PC keyboard; 0 for
// keys such a keyboard lacks.
int VirtualKeyOf(SDL_Scancode scancode);

// The code the key has on the current layout: a key that types a Latin letter
// is that letter, as Windows reports it, and every other key keeps its
// position's code. A letter position that types punctuation has none.
int VirtualKeyOnLayout(SDL_Scancode scancode, SDL_Keycode keycode);

// The layout's key for a position (SDL_GetKeyFromScancode in the game).
using LayoutLookup = SDL_Keycode (*)(SDL_Scancode);

// The code a keypad key gives with NumLock off, as on Windows: the digits and
// the point become the navigation keys printed under them. 0 for other keys.
int KeypadNavigationKeyOf(SDL_Scancode scancode);

// Builds the snapshot from SDL's per-scancode states (non-zero = down). Either
// Shift, Control or Alt also sets its side-neutral code.
void FillKeyState(std::span<const std::uint8_t> scancode_down, LayoutLookup layout, bool num_lock,
                  KeyState& keys);

}  // namespace brenmoor
