// The idle wait of the message loop: instead of sleeping blind, it waits on the
// descriptor of the window's connection to the display server, so that a
// wake-up comes early when an event arrives and the loop asks SDL for events
// only when there are some to fetch. X11Wait and WaylandWait say what each
// connection's client library holds back; the rest is shared here.
#pragma once

#include <SDL_video.h>
#include <signal.h>

#include <cstdint>
#include <memory>

namespace brenmoor {

class DisplayWait {
 public:
  virtual ~DisplayWait() = default;

  // Waits up to `milliseconds`, never longer; returns at once when events are
  // already waiting, early when the connection gets data or a signal comes.
  void Sleep(std::uint32_t milliseconds);

  // Whether the loop must pump SDL's events: the connection had data, the
  // client library or SDL already hold events, or a signal (which SDL turns
  // into a quit) came. Pumping reads everything there is, so each check
  // answers for one pump.
  bool EventsWaiting();

  // Call after SDL waited for a reply from the server (a present does).
  virtual void RepliesRead() {}

 protected:
  // Sleeps blind, and every check says that events may be waiting: for a
  // window on a driver whose connection the game does not know.
  DisplayWait() = default;
  // Watches this descriptor of the connection.
  explicit DisplayWait(int connection);

  // Events read from the connection but not yet pumped, by the client library
  // or by SDL.
  virtual bool HeldEvents() const;
  // Sends the requests the client library still holds, before the wait.
  virtual void SendRequests() {}
  void Wake() { woken_ = true; }

 private:
  friend std::unique_ptr<DisplayWait> BlindWait();

  int connection_ = -1;
  bool woken_ = true;
  // The signal mask during the wait: the quit signals are blocked at all other
  // times, so one that comes between two waits ends the next wait at once.
  sigset_t wait_mask_{};
};

// The wait for a window shown neither through X11 nor through Wayland.
std::unique_ptr<DisplayWait> BlindWait();

// The wait that watches the window's connection, whichever driver shows it.
std::unique_ptr<DisplayWait> MakeDisplayWait(SDL_Window* window);

}  // namespace brenmoor
