// The speech trigger counts loud frames of the monitor's loudness.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicrophoneInput.h"

namespace {

struct Case {
    const char* name;
    std::vector<float> loudness;  // one value per frame
    bool recordCan;
    int timer;
};

// A loud frame adds one, and the fifth sets the flag and returns the count to zero. With 1, 1,
// 0.7, 1, 1 the count runs 1, 2, 2, 3, 4, so the flag stays down. Once set, neither more loud
// frames nor a quiet one changes flag or count.
TEST(MonitorTrigger, FiveLoudFramesInARowRaiseRecordCan) {
    const std::vector<Case> cases = {
        {"four loud then quiet", {1, 1, 1, 1, 0.1f}, false, 0},
        {"five loud", {1, 1, 1, 1, 1}, true, 0},
        {"exactly 0.7 neither counts nor resets", {1, 1, 0.7f, 1, 1}, false, 4},
        {"0.7 between loud frames", {1, 1, 1, 0.7f, 1, 1}, true, 0},
        {"quiet resets", {1, 1, 1, 0.2f, 1, 1, 1, 1}, false, 4},
        {"the count holds while set", {1, 1, 1, 1, 1, 1, 1, 0.1f}, true, 0},
    };
    for (const Case& c : cases) {
        // Record_can is static, and the third row expects it false right after the second left it
        // true, so each row must start from a cleared state.
        eng::testing::Harness h;
        AudioVisualizer& v = h.scene().CreateObject("monitor").AddComponent<AudioVisualizer>();
        h.Frames(1);  // started, silent
        for (float loudness : c.loudness) {
            MicrophoneInput::Jacina = loudness;
            h.Frames(1);
        }
        EXPECT_EQ(AudioVisualizer::Record_can, c.recordCan) << c.name;
        EXPECT_EQ(v.Timer, c.timer) << c.name;
        // Without a home nothing lets the repeat start.
        EXPECT_FALSE(AudioVisualizer::IsRecording) << c.name;
    }
}

}  // namespace
