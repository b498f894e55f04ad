#pragma once
// The player's coin balance: loaded from the store with the coins of the mini-game just left,
// shown on the HUD and in the supermarket, and saved on every change and every frame.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "game/core/GameManager.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

class CoinManager : public GameManager<CoinManager> {
  public:
    // Seconds after start-up at which the mini-game carry-over is cleared.
    static constexpr float carryOverClearDelay = 1.0f;

    CoinManager();

    // The balance. Buyers read it to test whether the player can pay; the rewarded-video grant
    // adds to it directly (the frame refresh then shows and saves it).
    std::int32_t value = 0;

    // Scene values: the HUD text and the supermarket's text that show the balance.
    eng::Text* coinDisplay = nullptr;
    eng::Text* coinDisplaySupermarket = nullptr;
    // Scene values: where and what TryRemoveCoins plays when the player cannot pay.
    eng::AudioSource* refusalAudio = nullptr;
    eng::ClipPtr refusalSound;
    // The colour a balance display flashes when the player cannot pay.
    eng::Color refusalColor{0.91f, 0.3f, 0.24f, 1.0f};

    // Balance = stored "coins" (50 on a first start) + the coins of the last mini-game visit;
    // one second later the carry-over is cleared.
    void Startup() override;

    // Adds to the balance, saves it and shows it.
    void AddCoins(std::int32_t amount);
    // Subtracts from the balance, saves it and shows it. It does not test the balance: the
    // caller does (CanPay), or uses TryRemoveCoins.
    void RemoveCoins(std::int32_t amount);

    bool CanPay(std::int32_t price) const { return value >= price; }
    // Spends `amount` when the balance covers it; otherwise plays the refusal sound and changes
    // nothing. True when paid.
    bool TryRemoveCoins(std::int32_t amount);
    // The player cannot pay: besides the refusal sound, both balance displays shake and flash
    // red for a moment (a refusal during one starts it again).
    void ShowRefusal();
    static constexpr float refusalSeconds = 0.6f;
    static constexpr float refusalShake = 9.0f;  // canvas units at the start of the shake

    // The frame refresh: the displays and the stored balance follow `value`, however it changed.
    void LateUpdate() override;

    // Waits `wait` seconds, then clears the mini-game carry-over: the relay, the colour circle's
    // counter, "CircleCoins" and "MoneyCircle".
    eng::Sequence ClearCarryOver(float wait);

  private:
    eng::Sequence RefusalShake();
    // Stops a running shake and puts the displays back; RestoreDisplays only puts them back.
    void EndRefusalShake();
    void RestoreDisplays();
    void SaveAndShow();
    void Show();

    // The displays' own colour and place while a refusal shakes them.
    struct Rest {
        eng::Text* text = nullptr;
        eng::Color color;
        glm::vec3 position{0.0f};
    };
    std::array<Rest, 2> shaking_{};
    eng::SequenceHandle shake_;
    bool shakingNow_ = false;
};
