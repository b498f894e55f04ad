/*
 * Writes clips to sound files in a temporary folder, loads them back and compares the samples,
 * name and format. Failures are checked in two places, the returned error text and the log, and a
 * last test plays a loaded clip through a source. The TempDir must outlive the file accesses,
 * because its destructor deletes the folder.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "AudioTestSupport.h"
#include "TempDir.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace {
using namespace audiotest;

eng::ClipPtr StereoTestClip() {
    auto clip = eng::CreateClip("source", 1000, 2, 22050);
    auto d = clip->data();
    // Even indices are left and odd ones right; their different gains and signs would expose
    // swapped channels. The values stay within 0.9, so 16-bit storage does not clip them.
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<float>(std::sin(0.01 * static_cast<double>(i))) * (i % 2 ? -0.9f : 0.6f);
    return clip;
}

TEST(WavFile, WriteThenReadGivesTheSameSound) {
    struct Case {
        eng::WavFormat format;
        float tolerance;
    };
    TempDir dir;
    // Float files must return exactly the same values, while 16-bit ones may be off by one step, 1
    // / 32767. Both passes use the same path, so the second save also has to replace the first
    // file.
    for (Case c :
         {Case{eng::WavFormat::Float32, 0.0f}, Case{eng::WavFormat::Pcm16, 1.0f / 32767}}) {
        auto clip = StereoTestClip();
        const std::string path = dir.File("voice.wav");
        std::string error;
        ASSERT_TRUE(eng::SaveWav(*clip, path, c.format, &error)) << error;
        auto back = eng::LoadWav(path, &error);
        ASSERT_NE(back, nullptr) << error;
        // The clip is named after the file, without folder or extension.
        EXPECT_EQ(back->name(), "voice");
        EXPECT_EQ(back->frequency(), 22050);
        EXPECT_EQ(back->channels(), 2);
        ASSERT_EQ(back->samples(), 1000);
        for (std::size_t i = 0; i < clip->data().size(); ++i)
            ASSERT_NEAR(back->data()[i], clip->data()[i], c.tolerance) << i;
    }
}

TEST(WavFile, SixteenBitFilesClipLoudSamples) {
    TempDir dir;
    auto clip = eng::CreateClip("loud", 4, 1, 8000);
    // The first two values exceed full scale and must come back as 1 and -1, not wrapped around to
    // the other sign.
    std::vector<float> values = {1.5f, -2.0f, 0.5f, 0.0f};
    clip->SetData(values, 0);
    ASSERT_TRUE(eng::SaveWav(*clip, dir.File("loud.wav")));
    auto back = eng::LoadWav(dir.File("loud.wav"));
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->data()[0], 1.0f, 1e-4f);
    EXPECT_NEAR(back->data()[1], -1.0f, 1e-4f);
    EXPECT_NEAR(back->data()[2], 0.5f, 1e-4f);
}

TEST(WavFile, FilesThatCannotBeLoadedSayWhyAndNameTheFile) {
    TempDir dir;
    { std::ofstream(dir.File("notes.wav")) << "this is not a sound, only some words\n"; }
    {
        // Opening for writing and closing at once leaves a valid WAV file with no frames, which
        // must be told apart from a file that is not a sound at all.
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        sf_close(sf_open(dir.File("empty.wav").c_str(), SFM_WRITE, &info));
    }
    std::filesystem::create_directories(dir.File("folder.wav"));
    struct Case {
        std::string file, says;
    };
    for (const Case& c :
         {Case{"missing.wav", "does not exist"}, Case{"notes.wav", "is not a sound file"},
          Case{"empty.wav", "holds no sound"}, Case{"folder.wav", "is a folder"}}) {
        eng::LogCapture log;
        std::string error;
        EXPECT_EQ(eng::LoadWav(dir.File(c.file), &error), nullptr) << c.file;
        // The message must contain the full path, not just the bare file name.
        EXPECT_NE(error.find(dir.File(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(c.says)) << c.file;
    }
}

// Saving does not create missing parent folders; it returns false and reports the path.
TEST(WavFile, SavingIntoAMissingFolderFails) {
    TempDir dir;
    auto clip = StereoTestClip();
    std::string error;
    eng::LogCapture log;
    const std::string path = dir.File("no/such/folder/out.wav");
    EXPECT_FALSE(eng::SaveWav(*clip, path, eng::WavFormat::Pcm16, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("cannot write sound file"));
}

TEST(WavFile, LoadedClipPlaysThroughASource) {
    TempDir dir;
    ASSERT_TRUE(eng::SaveWav(*ConstantClip(0.25f, kRate), dir.File("hum.wav")));
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(eng::LoadWav(dir.File("hum.wav")));
    src.Play();
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.25f, 1e-4f));
}

}  // namespace
