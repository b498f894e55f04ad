#pragma once
// What the fuzz targets share: the input as text, and a check that stops the fuzzer with a
// message when a property does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace fuzzkit {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The readers log what they skip; thousands of runs a second need no log.
inline void Quiet() {
    static const bool once = [] {
        eng::SetLogToStderr(false);
        return true;
    }();
    (void)once;
}

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

}  // namespace fuzzkit
