#pragma once
// What goes to the host and what comes back from it.
#include <optional>
#include <stdexcept>
#include <string>

namespace eng {

// One call made to the host: a method name and at most one string. A call without an argument
// has no value here, which is not the same as an empty string.
struct HostCall {
    std::string method;
    std::optional<std::string> argument;
    // The host refused the call (the caller's step ended with HostCallError).
    bool rejected = false;

    bool operator==(const HostCall&) const = default;
};

// The host's answer: an operation with one string, sent to the scene object of that name.
struct HostAnswer {
    std::string object;
    std::string method;
    std::string argument;

    bool operator==(const HostAnswer&) const = default;
};

// Raised by a call the host refuses (unknown method, failing host). It ends the calling step
// at the nearest exception boundary.
class HostCallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
