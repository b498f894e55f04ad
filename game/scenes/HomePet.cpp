// The pet, "Character", standing in the living room. The art kit's rig brings its state machine,
// its audio source and its touch areas ("headCollider", "playCollider", "footCollider",
// "eatCollider", "soap-collider", "WcCollider", the hands, cheeks and left foot).
#include "engine/core/Scene.h"
#include "game/art/PetBuilder.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

void BuildHomePet(eng::Scene& scene) {
    eng::GameObject& pet = art::BuildPet(scene, nullptr);
    pet.transform.SetPosition(HomeLayout::CharacterLivingRoomPostion);
    pet.transform.SetEulerAngles(HomeLayout::CharacterLivingRoomRotation);
    pet.transform.localScale = HomeLayout::NormalScale;
    // The mouth takes food only in the kitchen; the run starts in the living room.
    if (eng::GameObject* mouth = scene.FindIncludingInactive(art::touch::kMouth))
        mouth->SetActive(false);
}
