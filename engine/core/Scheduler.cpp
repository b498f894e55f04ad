/*
 * Runs coroutines as entries in a list. Start runs a sequence to its first wait, where the
 * awaitable writes what it waits for into the entry's state; ResumeFrame and ResumeFixed later
 * test that state through Due and continue the entry through RunStep. Stopping only marks an
 * entry. Collect frees marked entries once depth_ is back to 0, so a sequence may stop itself or
 * others, or start new ones, from inside a step.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Tolerates the rounding of summed frame times (60 frames of 1/60 s reach 1 s).
constexpr double kTimeEpsilon = 1e-6;

// The pointer is set by Start for a root sequence and by the enclosing co_await for a nested one,
// so the whole chain shares one state.
SequenceState& StateOf(std::coroutine_handle<Sequence::promise_type> h) {
    return *h.promise().state;
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& s = StateOf(h);
    s.kind = WaitKind::ScaledSeconds;
    s.until = s.scheduler->time().time + seconds;
    // Due requires a later frame than this one, so even a wait of 0 seconds begun in frame 10
    // resumes in frame 11 at the earliest.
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
    // Counts fixed steps rather than frames, because Due compares this wait with fixedStepCount.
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

Scheduler::~Scheduler() {
    StopEverything();
}

// An invalid or finished sequence gives an empty handle and no entry. Otherwise the entry is
// indexed before its first step, so that step can already find and stop it by owner or name.
SequenceHandle Scheduler::Start(Behaviour* owner, std::string name, Sequence sequence) {
    if (!sequence.Valid() || sequence.Done()) return {};
    entries_.emplace_back();
    const EntryList::iterator it = std::prev(entries_.end());
    Entry& e = *it;
    e.id = nextId_++;
    e.owner = owner;
    e.name = std::move(name);
    e.root = std::move(sequence);
    e.state.scheduler = this;
    e.state.current = e.root.GetHandle();
    e.root.GetHandle().promise().state = &e.state;
    byId_.emplace(e.id, it);
    if (owner) byOwner_[owner].push_back(it);
    const SequenceHandle handle{e.id};
    // Holds back collection during the first step, which keeps `e` valid even if the sequence
    // stops itself.
    ++depth_;
    RunStep(it);
    --depth_;
    // Must be read before Collect, which may free the entry.
    const bool alive = !e.stopped;
    Collect();
    return alive ? handle : SequenceHandle{};
}

// Resumes the innermost coroutine, which may be a nested one; when that finishes, control passes
// straight on to its parent within the same step. After an error the parent is not resumed, so the
// whole sequence ends here.
void Scheduler::RunStep(EntryList::iterator it) {
    Entry& e = *it;
    // Clears the wait just served; Due never accepts None.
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
        // The owner may have been removed during the step; then it is no longer known.
        std::string where =
            e.owner ? e.owner->DescribeForLog() : std::string("<removed component>");
        LogError("sequence " + (e.name.empty() ? std::string("<unnamed>") : "'" + e.name + "'") +
                 " of " + where + " ended by an exception: " + what);
        MarkStopped(it);
    } else if (e.root.Done()) {
        MarkStopped(it);
    }
}

// The two phases are disjoint: a fixed-step wait is ignored by the frame phase, and the other
// waits by the fixed phase. With time 2.0 and a wait of 0.5 s, `until` is 2.5 and a later frame at
// 2.4999995 already counts as due.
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
    Resume(false);
}
void Scheduler::ResumeFixed() {
    Resume(true);
}

void Scheduler::Resume(bool fixedPhase) {
    if (entries_.empty()) return;
    ++depth_;
    // Sequences started during this pass wait for the next one. Nothing is erased while
    // depth_ > 0, so the iterators stay valid.
    const EntryList::iterator last = std::prev(entries_.end());
    for (EntryList::iterator it = entries_.begin();; ++it) {
        // A step that is still executing is not suspended, and resuming it again would be
        // undefined behaviour.
        if (!it->stopped && !it->running && Due(*it, fixedPhase)) RunStep(it);
        if (it == last) break;
    }
    --depth_;
    Collect();
}

void Scheduler::MarkStopped(EntryList::iterator it) {
    // An entry must appear in stopped_ only once, or Collect would unlink it twice.
    if (it->stopped) return;
    it->stopped = true;
    stopped_.push_back(it);
}

void Scheduler::Collect() {
    // Destroying a frame can run code that stops further sequences: loop until none is left.
    while (depth_ == 0 && !stopped_.empty()) {
        std::vector<EntryList::iterator> batch = std::move(stopped_);
        stopped_.clear();
        EntryList dead;
        for (EntryList::iterator it : batch) {
            if (it->running) {  // cannot happen outside a pass; kept for the next collection
                stopped_.push_back(it);
                continue;
            }
            byId_.erase(it->id);
            if (it->owner) {
                auto owned = byOwner_.find(it->owner);
                if (owned != byOwner_.end()) {
                    std::erase(owned->second, it);
                    if (owned->second.empty()) byOwner_.erase(owned);
                }
            }
            // Entries leave both indexes and the list before their frames are destroyed, so
            // destructors that call back into the scheduler no longer find them.
            dead.splice(dead.end(), entries_, it);
        }
        // Only running entries were left and they were put back; without this exit the loop would
        // spin.
        if (dead.empty()) break;
        // Makes a Collect called from a frame's destructor return at once; whatever it marked is
        // picked up by the next turn of this loop.
        ++depth_;
        dead.clear();
        --depth_;
    }
}

void Scheduler::Stop(SequenceHandle handle) {
    auto found = byId_.find(handle.id);
    if (found == byId_.end()) return;
    MarkStopped(found->second);
    Collect();
}

void Scheduler::StopByName(const Behaviour* owner, const std::string& name) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    // Marking leaves the owner's list untouched, so iterating it is fine; only Collect afterwards
    // erases from it.
    for (EntryList::iterator it : owned->second)
        if (it->name == name) MarkStopped(it);
    Collect();
}

void Scheduler::StopAll(const Behaviour* owner) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    for (EntryList::iterator it : owned->second)
        MarkStopped(it);
    Collect();
}

void Scheduler::Forget(const Behaviour* owner) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    for (EntryList::iterator it : owned->second) {
        MarkStopped(it);
        // Inside a pass the entry outlives this call, and RunStep would otherwise use the freed
        // owner when logging an error.
        it->owner = nullptr;
    }
    byOwner_.erase(owned);
    Collect();
}

void Scheduler::StopEverything() {
    for (EntryList::iterator it = entries_.begin(); it != entries_.end(); ++it)
        MarkStopped(it);
    Collect();
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    auto found = byId_.find(handle.id);
    return found != byId_.end() && !found->second->stopped;
}

int Scheduler::CountRunning(const Behaviour* owner) const {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return 0;
    // Stopped entries stay in the owner's list until collected, so they are filtered out.
    return static_cast<int>(std::count_if(owned->second.begin(), owned->second.end(),
                                          [](EntryList::iterator it) { return !it->stopped; }));
}

}  // namespace eng
