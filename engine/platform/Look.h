#pragma once
// A fingerprint of the fields that decide how a piece of the frame looks (its place, size,
// colour, picture...), made from the component itself without drawing anything. The frame
// renderer trusts a piece whose look has not changed to paint what it painted before, and
// measures it with Cairo (DrawMeasure.h) only when its look changes.
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace eng::platform {

class Look {
  public:
    Look() = default;
    explicit Look(std::uint64_t start) { Mix(start); }

    // A whole word at a time (every piece's look is made every frame; a byte at a time was eight
    // dependent multiplications per field). Each step is one to one in the value mixed and in the
    // hash so far (xor, an odd multiplier, an xor of the high half into the low), so a look that
    // differs from the last one in a single field always gives a different hash.
    Look& Mix(std::uint64_t v) {
        hash_ = (hash_ ^ v) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 32;
        return *this;
    }
    Look& Mix(const void* p) {
        return Mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    Look& Mix(bool b) { return Mix(std::uint64_t{b}); }
    Look& Mix(int v) { return Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    Look& Mix(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Mix(std::uint64_t{bits});
    }
    Look& Mix(glm::vec2 v) { return Mix(v.x).Mix(v.y); }
    Look& Mix(const Color& c) { return Mix(c.r).Mix(c.g).Mix(c.b).Mix(c.a); }
    Look& Mix(const Rect& r) { return Mix(r.x).Mix(r.y).Mix(r.width).Mix(r.height); }
    Look& Mix(const glm::mat4& m) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                Mix(m[c][r]);
        return *this;
    }

    // Never 0, which stands for "no look: always measure".
    std::uint64_t value() const { return hash_ == 0 ? 1 : hash_; }

  private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace eng::platform
