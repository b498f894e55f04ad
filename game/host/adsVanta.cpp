/*
 * Sends advert and analytics requests to the host and applies its answers to the gift icon, the
 * coin balance and the potion offers. The static calls go through CallHost and need no controller,
 * while the surviving instance runs the repeating video check and the per-frame work. A check
 * clears IMA_rewardVideo and asks the host; IzAS_statusRewardVideo sets the flag again when the
 * answer arrives. The potion offer reads that flag each frame, so it can change between video and
 * coins while a check is pending. Anything that touches the room goes through a home scene test
 * first.
 */
#include "game/host/adsVanta.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/host/HostBridge.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

// Both statics belong to the class, not to an object. A leftover Instance would make Awake take a
// new controller for a duplicate.
ENG_STATIC_RESET(adsVanta) {
    adsVanta::Instance = nullptr;
    adsVanta::IMA_rewardVideo = false;
}

namespace {

constexpr int kHomeScene = 1;
// The sleep meter at or below which the potion is offered.
constexpr float kPotionOfferSleep = 40.0f;

// Looks for the bridge before using it, so a call without an engine or a bridge is dropped without
// a log entry.
void CallHost(const char* method, const std::string& argument) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !engine->GetSubsystem<eng::HostBridge>()) return;
    eng::HostBridge::Of(*engine).Call(method, argument);
}

// Gives -1 without an engine, which can't equal kHomeScene.
int ActiveScene() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->scenes().ActiveSceneNumber() : -1;
}

// The home scene's managers are only touched while the home scene is the running one: outside
// it the registry still names the managers of the home scene that was left.
bool InHome() {
    // True also means the room manager exists, so callers may dereference Managers::Room() after
    // this test without another check.
    return ActiveScene() == kHomeScene && Managers::Room();
}

void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}

bool ModeOpen() {
    // Outside the home scene no mode counts as open, so a mode flag left set there can't hold back
    // the video check.
    if (!InHome()) return false;
    const bool arranging = Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment;
    const bool dressing = Managers::Wardrobe() && Managers::Wardrobe()->isActiveWarderobe;
    return arranging || dressing;
}

}  // namespace

adsVanta::adsVanta() {
    // These strings are the names used from outside: SimulatedPhoneTable answers to
    // IzAS_statusRewardVideo and IzAS_OdgledaoVideo. Renaming a method means keeping its string,
    // or changing both ends.
    Expose("Banerce", &adsVanta::Banerce);
    Expose("BanerceGAsi", &adsVanta::BanerceGAsi);
    Expose("IzAS_statusRewardVideo", &adsVanta::IzAS_statusRewardVideo);
    Expose("IzAS_OdgledaoVideo", &adsVanta::IzAS_OdgledaoVideo);
    Expose("ImaLiVideoReward", &adsVanta::ImaLiVideoReward);
    Expose("ReklamaHapiness", &adsVanta::ReklamaHapiness);
    Expose("ReklamaEat", &adsVanta::ReklamaEat);
    Expose("ReklamaWc", &adsVanta::ReklamaWc);
    Expose("ReklamaSleep", &adsVanta::ReklamaSleep);
    Expose("ReklamaMiniGame1", &adsVanta::ReklamaMiniGame1);
    Expose("ReklamaMiniGame2", &adsVanta::ReklamaMiniGame2);
    Expose("ReklamaMiniGame3", &adsVanta::ReklamaMiniGame3);
    Expose("ReklamaMiniGame4", &adsVanta::ReklamaMiniGame4);
    Expose("ReklamaMiniGame5", &adsVanta::ReklamaMiniGame5);
    ExposeSequence(kVideoCheck, &adsVanta::ProveravajVideoKaoStoTrebalostAAAAlnooooo);
}

// --- class-level calls ---------------------------------------------------------------------

void adsVanta::ShowInterstitial(const std::string& ReklamePozicija) {
    CallHost("Zazaved_Reklame", ReklamePozicija);
}

void adsVanta::ShowBanner() {
    CallHost("ShowBanner", "");
}

void adsVanta::HideBanner() {
    CallHost("HideBanner", "");
}

void adsVanta::ShowRewardVide0() {
    if (InHome()) Show(Managers::Room()->Gift, false);
    // Cleared before the host call, so that an answer arriving during the call isn't wiped out
    // afterwards.
    IMA_rewardVideo = false;
    CallHost("ShowRewardVide0", "");
}

void adsVanta::TrebaDaUgasi() {
    if (!Instance) return;
    Instance->StopVideoCheck();
    // Update restarts the check as soon as it sees this flag with Xylophone::IsOpenXyl false. The
    // music mode must therefore be marked open before the next Update, or the stop has no lasting
    // effect.
    Instance->stoppedForMusic_ = true;
}

// --- the controller ------------------------------------------------------------------------

void adsVanta::Awake() {
    if (Instance && Instance != this) {
        // One controller lives for the whole run; a later scene's copy removes itself.
        duplicate_ = true;
        // duplicate_ is set first, so Start and Update do nothing if they still run before the
        // object is gone.
        scene().Destroy(&gameObject());
        return;
    }
    Instance = this;
    scene().DontDestroyOnLoad(&gameObject());
}

void adsVanta::Start() {
    if (!duplicate_) StartVideoCheck();
}

