// The replay tool's key scripts: lines of "COUNT KEY[+KEY...]" holding keys
// down for COUNT frames ("-" for none), "#" starting a comment.
#pragma once

#include <istream>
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
  static KeyScript Parse(std::istream& in, const std::string& source_name);
  // The script at `path`: none when it is empty, standard input for "-".
  static KeyScript Load(const std::string& path);

  // The keys down on frame number `frame` (counted from 1); none after the end.
  KeyState KeysAt(long long frame) const;

 private:
  std::vector<KeySpan> spans_;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key name (UP, SPACE, F5, A, 7...) or a virtual-key code 10..255 written as a
// number of two or more digits; -1 if neither.
int VirtualKeyFromName(std::string_view name);

}  // namespace brenmoor::replay
