// Buffers of shared memory for the window's wl_surface, each in a file of its own.
#include "backends/sdl/wayland/wayland_buffers.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace brenmoor {

// One more than two lets a compositor that holds a buffer a little longer
// than until the next commit keep the game from waiting.
constexpr std::size_t MAX_BUFFERS = 3;
constexpr int BYTES_PER_PIXEL = 4;

struct WaylandBuffers::Buffer {
  wl_buffer* buffer = nullptr;
  void* pixels = MAP_FAILED;
  std::size_t bytes = 0;
  DrawBuffer drawn;
  bool busy = false;  // the compositor's, from its attach until it releases it

  ~Buffer() {
    SDL_FreeSurface(drawn.surface);
    if (buffer != nullptr) wl_buffer_destroy(buffer);
    if (pixels != MAP_FAILED) munmap(pixels, bytes);
  }
};

namespace {

void Released(void* data, wl_buffer*) { static_cast<WaylandBuffers::Buffer*>(data)->busy = false; }
const wl_buffer_listener BUFFER_LISTENER = {Released};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
  if (std::strcmp(interface, wl_shm_interface.name) != 0) return;
  *static_cast<wl_shm**>(data) =
      static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener REGISTRY_LISTENER = {Global, GlobalRemoved};

// XRGB8888 is the layout of the image's colours, 0x00RRGGBB, which every
// compositor takes; the presents then copy rows as they are.
std::unique_ptr<WaylandBuffers::Buffer> NewBuffer(wl_shm* shm, int width, int height) {
  auto made = std::make_unique<WaylandBuffers::Buffer>();
  const int stride = width * BYTES_PER_PIXEL;
  made->bytes = std::size_t(stride) * std::size_t(height);
  const int file = memfd_create("brenmoor-snake-buffer", MFD_CLOEXEC);
  if (file < 0) return nullptr;
  if (ftruncate(file, off_t(made->bytes)) == 0) {
    made->pixels = mmap(nullptr, made->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  }
  if (made->pixels == MAP_FAILED) {
    close(file);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, file, std::int32_t(made->bytes));
  close(file);
  made->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  wl_buffer_add_listener(made->buffer, &BUFFER_LISTENER, made.get());
  made->drawn.surface = SDL_CreateRGBSurfaceWithFormatFrom(made->pixels, width, height, 32, stride,
                                                           SDL_PIXELFORMAT_RGB888);
  if (made->drawn.surface == nullptr) return nullptr;
  return made;
}

}  // namespace

WaylandBuffers::WaylandBuffers(SDL_Window* window, wl_display* display, wl_surface* surface)
    : window_(window),
      display_(display),
      surface_(surface),
      queue_(wl_display_create_queue(display)) {
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
  wl_registry* registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_registry_add_listener(registry, &REGISTRY_LISTENER, &shm_);
  wl_display_roundtrip_queue(display, queue_);
  wl_registry_destroy(registry);
  if (shm_ == nullptr) {
    wl_event_queue_destroy(queue_);
    throw std::runtime_error("The Wayland compositor offers no shared memory");
  }
}

WaylandBuffers::~WaylandBuffers() {
  buffers_.clear();
  wl_shm_destroy(shm_);
  wl_event_queue_destroy(queue_);
}

DrawBuffer* WaylandBuffers::Next() {
  next_ = nullptr;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) return nullptr;
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  if (width <= 0 || height <= 0) return nullptr;
  next_ = FreeBuffer(width, height);
  if (next_ == nullptr) {
    // All held by the compositor: it answers once it has handled the commits.
    wl_display_roundtrip_queue(display_, queue_);
    next_ = FreeBuffer(width, height);
  }
  return next_ != nullptr ? &next_->drawn : nullptr;
}

// Of the free buffers of this size, the one that holds the latest picture,
// which leaves the least to copy; a new one while there are fewer than the
// most. A buffer of another size is of no more use.
WaylandBuffers::Buffer* WaylandBuffers::FreeBuffer(int width, int height) {
  wl_display_dispatch_queue_pending(display_, queue_);
  std::erase_if(buffers_, [&](const std::unique_ptr<Buffer>& buffer) {
    return buffer->drawn.surface->w != width || buffer->drawn.surface->h != height;
  });
  Buffer* found = nullptr;
  for (const std::unique_ptr<Buffer>& buffer : buffers_) {
    if (buffer->busy) continue;
    if (found == nullptr || buffer->drawn.changes > found->drawn.changes) found = buffer.get();
  }
  if (found != nullptr || buffers_.size() == MAX_BUFFERS) return found;
  std::unique_ptr<Buffer> made = NewBuffer(shm_, width, height);
  if (made == nullptr) return nullptr;
  buffers_.push_back(std::move(made));
  return buffers_.back().get();
}

void WaylandBuffers::Show(const SDL_Rect& changed) {
  wl_surface_attach(surface_, next_->buffer, 0, 0);
  if (wl_surface_get_version(surface_) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
    wl_surface_damage_buffer(surface_, changed.x, changed.y, changed.w, changed.h);
  } else {
    wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);
  }
  wl_surface_commit(surface_);
  next_->busy = true;
  wl_display_flush(display_);
}

}  // namespace brenmoor
