#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopLinks.h"
#include "engine/platform/DisplayCheck.h"
#include "engine/platform/EventPumpWatch.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/HostOverlay.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/PresentPath.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/SdlMicrophone.h"
#include "engine/platform/ShmPresenter.h"
#include "engine/platform/WindowIcon.h"
#include "engine/render/Screen.h"

namespace eng::platform {

namespace {

// Whether Cairo can draw straight into a surface's pixels: 32-bit words of 0xAARRGGBB or
// 0x00RRGGBB (the byte left over is not shown), rows as wide as Cairo wants them at least.
bool DrawsLikeCairo(const SDL_Surface* s) {
    if (!s || !s->pixels || !s->format || s->w <= 0 || s->h <= 0) return false;
    const Uint32 f = s->format->format;
    if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return false;
    return s->pitch % 4 == 0 &&
           s->pitch >= cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, s->w);
}

}  // namespace

struct Desktop::Impl {
    Engine& engine;
    DesktopOptions options;
    SDL_Window* window = nullptr;
    PresentPath path = PresentPath::Renderer;
    SDL_Renderer* renderer = nullptr;     // only on the renderer path
    SDL_Surface* shownSurface = nullptr;  // the window surface the last frame went to
    // On X11 the window's pixels are shared with the server here instead of through SDL's
    // surface (no wait after each frame); null: SDL's surface.
    std::unique_ptr<ShmPresenter> shm;
    EventPumpWatch pumpWatch;     // whether SDL's event pump can find anything this frame
    bool wholeWindow = true;      // the next present shows the whole window again
    std::vector<SDL_Rect> rects;  // the rectangles shown this frame (kept for its room)
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    FrameRenderer frame;
    HostOverlay overlay;
    DesktopLinks links{"Pet"};
    bool closed = false;
    bool focused = true;
    bool minimized = false;
    bool exposed = false;   // the window system asks for the picture again
    int windowedWidth = 0;  // the window's size before it went full screen
    int windowedHeight = 0;
    bool gamePress = false;   // the game holds the current press
    SDL_FingerID finger = 0;  // the finger that is the pointer
    bool fingerDown = false;
    glm::vec2 lastScreen{0.0f};
    int screenChanges = -1;
    bool neverSleep = false;
    Uint64 lastPresent = 0;
    double frameSeconds = 1.0 / 60.0;

