// The idle wait of the message loop: instead of sleeping blind, it waits on the
// window's X connection, so that a wake-up comes early when an event arrives and
// the loop asks SDL for events only when there are some to fetch.
#pragma once

#include <SDL_video.h>
#include <signal.h>

#include <cstdint>

struct _XDisplay;

namespace brenmoor {

class X11Wait {
 public:
  // Watches the window's connection when SDL shows it through X11; otherwise it
  // sleeps blind and every check says that events may be waiting.
  explicit X11Wait(SDL_Window* window);

  // Waits up to `milliseconds`, never longer; returns at once when events are
  // already waiting, early when the connection gets data or a signal comes.
  void Sleep(std::uint32_t milliseconds);

  // Whether the loop must pump SDL's events: the connection had data, Xlib or
  // SDL already hold events, or a signal (which SDL turns into a quit) came.
  // Pumping reads everything there is, so each check answers for one pump.
  bool EventsWaiting();

  // Call after SDL waited for a reply from the server (a present does): events
  // that came in with it may sit in Xlib's buffers, where neither the
  // connection nor Xlib's queue shows them. One read moves them into the queue,
  // cheaper than a pump that would find nothing.
  void RepliesRead();

 private:
  bool HeldEvents() const;

  _XDisplay* display_ = nullptr;
  bool woken_ = true;
  // The signal mask during the wait: the quit signals are blocked at all other
  // times, so one that comes between two waits ends the next wait at once.
  sigset_t wait_mask_{};
};

}  // namespace brenmoor
