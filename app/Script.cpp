/*
 * Parses a script's text into a list of timed actions, or stops at the first bad line with an
 * error naming the file and line. Each line is cut at its comment, split into words and read
 * through one index, i, which each verb's branch leaves on the first word it did not use. A single
 * check after the branches can then refuse leftover words for every verb. The finished list is
 * sorted by time, as the player needs it.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// The finite test keeps out "inf" and "nan", which from_chars accepts: a NaN time would slip past
// the "less than 0" check and break the ordering of the sort.
bool ToNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits on any run of whitespace, so tabs, indentation and the carriage return of a Windows line
// ending all vanish.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Reads an object name or "x y" starting at words[i]; advances i.
bool ReadTarget(const std::vector<std::string>& w, std::size_t& i, ScriptTarget& out) {
    if (i >= w.size()) return false;
    double x = 0, y = 0;
    // A first word that reads as a number commits to a point: "tap 270" fails for want of a y, and
    // an object named "42" cannot be reached this way.
    if (ToNumber(w[i], x)) {
        if (i + 1 >= w.size() || !ToNumber(w[i + 1], y)) return false;
        out.point = {static_cast<float>(x), static_cast<float>(y)};
        i += 2;
        return true;
    }
    out.object = w[i++];
    return true;
}

}  // namespace

std::variant<std::vector<ScriptAction>, ScriptError> ParseScript(const std::string& text,
                                                                 const std::string& fileName) {
    std::vector<ScriptAction> actions;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' cuts even inside a
        // word, so names and arguments cannot contain one.
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            return ScriptError{fileName + ":" + std::to_string(lineNo) + ": " + why + ": '" + raw +
                               "'"};
        };
        ScriptAction a;
        a.line = lineNo;
        if (w.size() < 3 || w[0] != "at" || !ToNumber(w[1], a.at) || a.at < 0)
            return fail("expected 'at <seconds> <action>'");
        const std::string& verb = w[2];
        // Words 0 to 2 are "at", the time and the verb; operands start at 3.
        std::size_t i = 3;
        if (verb == "tap" || verb == "press") {
            a.kind = verb == "tap" ? ScriptAction::Kind::Tap : ScriptAction::Kind::Press;
            if (!ReadTarget(w, i, a.target)) return fail(verb + " needs an object name or x y");
        } else if (verb == "drag") {
            a.kind = ScriptAction::Kind::Drag;
            if (!ReadTarget(w, i, a.target)) return fail("drag needs an object name or x y");
            // Without "over" the duration stays 0, and the player moves to the target in one step.
            if (i < w.size()) {
                if (w[i] != "over" || i + 1 >= w.size() || !ToNumber(w[i + 1], a.duration) ||
                    a.duration < 0)
                    return fail("drag takes 'over <seconds>'");
                i += 2;
            }
        } else if (verb == "call") {
            a.kind = ScriptAction::Kind::Call;
            if (w.size() < 5) return fail("call needs an object and an operation");
            a.object = w[3];
            a.operation = w[4];
            i = 5;
            if (i < w.size()) {
                std::string rest;
                // Joins the remaining words with single spaces, so repeated spaces in an argument
                // are lost. The loop leaves i at the end, which satisfies the leftover check.
                for (; i < w.size(); ++i)
                    rest += (rest.empty() ? "" : " ") + w[i];
                a.argument = rest;
            }
        } else if (verb == "release") {
            a.kind = ScriptAction::Kind::Release;
        } else if (verb == "back") {
            a.kind = ScriptAction::Kind::Back;
            if (i < w.size()) {
                if (w[i] != "hold" || i + 1 >= w.size() || !ToNumber(w[i + 1], a.duration) ||
                    a.duration < 0)
                    return fail("back takes 'hold <seconds>'");
                i += 2;
            }
        } else if (verb == "focus") {
            if (w.size() < 4 || (w[3] != "lost" && w[3] != "gained"))
                return fail("focus takes lost or gained");
            a.kind =
                w[3] == "lost" ? ScriptAction::Kind::FocusLost : ScriptAction::Kind::FocusGained;
            i = 4;
        } else if (verb == "quit") {
            a.kind = ScriptAction::Kind::Quit;
        } else if (verb == "permission") {
            if (w.size() < 4 || (w[3] != "allow" && w[3] != "deny"))
                return fail("permission takes allow or deny");
            a.kind = ScriptAction::Kind::Permission;
            a.allow = w[3] == "allow";
            i = 4;
        } else {
            return fail("unknown action '" + verb + "'");
        }
        if (i < w.size()) return fail("unexpected '" + w[i] + "'");
        actions.push_back(std::move(a));
    }
    // The player stops at the first action not yet due, so an unsorted entry would hold up those
    // behind it. A stable sort keeps a press ahead of a drag written below it with the same time.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& x, const ScriptAction& y) { return x.at < y.at; });
    return actions;
}
