// Keeps the corner insets in a few slots, replaced in turn.
#include "graphics/corner_cache.h"

#include <algorithm>

#include "graphics/corner_insets.h"

namespace brenmoor {

std::span<const std::int32_t> CornerCache::Insets(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) return {};  // square corners step in nowhere
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.a == a && entry.b == b; });
  if (found != entries_.end()) return found->insets;
  Entry& entry = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  entry = {a, b, CornerInsets(a, b)};
  return entry.insets;
}

}  // namespace brenmoor
