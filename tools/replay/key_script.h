// The replay tool's key scripts: lines of "COUNT KEY[+KEY...]" holding keys
// down for COUNT frames ("-" for none), "#" starting a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace brenmoor::replay {

struct KeySpan {
  long long frames = 0;
  std::vector<int> keys;  // virtual-key codes held down
};

class KeyScript {
 public:
  // Throws ScriptError naming the line for anything it cannot read.
  static KeyScript Parse(std::string_view text, const std::string& source_name);
  // The script at `path`: none when it is empty, standard input for "-".
  static KeyScript Load(const std::string& path);

  // The keys down on frame number `frame` (counted from 1); none after the end.
  KeyState KeysAt(long long frame) const;

 private:
  std::vector<KeySpan> spans_;
  std::vector<long long> last_frames_;  // the last frame of each span
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key name (UP, SPACE, F5, A, 7...) or a virtual-key code 0..255 written as a
// number of two or more digits; -1 if neither.
int VirtualKeyFromName(std::string_view name);

// The fields of a line, split at white space as a shell would.
std::vector<std::string_view> Words(std::string_view line);

// The name that VirtualKeyFromName reads back as `virtual_key` (0..255).
std::string KeyName(int virtual_key);

// The script line that holds these keys down for `frames` frames.
std::string KeyScriptLine(long long frames, const KeyState& keys);

}  // namespace brenmoor::replay
