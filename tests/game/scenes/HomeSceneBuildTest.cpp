// The home scene as built: every named object, every wired field, and a first run on an empty
// store showing what the display should show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/economy/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/TimeStamp.h"
#include "game/scenes/GameState.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// The objects scripts and other parts address by name.
const char* const kNamedObjects[] = {"Managers",
                                     "Main Camera",
                                     "WcCamera",
                                     "livingRoom",
                                     "Kitchen",
                                     "WC",
                                     "BedRoom",
                                     "Supermarket",
                                     "Fridge",
                                     "Toilet",
                                     "Tus",
                                     "Soap",
                                     "ShowerCurtain",
                                     "SoapClones",
                                     "Pisaj",
                                     "Bed",
                                     "Lamp",
                                     "Posteljina",
                                     "Character",
                                     "headCollider",
                                     "playCollider",
                                     "footCollider",
                                     "eatCollider",
                                     "soap-collider",
                                     "WcCollider",
                                     "HudCanvas",
                                     "HUD",
                                     "EatSlid",
                                     "EatPercentageText",
                                     "PlaySlid",
                                     "PlayPercentageText",
                                     "WcSlid",
                                     "WcPercentageText",
                                     "SleepSlid",
                                     "SleepPercentageText",
                                     "levelText",
                                     "xpSlid",
                                     "LevelPercentageText",
                                     "CoinsIcon",
                                     "coinDisplay",
                                     "coinDisplaySupermarket",
                                     "ButonsMain",
                                     "PlayButton",
                                     "EatButton",
                                     "WcButton",
                                     "SleepButton",
                                     "playHighLight",
                                     "eatHighLight",
                                     "wcHighLight",
                                     "sleepHighLight",
                                     "Play",
                                     "ArrangeIcon",
                                     "WarderobeIcon",
                                     "KsilofonIkonica",
                                     "Settings",
                                     "MarketingIcon",
                                     "Gift",
                                     "MicObject",
                                     "Volume",
                                     "NapitakReklama",
                                     "NapitakPare",
                                     "Crno",
                                     "Baner",
                                     "QuitPanel",
                                     "InterStitial",
                                     "MiniGamePanel",
                                     "SetPopUp",
                                     "livingRoomArrangementCanvas",
                                     "KitchenArrangementCanvas",
                                     "WCArrangementCanvas",
                                     "BedRoomArrangementCanvas",
                                     "MikrofonPonavljac",
                                     "MIC",
                                     "Konzola2d",
                                     "GameManagers",
                                     "Ads"};

using SceneBuild = HomeFixture;

// Looking an object up by name is only clear when the name is unique, so a second object of the
// same name fails here just as a missing one does.
TEST_F(SceneBuild, EveryNamedObjectIsThereOnce) {
    StartHome();
    for (const char* name : kNamedObjects) {
        int count = 0;
        for (eng::GameObject* o : h.scene().Objects())
            count += o->name == name;
        // EXPECT lets the loop go on, so one run reports each wrong name with its count.
        EXPECT_EQ(count, 1) << name;
    }
}

// This name is used by more than one object, which is why it is absent from the list above. The
// parent tells them apart: the room manager must hold the one under HudCanvas.
TEST_F(SceneBuild, TheSleepPotionOfferIsTheDisplaysNotTheSupermarketSignOfTheSameName) {
    StartHome();
    // ASSERT stops the test here, since the next lines dereference the reference.
    ASSERT_TRUE(room().SleepPotion);
    EXPECT_EQ(room().SleepPotion->name, "SleepPotion");
    EXPECT_EQ(room().SleepPotion->GetParent(), h.Find("HudCanvas"));
}

