// The command line: any list of arguments (the input split at NUL bytes) gives options or one
// line of error.
#include "FuzzKit.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    auto parsed = ParseOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed))
        FUZZ_CHECK(!error->empty() && error->find('\n') == std::string::npos);
    return 0;
}
