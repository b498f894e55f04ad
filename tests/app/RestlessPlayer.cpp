/*
 * Builds the script text by walking a clock from 0.5 s up to the end time and drawing one action
 * at each stop from a single seeded generator. Named and coordinate taps each get two of the eight
 * draws, the other four kinds of action one each. Every draw advances the same sequence, so adding
 * a name, a case or an extra draw changes the script that an existing seed gives.
 */
#include "RestlessPlayer.h"

#include <random>
#include <sstream>

namespace pettest {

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
    // The list is taken by reference so that it stays an array and std::size can count it; a new
    // name needs no other change.
    auto pick = [&](auto& list) { return list[rng() % std::size(list)]; };
    std::uniform_real_distribution<double> gap(0.1, 0.5);
    std::ostringstream s;
    // With an end time of 0.5 or less the loop is skipped and the script is just the quit line.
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
                // Moves the clock on to the release, so that no other action lands inside the
                // drag: a press at 2.0 is released at 2.6 and the next action comes between 2.7
                // and 3.1.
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

}  // namespace pettest
