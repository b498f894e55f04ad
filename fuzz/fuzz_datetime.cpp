// The local date and time: a text that parses prints back the same and survives the trip
// through seconds since 1970; any count of seconds converts without overflow.
#include <cstring>

#include "FuzzKit.h"
#include "engine/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    const std::string text = fuzzkit::Text(data, size);
    if (auto t = eng::LocalDateTime::Parse(text)) {
        FUZZ_CHECK(t->ToString() == text);
        const eng::LocalDateTime back = eng::LocalDateTime::FromEpochSeconds(t->ToEpochSeconds());
        FUZZ_CHECK(back.ToString() == text);
    }
    if (size >= sizeof(std::int64_t)) {
        std::int64_t seconds = 0;
        std::memcpy(&seconds, data, sizeof seconds);
        const eng::LocalDateTime t = eng::LocalDateTime::FromEpochSeconds(seconds);
        FUZZ_CHECK(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
        FUZZ_CHECK(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60);
    }
    return 0;
}
