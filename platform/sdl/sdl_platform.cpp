// Placeholder until the SDL backend lands.
#include "platform/sdl/sdl_platform.h"

namespace brenmoor {

// Stands in with fixed answers: the message loop returns 0 at once, the clock stays at 0, no key
// is down, and an idle handler is dropped without being called.
struct SdlPlatform::Impl {};
SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}
SdlPlatform::~SdlPlatform() = default;
int SdlPlatform::RunMessageLoop() { return 0; }
Tick SdlPlatform::TickCount() { return 0; }
void SdlPlatform::ReadKeyboard(KeyState& keys) { keys.fill(0); }
void SdlPlatform::Sleep(std::uint32_t) {}
void SdlPlatform::PostQuit() {}
bool SdlPlatform::IsActive() { return false; }
void SdlPlatform::Present(const Canvas&) {}
std::uint64_t SdlPlatform::ClockSeed() { return 0; }
void SdlPlatform::SetIdleHandler(IdleHandler) {}

}  // namespace brenmoor
