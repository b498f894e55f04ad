#pragma once
// The home's touch things and talking, each built by one call from the home scene's builder.
namespace eng {
class Scene;
}

// The panda figure and the chair in the living room, the scratch marks on the display, and the
// touch reactions on the pet's touch areas. After the rooms, the pet and the display.
void BuildHomeTouches(eng::Scene& scene);

// The voice repeat, the sound switch, the microphone monitor with its bars and options panel,
// the recording permission and the microphone check. After the display.
void BuildHomeTalking(eng::Scene& scene);
