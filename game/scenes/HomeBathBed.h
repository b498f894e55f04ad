#pragma once
// Bath time and bedtime in the home scene: the bathroom's shower, soap, foam, water, drain and
// curtain with their components, the pet's dirt level and the toilet pokes; the bedroom lamp with
// its lights, the night look, the sleeping pet's Z letters and the sleep potion panel. Both run
// after the rooms, the pet and the display exist, and set their components' scene values.
namespace eng {
class Scene;
}

void BuildHomeBath(eng::Scene& scene);
void BuildHomeBedtime(eng::Scene& scene);
