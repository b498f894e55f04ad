#pragma once
// Replays a parsed script as input, at the start of each frame before the input service reads
// its queue. Points in a script are window pixels with the origin at the top-left corner, as a
// person reads them off a screenshot; they are turned into the engine's bottom-left screen space.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/Script.h"
#include "engine/core/Subsystem.h"

class ScriptPlayer : public eng::Subsystem {
  public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    void BeginFrame(eng::Engine& engine) override;
    // A script goes on while the game is paused (it may give the focus back).
    void PausedFrame(eng::Engine& engine) override { BeginFrame(engine); }
    bool finished() const { return next_ >= actions_.size() && !drag_ && !backUntil_; }

  private:
    void Run(eng::Engine& engine, const ScriptAction& a);
    std::optional<glm::vec2> Resolve(eng::Engine& engine, const ScriptAction& a);
    void StepDrag(eng::Engine& engine, double now);

    struct Drag {
        glm::vec2 from, to;
        double start, duration;
    };
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    glm::vec2 pointer_{0.0f};
    std::optional<Drag> drag_;
    std::optional<double> backUntil_;
};
