#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Tolerates the rounding of summed frame times (60 frames of 1/60 s reach 1 s).
constexpr double kTimeEpsilon = 1e-6;

SequenceState& StateOf(std::coroutine_handle<Sequence::promise_type> h) { return *h.promise().state; }
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::ScaledSeconds;
    s.until = s.scheduler->time().time + seconds;
    s.stamp = s.scheduler->time().frameCount;
    s.current = h;
}

void WaitUnscaledSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::UnscaledSeconds;
    s.until = s.scheduler->time().unscaledTime + seconds;
    s.stamp = s.scheduler->time().frameCount;
    s.current = h;
}

void NextFrame::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::Frame;
    s.stamp = s.scheduler->time().frameCount;
    s.current = h;
}

void NextFixedStep::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::FixedStep;
    s.stamp = s.scheduler->time().fixedStepCount;
    s.current = h;
}

void WaitUntil::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::Until;
    s.predicate = predicate;
    s.stamp = s.scheduler->time().frameCount;
    s.current = h;
}

Scheduler::~Scheduler() { StopEverything(); }

SequenceHandle Scheduler::Start(Behaviour* owner, std::string name, Sequence sequence) {
    if (!sequence.Valid() || sequence.Done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name = std::move(name);
    entry->root = std::move(sequence);
    entry->state.scheduler = this;
    entry->state.current = entry->root.GetHandle();
    entry->root.GetHandle().promise().state = &entry->state;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    SequenceHandle handle{e.id};
    ++depth_;
    RunStep(e);
    --depth_;
    bool alive = !e.stopped;
    Collect();
    return alive ? handle : SequenceHandle{};
}

void Scheduler::RunStep(Entry& e) {
    e.state.kind = WaitKind::None;
    e.running = true;
    e.state.current.resume();
    e.running = false;
    if (e.state.error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(e.state.error);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        std::string where = e.owner ? e.owner->DescribeForLog() : std::string("<engine>");
        LogError("sequence " + (e.name.empty() ? std::string("<unnamed>") : "'" + e.name + "'") +
                 " of " + where + " ended by an exception: " + what);
        e.stopped = true;
    } else if (e.root.Done()) {
        e.stopped = true;
    }
}

bool Scheduler::Due(const Entry& e, bool fixedPhase) const {
    const SequenceState& s = e.state;
    if (fixedPhase) return s.kind == WaitKind::FixedStep && time_.fixedStepCount > s.stamp;
    switch (s.kind) {
        case WaitKind::ScaledSeconds:
            return time_.frameCount > s.stamp && time_.time + kTimeEpsilon >= s.until;
        case WaitKind::UnscaledSeconds:
            return time_.frameCount > s.stamp && time_.unscaledTime + kTimeEpsilon >= s.until;
        case WaitKind::Frame:
            return time_.frameCount > s.stamp;
        case WaitKind::Until:
            return time_.frameCount > s.stamp && s.predicate && s.predicate();
        default:
            return false;
    }
}

void Scheduler::ResumeFrame() {
    ++depth_;
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && !e.running && Due(e, false)) RunStep(e);
    }
    --depth_;
    Collect();
}

void Scheduler::ResumeFixed() {
    ++depth_;
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && !e.running && Due(e, true)) RunStep(e);
    }
    --depth_;
    Collect();
}

void Scheduler::Collect() {
    if (depth_ > 0) return;
    // Destroying a frame can destroy objects that stop further sequences: loop until stable.
    for (;;) {
        std::vector<std::unique_ptr<Entry>> dead;
        auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return !(e->stopped && !e->running); });
        if (keep == entries_.end()) break;
        std::move(keep, entries_.end(), std::back_inserter(dead));
        entries_.erase(keep, entries_.end());
        ++depth_;
        dead.clear();
        --depth_;
    }
}

void Scheduler::Stop(SequenceHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->stopped = true;
    Collect();
}

void Scheduler::StopByName(const Behaviour* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->owner == owner && e->name == name) e->stopped = true;
    Collect();
}

void Scheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    Collect();
}

void Scheduler::StopEverything() {
    for (auto& e : entries_) e->stopped = true;
    Collect();
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

int Scheduler::CountRunning(const Behaviour* owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == owner && !e->stopped;
    }));
}

}  // namespace eng
