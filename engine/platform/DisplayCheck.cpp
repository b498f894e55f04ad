/*
 * Starts SDL video and decides whether a window opened on it could be seen. TryStartVideo makes
 * one attempt and fills a DisplayProbe, NoDisplayMessage judges that probe, and TryUntilVisible
 * repeats the attempt for StartVisibleVideo. Success leaves one SDL video start held, which
 * VisibleVideo gives back when destroyed and ProbeDisplay gives back at once.
 */
#include "engine/platform/DisplayCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace eng::platform {

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

bool Invisible(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

const char* kSuggestion = "; start with --headless to run without a window";

// Eight tries over about a second: 20, 40, 80, 160 ms, then 250 ms apart.
constexpr int kVideoAttempts = 8;

void PauseBeforeTry(int tryNumber) {
    // The shift stops at 4, where 20 << 4 = 320 is already past the 250 ms cap, so later tries all
    // wait equally long.
    SDL_Delay(static_cast<Uint32>(std::min(250, 20 << std::min(tryNumber - 1, 4))));
}

// One try: SDL video started and kept when a window can be seen there, stopped otherwise.
DisplayProbe TryStartVideo() {
    DisplayProbe p;
    p.displayVariable = Set("DISPLAY") || Set("WAYLAND_DISPLAY");
    if (!p.displayVariable && !Set("SDL_VIDEODRIVER")) {
        p.skipped = true;
        return p;
    }
    SkipComposeTable();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        p.initError = SDL_GetError();
        return p;
    }
    // This replaces the whole probe, including displayVariable, which is read again there.
    p = ProbeStartedVideo();
    if (NoDisplayMessage(p)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return p;
}

}  // namespace

// The order of the cases matters: a skipped probe also has videoStarted false, but its initError
// is empty and would give a line without a reason.
std::optional<std::string> NoDisplayMessage(const DisplayProbe& p) {
    if (p.skipped)
        return std::string(
                   "no display: cannot open a window (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set)") +
               kSuggestion;
    if (!p.videoStarted)
        return "no display: cannot open a window (" + p.initError + ")" + kSuggestion;
    // With DISPLAY set, "dummy" passes when SDL_VIDEODRIVER asks for it, but is refused when SDL
    // merely fell back to it.
    if (Invisible(p.driver) && !(p.driverRequested && p.displayVariable)) {
        const std::string why = p.displayVariable ? "the display could not be opened"
                                                  : "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return "no display: cannot open a window (" + why + ", video driver \"" + p.driver + "\")" +
               kSuggestion;
    }
    return std::nullopt;
}

DisplayProbe ProbeDisplay() {
    const DisplayProbe p = TryStartVideo();
    // TryStartVideo has already stopped video when there is a message. Stopping again here would
    // take away a start held by someone else, since SDL counts them.
    if (!NoDisplayMessage(p)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return p;
}

DisplayProbe ProbeStartedVideo() {
    DisplayProbe p;
    p.displayVariable = Set("DISPLAY") || Set("WAYLAND_DISPLAY");
    p.videoStarted = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!p.videoStarted) return p;
    if (const char* d = SDL_GetCurrentVideoDriver()) p.driver = d;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The whole variable is compared, ignoring case, so a list such as "x11,dummy" does not count
    // as asking for "dummy".
    p.driverRequested = asked != nullptr && SDL_strcasecmp(asked, p.driver.c_str()) == 0;
    return p;
}

DisplayProbe TryUntilVisible(const std::function<DisplayProbe()>& attempt,
                             const std::function<void(int)>& pause, int attempts) {
    DisplayProbe p = attempt();
    // The first attempt runs whatever `attempts` says, so 8 attempts mean at most 7 pauses.
    // Without a display variable waiting cannot help, and the first result stands.
    for (int tryNumber = 1; tryNumber < attempts && p.displayVariable && NoDisplayMessage(p);
         ++tryNumber) {
        pause(tryNumber);
        p = attempt();
    }
    return p;
}

bool StartVisibleVideo(std::string* message) {
    const auto no =
        NoDisplayMessage(TryUntilVisible(TryStartVideo, PauseBeforeTry, kVideoAttempts));
    // *message is written only on failure, and a null pointer is accepted.
    if (no && message) *message = *no;
    return !no;
}

std::unique_ptr<VisibleVideo> VisibleVideo::Start(std::string* message) {
    if (!StartVisibleVideo(message)) return nullptr;
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<VisibleVideo>(new VisibleVideo());
}

VisibleVideo::~VisibleVideo() {
    // Objects come only from Start after a success, so this matches exactly one held start.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SkipComposeTable() {
    // An empty file: no sequences, nothing to parse. (Not overwritten when the player set one.)
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

}  // namespace eng::platform
