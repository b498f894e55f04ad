/*
 * Assembles the whole scene in code and registers it together with its coin count and state dump.
 * Traffic runs in a circle: CarControl copies a template, Kretnja drives the copy down, the upper
 * sensor asks for the next one and the lower sensor destroys what has passed. On the way, the
 * dodaj on the player's car reacts to markers, cars and coins. Build order matters: CarControl
 * must exist before the builders fill its fields, the player's car before dodaj is added to it,
 * and dodaj before the templates, which hand it their sparkles.
 */
#include "game/minigames/cardodge/CarDodgeScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Texture.h"
#include "game/art/CarDodgeArt.h"
#include "game/art/CarDodgeSounds.h"
#include "game/art/IconArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/cardodge/CarControl.h"
#include "game/minigames/cardodge/Kamera.h"
#include "game/minigames/cardodge/Kretnja.h"
#include "game/minigames/cardodge/PutSkripta.h"
#include "game/minigames/cardodge/RoadSensors.h"
#include "game/minigames/cardodge/SirenLook.h"
#include "game/minigames/cardodge/audioManager.h"
#include "game/minigames/cardodge/destroyz.h"
#include "game/minigames/cardodge/dodaj.h"
#include "game/minigames/kit/MiniGameKit.h"

namespace cardodge {
namespace {

namespace pal = art::pal;

// Depths: the camera looks along +z, so smaller z is drawn in front.
constexpr float kRoadZ = 5.0f;
// Traffic lies between the player's car at z 0 and the road at z 5, so where two cars overlap the
// player's is drawn on top.
constexpr float kTrafficZ = 0.2f;

// Returns the renderer so that a caller can go on adjusting it, as the oncoming cars do with
// flipY.
eng::PictureRenderer& Look(eng::GameObject& o, eng::PicturePtr picture, glm::vec2 size) {
    return o.AddComponent<eng::PictureRenderer>(std::move(picture), size);
}

// A body that code moves and that meets the sensors and the player's car.
void Moving(eng::GameObject& o) {
    // Kinematic and without gravity, so the body stays where the scripts put it instead of falling
    // or being pushed.
    auto& body = o.AddComponent<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType2D::Kinematic;
    body.gravityScale = 0.0f;
}

// Takes the base class so that box and circle colliders both fit. A trigger reports an overlap
// without pushing the objects apart, which lets cars pass through the sensors and markers.
eng::Collider2D& Trigger(eng::Collider2D& c) {
    c.isTrigger = true;
    return c;
}

void BuildRoad(eng::Scene& scene) {
    eng::GameObject& camera = minigame::MainCamera(scene, pal::Green, ViewHalfHeight);
    camera.transform.localPosition = {0.0f, CameraY, -10.0f};
    camera.AddComponent<Kamera>();

    eng::GameObject& road = scene.CreateObject("Road");
    road.transform.localPosition = {0.0f, CameraY, kRoadZ};
    // Turned half round, so that the falling texture offset carries the road down the screen,
    // past the car driving up (the tile looks the same either way up).
    road.transform.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    auto& quad = road.AddComponent<eng::QuadRenderer>();
    // The width is the view height of 10 times the 9 / 16 shape set by Kamera, 5.625. The extra
    // 0.2 of height lets the road reach 0.1 past the view at the top and at the bottom.
    quad.size = {5.625f, 2 * ViewHalfHeight + 0.2f};
    auto material = eng::Material::Create("Road", eng::Color::White(),
                                          eng::Texture::FromPicture(art::RoadTilePicture()));
    // Two tiles fill the height of 10.2, so one texture length is 5.1 units. At the starting rate
    // of 0.5 the road passes at 2.55 units per second.
    material->mainTextureScale = {1.0f, 2.0f};
    quad.SetSharedMaterial(material);
    // The script and the quad must hold the same material, because the script scrolls the road by
    // changing that material's offset.
    road.AddComponent<PutSkripta>().road = material;

    eng::GameObject& next = scene.CreateObject("NextCarSensor");
    next.transform.localPosition = {0.0f, NextCarSensorY, 0.0f};
    // At 3 units per second, a car spawned at y 9.5 has its lower edge at 8.75 and meets this
    // strip's top at 2.6 after 6.15 units, about 2 seconds. Faster traffic shortens the wait for
    // the next car.
    Trigger(next.AddComponent<eng::BoxCollider2D>(glm::vec2(8.0f, 0.2f)));
    next.AddComponent<Udarac>();
    eng::GameObject& remove = scene.CreateObject("RemoveSensor");
    remove.transform.localPosition = {0.0f, RemoveSensorY, 0.0f};
    // Must stay within reach of the point where Kretnja stops, y -3. The strip's top is at -3.25;
    // a car touches it at y -2.5 and a coin, with its radius of 0.35, at -2.9. Moved down by more
    // than 0.1, it would miss the coins and they would pile up.
    Trigger(remove.AddComponent<eng::BoxCollider2D>(glm::vec2(8.0f, 0.1f)));
    remove.AddComponent<Unisti1>();
}

eng::GameObject& BuildPlayerCar(eng::Scene& scene, CarControl& game) {
    eng::GameObject& car = scene.CreateObject("MainCar");
    car.tag = "Player";
    car.transform.localPosition = {LaneX[1], PlayerY, 0.0f};
    Look(car, art::CarTopPicture(pal::Yellow), {CarWidth, CarLength});
    Moving(car);
    // The box is 0.1 smaller than the picture on each side, so cars that barely brush do not
    // crash. Lanes are 1.39 apart, which leaves 0.59 between the boxes of cars in neighbouring
    // lanes.
    Trigger(car.AddComponent<eng::BoxCollider2D>(glm::vec2(0.8f, 1.5f)));
    game.kola = &car.AddComponent<eng::Animator>(SirenController());

    // The lamps are children of the car, so they follow it from lane to lane, and their negative z
    // keeps them in front of its roof.
    eng::GameObject& red = scene.CreateObject("Crveno", &car);
    red.transform.localPosition = {-0.2f, -0.1f, -0.05f};
    Look(red, art::RoofLampPicture(pal::Red), {0.42f, 0.42f});
    eng::GameObject& blue = scene.CreateObject("Plavo", &car);
    blue.transform.localPosition = {0.2f, -0.1f, -0.05f};
    Look(blue, art::RoofLampPicture(pal::Blue), {0.42f, 0.42f});
    // SirenLook reads the Animator on its own object, so it has to sit on the car and not on a
    // lamp.
    auto& siren = car.AddComponent<SirenLook>();
    siren.red = &red;
    siren.blue = &blue;

    eng::GameObject& puff = scene.CreateObject("Eksplodiren", &car);
    puff.transform.localPosition = {0.0f, 0.5f, -0.2f};
    Look(puff, art::CrashPuffPicture(), {1.4f, 1.4f});
    puff.SetActive(false);

    game.MainCar = &car;
    game.Trans = art::WreckedCarPicture();
    game.Crveno = &red;
    game.Plavo = &blue;
    game.Eksplodiren = &puff;
    return car;
}

// The inactive templates the game copies: four cars, the coin, the blasts and the sparkles.
void BuildTemplates(eng::Scene& scene, CarControl& game, dodaj& hits) {
    eng::GameObject& templates = scene.CreateObject("Templates");
    // The inactive parent keeps the templates' scripts from running. Otherwise Kretnja would drive
    // the templates down the road and destroyz would remove the sparkles before they were ever
    // copied.
    templates.SetActive(false);

    const eng::Color paints[] = {pal::Blue, pal::Green, pal::Purple, pal::Orange};
    // The index also picks the paint, so the loop limit and the length of the paint list must
    // change together.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& car = scene.CreateObject("Protivnik" + std::to_string(i), &templates);
        car.tag = "protivnik";
        car.transform.localPosition = {0.0f, SpawnY, kTrafficZ};
        // The same top view serves both directions; flipped, the car faces down the road toward
        // the player.
        Look(car, art::CarTopPicture(paints[i]), {CarWidth, CarLength}).flipY = true;
        Moving(car);
        Trigger(car.AddComponent<eng::BoxCollider2D>(glm::vec2(0.8f, 1.5f)));
        car.AddComponent<Kretnja>();
        // The point for getting past this car: a strip across the whole road behind it, wide
        // enough to span every lane from whichever lane the car is in.
        eng::GameObject& marker = scene.CreateObject("PlusOne", &car);
        marker.tag = "+1";
        // In the player's lane the two car boxes meet when this car is at y 2.5, while the marker
        // reaches the player only at y 0.6. A hit therefore comes before the point.
        marker.transform.localPosition = {0.0f, MarkerAboveCar, 0.0f};
        Trigger(marker.AddComponent<eng::BoxCollider2D>(glm::vec2(7.0f, 0.3f)));
        game.Protivnici.emplace_back(&car);
    }
    eng::GameObject& coin = scene.CreateObject("Novac", &templates);
    coin.tag = "novac";
    coin.transform.localPosition = {0.0f, SpawnY, kTrafficZ};
    Look(coin, art::IconPicturePtr("coin"), {0.8f, 0.8f});
    Moving(coin);
    Trigger(coin.AddComponent<eng::CircleCollider2D>(0.35f));
    coin.AddComponent<Kretnja>();
    // Added after the four cars, the coin gets index 4. It carries no "+1" marker, so letting one
    // go by earns nothing.
    game.Protivnici.emplace_back(&coin);

