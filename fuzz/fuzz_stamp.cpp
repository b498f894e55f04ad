// The stored save stamps: a full stamp that reads back prints the same, and its seconds of the
// month stay within the month.
#include "FuzzKit.h"
#include "game/needs/TimeStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    const std::string text = fuzzkit::Text(data, size);
    if (auto seconds = TimeStamp::ParseFull(text)) {
        FUZZ_CHECK(TimeStamp::ParseFull(TimeStamp::FullText(*seconds)) == seconds);
        const int ofMonth =
            TimeStamp::SecondsOfMonth(eng::LocalDateTime::FromEpochSeconds(*seconds));
        FUZZ_CHECK(ofMonth >= 86400 && ofMonth < 32 * 86400);
    }
    return 0;
}
