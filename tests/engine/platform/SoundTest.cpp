// Sound out and the microphone through SDL, on SDL's dummy driver (a silent device that plays in
// real time) and on a driver that does not exist (no sound at all).
#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/SdlMicrophone.h"

using eng::platform::SdlAudioOutput;
using eng::platform::SdlMicrophone;

namespace {
constexpr const char* kNoSuchDriver = "no-such-driver";
}

TEST(SoundOut, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", kNoSuchDriver);
    eng::LogCapture log;
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    SdlAudioOutput& out = eng::platform::AttachSdlAudioOutput(engine, mixer);
    EXPECT_FALSE(out.live());
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0 / 60.0);
    EXPECT_EQ(log.Count("sound: no audio device"), 1);
    EXPECT_EQ(log.Count("the game runs silent"), 1);
    // The mix is thrown away each frame instead of piling up.
    EXPECT_EQ(mixer.output().queuedFrames(), 0);
    EXPECT_EQ(out.droppedFrames(), mixer.mixedFrames());
    EXPECT_EQ(out.deliveredFrames(), 0);
}

TEST(SoundOut, TheDeviceQueueIsKeptShort) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    SdlAudioOutput& out = eng::platform::AttachSdlAudioOutput(engine, mixer);
    ASSERT_TRUE(out.live());
    // Half a second of frames, far faster than the device plays them.
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0 / 60.0);
    const std::int64_t limit = static_cast<std::int64_t>(0.1 * mixer.sampleRate());
    EXPECT_LE(out.deviceQueuedFrames(), limit);
    EXPECT_GE(out.deliveredFrames(), limit - 735);
    EXPECT_EQ(out.deliveredFrames() + out.droppedFrames(), mixer.mixedFrames());
    EXPECT_EQ(mixer.output().queuedFrames(), 0);
    out.Close();
    EXPECT_FALSE(out.live());
}

TEST(Microphone, WithoutCaptureDevicesTheListIsEmptyAndNothingOpens) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", kNoSuchDriver);
    eng::LogCapture log;
    SdlMicrophone mic;
    EXPECT_TRUE(mic.DeviceNames().empty());
    EXPECT_FALSE(mic.Open("", 44100));
    EXPECT_FALSE(mic.Open("", 44100));
    std::vector<float> got;
    mic.Capture("", 1.0, got);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(log.Count("microphone: no capture devices"), 1);

    // The game's microphone service sees no device and records nothing.
    eng::Engine engine;
    auto& service = engine.AddSubsystem<eng::Microphone>(eng::platform::MakeSdlMicrophone());
    EXPECT_TRUE(service.devices().empty());
    EXPECT_EQ(service.Start("", true, 1, 44100), nullptr);
    EXPECT_FALSE(service.IsRecording(""));
}

TEST(Microphone, ACaptureDeviceOpensAndCloses) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlMicrophone mic;
    const std::vector<std::string> names = mic.DeviceNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(mic.Open(names.front(), 44100));
    EXPECT_TRUE(mic.IsOpen(names.front()));
    std::vector<float> got;
    mic.Capture(names.front(), 1.0 / 60.0, got);  // whatever arrived so far; never blocks
    mic.Close(names.front());
    EXPECT_FALSE(mic.IsOpen(names.front()));

    eng::LogCapture log;
    EXPECT_FALSE(mic.Open("a device nobody has", 44100));
    EXPECT_EQ(log.Count("no capture device named"), 1);
}
