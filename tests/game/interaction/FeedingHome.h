#pragma once
// A small kitchen for the feeding and sound tests: the managers' object with the four real meters,
// the catalogue, levels and stand-ins for the other managers; the pet with its state machine,
// audio source and sound player; its mouth (a trigger with a kinematic body and EatFood); fridge
// slots with DragFood; an orthographic camera, 3D physics, input with a physics picker.
//
// The camera at (0, 0, -10) looks along +Z with half a view height of 5 units, so one world
// unit is 96 pixels on the 540 x 960 screen and the world origin is the screen's centre.
#include <gtest/gtest.h>
#include "tests/game/support/InertManager.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/PetController.h"
#include "game/art/PetVoice.h"
#include "game/core/Managers.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/CharacterSoundPlayer.h"
#include "game/interaction/DragFood.h"
#include "game/interaction/EatFood.h"
#include "game/minigames/MiniGames.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/talking/MikControl.h"

namespace feeding_test {

// A manager that only reports started (see InertManager.h).
template <class Base>
using Inert = game_test::InertManager<Base>;

// Well away from the paths the drag tests take, so only a drag to the mouth meets it.
inline constexpr glm::vec3 kMouthPosition{2.5f, 3.5f, 0.0f};
inline constexpr glm::vec3 kSlotPosition{-2.0f, 1.5f, 0.0f};

class FeedingHome {
  public:
    explicit FeedingHome(eng::testing::Harness& harness) : h(harness) {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        MiniGames::OpenMiniPanel = false;
        eng::Engine& e = h.engine();
        input = &e.AddSubsystem<eng::Input>();
        physics = &e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::AnimationSystem>();
        physics->SetGravity({0.0f, 0.0f, 0.0f});
        eng::Physics3D* world = physics;
        input->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Raycast(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
    }
    ~FeedingHome() { MiniGames::OpenMiniPanel = false; }
    FeedingHome(const FeedingHome&) = delete;
    FeedingHome& operator=(const FeedingHome&) = delete;

    // Builds the kitchen; the registry comes last and starts the managers. Meters start at
    // `level` and fall only once an hour.
    void Build(float level = 50.0f) {
        eng::Scene& scene = h.scene();
        scene.CreateObject("MikrofonPonavljac").AddComponent<MikControl>();

        eng::GameObject& camObject = scene.CreateObject("Main Camera");
        camObject.tag = "MainCamera";
        camObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
        camera = &camObject.AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;

        petObject = &scene.CreateObject("Character");
        source = &petObject->AddComponent<eng::AudioSource>();
        sounds = &petObject->AddComponent<CharacterSoundPlayer>();
        sounds->LoadClips(art::PetVoiceClip);
        pet = &petObject->AddComponent<eng::Animator>(art::PetController());

        mouth = &scene.CreateObject("eatCollider", petObject);
        mouth->transform.localPosition = kMouthPosition;
        mouth->AddComponent<eng::SphereCollider>(0.3f).isTrigger = true;
        auto& mouthBody = mouth->AddComponent<eng::Rigidbody>();
        mouthBody.isKinematic = true;
        mouthBody.useGravity = false;
        eat = &mouth->AddComponent<EatFood>();
        eat->SeedRandom(7);
        mouth->SetActive(false);

        kitchen = &scene.CreateObject("Kitchen");
        supermarket = &scene.CreateObject("Supermarket");
        supermarket->SetActive(false);
        interstitial = &scene.CreateObject("InterStitial");
        interstitial->SetActive(false);

        managers = &scene.CreateObject("Managers");
        play = &managers->AddComponent<PlayManager>();
        hunger = &managers->AddComponent<EatManager>();
        toilet = &managers->AddComponent<WCManager>();
        sleep = &managers->AddComponent<SleepManager>();
        for (NeedMeter* m : Meters()) {
            Wire(*m);
            m->value = level;
            m->decSpeed = 3600.0f;
            m->incSpeed = 0.1f;
        }
        managers->AddComponent<DatabaseManager>();
        player = &managers->AddComponent<Inert<PlayerManager>>();
        player->anim = pet;
        player->eatCollider = mouth;
        player->isAwake = true;
        player->play = play;
        player->eat = hunger;
        player->wc = toilet;
        player->sleep = sleep;
        managers->AddComponent<Inert<CoinManager>>();
        managers->AddComponent<LevelManager>();
        managers->AddComponent<Inert<InventoryManager>>();
        managers->AddComponent<PrefsManager>();
        room = &managers->AddComponent<Inert<RoomManager>>();
        room->Character = petObject;
        room->Kitchen = kitchen;
        room->Supermarket = supermarket;
        room->InterStitial = interstitial;
        room->_anim = pet;
        room->lastLoadedRoom = Rooms::Kitchen;
        managers->AddComponent<Inert<FoodShelfManager>>();
        arrangement = &managers->AddComponent<Inert<ArrangementManager>>();
        managers->AddComponent<Inert<WardrobeMenager>>();
        managers->AddComponent<Managers>();
    }

    // A fridge slot showing one unit of `foodId` (its texture is named after the food).
    DragFood& AddSlot(const std::string& foodId, glm::vec3 position = kSlotPosition,
                      bool shown = true) {
        eng::GameObject& slot = h.scene().CreateObject("slot-" + foodId);
        slot.tag = "food";
        slot.transform.localPosition = position;
        auto& quad = slot.AddComponent<eng::QuadRenderer>();
        quad.size = {0.6f, 0.6f};
        quad.SetSharedMaterial(eng::Material::Create(
            "slot", eng::Color::White(), eng::Texture::Solid(foodId, 4, 4, eng::Color::White())));
        quad.SetVisible(shown);
        slot.AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 0.6f, 0.6f));
        auto& body = slot.AddComponent<eng::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return slot.AddComponent<DragFood>();
    }

