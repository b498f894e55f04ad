#pragma once
// Scripted sessions: timed input replayed in any run. One action a line, `#` starts a comment,
// times in game seconds (unscaled) from the start:
//   at 1.5 tap Konzola2d          press and release on the named object
//   at 2.0 tap 270 480            the same on a point of the 540x960 window
//   at 2.5 call Konzola2d Close   an operation by name (an optional argument may follow)
//   at 3.0 press EatButton        pointer down on an object or point, held
//   at 3.1 drag eatCollider over 0.5   move the held pointer to an object or point
//   at 3.7 release                pointer up where it is
//   at 4.0 back                   back key down for one frame; "back hold 0.5" holds it
//   at 5.0 focus lost / focus gained
//   at 6.5 permission allow       the player's answer to the host's permission dialog
//                                 (allow or deny), as a windowed player clicks it
//   at 9.0 quit
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

struct ScriptTarget {
    std::optional<std::string> object;  // a named object, or
    glm::vec2 point{0.0f};              // a point in window pixels
};

struct ScriptAction {
    enum class Kind {
        Tap,
        Call,
        Press,
        Drag,
        Release,
        Back,
        FocusLost,
        FocusGained,
        Quit,
        Permission
    };
    double at = 0.0;
    Kind kind = Kind::Tap;
    ScriptTarget target;                  // Tap, Press, Drag
    double duration = 0.0;                // Drag: "over S"; Back: "hold S" (0: one frame)
    std::string object;                   // Call
    std::string operation;                // Call
    std::optional<std::string> argument;  // Call
    bool allow = false;                   // Permission
    int line = 0;
};

struct ScriptError {
    std::string message;  // one line naming the line
};

// Parses a whole script; actions come back ordered by time (ties keep their line order).
std::variant<std::vector<ScriptAction>, ScriptError> ParseScript(const std::string& text,
                                                                 const std::string& fileName);
