// The soap rubbed over the pet in the real bathroom covers it with foam bubbles.
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/Soap.h"
#include "game/talking/MikControl.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

class SoapFoam : public BathHome {
  protected:
    void SetUp() override { StartIn(Rooms::WC); }
    int BubbleCount() { return static_cast<int>(bath::Bubbles(h.scene()).size()); }
    // The pet's belly, in the middle of its body.
    glm::vec2 PetBelly() { return ScreenOf(WorldOf("Character") + glm::vec3(0.0f, 1.2f, 0.0f)); }
};

TEST_F(SoapFoam, RubbingTheSoapOverThePetMakesBubblesThatAreBodiesInTheWorld) {
    ASSERT_EQ(BubbleCount(), 0);
    Press(ScreenOf("Soap"));
    ASSERT_EQ(input->pressedObject(), h.Find("Soap"));
    DragTo(PetBelly(), 20);
    Hold(40);
    const int made = BubbleCount();
    // Four chances in ten per frame over the pet: about 24 in 60 frames.
    EXPECT_GT(made, 8);
    EXPECT_LT(made, 60);
    for (eng::GameObject* bubble : bath::Bubbles(h.scene())) {
        EXPECT_TRUE(bubble->activeInHierarchy());
        EXPECT_EQ(bubble->GetParent(), h.Find("SoapClones"));
        EXPECT_NE(bubble->GetComponent<eng::Rigidbody>(), nullptr);
    }
    // Soapy: the belly, head and foot take no touches, and the shower head is out.
    EXPECT_FALSE(Shown("playCollider"));
    EXPECT_FALSE(Shown("headCollider"));
    EXPECT_FALSE(Shown("footCollider"));
    EXPECT_TRUE(Shown("Tus"));
    Release();
    EXPECT_EQ(BubbleCount(), made);
}

}  // namespace
}  // namespace bath_test
