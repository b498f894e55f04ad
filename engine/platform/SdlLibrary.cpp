/*
 * Defines, under SDL's own names and with C linkage, the SDL functions for the program's callers
 * to link against. A call lands in a forwarder, whose PET_SDL expands to a function pointer kept
 * in a static: the first pass goes to Sdl(), which asks Library() for the handle and looks the
 * name up, and later passes reuse the pointer. Arguments and results go through unchanged, so
 * SDL's own rules on ownership, threads and order of calls still bind the callers.
 */
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <iostream>

// The SDL functions the game calls, each passing the call on to libSDL2, which is loaded the
// first time one of them is called rather than when the game starts: SDL brings some thirty
// libraries along (X11, Wayland, PulseAudio, ALSA...), and a headless run never opens a window,
// a sound card or a microphone. Nothing but this file names the library; without it the game
// cannot open a window or reach a sound card, so the first call says so and ends the run.

namespace {

// The lambda runs on the first call only, and C++ makes other threads wait for it, so the library
// is opened once. The handle is never closed, which keeps the pointers held by PET_SDL good until
// the process ends.
void* Library() {
    static void* library = [] {
        // RTLD_NOW resolves the library's symbols here, so a broken dependency fails at this point
        // and not in some later call. RTLD_LOCAL keeps SDL's names out of the global scope; they
        // are reached through the handle.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror gives its text once and then clears it, so it is kept in why: a second call
            // in the output line would give null.
            const char* why = dlerror();
            std::cerr << "pet: cannot load SDL (libSDL2-2.0.so.0): " << (why ? why : "not found")
                      << '\n';
            // Ending the run here, rather than returning null, leaves the forwarders no failed
            // lookup to check for.
            std::exit(EXIT_FAILURE);
        }
        return handle;
    }();
    return library;
}

// The library's own function of that name; a library too old to have it ends the run the same
// way.
template <typename Fn>
Fn Sdl(const char* name) {
    // Looked up through the handle: a global search could find this program's forwarder of the
    // same name, which would then call itself without end.
    void* fn = dlsym(Library(), name);
    if (!fn) {
        std::cerr << "pet: SDL (libSDL2-2.0.so.0) has no " << name << '\n';
        std::exit(EXIT_FAILURE);
    }
    // Nothing checks the signature at this cast; it is right because PET_SDL takes Fn from the
    // declaration in SDL's header.
    return reinterpret_cast<Fn>(fn);
}

}  // namespace

// The function, found once.
#define PET_SDL(name)                                       \
    ([]() -> decltype(&name) {                              \
        static const auto fn = Sdl<decltype(&name)>(#name); \
        return fn;                                          \
    }())

extern "C" {

// Another SDL function needs a forwarder like these, with the signature from SDL's header. Each
// PET_SDL expansion is a separate lambda, so each forwarder has its own static pointer.
void SDLCALL SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
    PET_SDL(SDL_CloseAudioDevice)(dev);
}

SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth,
                                                    Uint32 format) {
    return PET_SDL(SDL_CreateRGBSurfaceWithFormat)(flags, width, height, depth, format);
}

// The surface uses the caller's pixels without copying them, so they must outlive it.
SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height,
                                                        int depth, int pitch, Uint32 format) {
    return PET_SDL(SDL_CreateRGBSurfaceWithFormatFrom)(pixels, width, height, depth, pitch, format);
}

SDL_Renderer* SDLCALL SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    return PET_SDL(SDL_CreateRenderer)(window, index, flags);
}

SDL_Texture* SDLCALL SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w,
                                       int h) {
    return PET_SDL(SDL_CreateTexture)(renderer, format, access, w, h);
}

SDL_Window* SDLCALL SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return PET_SDL(SDL_CreateWindow)(title, x, y, w, h, flags);
}

void SDLCALL SDL_Delay(Uint32 ms) {
    PET_SDL(SDL_Delay)(ms);
}

// A renderer's textures go with it, so any destroyed by hand must go first.
void SDLCALL SDL_DestroyRenderer(SDL_Renderer* renderer) {
    PET_SDL(SDL_DestroyRenderer)(renderer);
}

void SDLCALL SDL_DestroyTexture(SDL_Texture* texture) {
    PET_SDL(SDL_DestroyTexture)(texture);
}

void SDLCALL SDL_DestroyWindow(SDL_Window* window) {
    PET_SDL(SDL_DestroyWindow)(window);
}

void SDLCALL SDL_DisableScreenSaver(void) {
    PET_SDL(SDL_DisableScreenSaver)();
}

