// Key snapshots gathered frame by frame and written out as a key script, so
// that brenmoor-replay plays the same frames again.
#pragma once

#include <string>
#include <vector>

#include "tools/replay/key_script.h"

namespace brenmoor::replay {

class KeyScriptRecorder {
 public:
  // The keys down on the next frame.
  void Add(const KeyState& keys);

  long long frames() const { return frames_; }
  // One line per run of equal snapshots.
  std::string Text() const;

 private:
  std::vector<KeySpan> spans_;
  long long frames_ = 0;
};

}  // namespace brenmoor::replay
