/*
 * Plays a separate script for each device name, kept in a map entry that tests fill and Produce
 * reads. The read position and the clock live in that entry and opening doesn't reset them, so a
 * reopened device goes on where it stopped.
 */
#include "engine/audio/ScriptedMicrophone.h"

#include <algorithm>

namespace eng {

ScriptedMicrophone::ScriptedMicrophone(std::vector<std::string> names) : names_(std::move(names)) {
    for (const auto& n : names_)
        devices_[n];
}

// Creates the entry if the name is new, so a device can be scripted before it is opened; a name
// outside names_ still fails CanOpen.
ScriptedMicrophone::Device& ScriptedMicrophone::At(const std::string& device) {
    return devices_[device.empty() && !names_.empty() ? names_.front() : device];
}

// Unlike At it adds no entry, so the const queries answer 0 for an unknown device.
const ScriptedMicrophone::Device* ScriptedMicrophone::Find(const std::string& device) const {
    auto it = devices_.find(device.empty() && !names_.empty() ? names_.front() : device);
    return it == devices_.end() ? nullptr : &it->second;
}

void ScriptedMicrophone::Push(const std::vector<float>& samples, const std::string& device) {
    Device& d = At(device);
    d.pushed.insert(d.pushed.end(), samples.begin(), samples.end());
}

void ScriptedMicrophone::SetSignal(Signal signal, const std::string& device) {
    At(device).signal = std::move(signal);
}

void ScriptedMicrophone::SetBroken(bool broken, const std::string& device) {
    At(device).broken = broken;
}

int ScriptedMicrophone::openCount(const std::string& device) const {
    const Device* d = Find(device);
    return d ? d->opens : 0;
}

int ScriptedMicrophone::lastFrequency(const std::string& device) const {
    const Device* d = Find(device);
    return d ? d->frequency : 0;
}

std::size_t ScriptedMicrophone::pendingSamples(const std::string& device) const {
    const Device* d = Find(device);
    return d ? d->pushed.size() - d->next : 0;
}

bool ScriptedMicrophone::Open(const std::string& device, int frequency) {
    if (!PacedMicrophoneBackend::Open(device, frequency)) return false;
    // Set only after a successful open, so a failed one leaves the last working frequency in
    // place.
    devices_[device].frequency = frequency;
    return true;
}

bool ScriptedMicrophone::CanOpen(const std::string& device) {
    if (std::find(names_.begin(), names_.end(), device) == names_.end()) return false;
    Device& d = devices_[device];
    if (d.broken) return false;
    // Counted after both refusals, so unknown or broken devices add no opens.
    d.opens++;
    return true;
}

void ScriptedMicrophone::Produce(const std::string& device, int frequency, float* out,
                                 std::size_t count) {
    Device& d = devices_[device];
    for (std::size_t i = 0; i < count; ++i) {
        if (d.next < d.pushed.size())
            out[i] = d.pushed[d.next++];
        else
            out[i] = d.signal ? d.signal(d.clock) : 0.0f;
        // The clock also runs during pushed samples: after 4410 of them at 44100 Hz, the signal is
        // first asked for about 0.1 s, not 0.
        d.clock += 1.0 / frequency;
    }
}

}  // namespace eng
