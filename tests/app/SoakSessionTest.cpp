// Two and a half minutes of a restless player: taps, drags, the back key, focus changes and room
// switches at random (seeded) all over the home scene. Nothing may throw, log an error or trip
// the sanitizers, and the game must leave normally.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

std::string RestlessPlayer(unsigned seed, double seconds) {
    const char* names[] = {"EatButton",
                           "PlayButton",
                           "WcButton",
                           "SleepButton",
                           "Fridge",
                           "PrvaSlika",
                           "DrugaSlika",
                           "TrecaSlika",
                           "foodShelf1Slot1",
                           "foodShelf2Slot2",
                           "Character",
                           "headCollider",
                           "playCollider",
                           "footCollider",
                           "eatCollider",
                           "Lamp",
                           "Soap",
                           "Tus",
                           "FoodArrowLeft",
                           "FoodArrowRight",
                           "NextShelfArrow",
                           "PreviousShelfArrow",
                           "Gift",
                           "Settings"};
    const char* rooms[] = {"goToLivingRoom", "goToKitchen", "goToWC", "goToBedRoom",
                           "goToSupermarket"};
    std::mt19937 rng(seed);
    auto pick = [&](auto& list) { return list[rng() % std::size(list)]; };
    std::uniform_real_distribution<double> gap(0.1, 0.5);
    std::ostringstream s;
    for (double t = 0.5; t < seconds; t += gap(rng)) {
        switch (rng() % 8) {
            case 0:
            case 1:
                s << "at " << t << " tap " << pick(names) << '\n';
                break;
            case 2:
            case 3:
                s << "at " << t << " tap " << rng() % 540 << ' ' << rng() % 960 << '\n';
                break;
            case 4:
                s << "at " << t << " press " << pick(names) << '\n'
                  << "at " << t + 0.1 << " drag " << pick(names) << " over 0.4\n"
                  << "at " << t + 0.6 << " release\n";
                t += 0.6;
                break;
            case 5:
                s << "at " << t << " back\n";
                break;
            case 6:
                s << "at " << t << " focus lost\nat " << t + 0.2 << " focus gained\n";
                t += 0.2;
                break;
            default:
                s << "at " << t << " call Managers " << pick(rooms) << '\n';
        }
    }
    s << "at " << seconds << " quit\n";
    return s.str();
}

class SoakSession : public ::testing::TestWithParam<unsigned> {};

TEST_P(SoakSession, ARestlessPlayerBreaksNothing) {
    pettest::TempDir dir;
    pettest::WriteFile(dir / "s.txt", RestlessPlayer(GetParam(), 150.0));
    auto r =
        pettest::RunPet({"--headless", "--scene", "1", "--frames", "20000", "--now",
                         "2026-12-20T10:00:00", "--data-dir", (dir / "data").string(), "--script",
                         (dir / "s.txt").string(), "--dump-state", (dir / "s.json").string()},
                        300.0);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("exception in"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;  // UBSan
    auto state = nlohmann::json::parse(pettest::ReadFile(dir / "s.json"));
    EXPECT_GE(state["coins"].get<int>(), 0);
    for (const char* meter : {"hunger", "happiness", "toilet", "sleep"}) {
        const double v = state["meters"][meter]["value"].get<double>();
        EXPECT_GE(v, -1.0) << meter;
        EXPECT_LE(v, 101.0) << meter;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSession, ::testing::Values(7u, 2026u, 31337u));

}  // namespace
