#pragma once
// Small components the host tests share: one that takes host answers, one that calls the host.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"

namespace hosttest {

// What happened, in order, across the components of one test.
struct Journal {
    std::vector<std::string> events;
};

// Takes answers through its operation "Take" and notes the frame each one came in.
class Receiver : public eng::Component<Receiver> {
  public:
    explicit Receiver(Journal* journal = nullptr) : journal_(journal) {
        Expose("Take", &Receiver::Take);
    }
    void Take(std::string argument) {
        got.push_back(argument);
        frames.push_back(time().frameCount);
        if (journal_) journal_->events.push_back("answer " + argument);
    }
    std::vector<std::string> got;
    std::vector<std::int64_t> frames;

  private:
    Journal* journal_;
};

// Every Update calls the host once, then notes that the step went on past the call.
class Caller : public eng::Component<Caller> {
  public:
    Caller(std::string method, Journal* journal = nullptr)
        : method_(std::move(method)), journal_(journal) {}
    void Update() override {
        if (journal_) journal_->events.push_back("update " + std::to_string(time().frameCount));
        ++callsTried;
        eng::HostBridge::Of(engine()).Call(method_, "");
        ++stepsFinished;
    }
    int callsTried = 0;
    int stepsFinished = 0;

  private:
    std::string method_;
    Journal* journal_;
};

// Counts its frames; shows that the frame went on.
class Counter : public eng::Component<Counter> {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

}  // namespace hosttest
