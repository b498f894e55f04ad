// What the pet needs, said on the display and by the pet: the need signals on the managers'
// object, wired to the display's four meters and to a thought bubble above the pet's head.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/needs/NeedSignals.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"

namespace {

struct SignalLook {
    const char* meterPrefix;  // the display's "<prefix>Icon" and "<prefix>SlidFill"
    const char* bubbleIcon;   // the icon the bubble shows for the need
};

// In the order of NeedSignals::Need: food, play, toilet, bed.
constexpr SignalLook kLooks[4] = {
    {"Eat", "meter-hunger"}, {"Play", "minigames"}, {"Wc", "room-wc"}, {"Sleep", "room-bedroom"}};

}  // namespace

void BuildNeedSignals(eng::Scene& scene) {
    eng::GameObject* managers = scene.FindIncludingInactive("Managers");
    eng::GameObject* pet = scene.FindIncludingInactive("Character");
    if (!managers) return;
    NeedSignals& signals = managers->AddComponent<NeedSignals>();
    signals.pressingColor = art::pal::Red;

    eng::GameObject* bubble = nullptr;
    if (pet) {
        // Above the pet's head, to its right; it grows and moves with the pet.
        bubble = &home::WorldPicture(scene, "NeedBubble", pet, home::backdrop::ThoughtBubble(),
                                     {1.1f, 1.0f}, {0.95f, 2.7f, -0.3f});
        bubble->SetActive(false);
        signals.bubble = bubble;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        NeedSignals::MeterLook& look = signals.looks[i];
        const std::string prefix = kLooks[i].meterPrefix;
        look.meter = scene.FindIncludingInactive(prefix + "Icon");
        if (eng::GameObject* fill = scene.FindIncludingInactive(prefix + "SlidFill"))
            if ((look.fill = fill->GetComponent<eng::Image>())) look.normal = look.fill->color;
        if (bubble) {
            // In the bubble's round part: (64, 40) of its 110 x 100 picture.
            eng::GameObject& icon =
                home::WorldPicture(scene,
                                   std::string("NeedBubble-") +
                                       NeedSignals::NeedName(static_cast<NeedSignals::Need>(i)),
                                   bubble, art::IconPicturePtr(kLooks[i].bubbleIcon), {0.5f, 0.5f},
                                   {0.09f, 0.1f, -0.01f});
            icon.SetActive(false);
            look.bubbleIcon = &icon;
        }
    }
}