// Catches a field left unset or wired to a neighbour. Most fields share their object's name. The
// exceptions are soapCollider, which points at "soap-collider", Settingspanel, which points at
// "SetPopUp", and currentArrangementCanvas, which starts on the living room's canvas.
TEST_F(SceneBuild, EveryFieldOfTheRoomManagerPointsAtTheObjectNamedAfterIt) {
    StartHome();
    RoomManager& r = room();
    // The table holds the addresses of the manager's own fields, paired with the names expected
    // behind them. A new object field needs a row here to be covered.
    const std::pair<const eng::ObjectRef*, const char*> fields[] = {
        {&r.Character, "Character"},
        {&r.livingRoom, "livingRoom"},
        {&r.Kitchen, "Kitchen"},
        {&r.WC, "WC"},
        {&r.BedRoom, "BedRoom"},
        {&r.Supermarket, "Supermarket"},
        {&r.WcCamera, "WcCamera"},
        {&r.playHighLight, "playHighLight"},
        {&r.eatHighLight, "eatHighLight"},
        {&r.wcHighLight, "wcHighLight"},
        {&r.sleepHighLight, "sleepHighLight"},
        {&r.livingRoomArrangementCanvas, "livingRoomArrangementCanvas"},
        {&r.KitchenArrangementCanvas, "KitchenArrangementCanvas"},
        {&r.WCArrangementCanvas, "WCArrangementCanvas"},
        {&r.BedRoomArrangementCanvas, "BedRoomArrangementCanvas"},
        {&r.currentArrangementCanvas, "livingRoomArrangementCanvas"},
        {&r.HUD, "HUD"},
        {&r.ButonsMain, "ButonsMain"},
        {&r.MarketingIcon, "MarketingIcon"},
        {&r.Settings, "Settings"},
        {&r.KsilofonIkonica, "KsilofonIkonica"},
        {&r.Play, "Play"},
        {&r.ArrangeIcon, "ArrangeIcon"},
        {&r.WarderobeIcon, "WarderobeIcon"},
        {&r.MicObject, "MicObject"},
        {&r.Volume, "Volume"},
        {&r.Crno, "Crno"},
        {&r.SleepPotion, "SleepPotion"},
        {&r.Tus, "Tus"},
        {&r.SoapClones, "SoapClones"},
        {&r.Gift, "Gift"},
        {&r.CoinsIcon, "CoinsIcon"},
        {&r.HudCanvas, "HudCanvas"},
        {&r.NapitakReklama, "NapitakReklama"},
        {&r.NapitakPare, "NapitakPare"},
        {&r.playCollider, "playCollider"},
        {&r.eatCollider, "eatCollider"},
        {&r.headCollider, "headCollider"},
        {&r.footCollider, "footCollider"},
        {&r.soapCollider, "soap-collider"},
        {&r.WcCollider, "WcCollider"},
        {&r.InterStitial, "InterStitial"},
        {&r.MiniGamePanel, "MiniGamePanel"},
        {&r.Settingspanel, "SetPopUp"},
        {&r.QuitPanel, "QuitPanel"}};
    for (const auto& [field, name] : fields) {
        // An unset reference ends the test with the field's name instead of being dereferenced on
        // the next line.
        ASSERT_TRUE(*field) << name;
        EXPECT_EQ((*field)->name, name);
    }
    // The buttons are held as components and not as object references, so the name is read from
    // the object that owns each one.
    const std::pair<eng::Button*, const char*> buttons[] = {{r.PlayButton, "PlayButton"},
                                                            {r.EatButton, "EatButton"},
                                                            {r.WcButton, "WcButton"},
                                                            {r.SleepButton, "SleepButton"}};
    for (const auto& [button, name] : buttons) {
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->gameObject().name, name);
    }
    // Components are compared by address: the field must be the very one on the named object, not
    // another of the same type.
    EXPECT_EQ(r.GlobalAudioSource, h.Get<eng::AudioSource>("Managers"));
    EXPECT_EQ(r._anim, h.Get<eng::Animator>("Character"));
    EXPECT_EQ(r.Baner, h.Get<eng::Animator>("Baner"));
    // A clip must exist and hold samples. The null test comes first, so a missing clip fails the
    // check without being dereferenced.
    for (const eng::ClipPtr* clip :
         {&r.NexTRoom, &r.MaleUrinating, &r.toiletFlush, &r.NextItem, &r.ShowerCurtainClose})
        EXPECT_TRUE(*clip && (*clip)->samples() > 0);
}

