#pragma once
// What feeding reads of the rest of the home: the blocking panels, the arrangement mode, the
// pet's state machine and mouth, the meters. Each reads as "off" or null when its manager is
// missing, so the feeding components also work in a home that lacks some managers.
#include <string>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class EatManager;
class PlayManager;
class SleepManager;
class WCManager;

namespace feeding {

// The house interstitial (the full-screen promotion) is up.
bool InterstitialShown();
// A blocking panel (quit, gift, sleep potion) is up.
bool PauseOpen();
bool ArrangementActive();

eng::Animator* PetAnimator();
// The pet's mouth trigger (the player state's eatCollider), or null.
eng::GameObject* Mouth();

EatManager* Hunger();
PlayManager* Happiness();
WCManager* Toilet();
SleepManager* Sleep();

// The food a slot or dragged object shows: the name of its food texture, or for a food without a
// picture the id its FoodUnit holds (empty when it has neither).
std::string FoodIdOf(const eng::GameObject& object);
// The object's food picture is shown (false when it draws none).
bool FoodShown(const eng::GameObject& object);
void ShowFood(eng::GameObject& object, bool shown);

}  // namespace feeding