    std::vector<NeedMeter*> Meters() const { return {play, hunger, toilet, sleep}; }

    // --- the finger ---
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(glm::vec2 screen) {
        input->SetPointer(true, screen);
        h.Frames(1);
    }
    void Press(const eng::GameObject& o) { Press(ScreenOf(o.transform.GetPosition())); }
    // Moves the held finger, one frame per step of the way.
    void DragTo(glm::vec2 screen, int frames = 10) {
        const glm::vec2 from = input->mousePosition();
        for (int i = 1; i <= frames; ++i) {
            input->MovePointer(from + (screen - from) * (static_cast<float>(i) / frames));
            h.Frames(1);
        }
    }
    void Release() {
        input->SetPointer(false, input->mousePosition());
        h.Frames(1);
    }
    // Takes the slot's food to the mouth and lets a few physics steps see it there.
    void DragToMouth(const DragFood& slot) {
        Press(slot.gameObject());
        DragTo(ScreenOf(mouth->transform.GetPosition()));
        h.Frames(4);
    }

    std::string PetState() const { return pet->GetCurrentStateName(); }

    eng::testing::Harness& h;
    eng::Input* input = nullptr;
    eng::Physics3D* physics = nullptr;
    eng::Camera* camera = nullptr;
    eng::GameObject* petObject = nullptr;
    eng::AudioSource* source = nullptr;
    CharacterSoundPlayer* sounds = nullptr;
    eng::Animator* pet = nullptr;
    eng::GameObject* mouth = nullptr;
    EatFood* eat = nullptr;
    eng::GameObject *kitchen = nullptr, *supermarket = nullptr, *interstitial = nullptr;
    eng::GameObject* managers = nullptr;
    PlayManager* play = nullptr;
    EatManager* hunger = nullptr;
    WCManager* toilet = nullptr;
    SleepManager* sleep = nullptr;
    PlayerManager* player = nullptr;
    RoomManager* room = nullptr;
    ArrangementManager* arrangement = nullptr;

  private:
    void Wire(NeedMeter& meter) {
        eng::GameObject& s = h.scene().CreateObject(meter.TypeName() + "Slider");
        meter.slid = &s.AddComponent<eng::Slider>();
        meter.slid->SetMaxValue(100.0f);
        meter.percentageText =
            &h.scene().CreateObject(meter.TypeName() + "Text").AddComponent<eng::Text>();
    }
};

}  // namespace feeding_test