// Follows each manager to the slider and texts it writes to. A meter wired to another meter's
// display would still run, but show its value in the wrong place.
TEST_F(SceneBuild, TheMetersPlayerCoinsAndLevelAreWiredToTheirDisplays) {
    StartHome();
    PlayerManager& player = *Managers::Player();
    EXPECT_EQ(player.anim, h.Get<eng::Animator>("Character"));
    EXPECT_EQ(player.eatCollider.get(), h.Find("eatCollider"));
    const std::pair<NeedMeter*, std::string> meters[] = {
        {player.eat, "Eat"}, {player.play, "Play"}, {player.wc, "Wc"}, {player.sleep, "Sleep"}};
    // The object names are built from the prefix: "Eat" gives "EatSlid" and "EatPercentageText". A
    // renamed display object therefore fails here.
    for (const auto& [meter, prefix] : meters) {
        ASSERT_NE(meter, nullptr) << prefix;
        EXPECT_EQ(meter->slid, h.Get<eng::Slider>(prefix + "Slid"));
        EXPECT_EQ(meter->percentageText, h.Get<eng::Text>(prefix + "PercentageText"));
        // decSpeed is the number of seconds per point, and the catch-up divides the time away by
        // it, so 0 would not do.
        EXPECT_GT(meter->decSpeed, 0.0f);
        EXPECT_GT(meter->incSpeed, 0.0f);
    }
    EXPECT_EQ(player.wc->Pisaj.get(), h.Find("Pisaj"));
    // Only play and sleep need an amount set in the scene. Requests to the other two bring their
    // own, as in IncEatValue(5) or IncWCValue(60).
    EXPECT_GT(player.play->incValue, 0.0f);
    EXPECT_GT(player.sleep->incValue, 0.0f);
    EXPECT_EQ(Managers::Coin()->coinDisplay, h.Get<eng::Text>("coinDisplay"));
    EXPECT_EQ(Managers::Coin()->coinDisplaySupermarket, h.Get<eng::Text>("coinDisplaySupermarket"));
    EXPECT_EQ(Managers::Level()->xpSlid, h.Get<eng::Slider>("xpSlid"));
    EXPECT_EQ(Managers::Level()->levelText, h.Get<eng::Text>("levelText"));
    EXPECT_EQ(Managers::Level()->percentageText, h.Get<eng::Text>("LevelPercentageText"));
}

// Runs the whole start on a store with no keys, so each number comes from a default, and then
// checks that the displays agree with the managers behind them.
TEST_F(SceneBuild, AFirstRunOnAnEmptyStoreShowsFiftyCoinsLevelOneAndEveryMeterAtSixty) {
    StartHome();
    // The values and displays are compared after one frame, when the start-up has run.
    h.Frames(1);
    EXPECT_EQ(Managers::Coin()->value, 50);
    EXPECT_EQ(Managers::Level()->level, 1);
    EXPECT_EQ(Managers::Level()->_xp, 0.0f);
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_TRUE(Shown("livingRoom"));
    EXPECT_EQ(room().lastLoadedRoom, Rooms::LivingRoom);
    EXPECT_EQ(petState(), "1_Idle");
    // Every meter was set to 60; its fall takes its first point as it starts.
    PlayerManager& player = *Managers::Player();
    const std::pair<NeedMeter*, std::string> meters[] = {
        {player.eat, "Eat"}, {player.play, "Play"}, {player.wc, "Wc"}, {player.sleep, "Sleep"}};
    // The slider and the text are compared with the meter's current value and not with a fixed 60,
    // so they must follow it wherever it lies within the allowed point.
    for (const auto& [meter, p] : meters) {
        EXPECT_GE(meter->value, 59.0f) << p;
        EXPECT_LE(meter->value, 60.0f) << p;
        EXPECT_FLOAT_EQ(h.Get<eng::Slider>(p + "Slid")->value(), meter->value) << p;
        // The text shows whole points with the fraction cut off: a value of 59.5 would have to
        // read "59 %".
        EXPECT_EQ(h.Get<eng::Text>(p + "PercentageText")->text,
                  std::to_string(static_cast<int>(meter->value)) + " %")
            << p;
    }
    EXPECT_EQ(h.Get<eng::Text>("coinDisplay")->text, "50");
    EXPECT_EQ(h.Get<eng::Text>("coinDisplaySupermarket")->text, "50");
    EXPECT_EQ(h.Get<eng::Text>("levelText")->text, "1");
    // The target is read from the manager, so a change to the level's size does not break this
    // test; only the form "0/target" is fixed.
    const float target = Managers::Level()->_xpToLevelUp;
    EXPECT_GT(target, 0.0f);
    EXPECT_EQ(h.Get<eng::Text>("LevelPercentageText")->text,
              "0/" + std::to_string(static_cast<int>(target)));
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_TRUE(Shown("ButonsMain"));
}

