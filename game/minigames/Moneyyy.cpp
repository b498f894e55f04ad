#include "game/minigames/Moneyyy.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/MiniGameScenes.h"

ENG_STATIC_RESET(Moneyyy) {
    Moneyyy::MoneyPaid = false;
}

void Moneyyy::LateUpdate() {
    const MiniGameEntry* game = MiniGameRegistry::Find(engine().scenes().ActiveSceneNumber());
    if (!game || !game->coins) return;
    Money = game->coins();
    MoneyPaid = false;
    Preferences::SetInt(PrefsKeys::MoneyCircle, Money);
    if (Money != savedUnpaid_) {
        // Flushed at once: a visit's coins survive the game being closed (or killed) before
        // the player goes home. The home scene pays them and clears the key in one write.
        savedUnpaid_ = Money;
        Preferences::SetInt(PrefsKeys::MoneyUnpaid, Money);
        Preferences::Save();
    }
}

void Moneyyy::VoidDeleteMoney() {
    Money = 0;
    Preferences::SetInt(PrefsKeys::MoneyCircle, 0);
    Preferences::Save();
}