    explicit Impl(Engine& e, const DesktopOptions& o) : engine(e), options(o) {}
    ~Impl() {
        if (auto* bridge = engine.GetSubsystem<HostBridge>(); bridge && bridge->desktop() == &links)
            bridge->AttachDesktop(nullptr);
        shm.reset();  // before its window goes
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SimulatedHost* host() const {
        auto* bridge = engine.GetSubsystem<HostBridge>();
        return bridge ? bridge->hostAs<SimulatedHost>() : nullptr;
    }
    glm::vec2 screenSize() const {
        return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    glm::ivec2 Drawable() const {
        int w = 0, h = 0;
        if (renderer)
            SDL_GetRendererOutputSize(renderer, &w, &h);
        else
            SDL_GetWindowSizeInPixels(window, &w, &h);
        return {w, h};
    }
    Letterbox Box() const {
        const glm::ivec2 d = Drawable();
        return Letterbox::Fit(d.x, d.y, Screen::width(), Screen::height());
    }
    // Window points (mouse and touch) to drawable pixels: they differ on HiDPI screens.
    glm::vec2 ToDrawable(glm::vec2 windowPoint) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const glm::ivec2 d = Drawable();
        return {windowPoint.x * d.x / std::max(ww, 1), windowPoint.y * d.y / std::max(wh, 1)};
    }

    void PointerDown(glm::vec2 windowPoint) {
        const glm::vec2 d = ToDrawable(windowPoint);
        const Letterbox box = Box();
        if (!box.Contains(d)) return;  // a press on the black bars is nobody's
        const glm::vec2 s = box.ToScreen(d);
        lastScreen = s;
        if (overlay.PointerDown(host(), s, screenSize())) return;
        if (Input* input = Input::Find(engine)) input->SetPointer(true, s);
        gamePress = true;
    }
    void PointerMove(glm::vec2 windowPoint) {
        const glm::vec2 s = Box().ToScreen(ToDrawable(windowPoint));
        lastScreen = s;
        if (overlay.holdsPress()) return;
        if (Input* input = Input::Find(engine)) input->MovePointer(s);
    }
    void PointerUp(glm::vec2 windowPoint) {
        const glm::vec2 s = Box().ToScreen(ToDrawable(windowPoint));
        lastScreen = s;
        if (overlay.PointerUp(host(), s, screenSize())) return;
        ReleaseGamePress(s);
    }
    void ReleaseGamePress(glm::vec2 s) {
        if (!gamePress) return;
        gamePress = false;
        if (Input* input = Input::Find(engine)) input->SetPointer(false, s);
    }

    void Key(const SDL_KeyboardEvent& e, bool down) {
        if (e.repeat) return;
        if (down && e.keysym.scancode == SDL_SCANCODE_F11) {
            SetFullscreen(!IsFullscreen());
            return;
        }
        const auto key = KeyForScancode(e.keysym.scancode);
        if (!key) return;
        if (Input* input = Input::Find(engine)) input->InjectKey(*key, down);
    }

    void UpdateFocus() {
        const bool has = focused && !minimized;
        if (has == engine.hasFocus()) return;
        if (!has) ReleaseGamePress(lastScreen);
        engine.SetFocus(has);
    }
    void Window(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused = false;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimized = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimized = false;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                closed = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                exposed = true;
                wholeWindow = true;
                return;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The whole new drawable is ours again (a viewport left from the full-screen
                // size would crop the picture and shift it).
                if (renderer) SDL_RenderSetViewport(renderer, nullptr);
                exposed = true;
                wholeWindow = true;
                return;
            default:
                return;
        }
        UpdateFocus();
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                Window(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    PointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                Finger(e.tfinger, e.type);
                break;
            case SDL_KEYDOWN:
                Key(e.key, true);
                break;
            case SDL_KEYUP:
                Key(e.key, false);
                break;
            default:
                break;
        }
    }
    void Finger(const SDL_TouchFingerEvent& f, Uint32 type) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const glm::vec2 at{f.x * ww, f.y * wh};
        if (type == SDL_FINGERDOWN) {
            if (fingerDown) return;  // the first finger is the pointer; others are ignored
            fingerDown = true;
            finger = f.fingerId;
            PointerDown(at);
        } else if (fingerDown && f.fingerId == finger) {
            if (type == SDL_FINGERMOTION) {
                PointerMove(at);
            } else {
                fingerDown = false;
                PointerUp(at);
            }
        }
    }

    bool IsFullscreen() const {
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    void SetFullscreen(bool on) {
        if (on == IsFullscreen()) return;
        if (on) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
        pumpWatch.PumpSoon();
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on && windowedWidth > 0 && windowedHeight > 0)
            SDL_SetWindowSize(window, windowedWidth, windowedHeight);
        if (renderer) SDL_RenderSetViewport(renderer, nullptr);
        exposed = true;
        wholeWindow = true;
    }

