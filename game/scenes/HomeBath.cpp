// The bathroom's washing: the soap makes foam bubbles (bodies in the 3D world, drawn by the WC
// camera) on the pet, the shower head's water pushes and melts them, a drain under the shower
// takes what falls, and the curtain slides. Also the pet's dirt level with its stink lines, and
// the two toilet pokes.
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PictureRenderer.h"
#include "game/art/BathNightArt.h"
#include "game/art/NightLook.h"
#include "game/core/Managers.h"
#include "game/interaction/BubbleDestroyer.h"
#include "game/interaction/BubbleGrow.h"
#include "game/interaction/Destroy.h"
#include "game/interaction/DragObject.h"
#include "game/interaction/ParticleCollider.h"
#include "game/interaction/ShowerController.h"
#include "game/interaction/Soap.h"
#include "game/interaction/StrokaTekstura.h"
#include "game/interaction/Stroksi.h"
#include "game/interaction/WcUdarac.h"
#include "game/interaction/fade.h"
#include "game/interaction/gasitus.h"
#include "game/interaction/pisaj.h"
#include "game/scenes/BathBedSounds.h"
#include "game/scenes/HomeBathBed.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/HomeSounds.h"

namespace {

using namespace HomeLayout;

// The foam's plane, in front of every touch area of the pet, so bubbles meet only each other, the
// soap, the water and the drain. The soap (where bubbles are made) and the shower head move in it.
constexpr float kFoamZ = -1.6f;

// One local unit of the foam holder in world units: a new bubble (local scale 0.07) is a speck,
// a grown one (local 6 to 12) a bead 0.18 to 0.36 units across.
constexpr float kFoamUnit = 0.03f;

eng::GameObject& Need(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return *o;
}

// The bubble template: a small ball that stays where the soap left it until pushed (no gravity,
// some drag), kept upright and in the foam's plane, melting under water.
eng::GameObject& BubbleTemplate(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& bubble = scene.CreateObject("SoapSphere", &room);
    bubble.layer = WcEffectsLayer;
    bubble.AddComponent<eng::PictureRenderer>(art::FoamBubblePicture(), glm::vec2(1.0f));
    bubble.AddComponent<eng::SphereCollider>(0.5f);
    auto& body = bubble.AddComponent<eng::Rigidbody>();
    body.mass = 0.05f;
    body.useGravity = false;
    body.drag = 4.0f;
    body.constraints = eng::FreezeRotation | eng::FreezePositionZ;
    bubble.AddComponent<fade>();
    bubble.AddComponent<BubbleGrow>();
    bubble.SetActive(false);
    return bubble;
}

// The water: drops falling from the shower head, and the trigger volume under it that tells the
// foam it is wet. Both are off until the shower head is held.
eng::ParticleEmitter& Water(eng::Scene& scene, eng::GameObject& tus, ShowerController& shower) {
    eng::GameObject& spray = scene.CreateObject("Voda", &tus);
    spray.layer = WcEffectsLayer;
    spray.transform.localPosition = {-0.05f, -0.3f, 0.0f};
    spray.transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the cone's axis points down
    auto& emit = spray.AddComponent<eng::ParticleEmitter>();
    emit.playOnAwake = false;
    emit.emissionEnabled = false;
    emit.shape = eng::ParticleShape::Cone;
    emit.angle = 12.0f;
    emit.radius = 0.25f;
    emit.rateOverTime = 130.0f;
    emit.startLifetime = {0.55f, 0.7f};
    emit.startSpeed = {4.0f, 5.0f};
    emit.startSize = {0.15f, 0.22f};
    emit.gravityModifier = 0.5f;
    emit.simulationSpace = eng::SimulationSpace::World;
    emit.particlePicture = art::WaterDropPicture();
    emit.maxParticles = 200;

    eng::GameObject& wet = scene.CreateObject("VodaTrigger", &tus);
    wet.transform.localPosition = {0.0f, -1.7f, 0.0f};
    auto& box = wet.AddComponent<eng::BoxCollider>(glm::vec3(0.9f, 3.0f, 1.2f));
    box.isTrigger = true;
    auto& body = wet.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    wet.AddComponent<ParticleCollider>();
    wet.SetActive(false);
    shower.waterTrigger = &wet;
    return emit;
}

void ShowerAndSoap(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& foam = Need(scene, "SoapClones");
    foam.transform.localScale = glm::vec3(kFoamUnit);
    eng::GameObject& bubble = BubbleTemplate(scene, room);

    eng::GameObject& soapObject = Need(scene, "Soap");
    soapObject.transform.localPosition.z = kFoamZ;
    // Drawn with the foam, over it, so the bar stays in sight while it is rubbed.
    soapObject.layer = WcEffectsLayer;
    if (auto* r = soapObject.GetComponent<eng::PictureRenderer>()) r->sortingOrder = 1;
    // A trigger: the bubbles it makes are not shoved off by it, and it hears them.
    if (auto* c = soapObject.GetComponent<eng::BoxCollider>()) c->isTrigger = true;
    auto& scrub = soapObject.AddComponent<eng::AudioSource>();
    scrub.SetClip(BathBedSounds::SoapScrub());
    scrub.loop = true;
    scrub.volume = 0.6f;
    Soap& soap = soapObject.AddComponent<Soap>();
    eng::GameObject& tus = Need(scene, "Tus");
    soap.Tus = &tus;
    soap.soapCollider = &Need(scene, "soap-collider");
    soap.soapSphere = &bubble;
    soap.EmptySapun = &foam;

    tus.transform.localPosition.z = kFoamZ;
    if (auto* c = tus.GetComponent<eng::BoxCollider>()) c->isTrigger = true;
    auto& hiss = tus.AddComponent<eng::AudioSource>();
    hiss.SetClip(BathBedSounds::Shower());
    hiss.loop = true;
    hiss.volume = 0.7f;
    ShowerController& shower = tus.AddComponent<ShowerController>();
    shower.soap = &soap;
    shower.emit = &Water(scene, tus, shower);

    // The drain along the floor under the shower: what the water pushes off the pet ends there.
    eng::GameObject& drain = scene.CreateObject("BubbleDestroyer", &room);
    drain.transform.localPosition = {CameraPosition.x, -4.0f, kFoamZ};
    drain.AddComponent<eng::BoxCollider>(glm::vec3(ViewWidth + 2.0f, 0.8f, 2.0f)).isTrigger = true;
    drain.AddComponent<BubbleDestroyer>();
    drain.AddComponent<Destroy>();

    eng::GameObject& check = scene.CreateObject("Gasitus", &room);
    check.AddComponent<gasitus>().tus = &tus;
}

std::shared_ptr<const eng::AnimatorController> CurtainController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("ShowerCurtain");
        c->AddState("zavesa", 1.0, true);
        c->AddState("zavesaOtvori", 0.6).Then("zavesa").Event(0.0, "PlayAnim_1");
        c->AddState("zavesaZatvori", 0.6).Then("zavesa").Event(0.9, "PlayAnim_2");
        return c;
    }();
    return controller;
}

