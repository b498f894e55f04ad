#pragma once
// Runs every timed sequence of the engine. Sequences are resumed from the scheduler's own loop,
// never from inside an await.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Sequence.h"

namespace eng {

class Behaviour;
struct Time;

// Identifies one started sequence; 0 is "none".
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a sequence and runs it up to its first wait. Returns an empty handle when it
    // finished (or failed) within that first run.
    SequenceHandle Start(Behaviour* owner, std::string name, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopByName(const Behaviour* owner, const std::string& name);
    void StopAll(const Behaviour* owner);
    // Stops the owner's sequences and forgets the owner: it is about to be freed.
    void Forget(const Behaviour* owner);
    void StopEverything();
    bool IsRunning(SequenceHandle handle) const;
    int CountRunning(const Behaviour* owner) const;
    std::size_t Size() const { return entries_.size(); }

    // Resumes the sequences whose frame-phase wait is over (seconds, frame, predicate).
    void ResumeFrame();
    // Resumes the sequences waiting for a fixed step.
    void ResumeFixed();

    const Time& time() const { return time_; }

  private:
    struct Entry {
        std::uint64_t id = 0;
        Behaviour* owner = nullptr;  // null once the owner is forgotten
        std::string name;
        Sequence root;
        SequenceState state;
        bool stopped = false;
        bool running = false;
    };
    using EntryList = std::list<Entry>;

    bool Due(const Entry& e, bool fixedPhase) const;
    void RunStep(EntryList::iterator it);
    void Resume(bool fixedPhase);
    void MarkStopped(EntryList::iterator it);
    void Collect();

    const Time& time_;
    // In start order; an entry's address and iterator stay valid until it is collected.
    EntryList entries_;
    std::unordered_map<std::uint64_t, EntryList::iterator> byId_;
    std::unordered_map<const Behaviour*, std::vector<EntryList::iterator>> byOwner_;
    std::vector<EntryList::iterator> stopped_;  // marked stopped, not yet collected
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of resume passes; collection waits until the outermost ends
};

}  // namespace eng
