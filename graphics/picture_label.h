// The state a drawer says the whole picture shows, with the pen, brush and font it left,
// true for as long as the picture stays at the change count it was labelled at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/drawing_tools.h"

namespace brenmoor {

class PictureLabel {
 public:
  // Labels the picture as it stands at change count `changes`.
  void Put(std::string state, std::uint64_t changes, const Pen& pen, const Brush& brush,
           const Font& font);
  // The state while the picture still stands at the labelled change count, else empty.
  std::string_view Labelled(std::uint64_t changes) const;
  // When the label holds and names `state`, puts back the pen, brush and font
  // it was put with and returns true; an empty state is never recalled.
  bool Recall(std::string_view state, std::uint64_t changes, Pen& pen, Brush& brush,
              Font& font) const;

 private:
  std::string state_;
  // A picture's change count starts at 1, so a label never put never holds.
  std::uint64_t changes_ = 0;
  Pen pen_;
  Brush brush_;
  Font font_;
};

}  // namespace brenmoor