    // Unlike the sparkles below, the blasts carry no destroyz, so a copy does not remove itself.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& blast = scene.CreateObject("Blast" + std::to_string(i), &templates);
        Look(blast, art::BlastPicture(i), {2.2f, 2.2f});
        game.Eskplozija.emplace_back(&blast);
    }
    eng::GameObject& point = scene.CreateObject("PointSparkle", &templates);
    Look(point, art::SparklePicture(pal::Yellow), {0.7f, 0.7f});
    point.AddComponent<destroyz>();
    eng::GameObject& coinSparkle = scene.CreateObject("CoinSparkle", &templates);
    Look(coinSparkle, art::SparklePicture(pal::Gold), {0.9f, 0.9f});
    coinSparkle.AddComponent<destroyz>();
    hits.pointEffect = &point;
    hits.coinEffect = &coinSparkle;
    // This holder stands outside the inactive templates, so the sparkles copied into it run and
    // time out.
    hits.effects = &scene.CreateObject("Effects");
}

// dodaj finds this object by the name "audio", so the name must stay in step with that lookup.
void BuildAudio(eng::Scene& scene) {
    eng::GameObject& audio = scene.CreateObject("audio");
    auto& sound = audio.AddComponent<audioManager>();
    auto& music = audio.AddComponent<eng::AudioSource>();
    music.SetClip(art::CarTuneClip());
    music.loop = true;
    music.volume = 0.45f;
    auto& effects = audio.AddComponent<eng::AudioSource>();
    if (auto* mix = scene.engine().GetSubsystem<eng::AudioMixer>()) {
        const auto groups = mix->FindMatchingGroups("Master");
        // Without a mixer or a matching group the sources keep their default output; front() on an
        // empty list would be undefined.
        if (!groups.empty()) {
            music.outputAudioMixerGroup = groups.front();
            effects.outputAudioMixerGroup = groups.front();
        }
    }
    sound.Muzika = &music;
    sound.Efekti = &effects;
    sound.Boom = art::CarBoomClip();
    sound.loseJingle = art::MiniGameSound("lose");
}

