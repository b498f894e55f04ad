#pragma once
// The other side of the host bridge: the program that runs the game (a phone activity, or one of
// the stand-ins below). Calls never wait; answers are posted to an outbox that the bridge
// delivers as scene messages at the start of the next frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostCall.h"

namespace eng {

class DesktopServices;

class Host {
  public:
    virtual ~Host() = default;

    // A short name for logs and state dumps ("none", "scripted", "sim").
    virtual std::string Kind() const = 0;
    // Carries out a call. Throws HostCallError when the host refuses it.
    virtual void Call(const std::string& method, const std::optional<std::string>& argument) = 0;
    // A call with a yes/no result. Throws HostCallError when the host refuses it.
    virtual bool Query(const std::string& method) = 0;
    // Real time passes on the host's side (seconds, independent of the game's time scale).
    virtual void Advance(double /*seconds*/) {}
    // The desktop's services (null when there is none), for hosts that use them.
    virtual void AttachDesktop(DesktopServices* /*desktop*/) {}

    // Answers posted since the last take, in the order posted.
    std::vector<HostAnswer> TakeAnswers();
    std::size_t pendingAnswers() const { return outbox_.size(); }

  protected:
    void Post(HostAnswer answer);

  private:
    std::vector<HostAnswer> outbox_;
};

}  // namespace eng
