// The level bars follow the spectrum of their object's source every frame: up while it plays,
// back to nothing once it is silent (a silent source's spectrum is kept as zeros, not written
// again), and up again when it plays once more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/Harness.h"
#include "game/talking/AudioVisualizer.h"

namespace {

TEST(SpectrumBars, FollowTheSourceThroughSoundAndSilence) {
    eng::testing::Harness h;
    h.engine().AddSubsystem<eng::AudioMixer>();
    eng::GameObject& monitor = h.scene().CreateObject("monitor");
    auto& source = monitor.AddComponent<eng::AudioSource>();
    auto& bars = monitor.AddComponent<AudioVisualizer>();
    bars.numberOfSamples = 64;
    bars.lerpTime = 0.5f;  // the bars ease, so a stale spectrum would show
    std::vector<eng::GameObject*> bar;
    for (int k = 0; k < 8; ++k) {
        bar.push_back(&h.scene().CreateObject("bar"));
        bars.audioSpectrumObjects.emplace_back(bar.back());
    }
    auto tone = eng::CreateClip("tone", 44100, 1, 44100);
    for (std::size_t i = 0; i < tone->data().size(); ++i)
        tone->data()[i] = 0.5f * std::sin(0.2f * static_cast<float>(i));
    source.SetClip(tone);
    h.Frames(1);  // started

    std::vector<float> spectrum(64);
    bool rose = false;
    for (int f = 0; f < 40; ++f) {
        if (f == 2 || f == 30) source.Play();
        if (f == 10) source.Stop();
        // What the bars see this frame: the spectrum of the output so far.
        ASSERT_TRUE(source.GetSpectrumData(spectrum.data(), 64, 0, bars.fftWindow));
        std::vector<float> expected;
        for (int k = 0; k < 8; ++k) {
            const float y = bar[k]->transform.localScale.y;
            const float target = spectrum[k] * bars.heightMultiplier;
            expected.push_back(std::min(bars.maxBarHeight, y + (target - y) * bars.lerpTime));
        }
        h.Frames(1);
        for (int k = 0; k < 8; ++k)
            ASSERT_EQ(bar[k]->transform.localScale.y, expected[k]) << "frame " << f << " bar " << k;
        rose = rose || *std::max_element(expected.begin(), expected.end()) > 1.0f;
        if (f == 29) {  // silent for long enough: every bar has come all the way down
            for (int k = 0; k < 8; ++k)
                EXPECT_LT(bar[k]->transform.localScale.y, 1e-3f) << k;
        }
    }
    EXPECT_TRUE(rose);
    EXPECT_GT(bar[4]->transform.localScale.y,
              1.0f);  // up again after the second start (the tone's bin)
}

}  // namespace
