// The --script parser: any text is either actions ordered by time or one error naming a line.
#include "FuzzKit.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    auto parsed = ParseScript(fuzzkit::Text(data, size), "fuzz.txt");
    if (auto* actions = std::get_if<std::vector<ScriptAction>>(&parsed)) {
        for (std::size_t i = 1; i < actions->size(); ++i)
            FUZZ_CHECK((*actions)[i - 1].at <= (*actions)[i].at);
        for (const ScriptAction& a : *actions)
            FUZZ_CHECK(a.at >= 0.0 && a.duration >= 0.0);
    } else {
        const std::string& message = std::get<ScriptError>(parsed).message;
        FUZZ_CHECK(!message.empty() && message.find('\n') == std::string::npos);
    }
    return 0;
}
