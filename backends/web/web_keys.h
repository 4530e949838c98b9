// The keyboard of a web page as the game sees it: the browser's key events in,
// the snapshot by Windows virtual-key code out. No browser API is used here.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace brenmoor {

// The virtual-key code Windows gives the key with this KeyboardEvent.code,
// 0 for keys a Windows keyboard has no code for. Keypad keys go by their
// KeyboardEvent.key, so that with NumLock off they are the navigation keys.
int VirtualKeyOfEvent(std::string_view code, std::string_view key);

// Modifiers held with a key, from the event's ctrlKey, altKey and metaKey.
struct KeyChord {
  bool control = false;
  bool alt_or_meta = false;
};

// What else the page knows of a key going down: whether it is the key's
// auto-repeat, and whether the page is in full screen.
struct KeyDownFlags {
  bool repeat = false;
  bool full_screen = false;
};

// Whether the page keeps the browser's own action from this key because the
// game acts on it. Keys with a browser meaning (F5, F11, F12, chords) keep it.
bool GameTakesKey(int virtual_key, KeyChord chord);

class WebKeyboard {
 public:
  // Returns GameTakesKey for the pressed key. In full screen Escape stays up:
  // the browser takes it to leave full screen, and the game must not end too.
  // A repeat of a press the page never heard (the browser took it, or it came
  // before the focus or a new game) stays up as well.
  bool KeyDown(std::string_view code, std::string_view key, KeyChord chord,
               KeyDownFlags flags = {});
  void KeyUp(std::string_view code);
  // When the page loses the focus it hears no key going up, so none may stick.
  void ReleaseAll() { held_.clear(); }
  // Either Shift, Control or Alt also sets its side-neutral code.
  void Read(KeyState& keys) const;

 private:
  // By KeyboardEvent.code: a key goes up as the code it went down as, even
  // when NumLock has changed in between.
  std::map<std::string, int, std::less<>> held_;
};

}  // namespace brenmoor
