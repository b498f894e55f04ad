#pragma once
// What the four need meters share: a value shown on a slider and a percentage label, a falling
// sequence that takes one point per decSpeed seconds down to 0 (the first one interval after it
// starts), and a rising sequence that adds
// one point (and one experience point) per incSpeed seconds. The meters differ only in small
// steps around these, which they supply through the hooks below.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/ComponentOf.h"
#include "game/home/Rooms.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

class NeedMeter : public eng::Behaviour {
  public:
    // Scene values: the meter's slider (range 0..100) and its percentage label.
    eng::Slider* slid = nullptr;
    eng::Text* percentageText = nullptr;
    // Current level, nominally 0..100; a rise from a fraction may end just above 100.
    float value = 0.0f;
    // A rise adds incValue + 1 points at most.
    float incValue = 0.0f;
    // Seconds between two rising steps and between two falling steps (scene values; the
    // falling interval is also the unit of the fall while the game is closed).
    float incSpeed = 1.0f;
    float decSpeed = 36.0f;
    bool incValueCoroutineIsRunning = false;
    bool decValueCoroutineIsRunning = false;
    // The running rising and falling sequences, where a meter keeps them.
    eng::SequenceHandle IncValueCorutine;
    eng::SequenceHandle DecValueCorutine;

    // The value clamped to 0..100, without decimals, then " %": 60 reads "60 %".
    void SetPercentageText();
    // Moves the slider to the value.
    void SetSlider();

    // The rising and falling sequences themselves.
    eng::Sequence IncValue();
    eng::Sequence DecValue();

    // Points the running rise is still going to add (0 when none runs).
    virtual float PendingRise() const;
    // What the meter will read once its rise is over: the value a save writes, so that a game
    // closed (or killed) in the middle of a rise keeps what the rise was going to give.
    float ValueAfterRise() const { return value + PendingRise(); }
    // Gives now the experience of the rise's remaining points that has not been given yet; the
    // rise then adds no experience for those points. A meal's experience is so saved together
    // with the meal.
    void PrepayRiseXp();

  protected:
    // Steps a meter adds around the common ones.
    virtual void OnRiseStart() {}
    virtual void BeforeRiseStep() {}
    virtual void AfterRiseStep() {}
    virtual void OnRiseEnd() {}
    virtual void OnFallStart() {}
    virtual void AfterFallStep() {}
    virtual void OnFallEnd() {}

    // What the meters read of the rest of the home; each is false (or does nothing) when the
    // manager it needs is missing.
    static bool PetAwake();
    static bool PetInBedRoom();
    static bool RoomShown(Rooms room);
    static void PlayPet(const std::string& state);
    static void SetPetFloat(const std::string& parameter, float v);
    static void AddXp(float xp);
    static void ShowObject(eng::GameObject* object, bool shown);

  private:
    // Steps the running rise has made since it (re)started.
    int riseStep_ = 0;
    // Points of the rise whose experience PrepayRiseXp has given already.
    int xpPrepaid_ = 0;
};
