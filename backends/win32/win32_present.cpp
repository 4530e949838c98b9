// The window's picture painted through GDI, from the image's own pixels.
#include "backends/win32/win32_present.h"

#include "backends/common/image_shrink.h"

namespace brenmoor {
namespace {

// The canvas keeps its rows top down in 0x00RRGGBB, which in memory is the
// blue, green, red, unused of a 32-bit DIB: Windows reads it as it is.
BITMAPINFO ImageFormat(int side) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = side;
  format.bmiHeader.biHeight = -side;  // negative: top down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

}  // namespace

// A frame that drew nothing leaves the window as it is; WM_PAINT brings back
// whatever was covered since.
void WindowPicture::Present(HWND window, const Canvas& image) {
  if (&image == image_ && image.changes() == painted_changes_) return;
  image_ = &image;
  if (HDC dc = GetDC(window)) {
    Paint(dc);
    ReleaseDC(window, dc);
    painted_changes_ = image.changes();
  }
}

void WindowPicture::Paint(HDC dc) {
  constexpr int w = Canvas::WIDTH;
  constexpr int h = Canvas::HEIGHT;
  const Placement& at = place_;
  if (at.shrunk()) {
    const BITMAPINFO format = ImageFormat(at.side);
    SetDIBitsToDevice(dc, at.left, at.top, at.side, at.side, 0, 0, 0, at.side, ShrunkImage().data(),
                      &format, DIB_RGB_COLORS);
    return;
  }
  static const BITMAPINFO format = ImageFormat(w);
  if (at.factor() == 1) {
    SetDIBitsToDevice(dc, at.left, at.top, w, h, 0, 0, 0, h, image_->data(), &format,
                      DIB_RGB_COLORS);
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);  // nearest neighbour: the pixels stay sharp
    StretchDIBits(dc, at.left, at.top, at.side, at.side, 0, 0, w, h, image_->data(), &format,
                  DIB_RGB_COLORS, SRCCOPY);
  }
}

// Only a window or screen smaller than the image shows it shrunk, seldom
// enough that the whole image is shrunk again whenever it changed.
const std::vector<Color>& WindowPicture::ShrunkImage() {
  const auto pixels = std::size_t(place_.side) * std::size_t(place_.side);
  if (shrunk_.size() != pixels || shrunk_changes_ != image_->changes()) {
    shrunk_.resize(pixels);
    ImageShrink(Canvas::WIDTH, place_.side)
        .Shrink(image_->data(), {0, place_.side}, shrunk_.data(), place_.side);
    shrunk_changes_ = image_->changes();
  }
  return shrunk_;
}

// Black around the image, where full screen leaves room; nothing in a window.
void WindowPicture::PaintMargins(HWND window, HDC dc) const {
  RECT client;
  GetClientRect(window, &client);
  int saved = SaveDC(dc);
  ExcludeClipRect(dc, place_.left, place_.top, place_.left + place_.side, place_.top + place_.side);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(dc, saved);
}

}  // namespace brenmoor
