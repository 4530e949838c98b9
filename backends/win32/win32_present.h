// The window's picture: the off-screen image painted on the client area where the window places
// it, whole, enlarged by a whole factor or shrunk, and black around it.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/common/image_placement.h"
#include "backends/win32/windows_api.h"
#include "graphics/canvas.h"

namespace brenmoor {

class WindowPicture {
 public:
  // Where the image lies on the client area: the window's fit and full screen say.
  void SetPlacement(const Placement& place) { place_ = place; }
  // Paints the image on the window at once and keeps it to repaint from whenever the window is
  // exposed. The image must outlive the picture.
  void Present(HWND window, const Canvas& image);
  // Until the first present, the window paints its background alone.
  bool HasImage() const { return image_ != nullptr; }
  void Paint(HDC dc);
  void PaintMargins(HWND window, HDC dc) const;

 private:
  const std::vector<Color>& ShrunkImage();

  const Canvas* image_ = nullptr;
  std::uint64_t painted_changes_ = 0;  // image_'s change count when last painted
  Placement place_;                    // the image's on the client area
  std::vector<Color> shrunk_;          // the image shrunk as placed, where it is
  std::uint64_t shrunk_changes_ = 0;   // image_'s change count when shrunk
};

}  // namespace brenmoor
