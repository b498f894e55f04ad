#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The game's single advert controller, on the object "Ads", kept across scene loads.
class adsVanta : public eng::Component<adsVanta> {
  public:
    // The host reported a rewarded video ready.
    static inline bool IMA_rewardVideo = false;

    adsVanta() {
        Expose("Banerce", &adsVanta::Banerce);
        Expose("BanerceGAsi", &adsVanta::BanerceGAsi);
    }

    // Class-level calls, usable from any scene. Without a host bridge (a bare engine) they are
    // skipped, as the desktop host skips them; a host that refuses one ends the calling step.
    // Asks the host for an interstitial with a placement name ("DnevnaSoba", "Kuhinja", ...).
    static void ShowInterstitial(const std::string& ReklamePozicija);
    static void ShowBanner();
    static void HideBanner();

    // Slide the banner in or out.
    void Banerce(std::string) { bannerShown_ = true; }
    void BanerceGAsi(std::string) { bannerShown_ = false; }
    bool bannerShown() const { return bannerShown_; }

  private:
    bool bannerShown_ = false;
};
