#pragma once
// The colour circle's pointer under the wheel: it shows the wanted colour, watches which sector
// passes over it (a short ray up into the wheel) and judges the player's taps.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/Color.h"

namespace eng {
class Animator;
class SpriteRenderer;
class PictureRenderer;
class Text;
}  // namespace eng

namespace colourcircle {

class PickerID;
class Spin;

class Picker : public eng::Component<Picker> {
  public:
    // The coins of this visit; relayed to the home scene.
    static inline std::int32_t CoinsNumber = 0;

    float distance = 2.0f;                         // length of the probe ray
    eng::PictureRenderer* spritePicker = nullptr;  // tinted with the wanted colour
    eng::Color Color_ID_0, Color_ID_1, Color_ID_2, Color_ID_3;
    eng::ClipPtr soundCorrect;
    eng::ClipPtr soundFail;
    Spin* spin = nullptr;
    std::int32_t choosenID = 0;
    std::int32_t currentID = 0;
    bool trueArea = false;
    bool allowCheck = true;
    std::vector<eng::Color> colorList;
    eng::Animator* anim = nullptr;  // triggers "Correct", "Wrong", "Hide"
    eng::Text* Money = nullptr;     // shows the coin counter

    void Start() override;
    // The probe.
    void FixedUpdate() override;
    // The tap.
    void Update() override;

    // Keeps the wanted sector if it differs from the one under the pointer, else draws one
    // that does; tints the pointer and tells the menu.
    void PickNewColor();

    // The draw of new colours (seeded, so a session replays the same).
    static inline std::uint64_t seed = 2026;

    // The sector the probe ray meets, if any.
    const PickerID* Probe() const;

  private:
    void Tap();
    void ShowCoins();
    eng::SeededRandom random_{seed};
};

}  // namespace colourcircle
