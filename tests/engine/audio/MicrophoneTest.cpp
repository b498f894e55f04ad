/*
 * Checks microphone recording against scripted, WAV-file and absent devices by comparing clip
 * samples and positions with hand-worked values. Start returns a clip that fills as the engine
 * steps: a step takes its share of samples from the backend, writes them at the capture position,
 * and wraps or ends at the clip's length. Several tests hand the backend to the engine and keep a
 * raw pointer to steer it, so that pointer is good only while the engine holds the backend. With
 * kRate at 44100 Hz and 60 steps a second, one step is 735 samples.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "TempDir.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/ScriptedMicrophone.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/core/Log.h"

namespace {
using namespace audiotest;

// Sample n of the scripted signal is n / 100000, so a clip value tells when it was heard.
float Clock(double seconds) {
    // Seconds times kRate is the sample number, so one second in gives 0.441. The sample numbers
    // hold only for captures made at kRate.
    return static_cast<float>(seconds * kRate / 100000.0);
}

// The order of the members matters: script is created before mic, whose initialiser wraps it in
// the unique_ptr that passes ownership on. Afterwards script only steers the device and must not
// be deleted here.
struct MicWorld {
    eng::Engine engine;
    eng::ScriptedMicrophone* script;
    eng::Microphone& mic;

    explicit MicWorld(std::vector<std::string> names = {"Built-in", "Headset"})
        : script(new eng::ScriptedMicrophone(std::move(names))),
          mic(engine.AddSubsystem<eng::Microphone>(
              std::unique_ptr<eng::MicrophoneBackend>(script))) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
};

TEST(Microphone, NoMicrophoneListsNothingAndCannotRecord) {
    eng::Engine engine;
    auto& mic = engine.AddSubsystem<eng::Microphone>();
    EXPECT_TRUE(mic.devices().empty());
    eng::LogCapture log;
    EXPECT_EQ(mic.Start("", true, 10, 44100), nullptr);
    EXPECT_TRUE(log.Contains("there is no microphone"));
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
    // Stepping with no device and no capture must change nothing.
    engine.Step(kFrame);
    EXPECT_FALSE(mic.IsRecording(""));
}

TEST(Microphone, CaptureFollowsGameTimeIntoALoopingClip) {
    MicWorld w;
    w.script->SetSignal(Clock);
    auto clip = w.mic.Start("", true, 1, kRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), kRate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), kRate);
    EXPECT_TRUE(w.mic.IsRecording(""));
    EXPECT_TRUE(w.mic.IsRecording("Built-in"));  // the default is the first device
    EXPECT_FALSE(w.mic.IsRecording("Headset"));
    EXPECT_EQ(w.mic.GetPosition(""), 0);

    w.Frames(30);
    EXPECT_EQ(w.mic.GetPosition(""), 30 * kFrameSamples);
    // Sample 100 was heard on the first lap, so it reads 0.001; after the wrap the same place must
    // read 0.442 instead.
    EXPECT_FLOAT_EQ(clip->data()[100], 100 / 100000.0f);

    w.Frames(42);  // 72 frames: 52920 samples, one lap and 8820
    EXPECT_EQ(w.mic.GetPosition("Built-in"), 8820);
    EXPECT_NEAR(clip->data()[100], (kRate + 100) / 100000.0f, 1e-5f);  // second lap
    EXPECT_NEAR(clip->data()[20000], 20000 / 100000.0f, 1e-5f);        // still the first
}

TEST(Microphone, CaptureUsesUnscaledTime) {
    MicWorld w;
    // Stops scaled game time altogether, so a capture that followed it would stay at position 0.
    w.engine.time().timeScale = 0.0;
    ASSERT_NE(w.mic.Start("Headset", true, 2, 16000), nullptr);
    w.Frames(3);
    EXPECT_EQ(w.mic.GetPosition("Headset"), 800);  // 3 / 60 s at 16 kHz
    EXPECT_EQ(w.script->lastFrequency("Headset"), 16000);
}

TEST(Microphone, PushedSamplesComeFirstThenTheSignal) {
    MicWorld w;
    w.script->Push({0.5f, 0.6f, 0.7f});
    w.script->SetSignal([](double) { return -0.25f; });
    auto clip = w.mic.Start("", false, 1, kRate);
    w.Frames(1);
    EXPECT_EQ(clip->data()[0], 0.5f);
    EXPECT_EQ(clip->data()[2], 0.7f);
    EXPECT_EQ(clip->data()[3], -0.25f);
    // One frame fills 0 to 734, so index 735 is the first place not yet written and still holds
    // the clip's zero.
    EXPECT_EQ(clip->data()[kFrameSamples], 0.0f);  // not heard yet
    EXPECT_EQ(w.script->pendingSamples(), 0u);
}

TEST(Microphone, CaptureWithoutLoopEndsWhenTheClipIsFull) {
    MicWorld w;
    w.script->SetSignal([](double) { return 0.5f; });
    auto clip = w.mic.Start("", false, 1, kRate);
    // 59 frames give 43365 of the 44100 samples, so the clip is one frame short of full and the
    // capture must still be running.
    w.Frames(59);
    EXPECT_TRUE(w.mic.IsRecording(""));
    EXPECT_EQ(w.mic.GetPosition(""), 59 * kFrameSamples);
    w.Frames(1);
    EXPECT_FALSE(w.mic.IsRecording(""));
    // A finished capture reports 0, not the clip's length, so the position alone can't tell a full
    // clip from one that has just started.
    EXPECT_EQ(w.mic.GetPosition(""), 0);
    EXPECT_TRUE(AllEqual({clip->data().begin(), clip->data().end()}, 0.5f));
    EXPECT_FALSE(w.script->IsOpen("Built-in"));
}

TEST(Microphone, EndStopsTheCaptureAndTheClipKeepsItsSound) {
    MicWorld w;
    w.script->SetSignal([](double) { return 0.5f; });
    auto clip = w.mic.Start("", true, 5, kRate);
    w.Frames(2);
    w.mic.End("");
    EXPECT_FALSE(w.mic.IsRecording(""));
    EXPECT_FALSE(w.script->IsOpen("Built-in"));
    w.Frames(5);
    // Two frames wrote 0 to 1469. The five steps after End must leave 1470 on as they were.
    EXPECT_EQ(clip->data()[2 * kFrameSamples - 1], 0.5f);
    EXPECT_EQ(clip->data()[2 * kFrameSamples], 0.0f);
}

TEST(Microphone, StartingARecordingDeviceAgainReplacesItsCapture) {
    MicWorld w;
    w.script->SetSignal([](double) { return 0.5f; });
    auto first = w.mic.Start("Built-in", true, 10, kRate);
    w.Frames(2);
    auto second = w.mic.Start("", true, 5, kRate);  // the same device, by default
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(w.mic.GetPosition("Built-in"), 0);
    w.Frames(1);
    EXPECT_EQ(w.mic.GetPosition("Built-in"), kFrameSamples);
    EXPECT_EQ(first->data()[2 * kFrameSamples], 0.0f);  // the old clip hears no more
    EXPECT_EQ(second->data()[0], 0.5f);
    // Replacing the capture closes the device and opens it afresh, hence two openings; readers
    // that share a capture cause only one.
    EXPECT_EQ(w.script->openCount("Built-in"), 2);
}

TEST(Microphone, TwoDevicesRecordSideBySide) {
    MicWorld w;
    w.script->SetSignal([](double) { return 0.1f; }, "Built-in");
    w.script->SetSignal([](double) { return 0.2f; }, "Headset");
    auto a = w.mic.Start("Built-in", true, 1, kRate);
    auto b = w.mic.Start("Headset", true, 1, 8000);
    w.Frames(6);
    // Six frames are a tenth of a second: 4410 samples at 44100 Hz and 800 at 8000 Hz. Each device
    // keeps its own rate and position.
    EXPECT_EQ(w.mic.GetPosition("Built-in"), 4410);
    EXPECT_EQ(w.mic.GetPosition("Headset"), 800);
    EXPECT_EQ(a->data()[10], 0.1f);
    EXPECT_EQ(b->data()[10], 0.2f);
}

// The level monitor and a recording share one capture of the device: ending the recording
// leaves the monitor hearing, and the device closes only with its last reader.
TEST(Microphone, ReadersShareOneCaptureOfADevice) {
    MicWorld w;
    w.script->SetSignal(Clock);
    // A reader is known by its name together with its device. Start and End work on the reader
    // whose name is empty, which is why the recording is later asked for as IsReaderRecording("",
    // "").
    auto monitor = w.mic.StartReader("monitor", "", true, 10, kRate);
    w.Frames(2);
    auto recording = w.mic.Start("Built-in", true, 5, kRate);
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(w.script->openCount("Built-in"), 1);  // opened once, for both
    EXPECT_EQ(w.mic.readerCount(""), 2);
    w.Frames(3);
    EXPECT_EQ(w.mic.GetReaderPosition("monitor", ""), 5 * kFrameSamples);
    // Positions belong to the reader, not the device: the recording joined two frames late, so it
    // stands at 2205 while the monitor is at 3675.
    EXPECT_EQ(w.mic.GetPosition(""), 3 * kFrameSamples);
    // Both clips hold the same stream: the recording's first sample is the monitor's 1470th.
    EXPECT_EQ(recording->data()[0], monitor->data()[2 * kFrameSamples]);
    EXPECT_NEAR(recording->data()[0], Clock(2.0 * kFrameSamples / kRate), 1e-6f);

    w.mic.End("");  // the recording ends; the monitor goes on
    // IsRecording asks whether the device has a reader at all, so the monitor keeps it true;
    // IsReaderRecording asks about one reader.
    EXPECT_TRUE(w.mic.IsRecording(""));
    EXPECT_FALSE(w.mic.IsReaderRecording("", ""));
    EXPECT_TRUE(w.script->IsOpen("Built-in"));
    w.Frames(1);
    EXPECT_EQ(w.mic.GetReaderPosition("monitor", ""), 6 * kFrameSamples);
    EXPECT_EQ(recording->data()[3 * kFrameSamples], 0.0f);  // heard nothing more

    // A reader at another rate is refused while the device records at 44100 Hz.
    eng::LogCapture log;
    EXPECT_EQ(w.mic.StartReader("other", "", true, 1, 8000), nullptr);
    EXPECT_TRUE(log.Contains("recording at 44100 Hz"));

    w.mic.EndReader("monitor", "Built-in");
    EXPECT_FALSE(w.mic.IsRecording(""));
    EXPECT_FALSE(w.script->IsOpen("Built-in"));
}

TEST(Microphone, StartFailsLikeADeadDevice) {
    struct Case {
        std::string device;
        bool loop;
        int seconds, frequency;
        bool broken;
        std::string says;
    };
    // Covers an unknown name, a device that refuses to open, and lengths and rates beyond the
    // accepted range. In each case Start gives null, leaves no capture behind and logs the reason.
    const std::vector<Case> cases = {
        {"Webcam", true, 10, 44100, false, "no microphone 'Webcam'"},
        {"", true, 10, 44100, true, "'Built-in' does not start"},
        {"", true, 0, 44100, false, "out of range"},
        {"", true, 10, 0, false, "out of range"},
        {"", true, 3601, 44100, false, "out of range"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a broken device from affecting the next one.
        MicWorld w;
        w.script->SetBroken(c.broken);
        eng::LogCapture log;
        EXPECT_EQ(w.mic.Start(c.device, c.loop, c.seconds, c.frequency), nullptr) << c.says;
        EXPECT_FALSE(w.mic.IsRecording(c.device)) << c.says;
        EXPECT_TRUE(log.Contains(c.says)) << c.says;
    }
}

// The level monitor's pattern: record into a looping clip and play it while it records.
TEST(Microphone, SourceCanPlayTheLiveCapture) {
    AudioWorld w;
    auto* script = new eng::ScriptedMicrophone();
    auto& mic =
        w.engine.AddSubsystem<eng::Microphone>(std::unique_ptr<eng::MicrophoneBackend>(script));
    script->SetSignal([](double t) {
        return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * t));
    });
    auto& src = w.Source("monitor");
    src.SetClip(mic.Start("", true, 10, kRate));
    src.loop = true;
    // One frame has to be captured before Play. The playhead then starts 735 samples behind the
    // capture and reads places already written; 31 captured frames less 30 played leave that gap.
    w.Frames(1);
    ASSERT_GT(mic.GetPosition(""), 0);
    src.Play();
    w.Frames(30);
    EXPECT_EQ(mic.GetPosition("") - src.timeSamples(), kFrameSamples);  // one frame behind
    std::vector<float> spectrum(1024);
    ASSERT_TRUE(src.GetSpectrumData(spectrum.data(), 1024, 0, eng::FFTWindow::Hanning));
    auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    // A bin is 44100 / 2048, about 21.5 Hz wide, so 1000 Hz falls between bins 46 and 47. The
    // tolerance of 22 Hz allows a miss of about one bin.
    EXPECT_NEAR(peak * kRate / 2048.0, 1000.0, 22.0);
    std::vector<float> out(256);
    src.GetOutputData(out.data(), 256, 0);
    float sum = 0;
    for (float v : out)
        sum += std::abs(v);
    // 256 samples are about 5.8 periods of the tone, not a whole number, so the mean only comes
    // near 0.318.
    EXPECT_NEAR(sum / 256, 0.5f * 2 / std::numbers::pi, 0.02);  // mean |sin|
}

class WavMicrophoneTest : public ::testing::Test {
  protected:
    // Half a second of a ramp at 22050 Hz in stereo, the right side twice the left.
    std::string WriteRampFile() {
        auto clip = eng::CreateClip("speech", 11025, 2, 22050);
        for (int i = 0; i < 11025; ++i) {
            clip->data()[2 * i] = static_cast<float>(i) / 11025 * 0.5f;
            clip->data()[2 * i + 1] = static_cast<float>(i) / 11025;
        }
        std::string path = dir_.File("speech.wav");
        // Float32 keeps the ramp free of 16-bit rounding, which the close comparisons in the tests
        // rely on.
        EXPECT_TRUE(eng::SaveWav(*clip, path, eng::WavFormat::Float32));
        return path;
    }
    TempDir dir_;
};

TEST_F(WavMicrophoneTest, FileIsHeardAtGamePaceThenSilence) {
    eng::Engine engine;
    auto& mic = engine.AddSubsystem<eng::Microphone>(
        std::make_unique<eng::WavFileMicrophone>(WriteRampFile()));
    ASSERT_EQ(mic.devices(), std::vector<std::string>{"File speech.wav"});
    auto clip = mic.Start("", true, 2, kRate);
    ASSERT_NE(clip, nullptr);
    // One second of steps is twice the file's length, so the second half of what is captured must
    // be silence.
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(mic.GetPosition(""), kRate);
    // Mono is the mean of the sides (0.75 of the left ramp), resampled from 22050 to 44100 Hz.
    auto d = clip->data();
    EXPECT_FLOAT_EQ(d[0], 0.0f);
    // Output sample 2000 at 44100 Hz is file frame 1000. Sample 2001 falls halfway between frames
    // 1000 and 1001, so it shows that the resampler interpolates.
    EXPECT_FLOAT_EQ(d[2000], 0.75f * 1000 / 11025);
    EXPECT_NEAR(d[2001], 0.75f * 1000.5f / 11025, 1e-6f);
    EXPECT_FLOAT_EQ(d[22048], 0.75f * 11024 / 11025);  // the file's last sample
    EXPECT_EQ(d[22052], 0.0f);
    EXPECT_EQ(d[40000], 0.0f);
}

TEST_F(WavMicrophoneTest, LoopingFileStartsOverAndReopeningContinues) {
    eng::Engine engine;
    auto* file =
        new eng::WavFileMicrophone(WriteRampFile(), eng::WavFileMicrophone::AfterEnd::Loop, "Desk");
    auto& mic = engine.AddSubsystem<eng::Microphone>(std::unique_ptr<eng::MicrophoneBackend>(file));
    auto first = mic.Start("Desk", true, 2, 22050);
    for (int i = 0; i < 6; ++i)
        engine.Step(kFrame);  // 2205 samples of the file
    mic.End("Desk");
    for (int i = 0; i < 6; ++i)
        engine.Step(kFrame);  // closed: the file waits
    // 2205 samples at 22050 Hz are 0.1 s. The six steps after End must not move the playhead, or
    // the second capture would start further into the file.
    EXPECT_DOUBLE_EQ(file->playheadSeconds(), 0.1);
    auto second = mic.Start("Desk", true, 2, 22050);
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrame);
    auto d = second->data();
    // The new clip begins at file frame 2205, not at the file's start: 0.75 * 2205 / 11025 is
    // 0.15.
    EXPECT_FLOAT_EQ(d[0], 0.75f * 2205 / 11025);
    // 11025 - 2205 samples later the file starts over.
    EXPECT_FLOAT_EQ(d[11025 - 2205], 0.0f);
    EXPECT_FLOAT_EQ(d[11025 - 2205 + 10], 0.75f * 10 / 11025);
}

TEST_F(WavMicrophoneTest, UnreadableFileMakesADeadDevice) {
    // The capture of the log has to begin before the device is built, because the missing file is
    // reported then and not at Start.
    eng::LogCapture log;
    eng::Engine engine;
    auto& mic = engine.AddSubsystem<eng::Microphone>(
        std::make_unique<eng::WavFileMicrophone>(dir_.File("gone.wav")));
    EXPECT_TRUE(log.Contains("gone.wav' does not exist"));
    // The device is still listed although its file is missing; the failure shows when Start
    // returns null.
    ASSERT_EQ(mic.devices().size(), 1u);
    EXPECT_EQ(mic.Start("", true, 10, kRate), nullptr);
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_TRUE(log.Contains("does not start"));
}

}  // namespace
