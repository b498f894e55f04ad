#pragma once
// Shows frames in an X11 window through memory shared with the X server, without waiting for the
// server after every frame.
//
// SDL's window surface does the same put of shared pixels but then waits for a round trip to the
// server (XSync), so that nothing draws into the pixels while the server still reads them: the
// game slept and woke once more every frame for it. Here the put asks the server for a completion
// event instead, and the wait happens only when the next frame is about to draw into the same
// pixels, by which time (a frame later) the event is long there: reading it does not sleep.
//
//   auto shm = ShmPresenter::Open(displayName, xWindow, &why);   // null: use SDL's surface
//   ShmPresenter::Pixels p = shm->Acquire(width, height);       // waits for the last put
//   draw into p.data (ARGB32 words, p.stride bytes a row; p.fresh: new pixels, draw them all)
//   shm->Show(rects);                                           // sent, not waited for
//
// It works where the game and the X server share memory (a local display) and the window's
// pixels are laid out as Cairo's (24-bit colour in 32-bit little-endian words, X's usual visual);
// Open says why not otherwise (a remote display, no MIT-SHM extension, another visual), and the
// window keeps SDL's way. It keeps a connection of its own to the display, so that SDL's event
// reading never sees (nor loses) the completion events.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Letterbox.h"

struct SDL_Window;
struct xcb_connection_t;

namespace eng::platform {

class ShmPresenter {
  public:
    // A presenter for the window `window` (an X window id) on the display named `display` (as
    // DISPLAY names it; null or empty: DISPLAY). Null with the reason in *why when the window
    // cannot be shown this way.
    static std::unique_ptr<ShmPresenter> Open(const char* display, std::uint32_t window,
                                              std::string* why);
    // The same for an SDL window on X11 (ShmPresenterSdl.cpp); null for any other kind of window
    // (Wayland, SDL's dummy driver), with why.
    static std::unique_ptr<ShmPresenter> ForWindow(SDL_Window* window, std::string* why);
    ~ShmPresenter();
    ShmPresenter(const ShmPresenter&) = delete;
    ShmPresenter& operator=(const ShmPresenter&) = delete;

    struct Pixels {
        std::uint8_t* data = nullptr;  // null: the connection broke (see broken())
        int width = 0;
        int height = 0;
        int stride = 0;
        bool fresh = false;  // new memory: nothing of the last frame is in it
    };
    // The pixels of the next frame, width x height, once the server has read the last frame out
    // of them. A new size gets new memory (fresh).
    Pixels Acquire(int width, int height);
    // Sends the rectangles of the pixels Acquire gave to the window (cut to the pixels), and
    // returns without waiting for the server.
    void Show(std::span<const PixelRect> rects);

    // The display went away or refused a put: the window should go back to SDL's surface.
    bool broken() const { return broken_; }
    // What broke it (empty while it works).
    const std::string& brokenReason() const { return brokenReason_; }
    // Puts sent and completion events waited for so far (for tests and measuring).
    int puts() const { return puts_; }

  private:
    ShmPresenter() = default;
    bool MakeSegment(int width, int height);
    void DropSegment();
    void WaitForPut();
    void Break(const std::string& reason);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t gc_ = 0;
    std::uint8_t depth_ = 0;
    std::uint8_t completionEvent_ = 0;  // the extension's first event + ShmCompletion
    std::uint32_t segment_ = 0;         // the server's name of the shared memory (0: none)
    int shmId_ = -1;
    std::uint8_t* memory_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool putPending_ = false;  // a put whose completion has not been read yet
    bool broken_ = false;
    std::string brokenReason_;
    int puts_ = 0;
    std::vector<PixelRect> shown_;  // this frame's rectangles cut to the pixels (kept for room)
};

}  // namespace eng::platform
