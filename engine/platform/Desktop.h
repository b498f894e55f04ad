#pragma once
// The desktop front end: an SDL window that shows the game, takes its mouse, touch and keys, and
// carries its sound out and its microphone in.
//
//   std::string error;
//   auto desktop = eng::platform::Desktop::Open(engine, {.title = "My Game"}, &error);
//   if (!desktop) { print error; exit 1; }            // e.g. no display: suggests --headless
//   while (desktop->PumpEvents() && !engine.quitRequested()) {
//       engine.Step(desktop->FrameSeconds());
//       desktop->Present();
//   }
//   // leaving: engine.SetFocus(false); engine.Shutdown(); flush the store; desktop.reset();
//
// Window: portrait 540x960 by default (landscape when the game asks through
// Screen::SetOrientation, the window turns), resizable with the picture kept in proportion (black
// bars), F11 for full screen, vsync with a 60 fps cap, HiDPI (drawn at the drawable size).
// Presenting: where OpenGL would run on the CPU the frame is copied into the window's own surface,
// only the rectangles that changed, and not at all when nothing did (PresentPath.h); elsewhere
// through an SDL renderer. On X11 the window surface's pixels are shared with the server without
// waiting for it after each frame (ShmPresenter.h); SDL's surface elsewhere (Wayland, a remote
// display).
// The game always sees its logical screen (Screen.h, 540x960 or 960x540): window pixels are
// mapped through the letterbox to it.
//
// Input: the left mouse button and the first finger are the pointer of the engine's Input
// service; Escape and the Android back key are the back key; other keys go through as KeyCodes.
// The simulated phone's video and permission screens take the pointer before the game.
// Focus: losing focus or minimising calls Engine::SetFocus(false); getting it back, (true).
// The run loop then calls WaitWhilePaused instead of stepping and presenting frames.
// Closing the window makes PumpEvents return false (closeRequested()).
//
// Sound: with the engine's AudioMixer present, an SdlAudioOutput is added to the engine (silent,
// with one log line, when no device opens). Microphone: with the engine's Microphone present,
// its backend becomes the SDL capture backend.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/VectorPicture.h"

namespace eng {
class Engine;
}

namespace eng::platform {

struct DesktopOptions {
    std::string title = "Game";
    PicturePtr icon;  // the window's icon (none: the system's default)
    int width = 540;  // the window's first size in screen points (portrait; turned for landscape)
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    int maxFps = 60;         // 0: no cap
    bool sound = true;       // attach SDL sound output to the engine's AudioMixer
    bool microphone = true;  // give the engine's Microphone the SDL capture backend
    // Refuse to open on a machine without a display (SDL's offscreen/dummy drivers). Tests turn
    // this off to open windows on the dummy driver.
    bool requireDisplay = true;
};

class Desktop {
  public:
    // Opens the window. Null with a one-line reason in *error when it cannot (no display: the
    // reason suggests --headless, and the caller should exit with code 1).
    static std::unique_ptr<Desktop> Open(Engine& engine, const DesktopOptions& options,
                                         std::string* error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Handles the window's pending events (pointer, keys, focus, resizes). False once the window
    // was closed.
    bool PumpEvents();
    bool closeRequested() const;

    // Draws the current frame, shows it and waits for the frame's turn (vsync and the fps cap).
    void Present();
    // While the game is paused (no focus): waits up to maxSeconds for window events and handles
    // them, drawing the last picture again only when the window was exposed, so that a paused
    // game costs almost no CPU. Returns the real seconds it waited.
    double WaitWhilePaused(double maxSeconds);
    // Real seconds since the last Present (the time the next step should cover), at most 0.1.
    double FrameSeconds() const;

    bool fullscreen() const;
    void SetFullscreen(bool on);

    // The window's drawable size in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    // The frames go straight into the window's own surface (no renderer, no OpenGL), only the
    // parts that changed (PresentPath.h says when).
    bool presentsToWindowSurface() const;
    // On that path, the window's pixels are shared with the X server by the window itself
    // (ShmPresenter.h) rather than through SDL's surface.
    bool sharesPixelsWithDisplay() const;
    // SDL's id of the window (for tools and tests that talk to SDL directly).
    std::uint32_t windowId() const;

    struct Impl;

  private:
    explicit Desktop(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::platform
