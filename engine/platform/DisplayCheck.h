#pragma once
// Can a window be shown here? Without an X11 or Wayland display SDL falls back to its
// "offscreen" (or "dummy") video driver, which opens windows nobody can see. A run that wants a
// window then says so in one line and should end (exit code 1) or be started with --headless.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng::platform {

struct DisplayProbe {
    bool videoStarted = false;     // SDL_InitSubSystem(SDL_INIT_VIDEO) succeeded
    std::string initError;         // SDL's words when it did not
    std::string driver;            // the video driver SDL picked
    bool displayVariable = false;  // DISPLAY or WAYLAND_DISPLAY is set and not empty
    bool driverRequested = false;  // SDL_VIDEODRIVER names the driver picked
    // Nothing to try: no display variable and no driver asked for, so SDL was not started (it
    // would only fall back to "offscreen", after its Wayland probe has printed a complaint).
    bool skipped = false;
};

// The one line to show when no window can be seen, or nothing when one can. An invisible driver
// counts as a display only when it was asked for by name on a machine that has a display.
std::optional<std::string> NoDisplayMessage(const DisplayProbe& probe);

// Starts SDL video (and stops it again) to fill a probe from this process's environment.
DisplayProbe ProbeDisplay();
// Fills a probe from SDL video the caller has started: the driver a window will really get,
// which on a busy machine can be the invisible fallback although the probe before found a display.
DisplayProbe ProbeStartedVideo();

// Starts SDL video for a window that can be seen and leaves it started; otherwise stops it again
// and returns false with the one line in *message. An X server short of time resets a connection
// made just after another one closed (SDL opens, closes and opens again while it starts), so a
// machine with a display set gets a few more tries a moment apart before the run gives up.
bool StartVisibleVideo(std::string* message);

// SDL video kept started from the display check to the window, so that it starts once: SDL
// counts the starts, and the window (Desktop::Open) finds it started and takes its own. Stops
// this start when it goes (video itself stops with the last one).
class VisibleVideo {
  public:
    // Started on a display that can be seen (StartVisibleVideo), or null with the one line in
    // *message.
    static std::unique_ptr<VisibleVideo> Start(std::string* message);
    ~VisibleVideo();
    VisibleVideo(const VisibleVideo&) = delete;
    VisibleVideo& operator=(const VisibleVideo&) = delete;

  private:
    VisibleVideo() = default;
};

// The game reads keys, never typed text, so X's input method is told to read no table of
// compose sequences: it would otherwise parse the locale's whole table (thousands of lines) each
// time video starts. A table the player chose (XCOMPOSEFILE) is kept. Called before video starts.
void SkipComposeTable();

// The tries behind StartVisibleVideo: calls `attempt` until it finds a display, at most
// `attempts` times, and again only while a display variable is set; before each new try calls
// `pause` with the try's number (1 for the second try).
DisplayProbe TryUntilVisible(const std::function<DisplayProbe()>& attempt,
                             const std::function<void(int)>& pause, int attempts);

}  // namespace eng::platform
