#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/art/ArcherySounds.h"
#include "game/art/CarDodgeSounds.h"
#include "game/art/CircleShooterArt.h"
#include "game/art/MazeBallsArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/MusicSounds.h"
#include "game/art/PetVoice.h"
#include "game/art/Sounds.h"
#include "game/art/TapJumpArt.h"
#include "game/art/TouchFurnitureArt.h"
#include "game/economy/LevelUpPictures.h"
#include "game/scenes/BathBedSounds.h"
#include "game/scenes/CustomisationSounds.h"
#include "game/scenes/HomeSounds.h"

namespace {

// Every sound the game synthesises is made when it is first needed (never while a scene is
// built) and kept as 16-bit samples: only the deferred path keeps them so. (Other checks in this
// program read whole clips as floats, which turns them into floats; what they keep is asked.)
TEST(SoundStorage, EverySynthesisedSoundIsMadeLaterAndKeptAs16Bit) {
    std::vector<std::pair<std::string, eng::ClipPtr>> sounds = {
        {"CarTune", art::CarTuneClip()},
        {"Boom", art::CarBoomClip()},
        {"ballUp", art::JumpSound()},
        {"ShooterShot", art::ShooterShotSound()},
        {"LevelUp", art::MazeLevelUpSound()},
        {"panda-squeak", art::PandaSqueak()},
        {"chair-creak", art::ChairCreak()},
        {"LevelUpFanfare", LevelUpFanfare()},
        {"Select", CustomisationSounds::Select()},
        {"ImaPare", CustomisationSounds::Bought()},
        {"NemaPare", CustomisationSounds::CannotBuy()},
        {"Next", CustomisationSounds::Next()},
        {"MaleUrinating", HomeSounds::Peeing()},
        {"toiletFlush", HomeSounds::Flush()},
        {"NextItem", HomeSounds::NextItem()},
        {"ShowerCurtainClose", HomeSounds::Curtain()},
        {"Refusal", HomeSounds::Refusal()},
        {"ShowerWater", BathBedSounds::Shower()},
        {"LampSwitch", BathBedSounds::LampSwitch()},
    };
    for (const char* name : {"stringRelease", "arrowSwoosh", "targetHit"})
        sounds.emplace_back(name, art::ArcherySound(name));
    for (const std::string& name : art::MiniGameSoundNames())
        sounds.emplace_back(name, art::MiniGameSound(name));
    for (const std::string& name : art::SoundClipNames())
        sounds.emplace_back(name, art::SoundClip(name));
    for (const std::string& name : art::MusicClipNames())
        sounds.emplace_back(name, art::MusicClip(name));
    for (const std::string& name : art::PetVoiceClipNames())
        sounds.emplace_back(name, art::PetVoiceClip(name));

    for (const auto& [name, clip] : sounds) {
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->storage(), eng::SampleFormat::Int16) << name;
        EXPECT_GT(clip->samples(), 1) << name;
    }
}

// The background tunes are played long before anything hears them (a headless run never does):
// their length is known without synthesising them, and it is the length they are made with, so
// voices move on through them exactly as through the made tunes.
TEST(SoundStorage, TheBackgroundTunesKnowTheirLengthBeforeTheyAreMade) {
    for (const char* name : {"bg-1", "bg-2", "bg-3"}) {
        const eng::ClipPtr clip = art::MusicClip(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::int64_t known = clip->samples();
        const std::vector<float> made = art::MakeMusicSamples(name);
        ASSERT_EQ(known, static_cast<std::int64_t>(made.size())) << name;
        const auto pcm = clip->pcm16AsMade();
        ASSERT_EQ(pcm->size(), made.size()) << name;
        for (std::size_t i = 0; i < made.size(); ++i)
            ASSERT_EQ((*pcm)[i], eng::ToInt16Sample(made[i])) << name << " at " << i;
    }
}

}  // namespace
