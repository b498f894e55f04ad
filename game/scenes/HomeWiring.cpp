// Every scene-value field of the home's components, set from the object named after the field
// (the soap's collider is "soap-collider" and the settings popup "SetPopUp", the names their
// own parts give them). A missing object is a fault of the builder and stops it.
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/economy/LevelManager.h"
#include "game/economy/LevelUpPanel.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/HomeSounds.h"

namespace {

// Looks among inactive objects too, since panels may start hidden. It throws instead of returning
// null, so callers use the result without a check, and the message gives the name that was not
// found.
eng::GameObject* Need(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return o;
}

// For a name that occurs more than once in the scene: the search is limited to the named parent. A
// missing parent already throws inside Need; a missing child throws here with both names.
eng::GameObject* Child(const eng::Scene& scene, const std::string& parent,
                       const std::string& name) {
    eng::GameObject* o = Need(scene, parent)->FindChild(name);
    if (!o) throw std::logic_error("home scene: no \"" + name + "\" under \"" + parent + "\"");
    return o;
}

// Finds the object through Need and then its component of type T. The result is never null, so
// WireRoomManager can use the buttons at once. The error names the object but not the component
// type.
template <class T>
T* Part(const eng::Scene& scene, const std::string& name) {
    T* c = Need(scene, name)->GetComponent<T>();
    if (!c) throw std::logic_error("home scene: \"" + name + "\" lacks a needed component");
    return c;
}

// Fills the RoomManager in steps that depend on each other: the name table first, then the fields
// whose object has another name or needs a narrower search, then the buttons and their handlers,
// and last the sounds.
void WireRoomManager(eng::Scene& scene, RoomManager& r, eng::GameObject& managers) {
    using namespace HomeLayout;
    r.Character = Need(scene, "Character");
    // The layout constants have the same names as the fields. The unqualified name on the right is
    // the HomeLayout constant and the one after "r." is the field, so dropping the prefix would
    // change the meaning.
    r.PausePosition = PausePosition;
    r.CharacterLivingRoomPostion = CharacterLivingRoomPostion;
    r.CharacterKitchenPostion = CharacterKitchenPostion;
    r.CharacterWCPostion = CharacterWCPostion;
    r.CharacterWCPostionToilet = CharacterWCPostionToilet;
    r.CharacterBedRoomPostion = CharacterBedRoomPostion;
    r.CharacterSuperMarketPosition = CharacterSuperMarketPosition;
    r.CharacterLivingRoomRotation = CharacterLivingRoomRotation;
    r.CharacterKitchenRotation = CharacterKitchenRotation;
    r.CharacterWCRotation = CharacterWCRotation;
    r.CharacterWCRotationToilet = CharacterWCRotationToilet;
    r.CharacterBedRoomRotation = CharacterBedRoomRotation;
    r.NormalScale = NormalScale;
    r.KitchenScale = KitchenScale;
    r.WcScale = WcScale;
    r.PisaScale = PisaScale;
    r.BadScale = BadScale;

    // Pairs with the names array by position: entry 4 here, &r.Supermarket, receives the object of
    // names[4], "Supermarket". A new field has to go into both arrays at the same place. The
    // entries are addresses so that the loop writes into r itself.
    eng::ObjectRef* objects[] = {&r.livingRoom,
                                 &r.Kitchen,
                                 &r.WC,
                                 &r.BedRoom,
                                 &r.Supermarket,
                                 &r.WcCamera,
                                 &r.playHighLight,
                                 &r.eatHighLight,
                                 &r.wcHighLight,
                                 &r.sleepHighLight,
                                 &r.livingRoomArrangementCanvas,
                                 &r.KitchenArrangementCanvas,
                                 &r.WCArrangementCanvas,
                                 &r.BedRoomArrangementCanvas,
                                 &r.HUD,
                                 &r.ButonsMain,
                                 &r.MarketingIcon,
                                 &r.Settings,
                                 &r.KsilofonIkonica,
                                 &r.Play,
                                 &r.ArrangeIcon,
                                 &r.WarderobeIcon,
                                 &r.MicObject,
                                 &r.Volume,
                                 &r.Crno,
                                 &r.SleepPotion,
                                 &r.Tus,
                                 &r.SoapClones,
                                 &r.Gift,
                                 &r.CoinsIcon,
                                 &r.HudCanvas,
                                 &r.NapitakReklama,
                                 &r.NapitakPare,
                                 &r.playCollider,
                                 &r.eatCollider,
                                 &r.headCollider,
                                 &r.footCollider,
                                 &r.WcCollider,
                                 &r.InterStitial,
                                 &r.MiniGamePanel,
                                 &r.QuitPanel};
    // Each string must match an object's name in the scene exactly, upper and lower case included;
    // a misspelt one stops the wiring in Need.
    const char* names[] = {"livingRoom",
                           "Kitchen",
                           "WC",
                           "BedRoom",
                           "Supermarket",
                           "WcCamera",
                           "playHighLight",
                           "eatHighLight",
                           "wcHighLight",
                           "sleepHighLight",
                           "livingRoomArrangementCanvas",
                           "KitchenArrangementCanvas",
                           "WCArrangementCanvas",
                           "BedRoomArrangementCanvas",
                           "HUD",
                           "ButonsMain",
                           "MarketingIcon",
                           "Settings",
                           "KsilofonIkonica",
                           "Play",
                           "ArrangeIcon",
                           "WarderobeIcon",
                           "MicObject",
                           "Volume",
                           "Crno",
                           "SleepPotion",
                           "Tus",
                           "SoapClones",
                           "Gift",
                           "CoinsIcon",
                           "HudCanvas",
                           "NapitakReklama",
                           "NapitakPare",
                           "playCollider",
                           "eatCollider",
                           "headCollider",
                           "footCollider",
                           "WcCollider",
                           "InterStitial",
                           "MiniGamePanel",
                           "QuitPanel"};
    // Compares only the lengths. Two entries swapped in one array still compile and would put the
    // wrong objects into the fields.
    static_assert(std::size(objects) == std::size(names));
    // Stops at the first name not found, with the fields before it already set.
    for (std::size_t i = 0; i < std::size(objects); ++i)
        *objects[i] = Need(scene, names[i]);
    // Outside the table because the object's name differs from the field's.
    r.soapCollider = Need(scene, "soap-collider");
    // The supermarket has a potion sign of the same name; the offer is the display's.
    r.SleepPotion = Child(scene, "HudCanvas", "SleepPotion");
    // This panel also goes by another name than its field, and HostDump reports it as "settings".
    r.Settingspanel = Need(scene, "SetPopUp");
    // Has to come after the table loop, because it copies the reference the loop has just stored.
    // The living room's canvas is thus the current one from the start.
    r.currentArrangementCanvas = r.livingRoomArrangementCanvas;
    r.Baner = Part<eng::Animator>(scene, "Baner");

    // The four buttons are set before any handler is added, because the onClick lines below go
    // through these pointers.
    r.PlayButton = Part<eng::Button>(scene, "PlayButton");
    r.EatButton = Part<eng::Button>(scene, "EatButton");
    r.WcButton = Part<eng::Button>(scene, "WcButton");
    r.SleepButton = Part<eng::Button>(scene, "SleepButton");
    // The room buttons call the switches by name, as a scene wires its buttons.
    r.PlayButton->onClick.AddOperation(&managers, "goToLivingRoom");
    // The target is the Managers object and the switch is given as a string, which the compiler
    // can't check. Renaming goToKitchen means changing this text too; the other three buttons
    // depend on their strings in the same way.
    r.EatButton->onClick.AddOperation(&managers, "goToKitchen");
    r.WcButton->onClick.AddOperation(&managers, "goToWC");
    r.SleepButton->onClick.AddOperation(&managers, "goToBedRoom");

    // The one audio source on Managers is shared: WireHome gives the same source to the
    // CoinManager for its refusal sound.
    r.GlobalAudioSource = managers.GetComponent<eng::AudioSource>();
    // The mixer is a subsystem of the engine and not an object of the scene, so it isn't looked up
    // by name.
    r.mixer = scene.engine().GetSubsystem<eng::AudioMixer>();
    r.NexTRoom = HomeSounds::NextRoom();
    r.MaleUrinating = HomeSounds::Peeing();
    r.toiletFlush = HomeSounds::Flush();
    r.NextItem = HomeSounds::NextItem();
    r.ShowerCurtainClose = HomeSounds::Curtain();
}

// The type picks the meter component on Managers and the prefix picks its display. "Eat" gives the
// slider "EatSlid" and the text "EatPercentageText". Any Meter used here needs the members slid
// and percentageText.
template <class Meter>
void WireMeter(eng::Scene& scene, eng::GameObject& managers, const std::string& prefix) {
    // Fetched from the managers object directly and not through Part, so it needs its own check
    // for null.
    Meter* meter = managers.GetComponent<Meter>();
    if (!meter) throw std::logic_error("home scene: a need meter is missing");
    meter->slid = Part<eng::Slider>(scene, prefix + "Slid");
    meter->percentageText = Part<eng::Text>(scene, prefix + "PercentageText");
}

}  // namespace

