/*
 * Records mono float samples from SDL capture devices. Open checks the name against the list from
 * DeviceNames, creates a queue for the device and starts it; from then on SDL's thread fills the
 * queue through OnCaptured while Capture empties it into the caller's buffer. The queue and its
 * drop count are shared between those threads, so both are touched only under the device's lock.
 */
#include "engine/platform/SdlMicrophone.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/SdlAudioInit.h"

namespace eng::platform {

struct SdlMicrophone::Capturing {
    SDL_AudioDeviceID id = 0;
    std::size_t capacity = 0;  // samples kept when nobody drains the queue
    std::mutex lock;
    std::deque<float> samples;
    std::size_t dropped = 0;
};

namespace {

// Runs on SDL's audio thread. New samples go in whole, then the oldest are cut from the front, so
// a full queue keeps the latest sound: with a capacity of 88200, 88000 queued and 1024 arriving,
// the first 824 go and are counted.
void OnCaptured(void* user, Uint8* stream, int len) {
    auto* dev = static_cast<SdlMicrophone::Capturing*>(user);
    const auto* in = reinterpret_cast<const float*>(stream);
    const std::size_t n = static_cast<std::size_t>(len) / sizeof(float);
    std::lock_guard guard(dev->lock);
    dev->samples.insert(dev->samples.end(), in, in + n);
    if (dev->samples.size() > dev->capacity) {
        const std::size_t extra = dev->samples.size() - dev->capacity;
        dev->samples.erase(dev->samples.begin(),
                           dev->samples.begin() + static_cast<std::ptrdiff_t>(extra));
        dev->dropped += extra;
    }
}

SDL_AudioDeviceID OpenCapture(const char* name, int frequency, void* user) {
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = OnCaptured;
    want.userdata = user;
    SDL_AudioSpec have{};
    // No format changes are allowed (the last 0), so SDL converts to the wanted format and the
    // callback can rely on mono floats; that is why have goes unread. The device starts paused.
    return SDL_OpenAudioDevice(name, 1, &want, &have, 0);
}

}  // namespace

SdlMicrophone::SdlMicrophone() : sdl_(std::make_unique<SdlAudioInit>()) {
    if (!sdl_->ok()) LogOnce("", "microphone: no capture devices (" + sdl_->error() + ")");
}

SdlMicrophone::~SdlMicrophone() {
    while (!open_.empty())
        Close(open_.begin()->first);
}

// Only the first line under a key is written; a later, different failure under the same key stays
// silent.
void SdlMicrophone::LogOnce(const std::string& key, const std::string& line) {
    if (logged_.insert(key).second) LogWarning(line);
}

// The list is built once and kept, so devices plugged in later do not appear.
std::vector<std::string> SdlMicrophone::DeviceNames() {
    if (names_) return *names_;
    names_.emplace();
    if (!sdl_->ok()) return *names_;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names_->push_back(name);
    if (names_->empty()) {
        // Some systems list nothing yet record from the default device: try it once.
        Capturing probe;
        probe.capacity = 1;
        const SDL_AudioDeviceID id = OpenCapture(nullptr, 44100, &probe);
        if (id != 0) {
            // SDL holds a pointer to probe, which lives on the stack, so the device must be closed
            // before probe goes out of scope.
            SDL_CloseAudioDevice(id);
            names_->push_back(kDefaultDevice);
            defaultOnly_ = true;
        } else {
            LogOnce("", std::string("microphone: no capture devices (") + SDL_GetError() + ")");
        }
    }
    return *names_;
}

bool SdlMicrophone::Open(const std::string& device, int frequency) {
    // A device that is already open keeps its first frequency, whatever a second call asks for.
    if (open_.contains(device)) return true;
    const std::vector<std::string> names = DeviceNames();
    if (std::find(names.begin(), names.end(), device) == names.end()) {
        LogOnce(device, "microphone: no capture device named \"" + device + "\"");
        return false;
    }
    auto dev = std::make_unique<Capturing>();
    dev->capacity = static_cast<std::size_t>(std::max(frequency, 1)) * 2;  // two seconds
    // The callback gets the bare pointer; moving the unique_ptr into open_ below leaves the
    // Capturing at the same address.
    dev->id = OpenCapture(defaultOnly_ ? nullptr : device.c_str(), frequency, dev.get());
    if (dev->id == 0) {
        LogOnce(device, "microphone: cannot open \"" + device + "\" (" + SDL_GetError() + ")");
        return false;
    }
    SDL_PauseAudioDevice(dev->id, 0);
    open_[device] = std::move(dev);
    return true;
}

void SdlMicrophone::Close(const std::string& device) {
    auto it = open_.find(device);
    if (it == open_.end()) return;
    // Closing waits for the capture thread, so the callback is done with the queue after it.
    SDL_CloseAudioDevice(it->second->id);
    open_.erase(it);
}

void SdlMicrophone::Capture(const std::string& device, double, std::vector<float>& out) {
    auto it = open_.find(device);
    if (it == open_.end()) return;
    Capturing& dev = *it->second;
    std::lock_guard guard(dev.lock);
    out.insert(out.end(), dev.samples.begin(), dev.samples.end());
    dev.samples.clear();
}

std::size_t SdlMicrophone::droppedSamples(const std::string& device) const {
    auto it = open_.find(device);
    if (it == open_.end()) return 0;
    std::lock_guard guard(it->second->lock);
    return it->second->dropped;
}

std::unique_ptr<MicrophoneBackend> MakeSdlMicrophone() {
    return std::make_unique<SdlMicrophone>();
}

}  // namespace eng::platform
