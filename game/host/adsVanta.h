#pragma once
// The game's single advert controller, on the object "Ads", kept across scene loads. It wraps the
// host's banner, interstitial, rewarded-video and analytics calls, asks the host every 15 s
// whether a rewarded video is ready (the gift icon shows when one is), pays 100 coins for a
// watched video, and in the home scene offers the sleep potion when the sleep meter is low.
#include <string>

#include "engine/core/Behaviour.h"

class adsVanta : public eng::Component<adsVanta> {
  public:
    // The name of the video check sequence, by which it is started and stopped.
    static constexpr const char* kVideoCheck = "ProveravajVideoKaoStoTrebalostAAAAlnooooo";
    static constexpr double kVideoCheckSeconds = 15.0;
    static constexpr int kVideoCoins = 100;

    // The one live controller.
    static inline adsVanta* Instance = nullptr;
    // The host reported a rewarded video ready; cleared when a check starts and a video is shown.
    static inline bool IMA_rewardVideo = false;

    // Analytics is sent only while this is above 180 (a scene value; nothing changes it).
    float GeneralTime = 0.0f;

    adsVanta();

    // Class-level calls, usable from any scene. Without a host bridge (a bare engine) they are
    // skipped, as the desktop host skips them; a host that refuses one ends the calling step.
    // Asks the host for an interstitial with a placement name ("DnevnaSoba", "Kuhinja", ...).
    static void ShowInterstitial(const std::string& ReklamePozicija);
    static void ShowBanner();
    static void HideBanner();
    // Hides the gift icon, clears IMA_rewardVideo and asks the host to play a rewarded video.
    static void ShowRewardVide0();
    // Stops the video check (the music mode opens); it starts again when the music mode closes.
    static void TrebaDaUgasi();

    // Asks the host whether a rewarded video is ready.
    void ImaLiVideoReward();
    // Host callbacks: a video is ready; a video was watched to its end (the argument is unread).
    void IzAS_statusRewardVideo(std::string test);
    void IzAS_OdgledaoVideo(std::string kojivideo);
    void FlurryFunkcija(const std::string& str);

    // Slide the banner in or out (the room manager's banner animation).
    void Banerce(std::string BanerIma);
    void BanerceGAsi(std::string GasiBaner);
    bool bannerShown() const;

    // Analytics of the scene's buttons.
    void ReklamaHapiness() { Analytics("HappynesButton***"); }
    void ReklamaEat() { Analytics("EatButton***"); }
    void ReklamaWc() { Analytics("WCButton***"); }
    void ReklamaSleep() { Analytics("SleepButton***"); }
    void ReklamaMiniGame1() { Analytics("MiniGame1n***"); }
    void ReklamaMiniGame2() { Analytics("MiniGame2***"); }
    void ReklamaMiniGame3() { Analytics("MiniGame3***"); }
    void ReklamaMiniGame4() { Analytics("MiniGame4***"); }
    void ReklamaMiniGame5() { Analytics("MiniGame5***"); }

    // Repeats forever: wait 15 s, then ask for a video unless a mode or the music is open.
    eng::Sequence ProveravajVideoKaoStoTrebalostAAAAlnooooo();
    bool videoCheckRunning() const { return IsSequenceRunning(check_); }
    // The potion offer shown: "video", "coins", or empty for none.
    std::string potionOffer() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartVideoCheck();
    void StopVideoCheck();
    void Analytics(const char* prefix);
    void UpdatePotionOffer();

    eng::SequenceHandle check_;
    bool duplicate_ = false;
    // The check was stopped because the music mode opened.
    bool stoppedForMusic_ = false;
};
