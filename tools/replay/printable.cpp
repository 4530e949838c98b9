// Control and non-ASCII bytes escaped before they reach a message.
#include "tools/replay/printable.h"

namespace brenmoor::replay {

std::string Printable(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      result += c;
    } else {
      result += {'\\', 'x', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
    }
  }
  return result;
}

}  // namespace brenmoor::replay