    // The game asked for the other orientation: the window turns with it.
    void FollowOrientation() {
        if (Screen::changeCount() == screenChanges) return;
        screenChanges = Screen::changeCount();
        if (IsFullscreen()) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if ((w > h) != Screen::IsLandscape()) {
            pumpWatch.PumpSoon();
            SDL_SetWindowSize(window, h, w);
        }
    }
    void FollowNeverSleep() {
        if (Screen::neverSleep() == neverSleep) return;
        neverSleep = Screen::neverSleep();
        pumpWatch.PumpSoon();
        if (neverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    void Draw() {
        FollowOrientation();
        FollowNeverSleep();
        if (path == PresentPath::WindowSurface) return DrawToWindowSurface();
        const glm::ivec2 d = Drawable();
        const Letterbox box = Letterbox::Fit(d.x, d.y, Screen::width(), Screen::height());
        frame.Render(engine, box.viewport.w, box.viewport.h);
        if (frame.changed().empty() && !wholeWindow && texture) return;  // the same picture
        wholeWindow = false;
        if (!texture || textureWidth != frame.width() || textureHeight != frame.height()) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height());
            textureWidth = frame.width();
            textureHeight = frame.height();
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, frame.data(), frame.stride());
            const SDL_Rect to{box.viewport.x, box.viewport.y, box.viewport.w, box.viewport.h};
            SDL_RenderCopy(renderer, texture, nullptr, &to);
        }
        SDL_RenderPresent(renderer);
    }

    // The frame is drawn at the window's pixel size (bars included) and its changed parts are
    // copied into the window's own surface: no renderer, no texture, no OpenGL.
    void DrawToWindowSurface() {
        if (shm) {
            if (DrawThroughShm()) return;
            LogWarning("the window's shared pixels stopped working (" + shm->brokenReason() +
                       "): frames go through SDL's window surface");
            shm.reset();
            wholeWindow = true;
        }
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (!target) return;
        if (target != shownSurface) wholeWindow = true;  // a new surface after a resize
        shownSurface = target;
        // A window surface laid out as Cairo's pixels (X's 24-bit colour in 32-bit words, the
        // usual case) is drawn into directly; any other is drawn beside and copied in.
        const bool direct = DrawsLikeCairo(target);
        if (direct)
            frame.RenderInto(engine, static_cast<std::uint8_t*>(target->pixels), target->w,
                             target->h, target->pitch);
        else
            frame.Render(engine, target->w, target->h);
        rects.clear();
        if (wholeWindow || frame.width() != target->w || frame.height() != target->h) {
            rects.push_back(
                {0, 0, std::min(frame.width(), target->w), std::min(frame.height(), target->h)});
        } else {
            for (const PixelRect& r : frame.changed())
                rects.push_back({r.x, r.y, r.w, r.h});
        }
        wholeWindow = false;
        if (rects.empty()) return;  // nothing changed: nothing to show again
        if (direct) {
            SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
            return;
        }
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(frame.data()), frame.width(), frame.height(), 32,
            frame.stride(), SDL_PIXELFORMAT_ARGB8888);
        if (!source) return;
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        for (SDL_Rect r : rects) {
            SDL_Rect to = r;
            SDL_BlitSurface(source, &r, target, &to);
        }
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }

    // The frame drawn into the pixels shared with the X server and its changed parts sent, not
    // waited for. False when the display stopped taking them.
    bool DrawThroughShm() {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        const ShmPresenter::Pixels p = shm->Acquire(w, h);
        if (!p.data) return false;
        if (p.fresh) wholeWindow = true;
        frame.RenderInto(engine, p.data, p.width, p.height, p.stride);
        if (wholeWindow) {
            const PixelRect all{0, 0, p.width, p.height};
            shm->Show({&all, 1});
        } else {
            shm->Show(frame.changed());
        }
        wholeWindow = false;
        return !shm->broken();
    }

    void Pace() {
        const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 now = SDL_GetPerformanceCounter();
        if (options.maxFps > 0 && lastPresent != 0) {
            const double wanted = 1.0 / options.maxFps;
            const double spent = (now - lastPresent) * tick;
            if (spent < wanted) {
                const auto ms = static_cast<Uint32>((wanted - spent) * 1000.0);
                // On X11 the pause watches SDL's connection too (the next pump's look).
                if (!pumpWatch.SleepWatching(ms)) SDL_Delay(ms);
                now = SDL_GetPerformanceCounter();
            }
        }
        frameSeconds = lastPresent == 0 ? 1.0 / 60.0 : std::min(0.1, (now - lastPresent) * tick);
        lastPresent = now;
    }
};

