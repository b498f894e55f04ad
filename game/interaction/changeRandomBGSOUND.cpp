#include "game/interaction/changeRandomBGSOUND.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/SeededRandom.h"

ENG_STATIC_RESET(changeRandomBGSOUND) {
    changeRandomBGSOUND::seed = 7;
}

int changeRandomBGSOUND::PickIndex(std::size_t count, float u) {
    if (count == 0) return -1;
    // Drawn over the whole list: a draw up to count - 2 would never play the last tune.
    const auto i = static_cast<std::size_t>(u * static_cast<float>(count));
    return static_cast<int>(i < count ? i : count - 1);
}

void changeRandomBGSOUND::MakeNextTuneSoon(const std::vector<eng::ClipPtr>& tunes) {
    // Where nothing hears the music as it plays (a headless run), the tune is made only if
    // something reads it: it plays without its samples (its length is known).
    if (const eng::Engine* engine = eng::Engine::Current())
        if (const auto* mixer = engine->GetSubsystem<eng::AudioMixer>();
            mixer && !mixer->heardAsPlayed())
            return;
    // The same draw Start will make, without using it up.
    eng::SeededRandom random(seed);
    const int i = PickIndex(tunes.size(), random.Next01());
    if (i >= 0) eng::MakeClipSoon(tunes[static_cast<std::size_t>(i)]);
}

void changeRandomBGSOUND::Start() {
    // A pet that can hear would hear the music from the speaker and say it back: the tunes
    // play only where there is no microphone.
    if (const auto* mic = engine().GetSubsystem<eng::Microphone>(); mic && onlyWithoutMicrophone)
        if (!mic->devices().empty()) return;
    auto* source = gameObject().GetComponent<eng::AudioSource>();
    eng::SeededRandom random(seed++);
    const int i = PickIndex(bgMusics.size(), random.Next01());
    if (!source || i < 0) return;
    source->SetClip(bgMusics[static_cast<std::size_t>(i)]);
    source->Play();
}
