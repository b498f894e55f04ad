/*
 * Finds the scene's feeding objects by name and gives each its component. Components already
 * present are reused, so a second run adds no duplicates but sets the clips and the shelf floor
 * again.
 */
#include "game/interaction/FeedingSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/art/PetVoice.h"
#include "game/interaction/CharacterSoundPlayer.h"
#include "game/interaction/ClickOnFridge.h"
#include "game/interaction/DragFood.h"
#include "game/interaction/EatFood.h"

namespace interaction {
namespace {

eng::GameObject* Need(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    // Only a warning: the caller skips this object and the rest of the set-up goes on.
    if (o == nullptr) eng::LogWarning(std::string("Feeding set-up: no object \"") + name + "\"");
    return o;
}

// Returns the component the object already has, or adds one, so the caller gets a valid reference
// either way.
template <class T>
T& Ensure(eng::GameObject& o) {
    if (T* t = o.GetComponent<T>()) return *t;
    return o.AddComponent<T>();
}

}  // namespace

CharacterSoundPlayer& GivePetItsVoice(eng::GameObject& pet) {
    CharacterSoundPlayer& sounds = Ensure<CharacterSoundPlayer>(pet);
    // Loads on each call, so clips set earlier on an existing player are overwritten.
    sounds.LoadClips(art::PetVoiceClip);
    return sounds;
}

void SetUpFeeding(eng::Scene& scene, float shelfFloor) {
    if (eng::GameObject* pet = Need(scene, "Character")) GivePetItsVoice(*pet);
    if (eng::GameObject* mouth = Need(scene, "eatCollider")) Ensure<EatFood>(*mouth);
    for (const char* slot : {"PrvaSlika", "DrugaSlika", "TrecaSlika"}) {
        if (eng::GameObject* o = Need(scene, slot)) Ensure<DragFood>(*o).floorHeight = shelfFloor;
    }
    if (eng::GameObject* fridge = Need(scene, "Fridge")) Ensure<ClickOnFridge>(*fridge);
}

}  // namespace interaction
