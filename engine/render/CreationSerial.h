#pragma once
// A number that grows with every component made, copies included (a copy is newer than its
// original). Components that are looked up through registries keep one so that ties in their
// order fall back to creation order.
#include <cstdint>

namespace eng {

class CreationSerial {
  public:
    CreationSerial() : value_(Next()) {}
    CreationSerial(const CreationSerial&) : value_(Next()) {}
    CreationSerial& operator=(const CreationSerial&) { return *this; }
    std::uint64_t value() const { return value_; }
    bool operator<(const CreationSerial& o) const { return value_ < o.value_; }

  private:
    static std::uint64_t Next() {
        static std::uint64_t next = 0;
        return ++next;
    }
    std::uint64_t value_;
};

}  // namespace eng
