// The picture's label: its state and the drawer's tools, held until the picture changes.
#include "graphics/picture_label.h"

#include <utility>

namespace brenmoor {

void PictureLabel::Put(std::string state, std::uint64_t changes, const Pen& pen, const Brush& brush,
                       const Font& font) {
  state_ = std::move(state);
  changes_ = changes;
  pen_ = pen;
  brush_ = brush;
  font_ = font;
}

std::string_view PictureLabel::Labelled(std::uint64_t changes) const {
  return changes_ == changes ? std::string_view(state_) : std::string_view();
}

bool PictureLabel::Recall(std::string_view state, std::uint64_t changes, Pen& pen, Brush& brush,
                          Font& font) const {
  if (state.empty() || Labelled(changes) != state) return false;
  pen = pen_;
  brush = brush_;
  font = font_;
  return true;
}

}  // namespace brenmoor