// Runs after the scene's objects are built and the manager components sit on "Managers", since it
// only looks them up. The level-up panel is the exception, built in the last step. A throw on the
// way leaves the earlier managers wired and the later ones not.
void WireHome(eng::Scene& scene) {
    eng::GameObject& managers = *Need(scene, "Managers");
    WireRoomManager(scene, *managers.GetComponent<RoomManager>(), managers);

    PlayerManager& player = *managers.GetComponent<PlayerManager>();
    // This is the animator of the same "Character" object that the RoomManager holds; MicControlC
    // later reaches it through the player's anim.
    player.anim = Part<eng::Animator>(scene, "Character");
    // The RoomManager's eatCollider refers to this same object, so a change to its state shows in
    // both.
    player.eatCollider = Need(scene, "eatCollider");

    // The prefixes follow the objects' names and not the class names: the WCManager's is "Wc",
    // which gives "WcSlid".
    WireMeter<EatManager>(scene, managers, "Eat");
    WireMeter<PlayManager>(scene, managers, "Play");
    WireMeter<WCManager>(scene, managers, "Wc");
    WireMeter<SleepManager>(scene, managers, "Sleep");
    // Only this meter has the extra object, so it is set outside the template.
    // WireMeter<WCManager> above has already thrown if the component were missing, so the pointer
    // can be used directly here.
    managers.GetComponent<WCManager>()->Pisaj = Need(scene, "Pisaj");

    CoinManager& coins = *managers.GetComponent<CoinManager>();
    coins.coinDisplay = Part<eng::Text>(scene, "coinDisplay");
    coins.coinDisplaySupermarket = Part<eng::Text>(scene, "coinDisplaySupermarket");
    coins.refusalAudio = managers.GetComponent<eng::AudioSource>();
    coins.refusalSound = HomeSounds::Refusal();

    LevelManager& level = *managers.GetComponent<LevelManager>();
    level.xpSlid = Part<eng::Slider>(scene, "xpSlid");
    // The object's name carries "Level" in front of the field's name, which keeps it apart from
    // the meters' texts such as "EatPercentageText".
    level.percentageText = Part<eng::Text>(scene, "LevelPercentageText");
    level.levelText = Part<eng::Text>(scene, "levelText");
    // The panel is built first, as the argument, and its result is then handed on together with
    // the level manager.
    WireLevelUpPanel(level, BuildLevelUpPanel(scene));
}
