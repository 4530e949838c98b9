// The copy of changed rows and columns of the image to the window's surface.
#include "backends/sdl/sdl_present_copy.h"

#include <algorithm>
#include <cstring>

#include "backends/sdl/sdl_present_shrink.h"

namespace brenmoor {
namespace {

constexpr int ROW_BYTES = Canvas::WIDTH * int(sizeof(Color));

const Color* ImageRow(const Canvas& image, int y) { return image.data() + y * Canvas::WIDTH; }

// Where image row y starts on the surface: its first copy, at the left edge.
std::uint8_t* SurfaceRow(SDL_Surface& surface, Placement place, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) +
         (place.top + y * place.factor()) * surface.pitch +
         place.left * surface.format->BytesPerPixel;
}

// Colours are 0x00RRGGBB, byte for byte what this layout holds.
bool SameLayout(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888;
}

// Of an enlarged row, compares one copy of each pixel of these columns: the
// copies are always written together.
bool SameEnlargedColumns(const Canvas& image, SDL_Surface& surface, Placement place, int y,
                         Span columns) {
  const Color* source = ImageRow(image, y);
  const auto* shown = reinterpret_cast<const Color*>(SurfaceRow(surface, place, y));
  for (int x = columns.begin; x < columns.end; ++x) {
    if (shown[x * place.factor()] != source[x]) return false;
  }
  return true;
}

// Writes these columns of an image row, each pixel a factor x factor square,
// into a surface in the image's own layout.
void CopyEnlargedColumns(const Canvas& image, SDL_Surface& surface, Placement place, int y,
                         Span columns) {
  const Color* source = ImageRow(image, y);
  std::uint8_t* row = SurfaceRow(surface, place, y);
  for (int copy = 0; copy < place.factor(); ++copy) {
    Color* shown = reinterpret_cast<Color*>(row + copy * surface.pitch);
    for (int x = columns.begin; x < columns.end; ++x) {
      std::fill_n(shown + x * place.factor(), place.factor(), source[x]);
    }
  }
}

// Widens a row of converted pixels in place, from the right so that no pixel
// is overwritten before it is copied.
template <int BYTES>
void WidenRow(std::uint8_t* row, int factor) {
  for (int x = Canvas::WIDTH - 1; x >= 0; --x) {
    for (int copy = factor - 1; copy >= 0; --copy) {
      std::memmove(row + (x * factor + copy) * BYTES, row + x * BYTES, BYTES);
    }
  }
}

// Enlarges one converted row: wider, then repeated on the rows below it.
void EnlargeRow(SDL_Surface& surface, Placement place, int y) {
  std::uint8_t* row = SurfaceRow(surface, place, y);
  int bytes = surface.format->BytesPerPixel;
  switch (bytes) {
    case 4:
      WidenRow<4>(row, place.factor());
      break;
    case 3:
      WidenRow<3>(row, place.factor());
      break;
    case 2:
      WidenRow<2>(row, place.factor());
      break;
    default:
      WidenRow<1>(row, place.factor());
      break;
  }
  for (int copy = 1; copy < place.factor(); ++copy) {
    std::memcpy(row + copy * surface.pitch, row,
                std::size_t(Canvas::WIDTH * place.factor() * bytes));
  }
}

void CopyRows(const Canvas& image, SDL_Surface& surface, Placement place, Span band) {
  if (place.factor() == 1) {
    SDL_ConvertPixels(Canvas::WIDTH, band.end - band.begin, SDL_PIXELFORMAT_RGB888,
                      ImageRow(image, band.begin), ROW_BYTES, surface.format->format,
                      SurfaceRow(surface, place, band.begin), surface.pitch);
    return;
  }
  for (int y = band.begin; y < band.end; ++y) {
    SDL_ConvertPixels(Canvas::WIDTH, 1, SDL_PIXELFORMAT_RGB888, ImageRow(image, y), ROW_BYTES,
                      surface.format->format, SurfaceRow(surface, place, y), surface.pitch);
    EnlargeRow(surface, place, y);
  }
}

// Copies what differs of the image row's columns drawn on since `since`, and
// tells whether anything did.
bool CopyChangedPart(const Canvas& image, SDL_Surface& surface, Placement place,
                     std::uint64_t since, int y) {
  const Span columns = image.ChangedColumns(y, since);
  if (columns.empty()) return false;
  if (place.factor() != 1) {
    if (SameEnlargedColumns(image, surface, place, y, columns)) return false;
    CopyEnlargedColumns(image, surface, place, y, columns);
    return true;
  }
  const Color* source = ImageRow(image, y) + columns.begin;
  Color* shown = reinterpret_cast<Color*>(SurfaceRow(surface, place, y)) + columns.begin;
  const std::size_t bytes = std::size_t(columns.end - columns.begin) * sizeof(Color);
  if (std::memcmp(source, shown, bytes) == 0) return false;
  std::memcpy(shown, source, bytes);
  return true;
}

}  // namespace

// Rows drawn on but left as they were are neither copied nor in the band.
Span CopyChangedRows(const Canvas& image, SDL_Surface& surface, Placement place,
                     std::uint64_t since) {
  if (!SameLayout(surface)) {
    const Span all{0, Canvas::HEIGHT};
    CopyRows(image, surface, place, all);
    return all;
  }
  Span band{Canvas::HEIGHT, Canvas::HEIGHT};
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    if (!CopyChangedPart(image, surface, place, since, y)) continue;
    band.begin = std::min(band.begin, y);
    band.end = y + 1;
  }
  return band;
}

SDL_Rect SurfaceRect(Span band, Placement place) {
  if (place.shrunk()) {
    const Span rows = ShrunkRows(band, place);
    return {place.left, place.top + rows.begin, place.side, rows.end - rows.begin};
  }
  return {place.left, place.top + band.begin * place.factor(), place.side,
          (band.end - band.begin) * place.factor()};
}

}  // namespace brenmoor
