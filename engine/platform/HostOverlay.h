#pragma once
// The simulated phone's own screens, drawn over the game: the rewarded video (a countdown with
// a close button) and the microphone permission dialog (Allow / Deny). While one is up it takes
// the pointer before the game: a click on its buttons is the player's answer (CloseVideo,
// AnswerPermission), anything else on it is swallowed. A click is a press and a release on the
// same button.
#include <glm/glm.hpp>
#include <optional>

#include "engine/platform/DrawTarget.h"
#include "engine/render/Rect.h"

namespace eng {
class SimulatedHost;
}

namespace eng::platform {

class HostOverlay {
  public:
    enum class Part { None, CloseVideo, Allow, Deny };

    // Where the parts sit on a screen of this size (screen space: origin bottom-left, y up).
    struct Layout {
        Rect closeButton;
        Rect dialog;
        Rect allowButton;
        Rect denyButton;
    };
    static Layout LayoutFor(glm::vec2 screenSize);

    // Is one of the host's screens up (the host may be null: no simulated phone)?
    static bool Visible(const SimulatedHost* host);
    static void Draw(DrawTarget& target, const SimulatedHost& host);

    // The pointer, in screen space. Each returns true when the overlay took the event, which
    // then must not reach the game. A release goes where its press went.
    bool PointerDown(SimulatedHost* host, glm::vec2 screen, glm::vec2 screenSize);
    bool PointerUp(SimulatedHost* host, glm::vec2 screen, glm::vec2 screenSize);
    // Moves while the overlay holds the press stay with it.
    bool holdsPress() const { return holding_; }

  private:
    static Part PartAt(const SimulatedHost& host, glm::vec2 screen, glm::vec2 screenSize);
    bool holding_ = false;
    Part pressed_ = Part::None;
};

}  // namespace eng::platform