void SDLCALL SDL_EnableScreenSaver(void) {
    PET_SDL(SDL_EnableScreenSaver)();
}

void SDLCALL SDL_FreeSurface(SDL_Surface* surface) {
    PET_SDL(SDL_FreeSurface)(surface);
}

const char* SDLCALL SDL_GetAudioDeviceName(int index, int iscapture) {
    return PET_SDL(SDL_GetAudioDeviceName)(index, iscapture);
}

const char* SDLCALL SDL_GetCurrentAudioDriver(void) {
    return PET_SDL(SDL_GetCurrentAudioDriver)();
}

const char* SDLCALL SDL_GetCurrentVideoDriver(void) {
    return PET_SDL(SDL_GetCurrentVideoDriver)();
}

// Lookups here report through dlerror and leave SDL's own message alone, so the reason for a
// failed call can still be read even when this is the first use of SDL_GetError.
const char* SDLCALL SDL_GetError(void) {
    return PET_SDL(SDL_GetError)();
}

int SDLCALL SDL_GetNumAudioDevices(int iscapture) {
    return PET_SDL(SDL_GetNumAudioDevices)(iscapture);
}

// On first use the lookup, and the library's load if still due, come before the counter is read,
// so an interval that starts with this call does not include them.
Uint64 SDLCALL SDL_GetPerformanceCounter(void) {
    return PET_SDL(SDL_GetPerformanceCounter)();
}

Uint64 SDLCALL SDL_GetPerformanceFrequency(void) {
    return PET_SDL(SDL_GetPerformanceFrequency)();
}

Uint32 SDLCALL SDL_GetQueuedAudioSize(SDL_AudioDeviceID dev) {
    return PET_SDL(SDL_GetQueuedAudioSize)(dev);
}

int SDLCALL SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    return PET_SDL(SDL_GetRendererOutputSize)(renderer, w, h);
}

Uint32 SDLCALL SDL_GetWindowFlags(SDL_Window* window) {
    return PET_SDL(SDL_GetWindowFlags)(window);
}

// The caller must set info->version (with SDL_VERSION) before the call, or SDL cannot tell which
// layout it is to fill.
SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    return PET_SDL(SDL_GetWindowWMInfo)(window, info);
}

Uint32 SDLCALL SDL_GetWindowID(SDL_Window* window) {
    return PET_SDL(SDL_GetWindowID)(window);
}

void SDLCALL SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    PET_SDL(SDL_GetWindowSize)(window, w, h);
}

// Can differ from SDL_GetWindowSize on a high-density display. It is a later addition to SDL 2:
// with a library that lacks it, the run ends at the first call, not at startup.
void SDLCALL SDL_GetWindowSizeInPixels(SDL_Window* window, int* w, int* h) {
    PET_SDL(SDL_GetWindowSizeInPixels)(window, w, h);
}

// The surface belongs to the window: callers do not free it, and must ask again after a resize.
SDL_Surface* SDLCALL SDL_GetWindowSurface(SDL_Window* window) {
    return PET_SDL(SDL_GetWindowSurface)(window);
}

int SDLCALL SDL_InitSubSystem(Uint32 flags) {
    return PET_SDL(SDL_InitSubSystem)(flags);
}

Uint32 SDLCALL SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return PET_SDL(SDL_MapRGBA)(format, r, g, b, a);
}

// Gives 0 on failure, the same value SdlAudioOutput uses for having no device. A new device starts
// paused, so nothing is heard before SDL_PauseAudioDevice is called with 0.
SDL_AudioDeviceID SDLCALL SDL_OpenAudioDevice(const char* device, int iscapture,
                                              const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                              int allowed_changes) {
    return PET_SDL(SDL_OpenAudioDevice)(device, iscapture, desired, obtained, allowed_changes);
}

int SDLCALL SDL_OpenURL(const char* url) {
    return PET_SDL(SDL_OpenURL)(url);
}

void SDLCALL SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
    PET_SDL(SDL_PauseAudioDevice)(dev, pause_on);
}

int SDLCALL SDL_PollEvent(SDL_Event* event) {
    return PET_SDL(SDL_PollEvent)(event);
}

// len counts bytes, not frames. SDL copies the data before returning, which lets SdlAudioOutput
// reuse its buffer on the next Feed.
int SDLCALL SDL_QueueAudio(SDL_AudioDeviceID dev, const void* data, Uint32 len) {
    return PET_SDL(SDL_QueueAudio)(dev, data, len);
}

