/*
 * Provides the one settings object, made on first use and dropped by the static reset, with its
 * default colours and the choice of a level's colour.
 */
#include "game/minigames/clocklevels/GameManagerData.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/art/Palette.h"

namespace clocklevels {
namespace {
std::unique_ptr<GameManagerData> g_shared;
}

ENG_STATIC_RESET(ClockGameManagerData) {
    g_shared.reset();
}

GameManagerData::GameManagerData() {
    namespace pal = art::pal;
    Clock = pal::Cream;
    ActiveClock = pal::Orange;
    colorUiLock = pal::Grey;
    colorUiUnlock = pal::Cream;
    colorUiActive = pal::Yellow;
    BackGround = {pal::Teal, pal::Blue, pal::Purple, pal::Cherry, pal::GreenDark, pal::Navy};
}

eng::Color GameManagerData::LevelColour() const {
    if (BackGround.empty()) return Clock;
    const auto n = static_cast<std::int32_t>(BackGround.size());
    // Adding n keeps the index valid for levels below 1, where % gives a negative result: with six
    // colours, level 0 gives (-1 + 6) % 6 = 5, and level 7 wraps to 0.
    const std::int32_t i = ((currenLevel - 1) % n + n) % n;
    return BackGround[static_cast<std::size_t>(i)];
}

GameManagerData& GameManagerData::Shared() {
    if (!g_shared) g_shared = std::make_unique<GameManagerData>();
    return *g_shared;
}

}  // namespace clocklevels
