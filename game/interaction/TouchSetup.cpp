/*
 * Attaches the touch components to named objects of a scene that is already built, then wires the
 * scratch marks into both hands. The objects are found by name when this runs, so those created
 * later are not picked up.
 */
#include "game/interaction/TouchSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/art/PetBuilder.h"
#include "game/interaction/CheekSlap.h"
#include "game/interaction/FootTouch.h"
#include "game/interaction/HandTouch.h"
#include "game/interaction/HeadTouch.h"
#include "game/interaction/Play.h"

namespace interaction {
namespace {

// Returns the component already on the object if there is one, so running the set-up twice does
// not add a second copy. Null means the object was not found.
template <class T>
T* Put(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (o == nullptr) {
        eng::LogWarning(std::string("Touch set-up: no object \"") + name + "\"");
        return nullptr;
    }
    if (T* t = o->GetComponent<T>()) return t;
    return &o->AddComponent<T>();
}

}  // namespace

void SetUpTouches(eng::Scene& scene) {
    Put<HeadTouch>(scene, art::touch::kHead);
    Put<touchFoot>(scene, art::touch::kFoot);
    Put<foottouchl>(scene, art::touch::kLeftFoot);
    // Looked up once and shared by both hands. If the marks are missing, the hands are still set
    // up, with a null Grebe.
    eng::GameObject* marks = scene.FindIncludingInactive(kScratchMarks);
    for (const char* hand : {art::touch::kHand, art::touch::kLeftHand})
        if (HandTouch* h = Put<HandTouch>(scene, hand)) h->Grebe = marks;
    Put<DesniSamar>(scene, art::touch::kRightCheek);
    Put<LeviSamar>(scene, art::touch::kLeftCheek);
    Put<Play>(scene, art::touch::kBelly);
}

}  // namespace interaction
