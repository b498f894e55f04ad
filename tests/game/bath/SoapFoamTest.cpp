// The soap rubbed over the pet in the real bathroom covers it with foam bubbles.
#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PictureRenderer.h"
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
    // Whether the pipe's fixed rose is drawn (it gives way to the hand shower).
    bool RoseDrawn() {
        return h.Find("ShowerRose")->GetComponent<eng::PictureRenderer>()->enabled();
    }
    // The pet's belly, in the middle of its body.
    glm::vec2 PetBelly() { return ScreenOf(WorldOf("Character") + glm::vec3(0.0f, 1.2f, 0.0f)); }
};

TEST_F(SoapFoam, RubbingTheSoapOverThePetMakesBubblesThatAreBodiesInTheWorld) {
    ASSERT_EQ(BubbleCount(), 0);
    EXPECT_FALSE(Shown("Tus"));
    EXPECT_TRUE(RoseDrawn());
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
    EXPECT_FALSE(RoseDrawn()) << "one shower head at a time";
    Release();
    EXPECT_EQ(BubbleCount(), made);
}

TEST_F(SoapFoam, AMissedRayMakesNoFoamAndTheSoapFollowsOnlyLeftOfTheLimit) {
    eng::GameObject& soap = *h.Find("Soap");
    Press(ScreenOf("Soap"));
    // Beside the pet, left of the limit (and above the drain): no foam, the soap follows.
    const glm::vec3 start = soap.transform.GetPosition();
    const glm::vec2 low = ScreenOf(glm::vec3(-4.4f, -3.3f, 0.0f));
    DragTo(low, 10);
    Hold(20);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_LT(soap.transform.GetPosition().y, start.y - 1.9f);

    // Over the pet's right side, past the limit: the soap stays, foam is made all the same.
    const glm::vec3 before = soap.transform.GetPosition();
    const glm::vec3 pet = WorldOf("Character");
    DragTo(ScreenOf(glm::vec3(-2.08f, pet.y + 0.9f, 0.0f)), 1);
    Hold(40);
    EXPECT_EQ(soap.transform.GetPosition(), before);
    EXPECT_GT(BubbleCount(), 0);
}

TEST_F(SoapFoam, LetGoTheSoapJumpsHalfWayHomeAndGlidesTheRest) {
    eng::GameObject& soap = *h.Find("Soap");
    const glm::vec3 home = soap.transform.GetPosition();
    Press(ScreenOf("Soap"));
    DragTo(ScreenOf(home + glm::vec3(0.0f, -2.0f, 0.0f)), 10);
    const glm::vec3 away = soap.transform.GetPosition();
    ASSERT_GT(glm::distance(away, home), 1.5f);
    Release();
    const float left = glm::distance(soap.transform.GetPosition(), home);
    EXPECT_LT(left, 0.5f * glm::distance(away, home));
    EXPECT_GT(left, 0.3f * glm::distance(away, home));
    EXPECT_FALSE(Shown("soap-collider"));
    h.Seconds(2.0);
    EXPECT_EQ(soap.transform.GetPosition(), home);
}

TEST_F(SoapFoam, PressingTheSoapHoldsTheVoiceRepeatOffForFiveSeconds) {
    Press(ScreenOf("Soap"));
    EXPECT_TRUE(MikControl::udarac);
    EXPECT_TRUE(Shown("soap-collider"));
    Release();
    h.Seconds(4.8);
    EXPECT_TRUE(MikControl::udarac);
    h.Seconds(0.3);
    EXPECT_FALSE(MikControl::udarac);
}

TEST_F(SoapFoam, LeavingTheBathroomDoesNotCutTheSoapsPauseShort) {
    Press(ScreenOf("Soap"));
    Release();
    room().goToLivingRoom();  // the soap is hidden with its room
    h.Seconds(5.2);
    EXPECT_FALSE(MikControl::udarac);
}

TEST_F(SoapFoam, ABubbleTouchingTheSoapNeverGrowsPastTwelve) {
    Press(ScreenOf("Soap"));
    Release();
    h.Seconds(2.0);  // home again
    eng::GameObject* bubble = h.Get<Soap>("Soap")->MakeBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->transform.SetPosition(WorldOf("Soap") + glm::vec3(0.0f, 2.0f, 0.0f));
    h.Frames(20);  // grown, away from the soap
    bubble->transform.localScale = glm::vec3(15.0f);
    bubble->transform.SetPosition(WorldOf("Soap"));
    h.Frames(3);
    EXPECT_FLOAT_EQ(bubble->transform.localScale.x, 12.0f);
    EXPECT_FLOAT_EQ(bubble->transform.localScale.z, 12.0f);
}

TEST_F(SoapFoam, PastTheCapANewBubblePopsTheOldest) {
    Soap& soap = *h.Get<Soap>("Soap");
    eng::ObjectRef first = soap.MakeBubble();
    eng::ObjectRef second = soap.MakeBubble();
    for (std::size_t i = 2; i < Soap::kMaxBubbles; ++i)
        soap.MakeBubble();
    h.Frames(1);
    ASSERT_EQ(BubbleCount(), static_cast<int>(Soap::kMaxBubbles));
    ASSERT_TRUE(first);

    soap.MakeBubble();
    h.Frames(1);
    EXPECT_EQ(BubbleCount(), static_cast<int>(Soap::kMaxBubbles));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // A bubble gone another way (the drain, the water) leaves room: nothing more pops.
    h.scene().Destroy(second.get());
    h.Frames(1);
    soap.MakeBubble();
    h.Frames(1);
    EXPECT_EQ(BubbleCount(), static_cast<int>(Soap::kMaxBubbles));
}

}  // namespace
}  // namespace bath_test
