#pragma once
// What bathing reads and switches in the rest of the home: the pet's touch areas that pause while
// it is soapy, the foam bubbles, the toilet meter. Each does nothing (or reads empty) when the
// manager it needs is missing.
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace bath {

inline constexpr const char* kFoamTag = "sope-sphere";
inline constexpr const char* kKeepTag = "NePropadaj";

// The pet's belly, head and foot colliders (the room manager's).
void ShowPetTouchAreas(bool shown);
// Every foam bubble of the scene, hidden ones included.
std::vector<eng::GameObject*> Bubbles(const eng::Scene& scene);
// The pet is on the toilet (the toilet meter's numberTwo).
bool PetOnToilet();

}  // namespace bath