// SDL counts starts per subsystem, so each successful SDL_InitSubSystem needs one matching call
// here.
void SDLCALL SDL_QuitSubSystem(Uint32 flags) {
    PET_SDL(SDL_QuitSubSystem)(flags);
}

int SDLCALL SDL_RenderClear(SDL_Renderer* renderer) {
    return PET_SDL(SDL_RenderClear)(renderer);
}

int SDLCALL SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                           const SDL_Rect* dstrect) {
    return PET_SDL(SDL_RenderCopy)(renderer, texture, srcrect, dstrect);
}

void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
    PET_SDL(SDL_RenderPresent)(renderer);
}

int SDLCALL SDL_RenderSetViewport(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return PET_SDL(SDL_RenderSetViewport)(renderer, rect);
}

// A hint set before SDL_InitSubSystem can be the call that loads the library.
SDL_bool SDLCALL SDL_SetHint(const char* name, const char* value) {
    return PET_SDL(SDL_SetHint)(name, value);
}

int SDLCALL SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return PET_SDL(SDL_SetRenderDrawColor)(renderer, r, g, b, a);
}

int SDLCALL SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
    return PET_SDL(SDL_SetSurfaceBlendMode)(surface, blendMode);
}

int SDLCALL SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    return PET_SDL(SDL_SetTextureBlendMode)(texture, blendMode);
}

int SDLCALL SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    return PET_SDL(SDL_SetWindowFullscreen)(window, flags);
}

void SDLCALL SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    PET_SDL(SDL_SetWindowIcon)(window, icon);
}

void SDLCALL SDL_SetWindowMinimumSize(SDL_Window* window, int min_w, int min_h) {
    PET_SDL(SDL_SetWindowMinimumSize)(window, min_w, min_h);
}

void SDLCALL SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    PET_SDL(SDL_SetWindowSize)(window, w, h);
}

int SDLCALL SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels,
                              int pitch) {
    return PET_SDL(SDL_UpdateTexture)(texture, rect, pixels, pitch);
}

int SDLCALL SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    return PET_SDL(SDL_UpdateWindowSurfaceRects)(window, rects, numrects);
}

// SDL's header defines SDL_BlitSurface as a macro for this name, so callers that write
// SDL_BlitSurface arrive here.
int SDLCALL SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst,
                          SDL_Rect* dstrect) {
    return PET_SDL(SDL_UpperBlit)(src, srcrect, dst, dstrect);
}

int SDLCALL SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    return PET_SDL(SDL_WaitEventTimeout)(event, timeout);
}

// Even this query loads the library if nothing has yet, so it too can end the run where SDL is
// absent.
Uint32 SDLCALL SDL_WasInit(Uint32 flags) {
    return PET_SDL(SDL_WasInit)(flags);
}

int SDLCALL SDL_strcasecmp(const char* str1, const char* str2) {
    return PET_SDL(SDL_strcasecmp)(str1, str2);
}

// Drops only what is already queued; events still waiting in the system need SDL_PumpEvents first.
void SDLCALL SDL_FlushEvents(Uint32 minType, Uint32 maxType) {
    PET_SDL(SDL_FlushEvents)(minType, maxType);
}

void SDLCALL SDL_GetRGB(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b) {
    PET_SDL(SDL_GetRGB)(pixel, format, r, g, b);
}

void SDLCALL SDL_GetRGBA(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b,
                         Uint8* a) {
    PET_SDL(SDL_GetRGBA)(pixel, format, r, g, b, a);
}

const char* SDLCALL SDL_GetScancodeName(SDL_Scancode scancode) {
    return PET_SDL(SDL_GetScancodeName)(scancode);
}

SDL_Window* SDLCALL SDL_GetWindowFromID(Uint32 id) {
    return PET_SDL(SDL_GetWindowFromID)(id);
}

int SDLCALL SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 minType,
                           Uint32 maxType) {
    return PET_SDL(SDL_PeepEvents)(events, numevents, action, minType, maxType);
}

void SDLCALL SDL_PumpEvents(void) {
    PET_SDL(SDL_PumpEvents)();
}

int SDLCALL SDL_PushEvent(SDL_Event* event) {
    return PET_SDL(SDL_PushEvent)(event);
}

// Also a later addition to SDL 2, so an older library fails in Sdl() when this is first called.
SDL_bool SDLCALL SDL_ResetHint(const char* name) {
    return PET_SDL(SDL_ResetHint)(name);
}

}  // extern "C"
