/*
 * Run-length encodes key snapshots: Add lengthens the last span while the keys stay the same and
 * otherwise starts a new one, and Text writes each span as a script line.
 */
#include "tools/replay/key_script_recorder.h"

namespace brenmoor::replay {

void KeyScriptRecorder::Add(const KeyState& keys) {
  std::vector<int> down;
  for (int key = 0; key < int(keys.size()); ++key) {
    // Codes are gathered in ascending order, so equal snapshots give equal vectors.
    if (IsKeyDown(keys, key)) down.push_back(key);
  }
  ++frames_;
  if (!spans_.empty() && spans_.back().keys == down) {
    ++spans_.back().frames;
  } else {
    spans_.push_back({1, std::move(down)});
  }
}

std::string KeyScriptRecorder::Text() const {
  std::string text;
  for (const KeySpan& span : spans_) {
    text += std::to_string(span.frames) + ' ';
    if (span.keys.empty()) text += '-';
    for (std::size_t i = 0; i < span.keys.size(); ++i) {
      text += (i > 0 ? "+" : "") + KeyName(span.keys[i]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace brenmoor::replay