// Score, coins and speeds are static, so they are reported even when no CarControl is found; only
// the state and the lane need a fallback.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const CarControl* game = scene.FindComponent<CarControl>(true);
    out["state"] = game ? ToString(game->phase()) : "Driving";
    out["score"] = CarControl::plusjedan;
    out["coins"] = CarControl::CoinBroji;
    out["record"] = CarControl::Best();
    out["lane"] = game ? game->PozMain : 0;
    out["trafficSpeed"] = CarControl::SpeedPr;
    out["roadSpeed"] = PutSkripta::Speed;
    out["cars"] = scene.FindAllWithTag("protivnik").size();
    out["coinsOnRoad"] = scene.FindAllWithTag("novac").size();
}

}  // namespace

void BuildCarDodgeScene(eng::Scene& scene) {
    BuildRoad(scene);
    eng::GameObject& manager = scene.CreateObject("MainManager");
    CarControl& game = manager.AddComponent<CarControl>();
    // Both lists are filled in the same order, so one lane index means the same x for the player
    // and for the traffic.
    for (float x : LaneX) {
        game.Pozicija.emplace_back(x, PlayerY);
        game.ProtivniciPozicija.emplace_back(x, SpawnY);
    }
    game.Traffic = &scene.CreateObject("Traffic");
    eng::GameObject& car = BuildPlayerCar(scene, game);
    dodaj& hits = car.AddComponent<dodaj>();
    hits.pointSound = art::MiniGameSound("hit");
    hits.coinSound = art::MiniGameSound("coin");
    BuildTemplates(scene, game, hits);
    BuildAudio(scene);
    BuildCarDodgeDisplay(scene, game, manager);
    minigame::AddMiniGameKit(scene, minigame::BackRule::PressedGoesHome);
}

void RegisterCarDodge(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::CarDodge;
    entry.name = "Car dodge";
    entry.build = &BuildCarDodgeScene;
    // The count is static, so this needs no live CarControl.
    entry.coins = [] { return CarControl::CoinBroji; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace cardodge
