#pragma once
// Class-level fields are plain static members. Every class that has them registers one reset
// here, so that tests (and a fresh engine) start from their initial values.
#include <functional>

namespace eng {

class StaticReset {
  public:
    // Registers a reset; returns true so it can initialise a static registrar.
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace eng

// Use once in a .cpp file: ENG_STATIC_RESET(PlayGuitar) { PlayGuitar::isOpen = false; }
#define ENG_STATIC_RESET_CAT2(a, b) a##b
#define ENG_STATIC_RESET_CAT(a, b) ENG_STATIC_RESET_CAT2(a, b)
#define ENG_STATIC_RESET(Tag)                                                        \
    static void ENG_STATIC_RESET_CAT(ResetStatics_, Tag)();                          \
    [[maybe_unused]] static const bool ENG_STATIC_RESET_CAT(resetRegistered_, Tag) = \
        ::eng::StaticReset::Register(&ENG_STATIC_RESET_CAT(ResetStatics_, Tag));     \
    static void ENG_STATIC_RESET_CAT(ResetStatics_, Tag)()
