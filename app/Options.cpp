/*
 * Turns the argument list into an Options value or a one-line error, and builds the help and
 * version texts. ParseOptions leaves the work to ParseArguments, which walks the list once from
 * left to right and returns at the first argument it cannot accept; an error then goes through
 * OneLine before the caller sees it. Numbers and times are checked here, so later code can use
 * them as they are, while file and directory names are only refused when empty. An option given
 * twice keeps its last value.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "engine/core/Clock.h"

// The build passes the project's version; a program that compiles this file on its own (a fuzz
// target, say) still builds.
#ifndef PET_VERSION
#define PET_VERSION "unknown"
#endif

namespace {

// Succeeds only when the number fills the whole text: from_chars stops at the first character it
// cannot use, so "12x" leaves ptr short of the end and is refused. Empty text, a leading space or
// plus sign, and a value too large for T fail through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    return "usage: pet [--headless] [--scene N] [--frames N | --seconds S] [--realtime]\n"
           "           [--data-dir DIR] [--now YYYY-MM-DDTHH:MM:SS] [--dump-state FILE]\n"
           "           [--host none|sim] [--mic-file FILE.wav] [--audio-out FILE.wav]\n"
           "           [--script FILE] [--screenshot FILE.png] [--help] [--version]\n"
           "\n"
           "  --headless             run without a display, at fixed 1/60 s frames\n"
           "  --scene N              start in scene N (1 home, 99 the gallery)\n"
           "  --frames N             end the run after N frames\n"
           "  --seconds S            end the run after S seconds of game time\n"
           "  --realtime             pace headless frames to the wall clock\n"
           "  --data-dir DIR         where the saved game and the log live\n"
           "                         (default $PET_DATA_DIR, else $XDG_DATA_HOME/pet)\n"
           "  --now TIME             set the local clock at start (YYYY-MM-DDTHH:MM:SS)\n"
           "  --dump-state FILE      write the game's state as JSON at exit\n"
           "  --host none|sim        the phone the game talks to (default sim)\n"
           "  --mic-file FILE.wav    use a sound file as the microphone\n"
           "  --audio-out FILE.wav   also write what the speakers play to a WAV file\n"
           "  --script FILE          replay a scripted session\n"
           "  --screenshot FILE.png  write what the window shows at the end of the run\n"
           "  --help                 print this help and exit\n"
           "  --version              print the version and exit\n";
}

std::string VersionText() {
    return std::string("pet ") + PET_VERSION + "\n";
}

namespace {

// An argument quoted in an error may hold anything: the message stays one readable line.
std::string OneLine(const std::string& message) {
    constexpr std::size_t kLongest = 300;
    std::string out;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up cannot turn negative and be taken for
    // control characters; they are copied unchanged.
    for (unsigned char c : message) {
        // Tested only while characters remain, so a message of exactly 300 stays whole. An escape
        // adds four bytes at once, so the text may reach 303 before the dots.
        if (out.size() >= kLongest) return out + "...";
        if (c < 0x20 || c == 0x7f) {
            static const char* const hex = "0123456789abcdef";
            // Two hex digits, high half first: a newline, 0x0a, becomes \x0a.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::variant<Options, std::string> ParseArguments(const std::vector<std::string>& args);

}  // namespace

std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
    auto parsed = ParseArguments(args);
    if (auto* error = std::get_if<std::string>(&parsed)) *error = OneLine(*error);
    return parsed;
}

namespace {

std::variant<Options, std::string> ParseArguments(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own ++i
        // then passes both. The value is taken even when it looks like an option: "--data-dir
        // --headless" names a directory called --headless.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scene") {
            int n = 0;
            if (!value(v)) return "--scene needs a scene number";
            // The sign needs its own test because ParseNumber accepts "-1". Whether the scene
            // exists is settled later, in RunGame, once the scenes are registered.
            if (!ParseNumber(v, n) || n < 0) return "--scene: '" + v + "' is not a scene number";
            o.scene = n;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return "--frames needs a number of frames";
            if (!ParseNumber(v, n) || n < 0)
                return "--frames: '" + v + "' is not a number of frames";
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return "--seconds needs a number of seconds";
            // from_chars also reads "inf" and "nan" as doubles. A NaN would pass the sign test,
            // and no comparison with it would ever end the run.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                return "--seconds: '" + v + "' is not a number of seconds";
            o.seconds = s;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a directory";
            o.dataDir = v;
        } else if (a == "--now") {
            if (!value(v)) return "--now needs a time YYYY-MM-DDTHH:MM:SS";
            // The parsed time is dropped and the text kept; RunGame parses it again without a
            // check, relying on this one.
            if (!eng::LocalDateTime::Parse(v))
                return "--now: '" + v + "' is not a time YYYY-MM-DDTHH:MM:SS";
            o.now = v;
        } else if (a == "--dump-state") {
            if (!value(v) || v.empty()) return "--dump-state needs a file";
            o.dumpState = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a PNG file";
            o.screenshot = v;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return "--script needs a file";
            o.script = v;
        } else if (a == "--mic-file") {
            if (!value(v) || v.empty()) return "--mic-file needs a WAV file";
            o.micFile = v;
        } else if (a == "--audio-out") {
            if (!value(v) || v.empty()) return "--audio-out needs a WAV file";
            o.audioOut = v;
        } else if (a == "--host") {
            if (!value(v)) return "--host needs none or sim";
            if (v != "none" && v != "sim") return "--host: '" + v + "' is not none or sim";
            o.host = v;
        } else {
            return "unknown option '" + a + "' (try --help)";
        }
    }
    // Checked after the loop, so the order of the two options does not matter. The test is for
    // presence, not value: "--frames 0 --seconds 5" is refused too.
    if (o.frames && o.seconds) return "--frames and --seconds cannot be used together";
    return o;
}

}  // namespace
