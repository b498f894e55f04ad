/*
 * Runs a mixer into a WAV file and loads the file back, both midway and after shutdown, to compare
 * its length and level with what was played. A second test checks that a path that cannot be
 * opened yields no writer and an error naming it.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "TempDir.h"
#include "engine/audio/AudioFileOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavStream.h"

namespace {
using namespace audiotest;

TEST(AudioFileOutput, WritesWhatTheSpeakersPlayAfterTheMasterVolume) {
    TempDir dir;
    const std::string path = dir.File("out.wav");
    AudioWorld w;
    std::string error;
    auto writer = eng::WavStreamWriter::Open(path, w.mixer.sampleRate(), 2, &error);
    ASSERT_NE(writer, nullptr) << error;
    auto& out = w.engine.AddSubsystem<eng::AudioFileOutput>(w.mixer, std::move(writer));
    // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, so the clip's 0.5 must arrive in the file
    // as 0.25.
    w.mixer.SetFloat("MasterVolume", -6.0206f);  // half the amplitude

    eng::AudioSource& source = w.Source();
    source.SetClip(ConstantClip(0.5f, kRate));
    source.Play();
    w.Frames(30);
    EXPECT_EQ(out.writer().framesWritten(), 30 * kFrameSamples);

    // Read while the run goes on: the header already counts every frame written.
    const eng::ClipPtr midway = eng::LoadWav(path);
    ASSERT_NE(midway, nullptr);
    EXPECT_EQ(midway->samples(), 30 * kFrameSamples);
    EXPECT_EQ(midway->frequency(), 44100);
    EXPECT_EQ(midway->channels(), 2);
    EXPECT_NEAR(midway->data()[1000], 0.25f, 1e-3f);

    w.Frames(30);
    // Shut down before the last read. 60 frames of 735 samples make 44100, exactly the length of
    // the clip.
    w.engine.Shutdown();
    const eng::ClipPtr whole = eng::LoadWav(path);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->samples(), 60 * kFrameSamples);
}

TEST(AudioFileOutput, AFileThatCannotBeWrittenIsRefusedWithItsName) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(eng::WavStreamWriter::Open(dir.File("no/such/folder/out.wav"), 44100, 2, &error),
              nullptr);
    EXPECT_NE(error.find("no/such/folder/out.wav"), std::string::npos) << error;
}

}  // namespace