void Curtain(eng::Scene& scene) {
    eng::GameObject& curtain = Need(scene, "ShowerCurtain");
    curtain.AddComponent<eng::Animator>(CurtainController());
    auto& rings = curtain.AddComponent<eng::AudioSource>();
    DragObject& drag = curtain.AddComponent<DragObject>();
    drag._audioSrc = &rings;
    drag.Anim_1 = BathBedSounds::CurtainRings();
    drag.Anim_2 = BathBedSounds::CurtainSettle();
    auto& slide = curtain.AddComponent<art::CurtainSlide>();
    slide.openX = drag.minPosition;
    slide.closedX = drag.maxPosition;
}

// The dirt level lives on the pet, with its stink lines above the head.
void Dirt(eng::Scene& scene) {
    eng::GameObject& pet = Need(scene, "Character");
    eng::GameObject& stink =
        home::WorldPicture(scene, "StrokaTekstura", &pet, art::StinkLinesPicture(), {0.9f, 0.9f},
                           {0.75f, 2.15f, -1.4f});
    Stroksi& dirt = stink.AddComponent<Stroksi>();
    StrokaTekstura& look = stink.AddComponent<StrokaTekstura>();
    look.dirt = &dirt;
    look.stink = stink.GetComponent<eng::PictureRenderer>();
    look.stink->SetEnabled(false);
}

// Poking the pet on the toilet, or the stream while it pees, makes it angry.
void ToiletPokes(eng::Scene& scene) {
    Need(scene, "WcCollider").AddComponent<WcUdarac>();
    eng::GameObject& stream = Need(scene, "Pisaj");
    // In front of the pet's own toilet area, which it crosses.
    stream.AddComponent<eng::BoxCollider>(glm::vec3(0.35f, 0.6f, 0.2f)).center = {0, 0, -0.8f};
    stream.AddComponent<pisaj>();
}

}  // namespace

void BuildHomeBath(eng::Scene& scene) {
    eng::GameObject& room = Need(scene, "WC");
    ShowerAndSoap(scene, room);
    Curtain(scene);
    Dirt(scene);
    ToiletPokes(scene);
}
