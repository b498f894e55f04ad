#pragma once
// Delayed and repeated calls of a component's exposed operations, by name.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Behaviour;
struct Time;

class Invoker {
  public:
    explicit Invoker(const Time& time) : time_(time) {}
    void Invoke(Behaviour* owner, const std::string& name, double delay, double rate);
    void Cancel(const Behaviour* owner);
    void Cancel(const Behaviour* owner, const std::string& name);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    // Calls what is due (scaled time); called once per frame.
    void RunDue();
    std::size_t Size() const { return calls_.size(); }

  private:
    struct Call {
        Behaviour* owner;
        std::string name;
        double due;
        double rate;  // <= 0: once
        bool cancelled = false;
    };
    using CallList = std::list<Call>;
    void Drop(CallList::iterator it);
    void Sweep();

    const Time& time_;
    CallList calls_;  // in the order asked for
    std::unordered_map<const Behaviour*, std::vector<CallList::iterator>> byOwner_;
    int running_ = 0;  // inside RunDue, cancelled calls are only marked, then swept
};

}  // namespace eng
