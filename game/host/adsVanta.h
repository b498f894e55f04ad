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
    // Slide the banner in or out.
    void Banerce(std::string) { bannerShown_ = true; }
    void BanerceGAsi(std::string) { bannerShown_ = false; }
    bool bannerShown() const { return bannerShown_; }

  private:
    bool bannerShown_ = false;
};
