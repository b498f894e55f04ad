#pragma once
// The gym: the treadmill and the weights. A workout needs the pet rested and fed (sleep and
// hunger above 30), costs 30 sleep, raises happiness and gives experience (17 for a run, 13
// for weights); a pet too tired or hungry gets the potion hint instead.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class GymWorkOut : public eng::Component<GymWorkOut> {
  public:
    static constexpr float runSeconds = 5.0f;
    static constexpr float weightsSeconds = 9.0f;
    static constexpr float hintSeconds = 2.0f;

    // Scene values.
    eng::ObjectRef TegIcon;    // the weights button
    eng::ObjectRef TrakaIcon;  // the treadmill button
    eng::ObjectRef MaxPotion;  // the hint of a pet too tired or hungry
    eng::ObjectRef Character;
    eng::ObjectRef CameraGym;
    glm::vec3 CameraGymPositionRun{0.0f};
    glm::vec3 CameraGymRotatioRun{0.0f};
    glm::vec3 GymRun{0.0f};
    glm::vec3 GymRunRotation{0.0f};
    eng::ObjectRef Tegovi1;
    eng::ObjectRef Tegovi2;
    // The treadmill's belt, shown while the pet runs (may be none).
    eng::ObjectRef Traka;

    GymWorkOut();

    void Run();
    void PressTegici();

    eng::Sequence RunSequence(float seconds);
    eng::Sequence WeightsSequence(float seconds);
    eng::Sequence PotionHint(float seconds);

  private:
    // Both meters above 30: a workout; either below 30: the hint; a meter at 30: nothing.
    bool Allowed() const;
    bool Refused() const;
    void PayTheWorkout();
    void ShowButtons(bool shown);
    void PlayPet(const char* state);
};
