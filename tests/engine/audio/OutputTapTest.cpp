// A source's latest output read back from its ring: whatever was written, sounds and silences of
// any length in any order, the latest values read as the end of everything written, whether or
// not the ring has heard a sound yet (it takes its memory only then).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/OutputTap.h"

namespace {

constexpr int kCapacity = 1000;

struct Write {
    int frames;
    bool sound;  // a sound (every value different), or zeros
    bool asGap;  // zeros written as WriteSilence rather than as zero samples
};

TEST(OutputTap, ReadsTheEndOfEverythingWrittenBeforeAndAfterTheFirstSound) {
    const std::vector<std::pair<std::string, std::vector<Write>>> cases = {
        {"nothing written", {}},
        {"zeros only, shorter and longer than the ring",
         {{300, false, false}, {kCapacity + 77, false, false}, {5, false, true}}},
        {"zeros, then a sound", {{730, false, false}, {450, true, false}}},
        {"a gap, then a sound wrapping the ring", {{999, false, true}, {3, true, false}}},
        {"a sound longer than the ring after zeros",
         {{10, false, false}, {2 * kCapacity + 9, true, false}}},
        {"a sound, then zeros, then a gap",
         {{600, true, false}, {250, false, false}, {120, false, true}}},
    };
    for (const auto& [what, writes] : cases) {
        SCOPED_TRACE(what);
        eng::OutputTap tap(2, kCapacity);
        std::vector<float> left, right;  // everything written, per channel
        float next = 0.5f;
        for (const Write& w : writes) {
            if (!w.sound && w.asGap) {
                tap.WriteSilence(w.frames);
                // A gap fills at most one ring's worth; older values fall out anyway.
                left.insert(left.end(), static_cast<std::size_t>(std::min(w.frames, kCapacity)),
                            0.0f);
                right.insert(right.end(), static_cast<std::size_t>(std::min(w.frames, kCapacity)),
                             0.0f);
                continue;
            }
            std::vector<float> interleaved(static_cast<std::size_t>(2 * w.frames), 0.0f);
            for (int f = 0; f < w.frames && w.sound; ++f) {
                interleaved[2 * f] = next;
                interleaved[2 * f + 1] = -next;
                next += 0.25f;
            }
            tap.Write(interleaved.data(), w.frames);
            for (int f = 0; f < w.frames; ++f) {
                left.push_back(interleaved[2 * f]);
                right.push_back(interleaved[2 * f + 1]);
            }
        }
        for (int n : {1, 37, 600, kCapacity}) {
            for (int ch = 0; ch < 2; ++ch) {
                const std::vector<float>& all = ch == 0 ? left : right;
                std::vector<float> expected(static_cast<std::size_t>(n), 0.0f);
                const int have = std::min<int>(n, static_cast<int>(all.size()));
                std::copy(all.end() - have, all.end(), expected.end() - have);
                std::vector<float> got(static_cast<std::size_t>(n), 99.0f);
                tap.Latest(ch, got.data(), n);
                EXPECT_EQ(got, expected) << "latest " << n << " of channel " << ch;
                const bool silent = std::all_of(expected.begin(), expected.end(),
                                                [](float v) { return v == 0.0f; });
                if (!silent) {
                    EXPECT_FALSE(tap.LatestAreSilent(n)) << "latest " << n;
                }
            }
        }
    }
}

}  // namespace
