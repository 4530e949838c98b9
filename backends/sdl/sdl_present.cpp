// The present: the image's changed rows into the next buffer, and that buffer shown.
#include "backends/sdl/sdl_present.h"

#include <algorithm>

#include "backends/sdl/sdl_present_copy.h"
#include "backends/sdl/sdl_present_shrink.h"

namespace brenmoor {
namespace {

Span Union(Span a, Span b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

}  // namespace

bool WindowPresenter::Present(const Canvas& image) { return Show(image, false); }

bool WindowPresenter::Repaint() { return image_ != nullptr && Show(*image_, true); }

bool WindowPresenter::Show(const Canvas& image, bool whole) {
  image_ = &image;
  DrawBuffer* buffer = buffers_.Next();
  if (buffer == nullptr) return false;
  SDL_Surface& surface = *buffer->surface;
  const Placement place = PlaceImage(surface.w, surface.h);
  // The margins of an image placed anew are black; the image itself is
  // compared with what the buffer holds, whatever that is. Otherwise only the
  // rows drawn on since the buffer's picture can differ.
  const bool placed_anew = !buffer->holds_picture || buffer->placement != place;
  whole = whole || placed_anew;
  if (!whole && image.changes() == shown_changes_) return false;
  if (placed_anew) SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
  if (SDL_LockSurface(&surface) != 0) return false;
  const std::uint64_t since = placed_anew ? 0 : buffer->changes;
  Span band = place.shrunk() ? ShrinkChangedRows(image, surface, place, since)
                             : CopyChangedRows(image, surface, place, since);
  SDL_UnlockSurface(&surface);
  *buffer = {buffer->surface, true, image.changes(), place};
  // A buffer that held an older picture than the one shown may match the
  // image where the shown picture does not.
  if (!buffers_.DrawsOnShownPicture()) band = Union(band, image.RowsChangedSince(shown_changes_));
  shown_changes_ = image.changes();
  if (whole) {
    buffers_.Show({0, 0, surface.w, surface.h});
  } else if (!band.empty()) {
    buffers_.Show(SurfaceRect(band, place));
  } else {
    return false;
  }
  return true;
}

}  // namespace brenmoor
