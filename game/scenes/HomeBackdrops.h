#pragma once
// The home's own drawings that are not catalogue items: plain walls and floors of the rooms
// without a wall or floor item, the shower head and pipe, the soap, the pee stream, the sleeping
// Z letters, and the display's bars, highlight and panel card.
#include "engine/render/VectorPicture.h"

namespace home::backdrop {

eng::PicturePtr KitchenWall();
eng::PicturePtr KitchenFloor();
eng::PicturePtr WcFloor();
eng::PicturePtr BedroomWall();
eng::PicturePtr BedroomFloor();
eng::PicturePtr ShowerHead();
eng::PicturePtr ShowerPipe();
// The pipe's fixed rose; hidden while the hand shower is out, so only one head shows.
eng::PicturePtr ShowerRose();
eng::PicturePtr SoapBar();
eng::PicturePtr Stream();
eng::PicturePtr SleepLetters();
eng::PicturePtr HudBar();
eng::PicturePtr ButtonBar();
eng::PicturePtr Highlight();
eng::PicturePtr PanelCard();
// The supermarket's coin box, and the round plate under each side icon of the display.
eng::PicturePtr CoinBox();
// The blanket drawn over the pet lying in bed.
eng::PicturePtr BedBlanket();
// The toilet's bowl and seat front, drawn in front of the pet sitting on it.
eng::PicturePtr ToiletFront();
// The pet's thought bubble; its picture sits in the round part (centre 64, 40 of 110 x 100).
eng::PicturePtr ThoughtBubble();
eng::PicturePtr IconPlate();

}  // namespace home::backdrop
