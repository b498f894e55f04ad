#include "engine/audio/Microphone.h"

#include <algorithm>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Microphone::Microphone(std::unique_ptr<MicrophoneBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NoMicrophone>()) {}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
    EndAll();
    backend_ = backend ? std::move(backend) : std::make_unique<NoMicrophone>();
}

std::vector<std::string> Microphone::devices() const {
    return backend_->DeviceNames();
}

std::string Microphone::Resolve(const std::string& device) const {
    std::vector<std::string> names = backend_->DeviceNames();
    if (device.empty()) return names.empty() ? std::string() : names.front();
    return std::find(names.begin(), names.end(), device) != names.end() ? device : std::string();
}

ClipPtr Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    const std::string shown =
        device.empty() ? "the default microphone" : "microphone '" + device + "'";
    if (lengthSec <= 0 || lengthSec > kMaxLengthSeconds || frequency <= 0) {
        LogError("cannot record " + shown + ": length " + std::to_string(lengthSec) +
                 " s and frequency " + std::to_string(frequency) + " Hz are out of range");
        return nullptr;
    }
    const std::string name = Resolve(device);
    if (name.empty()) {
        LogError(device.empty() ? std::string("cannot record: there is no microphone")
                                : "cannot record: there is no " + shown);
        return nullptr;
    }
    End(name);
    if (!backend_->Open(name, frequency)) {
        LogError("cannot record: microphone '" + name + "' does not start");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, static_cast<std::int64_t>(lengthSec) * frequency,
                                            1, frequency);
    recordings_[name] = Recording{clip, loop, 0};
    return clip;
}

std::string Microphone::Key(const std::string& device) const {
    if (!device.empty()) return device;
    std::vector<std::string> names = backend_->DeviceNames();
    return names.empty() ? std::string() : names.front();
}

void Microphone::End(const std::string& device) {
    const std::string name = Key(device);
    auto it = recordings_.find(name);
    if (it == recordings_.end()) return;
    recordings_.erase(it);
    backend_->Close(name);
}

void Microphone::EndAll() {
    for (auto& [name, rec] : recordings_)
        backend_->Close(name);
    recordings_.clear();
}

bool Microphone::IsRecording(const std::string& device) const {
    return recordings_.contains(Key(device));
}

std::int64_t Microphone::GetPosition(const std::string& device) const {
    auto it = recordings_.find(Key(device));
    return it == recordings_.end() ? 0 : it->second.position;
}

void Microphone::Write(Recording& rec, const std::vector<float>& samples, bool& full) {
    AudioClip& clip = *rec.clip;
    const std::int64_t length = clip.samples();
    auto n = static_cast<std::int64_t>(samples.size());
    if (!rec.loop) n = std::min(n, length - rec.position);
    clip.SetData(std::span<const float>(samples.data(), static_cast<std::size_t>(n)), rec.position);
    rec.position = (rec.position + n) % length;
    full = !rec.loop && rec.position == 0 && n > 0;
}

void Microphone::Advance(double seconds) {
    std::vector<std::string> ended;
    for (auto& [name, rec] : recordings_) {
        buffer_.clear();
        backend_->Capture(name, seconds, buffer_);
        if (buffer_.empty()) continue;
        bool full = false;
        Write(rec, buffer_, full);
        if (full) ended.push_back(name);
    }
    for (const std::string& name : ended) {
        recordings_.erase(name);
        backend_->Close(name);
    }
}

void Microphone::BeginFrame(Engine& engine) {
    Advance(engine.time().unscaledDeltaTime);
}

}  // namespace eng
