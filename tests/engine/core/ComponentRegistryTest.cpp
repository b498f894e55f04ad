// The scene's lists of components by kind: what they hold as components come and go.
#include "CoreTestParts.h"

namespace coretest {
namespace {

using ComponentRegistryTest = EngineTest;

class Probe : public eng::Component<Probe> {};
class OtherPart : public eng::Component<OtherPart> {};

std::vector<std::string> Names(const std::vector<Probe*>& probes) {
    std::vector<std::string> out;
    for (const Probe* p : probes)
        out.push_back(p->gameObject().name);
    return out;
}

TEST_F(ComponentRegistryTest, TheListFollowsAttachingInstantiatingAndDestroying) {
    eng::GameObject& a = Make("a");
    a.AddComponent<Probe>();
    Make("b").AddComponent<OtherPart>();
    // Built on the first question from what is already there...
    EXPECT_EQ(Names(scene.ComponentsOfType<Probe>()), (std::vector<std::string>{"a"}));
    // ...then kept: later components join, copies too, and other kinds stay out.
    eng::GameObject& c = Make("c");
    c.AddComponent<OtherPart>();
    c.AddComponent<Probe>();
    eng::GameObject& copy = scene.Instantiate(c);
    copy.name = "copy";
    EXPECT_EQ(Names(scene.ComponentsOfType<Probe>()), (std::vector<std::string>{"a", "c", "copy"}));
    EXPECT_EQ(scene.ComponentsOfType<OtherPart>().size(), 3u);
    // Destroyed ones leave at the end of the frame, as they leave the scene.
    scene.Destroy(&c);
    Frames(1);
    EXPECT_EQ(Names(scene.ComponentsOfType<Probe>()), (std::vector<std::string>{"a", "copy"}));
    scene.DestroyImmediate(&a);
    EXPECT_EQ(Names(scene.ComponentsOfType<Probe>()), (std::vector<std::string>{"copy"}));
    EXPECT_EQ(scene.ComponentsOfType<OtherPart>().size(), 2u);
}

TEST_F(ComponentRegistryTest, DisabledAndInactiveComponentsStayListedForTheCallerToSkip) {
    eng::GameObject& room = Make("room");
    Probe& p = Make("p", &room).AddComponent<Probe>();
    Frames(1);
    p.SetEnabled(false);
    room.SetActive(false);
    ASSERT_EQ(scene.ComponentsOfType<Probe>().size(), 1u);
    EXPECT_FALSE(scene.ComponentsOfType<Probe>()[0]->isActiveAndEnabled());
    p.SetEnabled(true);
    room.SetActive(true);
    EXPECT_TRUE(scene.ComponentsOfType<Probe>()[0]->isActiveAndEnabled());
}

}  // namespace
}  // namespace coretest