Desktop::Desktop(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Desktop::~Desktop() = default;

std::unique_ptr<Desktop> Desktop::Open(Engine& engine, const DesktopOptions& options,
                                       std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // A window nobody sees is no window: video is started on a display that can be seen (with
    // a few tries on a busy one), or the run ends with the one line.
    std::string noDisplay;
    if (options.requireDisplay) {
        if (!StartVisibleVideo(&noDisplay)) return fail(noDisplay);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("no display: cannot open a window (") + SDL_GetError() +
                    "); start with --headless to run without a window");
    }

    auto impl = std::make_unique<Impl>(engine, options);
    int w = std::max(1, options.width), h = std::max(1, options.height);
    if ((w > h) != Screen::IsLandscape()) std::swap(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot open a window (" + why + ")");
    }
    impl->path = ChoosePresentPath(CurrentPresentFacts(SDL_GetCurrentVideoDriver()));
    // SDL would otherwise back the window's surface with a renderer of its own (OpenGL again).
    if (impl->path == PresentPath::WindowSurface)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (impl->path == PresentPath::WindowSurface) {
        std::string why;
        impl->shm = ShmPresenter::ForWindow(impl->window, &why);
        if (impl->shm)
            LogInfo("the window's pixels are shared with the X server (frames are not waited for)");
        else if (std::string(SDL_GetCurrentVideoDriver()) == "x11")
            LogInfo("the window's pixels go through SDL (" + why + ")");
    }
    if (impl->path == PresentPath::WindowSurface && !impl->shm &&
        !SDL_GetWindowSurface(impl->window)) {
        LogWarning(std::string("the window has no surface of its own (") + SDL_GetError() +
                   "): presenting through an SDL renderer");
        impl->path = PresentPath::Renderer;
    }
    if (impl->path == PresentPath::Renderer) {
        impl->renderer =
            SDL_CreateRenderer(impl->window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (!impl->renderer)
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer)
            return fail(std::string("cannot draw in the window (") + SDL_GetError() + ")");
    }
    SDL_SetWindowMinimumSize(impl->window, 90, 90);
    if (options.icon) SetWindowIcon(impl->window, *options.icon);
    impl->frame.TrackChanges(true);
    impl->screenChanges = Screen::changeCount();
    impl->neverSleep =
        !Screen::neverSleep();  // SDL starts with the screen saver off: set it either way

    if (options.sound && !engine.GetSubsystem<SdlAudioOutput>())
        if (AudioMixer* mixer = engine.GetSubsystem<AudioMixer>())
            AttachSdlAudioOutput(engine, *mixer);
    if (options.microphone)
        if (Microphone* mic = engine.GetSubsystem<Microphone>())
            mic->SetBackend(MakeSdlMicrophone());

    if (auto* bridge = engine.GetSubsystem<HostBridge>()) bridge->AttachDesktop(&impl->links);
    impl->pumpWatch = EventPumpWatch(impl->window);

    LogInfo("window " + std::to_string(w) + "x" + std::to_string(h) + " on video driver " +
            SDL_GetCurrentVideoDriver());
    LogInfo(std::string("frames are shown through ") + ToString(impl->path));
    return std::unique_ptr<Desktop>(new Desktop(std::move(impl)));
}

bool Desktop::PumpEvents() {
    if (impl_->pumpWatch.ShouldPump()) SDL_PumpEvents();
    // Events SDL queued itself or that were pushed into its queue are taken either way.
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        impl_->Handle(e);
    return !impl_->closed;
}

bool Desktop::closeRequested() const {
    return impl_->closed;
}

void Desktop::Present() {
    impl_->exposed = false;
    impl_->Draw();
    impl_->Pace();
}

double Desktop::WaitWhilePaused(double maxSeconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max(0.0, maxSeconds) * 1000.0))) {
        impl_->Handle(e);
        while (SDL_PollEvent(&e))
            impl_->Handle(e);
    }
    // The picture is drawn again only when the window system asks for it.
    if (impl_->exposed && !impl_->closed) impl_->Draw();
    impl_->exposed = false;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame after the pause covers one frame, not the pause.
    impl_->lastPresent = 0;
    return static_cast<double>(now - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double Desktop::FrameSeconds() const {
    return impl_->frameSeconds;
}

bool Desktop::fullscreen() const {
    return impl_->IsFullscreen();
}
void Desktop::SetFullscreen(bool on) {
    impl_->SetFullscreen(on);
}

int Desktop::drawableWidth() const {
    return impl_->Drawable().x;
}
int Desktop::drawableHeight() const {
    return impl_->Drawable().y;
}

bool Desktop::presentsToWindowSurface() const {
    return impl_->path == PresentPath::WindowSurface;
}

bool Desktop::sharesPixelsWithDisplay() const {
    return impl_->shm != nullptr;
}

std::uint32_t Desktop::windowId() const {
    return SDL_GetWindowID(impl_->window);
}

}  // namespace eng::platform
