// The living room's panda figure and chair (each with its own sound), the scratch marks a paw
// leaves on the display, and the pet's touch reactions.
#include "game/scenes/HomeTouches.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/art/TouchFurnitureArt.h"
#include "game/interaction/HandTouch.h"
#include "game/interaction/TouchFurniture.h"
#include "game/interaction/TouchSetup.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

namespace {

// PandaRock compares the animator's current state with the same constants that name the states
// here, so a rename reaches both.
constexpr const char* kPandaIdle = "stoji";
constexpr const char* kPandaDance = "panda";
constexpr const char* kScratchShown = "grebe";
constexpr const char* kScratchGone = "nema";

std::shared_ptr<const eng::AnimatorController> PandaController() {
    // Built on the first call, then shared by every later caller, so a change to a state would
    // reach each animator that uses it.
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Panda");
        c->AddState(kPandaIdle, 1.0, true);
        // The dance falls back to idle by itself after its 1.2 s, so nothing has to stop it.
        c->AddState(kPandaDance, 1.2).Then(kPandaIdle);
        return c;
    }();
    return controller;
}

// The scratch marks stay 1.5 s, then their animation's end hides them.
std::shared_ptr<const eng::AnimatorController> ScratchController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Grebe");
        // The event sits at the state's end, 1.5 s in, not one second in; it calls its handler by
        // name, so the string must match the method.
        c->AddState(kScratchShown, 1.5).Then(kScratchGone).Event(1.0, "GrebeDestroy");
        c->AddState(kScratchGone, 1.0, true);
        return c;
    }();
    return controller;
}

// The panda rocks from side to side while its state machine plays "panda".
class PandaRock : public eng::Component<PandaRock> {
  public:
    // Writes the whole local rotation each frame: outside the dance the angle is zero, which sets
    // the figure upright again and overwrites a rotation set elsewhere.
    void LateUpdate() override {
        auto* animator = gameObject().GetComponent<eng::Animator>();
        float degrees = 0.0f;
        // Three full swings fit in one pass of the state, 0.4 s each. At normalized time 1/12 the
        // sine's argument is about 1.57, giving the full 12 degrees; at 1 it is back near zero, so
        // the return to idle shows no jump.
        if (animator && animator->GetCurrentStateName() == kPandaDance)
            degrees =
                12.0f * static_cast<float>(std::sin(animator->GetNormalizedTime() * 6.2832 * 3));
        transform().SetEulerAngles({0.0f, 0.0f, degrees});
    }
};

// Builds what both figures share: a picture under the living room, a box collider of the picture's
// own size, and a source already holding the clip.
eng::GameObject& Touchable(eng::Scene& scene, const char* name, eng::PicturePtr picture,
                           glm::vec2 size, glm::vec3 position, eng::ClipPtr clip) {
    eng::GameObject& room = *scene.FindIncludingInactive("livingRoom");
    eng::GameObject& o = home::WorldPicture(scene, name, &room, std::move(picture), size, position);
    o.AddComponent<eng::BoxCollider>(glm::vec3(size.x, size.y, 0.2f));
    auto& source = o.AddComponent<eng::AudioSource>();
    source.SetClip(std::move(clip));
    return o;
}

void PandaAndChair(eng::Scene& scene) {
    using namespace HomeLayout;
    eng::GameObject& chair = Touchable(scene, "Stolica", art::Chair(), {1.1f, 1.32f},
                                       {-4.1f, -2.5f, FurnitureZ - 0.2f}, art::ChairCreak());
    Stolica& stolica = chair.AddComponent<Stolica>();
    // Reuses the source Touchable has just added instead of adding a second one.
    stolica.MusicLive = chair.GetComponent<eng::AudioSource>();
    stolica.Anim_1 = art::ChairCreak();

    eng::GameObject& panda = Touchable(scene, "PandaSmrdi", art::PandaFigure(), {0.8f, 0.88f},
                                       {0.25f, -2.75f, FurnitureZ - 0.2f}, art::PandaSqueak());
    PandaSmrdi& figure = panda.AddComponent<PandaSmrdi>();
    figure.MusicLive = panda.GetComponent<eng::AudioSource>();
    figure.Anim_1 = art::PandaSqueak();
    // PandaRock looks for this animator on its own object, so both must stay on the panda.
    figure._anim = &panda.AddComponent<eng::Animator>(PandaController());
    panda.AddComponent<PandaRock>();
}

void ScratchMarks(eng::Scene& scene) {
    eng::GameObject& canvas = *scene.FindIncludingInactive("HudCanvas");
    eng::GameObject& marks = home::UiBox(scene, interaction::kScratchMarks, &canvas, {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0, 0}, {150, 150});
    // The marks lie over the middle of the display, so they must not catch touches meant for what
    // is beneath.
    home::AddImage(marks, art::ScratchMarks()).raycastTarget = false;
    marks.AddComponent<eng::Animator>(ScratchController());
    marks.AddComponent<NovoGrebanje>().Grebe = &marks;
}

}  // namespace

// The living room and the display canvas must already exist, as both are looked up by name and
// used at once.
void BuildHomeTouches(eng::Scene& scene) {
    PandaAndChair(scene);
    ScratchMarks(scene);
    interaction::SetUpTouches(scene);
}
