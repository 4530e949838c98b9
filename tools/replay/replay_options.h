// The replay tool's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brenmoor::replay {

struct ReplayOptions {
  std::uint64_t seed = 1;
  long long frames = 0;
  std::string keys_path;  // empty for no keys, "-" for standard input
  std::set<long long> state_at;
  long long state_every = 0;
  std::vector<std::pair<long long, std::string>> png_at;
  std::optional<int> level;
  bool timed = false;
  bool no_walls = false;

  bool WantsState(long long frame) const {
    return state_at.count(frame) != 0 || (state_every > 0 && frame % state_every == 0);
  }
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError with a message for anything it cannot read.
ReplayOptions ParseOptions(const std::vector<std::string>& args);

extern const char* const USAGE;

}  // namespace brenmoor::replay
