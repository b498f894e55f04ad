/*
 * Collects the bubbles at start and sets the shower head's visibility one frame later.
 */
#include "game/interaction/gasitus.h"

#include "game/interaction/BathContext.h"

void gasitus::Start() {
    sapunica = bath::Bubbles(scene());
    StartSequence(ShowShowerNextFrame());
}

eng::Sequence gasitus::ShowShowerNextFrame() {
    co_await eng::NextFrame();
    if (tus) tus->SetActive(!sapunica.empty());
}