void adsVanta::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the controller that stays.
    if (Instance == this) Instance = nullptr;
}

void adsVanta::StartVideoCheck() {
    // Stopping the old sequence first keeps a single loop running; a restart also begins a fresh
    // 15 s wait.
    StopSequence(check_);
    check_ = StartSequence(kVideoCheck, ProveravajVideoKaoStoTrebalostAAAAlnooooo());
}

void adsVanta::StopVideoCheck() {
    StopSequence(check_);
    check_ = {};
}

eng::Sequence adsVanta::ProveravajVideoKaoStoTrebalostAAAAlnooooo() {
    for (;;) {
        // The wait comes first, so the first request goes out 15 s after the start.
        co_await eng::WaitSeconds(kVideoCheckSeconds);
        // A blocked round is skipped, not postponed: if a mode closes one second later, the next
        // request still waits for the rest of the following 15 s.
        if (ActiveScene() != 0 && !ModeOpen() && !Xylophone::IsOpenXyl) ImaLiVideoReward();
    }
}

void adsVanta::ImaLiVideoReward() {
    // Every check forgets the earlier answer, so without a new reply the video counts as not
    // ready.
    IMA_rewardVideo = false;
    CallHost("ImaLiVideoReward", "");
}

void adsVanta::IzAS_statusRewardVideo(std::string) {
    // Outside the home scene there is no gift icon; the flag shows it when the home is entered.
    if (InHome() && !Xylophone::IsOpenXyl) Show(Managers::Room()->Gift, true);
    // Set even when the icon stays hidden, because UpdatePotionOffer also depends on it.
    IMA_rewardVideo = true;
}

void adsVanta::IzAS_OdgledaoVideo(std::string) {
    if (InHome() && Managers::Coin()) {
        CoinManager& coins = *Managers::Coin();
        // The live balance and the stored one must change together: 250 coins become 350 in both.
        // Changing only the store would leave the running manager with the old sum.
        coins.value += kVideoCoins;
        Preferences::SetInt(PrefsKeys::coins, coins.value);
    } else {
        // A mini-game scene: the balance lives in the store until the home scene reads it again.
        Preferences::SetInt(
            PrefsKeys::coins,
            Preferences::GetInt(PrefsKeys::coins, PrefsKeys::coinsDefault) + kVideoCoins);
    }
    Preferences::Save();
}

void adsVanta::FlurryFunkcija(const std::string& str) {
    CallHost("callFlurry", str);
}

void adsVanta::Analytics(const char* prefix) {
    // The scene number is appended to the prefix, so ReklamaEat in the home scene sends
    // "EatButton***1". Exactly 180 sends nothing.
    if (GeneralTime > 180.0f) FlurryFunkcija(prefix + std::to_string(ActiveScene()));
}

void adsVanta::Banerce(std::string) {
    if (InHome() && Managers::Room()->Baner) Managers::Room()->Baner->SetInteger("parametar", 1);
}

void adsVanta::BanerceGAsi(std::string) {
    if (!InHome() || !Managers::Room()->Baner) return;
    Managers::Room()->Baner->Play("nevidese");
    // bannerShown reads this parameter, so it has to return to 0 along with the animation.
    Managers::Room()->Baner->SetInteger("parametar", 0);
}

bool adsVanta::bannerShown() const {
    return InHome() && Managers::Room()->Baner &&
           Managers::Room()->Baner->GetInteger("parametar") == 1;
}

// --- per frame -----------------------------------------------------------------------------

void adsVanta::Update() {
    if (duplicate_) return;
    // The music mode stopped the check; once it has closed again, the check starts over.
    if (stoppedForMusic_ && !Xylophone::IsOpenXyl) {
        stoppedForMusic_ = false;
        StartVideoCheck();
    }
    if (ActiveScene() == kHomeScene) UpdatePotionOffer();
}

void adsVanta::UpdatePotionOffer() {
    RoomManager* room = Managers::Room();
    PlayerManager* player = Managers::Player();
    // Without a room, a player or a sleep meter the offers stay as they were.
    if (!room || !player || !player->sleep) return;
    const float s = player->sleep->value;
    const bool inRoom = room->isShown(Rooms::LivingRoom) || room->isShown(Rooms::BedRoom);
    // A meter at exactly 40 still gets the offer; both offers are hidden once the meter rises, the
    // pet's room changes to another or the music opens.
    if (s <= kPotionOfferSleep && inRoom && !Xylophone::IsOpenXyl) {
        if (IMA_rewardVideo) {
            Show(room->NapitakReklama, true);  // the coin offer is left as it is
        } else {
            Show(room->NapitakReklama, false);
            Show(room->NapitakPare, true);
        }
        return;
    }
    Show(room->NapitakReklama, false);
    Show(room->NapitakPare, false);
}

std::string adsVanta::potionOffer() const {
    if (!InHome()) return {};
    RoomManager* room = Managers::Room();
    // Video is tested first because both offers can be active: a coin offer already showing stays
    // on when a video becomes ready, and the answer is then "video".
    if (room->NapitakReklama && room->NapitakReklama->activeSelf()) return "video";
    if (room->NapitakPare && room->NapitakPare->activeSelf()) return "coins";
    return {};
}