// Checks the falling speeds set in the scene itself. To get from 100 to 20 or less, a meter must
// lose 80 points in 86400 s, so its decSpeed may be at most 1080 s a point.
TEST_F(SceneBuild, ADayAwayLeavesTheAwakePetNeedyInEveryMeter) {
    // A fixed day in the middle of a month. Only the second-of-month stamp is stored below, and it
    // can measure a day only while both ends lie in the same month: here 19 and 20 May at noon.
    const eng::LocalDateTime now = *eng::LocalDateTime::Parse("2024-05-20T12:00:00");
    h.engine().wallClock().Set(now, 0.0);
    // The stored values count only on a later run; a first run would ignore them and put each
    // meter at 60.
    SetLaterRun(0);
    h.store().SetInt(PrefsKeys::timeOnSave,
                     TimeStamp::SecondsOfMonth(
                         eng::LocalDateTime::FromEpochSeconds(now.ToEpochSeconds() - 86400)));
    // Full meters are the hardest case: if these become needy in a day, lower ones do too.
    for (const char* key :
         {PrefsKeys::eatValue, PrefsKeys::playValue, PrefsKeys::wcValue, PrefsKeys::sleepValue})
        h.store().SetFloat(key, 100.0f);
    // Comes after the clock, the stamp and the values, since the start reads them all.
    StartHome();
    PlayerManager& player = *Managers::Player();
    // At 20 or below a need counts as pressing or is about to.
    for (NeedMeter* m : {static_cast<NeedMeter*>(player.eat), static_cast<NeedMeter*>(player.play),
                         static_cast<NeedMeter*>(player.wc), static_cast<NeedMeter*>(player.sleep)})
        EXPECT_LE(m->value, 20.0f);
}

// Takes the dump twice: on a first run in the kitchen, where no need is pressing, and in the
// living room with a hungry pet. It fixes the keys and value types that a reader of the dump
// relies on.
TEST_F(SceneBuild, TheStateDumpReportsRoomPetMetersCoinsAndLevel) {
    StartHome();
    // A room other than the starting one, so that room 1 and the pet's place show the dump
    // following the change.
    room().goToKitchen();
    h.Frames(1);
    nlohmann::json dump = nlohmann::json::object();
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["room"], 1);
    EXPECT_EQ(dump["pet"]["state"], "1_Idle");
    EXPECT_EQ(dump["pet"]["awake"], true);
    // The expected place is read from the room manager, so moving the pet's spot in the kitchen
    // needs no change here.
    const glm::vec3 p = room().CharacterKitchenPostion;
    EXPECT_NEAR(dump["pet"]["position"][0].get<float>(), p.x, 1e-4);
    EXPECT_NEAR(dump["pet"]["position"][1].get<float>(), p.y, 1e-4);
    for (const char* m : {"hunger", "happiness", "toilet", "sleep"}) {
        // Indexing a json object with an absent key inserts a null there, so the key is checked
        // before it is read.
        ASSERT_TRUE(dump["meters"].contains(m)) << m;
        EXPECT_NEAR(dump["meters"][m]["value"].get<float>(), 60.0f, 1.0f) << m;
        EXPECT_GT(dump["meters"][m]["decSpeed"].get<float>(), 0.0f);
        EXPECT_GT(dump["meters"][m]["incSpeed"].get<float>(), 0.0f);
        // On a first run the pet is awake and nothing has been fed to it, so each meter falls and
        // none rises.
        EXPECT_EQ(dump["meters"][m]["rising"], false);
        EXPECT_EQ(dump["meters"][m]["falling"], true);
    }
    EXPECT_EQ(dump["coins"], 50);
    EXPECT_EQ(dump["level"], 1);
    EXPECT_EQ(dump["xp"], 0.0);
    EXPECT_EQ(dump["xpToLevelUp"].get<float>(), Managers::Level()->_xpToLevelUp);
    EXPECT_EQ(dump["managers"]["Room"], "Started");
    // No meter is pressing on a first run: the pet thinks of nothing.
    ASSERT_TRUE(dump.contains("needBubble"));
    // The key has to be there with a null value. Without the check before it, an absent key would
    // pass too, since indexing would create it as null.
    EXPECT_TRUE(dump["needBubble"].is_null());

    // A pressing need, with the pet idling in the living room, is the one the bubble names.
    room().goToLivingRoom();
    // Well below 20 while the other meters stay near 60, so hunger is the only need the bubble can
    // name.
    Managers::Player()->eat->value = 9.0f;
    h.Frames(2);
    // A new object, so nothing from the first dump can satisfy the checks below.
    dump = nlohmann::json::object();
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["needBubble"], "food");
    // The bubble and its food picture are separate objects, and both must be active for the need
    // to be seen.
    EXPECT_TRUE(h.Find("NeedBubble")->activeSelf());
    EXPECT_TRUE(h.Find("NeedBubble-food")->activeSelf());
}

}  // namespace
}  // namespace home_test
