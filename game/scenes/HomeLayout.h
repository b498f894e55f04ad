#pragma once
// The home scene's values: where the camera looks, where the rooms' things stand, where the pet
// stands in each room and how fast the needs move. World units; y up; the camera looks along +Z,
// so a larger z is farther away. The portrait 540x960 view shows x -4.81..0.81, y -5..5; the
// HUD covers the top 1.4 units and the room buttons the bottom 1.2, so the rooms are drawn for
// the band y -3.8..3.6 with the floor line at y -2.2 and the pet's feet at about y -3.
#include <glm/vec3.hpp>

namespace HomeLayout {

// The camera: orthographic, half a view height of 5 units, centred on the bathroom's shower so
// that the shower head (y 1.8..2.5) and the curtain (x -3.3..-2.64) sit where they belong.
inline constexpr glm::vec3 CameraPosition{-2.0f, 0.0f, -10.0f};
inline constexpr float CameraSize = 5.0f;
inline constexpr float ViewWidth = 10.0f * 540.0f / 960.0f;  // 5.625
inline constexpr float ViewLeft = CameraPosition.x - ViewWidth / 2.0f;
// The WC camera draws the bathroom's water and foam (this layer) over the main camera.
inline constexpr int WcEffectsLayer = 8;

// The display: the room buttons' bar along the bottom (canvas units of the 540 x 960 canvas),
// and the supermarket's canvas, drawn above the display's icons and below the level-up panel.
inline constexpr float RoomButtonsHeight = 110.0f;
inline constexpr int SupermarketSortingOrder = 11;

// Depths of the room layers.
inline constexpr float WallZ = 6.0f;
inline constexpr float FloorZ = 5.9f;
inline constexpr float RugZ = 5.0f;
inline constexpr float FurnitureZ = 4.0f;
inline constexpr float PetZ = 0.0f;
inline constexpr float FrontZ = -1.0f;  // in front of the pet: bed sheets, shower curtain
inline constexpr float FloorTop = -2.2f;
// The bottom edge of the display's bar (150 of the 960 pixels): nothing of a room is drawn
// above it. The side icons' columns take the 84 pixels at each edge of the view; furniture
// stands between them, x ViewLeft + 0.9 .. ViewLeft + ViewWidth - 0.9.
inline constexpr float HudBottomY = CameraSize - 150.0f * 10.0f / 960.0f;
inline constexpr float FurnitureLeft = ViewLeft + 0.9f;
inline constexpr float FurnitureRight = ViewLeft + ViewWidth - 0.9f;

// The pet: its origin is between its feet; at scale 1 it stands 2.5 units tall, 1.5 wide.
inline constexpr glm::vec3 PausePosition{-2.0f, -40.0f, 0.0f};  // far below the view
inline constexpr glm::vec3 CharacterLivingRoomPostion{-2.0f, -3.0f, 0.0f};
inline constexpr glm::vec3 CharacterKitchenPostion{-2.1f, -3.0f, 0.0f};
inline constexpr glm::vec3 CharacterWCPostion{-2.95f, -3.1f, 0.0f};          // in the shower
inline constexpr glm::vec3 CharacterWCPostionToilet{-0.75f, -2.72f, -0.2f};  // on the seat
// The bed's centre; the pet lies in it on its back, head on the pillow at the left, feet (its
// origin) to the right, under the blanket.
inline constexpr glm::vec2 BedCentre{-2.55f, -2.45f};
inline constexpr glm::vec3 CharacterBedRoomPostion{-1.5f, -2.05f, 0.0f};
// Shopping, the pet waits in the kitchen wholly behind the supermarket's panel.
inline constexpr glm::vec3 CharacterSuperMarketPosition{-2.0f, -2.6f, 0.0f};
// Flat art faces the camera: the pet turns only on the toilet, slightly, to face the room.
inline constexpr glm::vec3 CharacterLivingRoomRotation{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 CharacterKitchenRotation{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 CharacterWCRotation{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 CharacterWCRotationToilet{0.0f, 0.0f, -4.0f};
inline constexpr glm::vec3 CharacterBedRoomRotation{0.0f, 0.0f, 90.0f};  // lying, head left
inline constexpr glm::vec3 NormalScale{1.3f, 1.3f, 1.3f};   // 3.25 tall, head at y 0.25
inline constexpr glm::vec3 KitchenScale{1.2f, 1.2f, 1.2f};  // clear of the fridge
inline constexpr glm::vec3 WcScale{1.1f, 1.1f, 1.1f};       // well under the shower head
inline constexpr glm::vec3 PisaScale{0.95f, 0.95f, 0.95f};  // sitting on the seat
inline constexpr glm::vec3 BadScale{1.05f, 1.05f, 1.05f};   // head above the sheets

// The need meters (seconds per point), gentle enough for a child's day: from full, hunger
// empties in 8 hours, happiness in 6, the toilet meter in 10 and sleep in 16 awake hours; a
// night asleep (8 hours away) refills sleep. A few minutes of care fill a meter again.
//   hunger:    falls 1 per 288 s; a food adds its points 1 per 0.1 s
//   happiness: falls 1 per 216 s; petting adds 10 + 1 points, 1 per 0.15 s
//   toilet:    falls 1 per 360 s; a toilet visit adds up to 61 points, 1 per 0.12 s (7.3 s)
//   sleep:     falls 1 per 576 s awake, rises 1 per 1.2 s asleep in the game (a nap of 2
//              minutes fills it) and 1 per 288 s asleep while away
inline constexpr float EatDecSpeed = 8.0f * 3600.0f / 100.0f;
inline constexpr float EatIncSpeed = 0.1f;
inline constexpr float PlayDecSpeed = 6.0f * 3600.0f / 100.0f;
inline constexpr float PlayIncSpeed = 0.15f;
inline constexpr float PlayIncValue = 10.0f;
inline constexpr float WcDecSpeed = 10.0f * 3600.0f / 100.0f;
inline constexpr float WcIncSpeed = 0.12f;
inline constexpr float SleepDecSpeed = 16.0f * 3600.0f / 100.0f;
inline constexpr float SleepIncSpeed = 1.2f;
inline constexpr float SleepIncValue = 100.0f;
inline constexpr float SleepRestSpeedAway = 8.0f * 3600.0f / 100.0f;

}  // namespace HomeLayout
