/*
 * Shows which needs are low in two ways. Each frame ShowMeters pulses and colours every low meter,
 * whatever the pet is doing, while a thought bubble with the lowest need's icon blinks only when
 * PetIdles allows it. Both use the unscaled clock, so a changed time scale does not alter their
 * rhythm. The meters are only read here, through MeterOf, which gives null when the player manager
 * is missing.
 */
#include "game/needs/NeedSignals.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kIdle = "1_Idle";
// The order matters twice: it settles ties in MostPressing, and entry i belongs to looks[i], so
// the two must be kept in the same order.
constexpr NeedSignals::Need kNeeds[4] = {NeedSignals::Need::food, NeedSignals::Need::play,
                                         NeedSignals::Need::toilet, NeedSignals::Need::bed};
}  // namespace

const char* NeedSignals::NeedName(Need need) {
    switch (need) {
        case Need::food:
            return "food";
        case Need::play:
            return "play";
        case Need::toilet:
            return "toilet";
        case Need::bed:
            return "bed";
    }
    return "";
}

NeedMeter* NeedSignals::MeterOf(Need need) {
    const PlayerManager* player = Managers::Player();
    if (!player) return nullptr;
    switch (need) {
        case Need::food:
            return player->eat;
        case Need::play:
            return player->play;
        case Need::toilet:
            return player->wc;
        case Need::bed:
            return player->sleep;
    }
    return nullptr;
}

std::optional<NeedSignals::Need> NeedSignals::MostPressing() const {
    std::optional<Need> most;
    float lowest = pressingAt;
    for (Need need : kNeeds) {
        const NeedMeter* meter = MeterOf(need);
        // With pressingAt at 30 and food 25, play 12, toilet 12, food is taken first, play
        // replaces it, and toilet only ties, so play wins. A meter exactly at pressingAt still
        // counts, and the negated test also skips a NaN value.
        if (!meter || !(meter->value <= lowest)) continue;
        if (most && !(meter->value < lowest)) continue;  // a tie keeps the first
        most = need;
        lowest = meter->value;
    }
    return most;
}

bool NeedSignals::PetIdles() {
    const PlayerManager* player = Managers::Player();
    const RoomManager* room = Managers::Room();
    if (!player || !player->isAwake || !player->anim || !room) return false;
    // Any other animation, such as the sleeping or waking one, keeps the bubble away.
    if (!player->anim->IsName(kIdle)) return false;
    if (!room->Character || !room->Character->activeInHierarchy()) return false;
    if (room->isShown(Rooms::Supermarket) || room->OpenPause) return false;
    if (PlayGuitar::isOpen || Xylophone::IsOpenXyl) return false;
    const ArrangementManager* arrangement = Managers::Arrangement();
    const WardrobeMenager* wardrobe = Managers::Wardrobe();
    return !(arrangement && arrangement->isActiveArrangment) &&
           !(wardrobe && wardrobe->isActiveWarderobe);
}

void NeedSignals::Update() {
    const double now = time().unscaledTime;
    ShowMeters(now);

    const std::optional<Need> need = PetIdles() ? MostPressing() : std::nullopt;
    if (!need) {
        // A negative start means no cycle is running, so the next one opens with the bubble shown
        // at once.
        cycleStart_ = -1.0;
        ShowBubble(std::nullopt);
        return;
    }
    if (cycleStart_ < 0.0) cycleStart_ = now;
    // With 3 seconds shown and 2 of pause, 7 seconds after the start gives 2, so the bubble is
    // visible; 9 gives 4, so it is hidden. The need is chosen anew each frame, so the icon can
    // change without restarting the cycle.
    const double inCycle = std::fmod(now - cycleStart_, bubbleSeconds + bubblePause);
    ShowBubble(inCycle < bubbleSeconds ? need : std::nullopt);
}

void NeedSignals::OnDisable() {
    // Update no longer runs once disabled, so a bubble left up would stay.
    ShowBubble(std::nullopt);
}

void NeedSignals::ShowBubble(std::optional<Need> need) {
    shown_ = need;
    if (bubble) bubble->SetActive(need.has_value());
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i].bubbleIcon) looks[i].bubbleIcon->SetActive(need && kNeeds[i] == *need);
}

void NeedSignals::ShowMeters(double now) {
    // Runs smoothly from 0 to 1 and back once per pulseSeconds. It depends on the clock alone, so
    // all low meters swell together.
    const float wave = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * kPi * now / pulseSeconds));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        MeterLook& look = looks[i];
        const NeedMeter* meter = MeterOf(kNeeds[i]);
        const bool pressing = meter && meter->value <= pressingAt;
        // Size and colour are written in both cases, so a meter that recovers returns to scale 1
        // and its normal colour.
        if (look.meter)
            look.meter->transform.localScale =
                glm::vec3(pressing ? 1.0f + pulseGrowth * wave : 1.0f);
        if (look.fill) look.fill->color = pressing ? pressingColor : look.normal;
    }
}
