/*
 * Feeds each open capture device into the clips of its readers. StartReader opens a device for its
 * first reader and adds later ones to the same entry in captures_; Advance fetches the new samples
 * once per device and Write copies them into every reader's clip. EndReader removes a reader and
 * closes the device with the last one. An entry in captures_ therefore stands for a device opened
 * on the current backend.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// A null backend is replaced by NoMicrophone, so backend_ can be used everywhere without a check.
Microphone::Microphone(std::unique_ptr<MicrophoneBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NoMicrophone>()) {}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
    // Must come before the switch, so that devices are closed on the backend that opened them.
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

ClipPtr Microphone::StartReader(const std::string& reader, const std::string& device, bool loop,
                                int lengthSec, int frequency) {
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
    // Done before the rate check, so a sole reader can restart at another rate: its leaving closes
    // the device. It also means that a start refused below has already ended the reader's earlier
    // capture.
    EndReader(reader, name);
    auto open = captures_.find(name);
    if (open != captures_.end() && open->second.frequency != frequency) {
        LogError("cannot record microphone '" + name + "' at " + std::to_string(frequency) +
                 " Hz: it is recording at " + std::to_string(open->second.frequency) + " Hz");
        return nullptr;
    }
    // The entry is added only after Open succeeds, so a failed start leaves IsRecording false.
    if (open == captures_.end()) {
        if (!backend_->Open(name, frequency)) {
            LogError("cannot record: microphone '" + name + "' does not start");
            return nullptr;
        }
        open = captures_.emplace(name, Capture{frequency, {}}).first;
    }
    // Multiplied in 64 bits: 3600 s at 1000000 Hz is 3600000000 samples, too many for a 32-bit
    // int.
    auto clip = std::make_shared<AudioClip>(name, static_cast<std::int64_t>(lengthSec) * frequency,
                                            1, frequency);
    open->second.readers[reader] = Recording{clip, loop, 0};
    return clip;
}

// Unlike Resolve, this does not look a given name up in the device list, so the capture of a
// device that has gone from the list can still be found and ended.
std::string Microphone::Key(const std::string& device) const {
    if (!device.empty()) return device;
    std::vector<std::string> names = backend_->DeviceNames();
    return names.empty() ? std::string() : names.front();
}

void Microphone::EndReader(const std::string& reader, const std::string& device) {
    // A copy of the name, still valid for Close after the entry is erased.
    const std::string name = Key(device);
    auto it = captures_.find(name);
    if (it == captures_.end()) return;
    it->second.readers.erase(reader);
    if (!it->second.readers.empty()) return;
    captures_.erase(it);
    backend_->Close(name);
}

void Microphone::EndAll() {
    for (auto& [name, capture] : captures_)
        backend_->Close(name);
    captures_.clear();
}

bool Microphone::IsRecording(const std::string& device) const {
    return captures_.contains(Key(device));
}

// The pointer leads into captures_ and holds only until that reader or its capture ends.
const Microphone::Recording* Microphone::FindReader(const std::string& reader,
                                                    const std::string& device) const {
    auto it = captures_.find(Key(device));
    if (it == captures_.end()) return nullptr;
    auto r = it->second.readers.find(reader);
    return r == it->second.readers.end() ? nullptr : &r->second;
}

bool Microphone::IsReaderRecording(const std::string& reader, const std::string& device) const {
    return FindReader(reader, device) != nullptr;
}

std::int64_t Microphone::GetReaderPosition(const std::string& reader,
                                           const std::string& device) const {
    const Recording* r = FindReader(reader, device);
    return r ? r->position : 0;
}

int Microphone::readerCount(const std::string& device) const {
    auto it = captures_.find(Key(device));
    return it == captures_.end() ? 0 : static_cast<int>(it->second.readers.size());
}

// A clip that does not loop takes only what fits. With length 441000, position 440800 and 735 new
// samples, n becomes 200, the position wraps to 0 and full is set. A looping one takes all 735 and
// goes on at 535.
void Microphone::Write(Recording& rec, const std::vector<float>& samples, bool& full) {
    AudioClip& clip = *rec.clip;
    const std::int64_t length = clip.samples();
    auto n = static_cast<std::int64_t>(samples.size());
    if (!rec.loop) n = std::min(n, length - rec.position);
    clip.SetData(std::span<const float>(samples.data(), static_cast<std::size_t>(n)), rec.position);
    rec.position = (rec.position + n) % length;
    // Position 0 also describes a recording not yet begun, hence the test that something was
    // written.
    full = !rec.loop && rec.position == 0 && n > 0;
}

void Microphone::Advance(double seconds) {
    // One capture per device, written into every reader's clip.
    std::vector<std::pair<std::string, std::string>> ended;
    for (auto& [name, capture] : captures_) {
        // Backends append, so the previous device's samples must go first.
        buffer_.clear();
        backend_->Capture(name, seconds, buffer_);
        if (buffer_.empty()) continue;
        for (auto& [reader, rec] : capture.readers) {
            bool full = false;
            Write(rec, buffer_, full);
            if (full) ended.emplace_back(reader, name);
        }
    }
    for (const auto& [reader, name] : ended)
        EndReader(reader, name);
}

void Microphone::BeginFrame(Engine& engine) {
    Advance(engine.time().unscaledDeltaTime);
}

}  // namespace eng
