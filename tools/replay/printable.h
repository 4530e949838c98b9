// Text from the command line or a key script, made safe to print in a message.
#pragma once

#include <string>
#include <string_view>

namespace brenmoor::replay {

// Every byte outside printable ASCII written as \xNN.
std::string Printable(std::string_view text);

}  // namespace brenmoor::replay
