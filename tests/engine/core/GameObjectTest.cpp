// Scene objects: names, tags, the active flag through the hierarchy, parents and lookups.
#include <glm/gtc/quaternion.hpp>

#include "CoreTestParts.h"

namespace coretest {
namespace {

using GameObjectTest = EngineTest;

// Compares axis by axis with a tolerance, since placements pass through float rotations and scales
// and seldom come back exact.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(GameObjectTest, NameTagAndLayer) {
    eng::GameObject& o = Make("Lamp");
    EXPECT_EQ(o.name, "Lamp");
    EXPECT_EQ(o.tag, "Untagged");
    EXPECT_EQ(o.layer, 0);
    o.tag = "ZZZ";
    EXPECT_TRUE(o.CompareTag("ZZZ"));
    EXPECT_FALSE(o.CompareTag("zzz"));  // tags are exact, case-sensitive strings
}

TEST_F(GameObjectTest, InactiveParentMakesTheWholeSubtreeInactive) {
    eng::GameObject& room = Make("Room");
    eng::GameObject& shelf = Make("Shelf", &room);
    eng::GameObject& cup = Make("Cup", &shelf);
    // The last argument leaves out the per-frame hooks. Adding to an active object runs Awake and
    // OnEnable at once, so the journal is cleared afterwards to leave only what the switching
    // causes.
    cup.AddComponent<Recorder>(&journal, "cup", false);
    journal.Clear();

    room.SetActive(false);
    EXPECT_FALSE(room.activeSelf());
    // Switching the parent leaves the child's own flag alone; only the state worked out through
    // the hierarchy changes. That is how the child can later come back as it was.
    EXPECT_TRUE(shelf.activeSelf());
    EXPECT_FALSE(shelf.activeInHierarchy());
    EXPECT_FALSE(cup.activeInHierarchy());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"cup.OnDisable"});

    // A child switched off while its parent is off stays off when the parent comes back.
    shelf.SetActive(false);
    room.SetActive(true);
    EXPECT_TRUE(room.activeInHierarchy());
    EXPECT_FALSE(shelf.activeInHierarchy());
    EXPECT_FALSE(cup.activeInHierarchy());
    // The cup was inactive before and is inactive still, now because of the shelf, so no hook may
    // run.
    EXPECT_EQ(journal.lines.size(), 1u);

    shelf.SetActive(true);
    EXPECT_TRUE(cup.activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"cup.OnDisable", "cup.OnEnable"}));
}

TEST_F(GameObjectTest, ObjectCreatedUnderInactiveParentWakesWhenActivated) {
    eng::GameObject& panel = Make("Panel");
    panel.SetActive(false);
    eng::GameObject& button = Make("Button", &panel);
    button.AddComponent<Recorder>(&journal, "button", false);
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(journal.lines.empty());  // no Awake while inactive

    panel.SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"button.Awake", "button.OnEnable"}));
    // A second round off and on separates the hooks: OnEnable runs at each activation, Awake only
    // at the first.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(journal.Count("button.Awake"), 1);  // Awake only once
    EXPECT_EQ(journal.Count("button.OnEnable"), 2);
}

TEST_F(GameObjectTest, SetParentKeepsWorldPlacement) {
    eng::GameObject& parent = Make("Parent");
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    parent.transform.localScale = {2, 2, 2};
    eng::GameObject& child = Make("Child");
    child.transform.localPosition = {1, 2, 3};
    child.transform.SetLocalEulerAngles({0, 0, 30});
    // Taken before the child gets a parent, as the value its world rotation must still have
    // afterwards.
    const glm::quat worldRotation = child.transform.GetRotation();

    // Keeping the world placement means new local values: under a parent scaled by 2, the child
    // needs a local scale of 0.5 to stay at 1 in the world.
    child.SetParent(&parent);
    EXPECT_EQ(child.GetParent(), &parent);
    ASSERT_EQ(parent.children().size(), 1u);
    ExpectNear(child.transform.GetPosition(), {1, 2, 3});
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(child.transform.GetRotation(), worldRotation)), 1.0f, 1e-5f);
    ExpectNear(child.transform.GetLossyScale(), {1, 1, 1});
    ExpectNear(child.transform.localScale, {0.5f, 0.5f, 0.5f});

    // Moving the parent carries the child.
    parent.transform.localPosition = {20, 0, 0};
    // The parent moved 10 along x, which takes the child from 1 to 11 while y and z stay.
    ExpectNear(child.transform.GetPosition(), {11, 2, 3});

    // Detaching works the other way round: the world placement becomes the local one, so the scale
    // returns from 0.5 to 1.
    child.SetParent(nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_TRUE(parent.children().empty());
    ExpectNear(child.transform.GetPosition(), {11, 2, 3});
    ExpectNear(child.transform.localScale, {1, 1, 1});
}

TEST_F(GameObjectTest, SetParentWithoutKeepingWorldPlacementKeepsLocalValues) {
    eng::GameObject& parent = Make("Parent");
    parent.transform.localPosition = {10, 0, 0};
    eng::GameObject& child = Make("Child");
    child.transform.localPosition = {1, 0, 0};
    // With false the local position is left as it is and now counts from the parent, so the child
    // jumps to 10 + 1 = 11 in the world.
    child.SetParent(&parent, false);
    ExpectNear(child.transform.localPosition, {1, 0, 0});
    ExpectNear(child.transform.GetPosition(), {11, 0, 0});
}

TEST_F(GameObjectTest, SetParentRefusesCycles) {
    eng::GameObject& a = Make("A");
    eng::GameObject& b = Make("B", &a);
    eng::GameObject& c = Make("C", &b);
    // C is already below A, so this would close a loop in which a walk up the parents never ends.
    // The call is ignored without an error and A stays a root, as it does when asked to be its own
    // parent.
    a.SetParent(&c);
    a.SetParent(&a);
    EXPECT_EQ(a.GetParent(), nullptr);
    // IsChildOf covers deeper descendants too: C is a grandchild of A.
    EXPECT_TRUE(c.IsChildOf(&a));
    EXPECT_FALSE(a.IsChildOf(&c));
}

TEST_F(GameObjectTest, ReparentingUnderInactiveParentDisablesAndBack) {
    eng::GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    eng::GameObject& shown = Make("Shown");
    eng::GameObject& item = Make("Item", &shown);
    item.AddComponent<Recorder>(&journal, "item", false);
    journal.Clear();

    // The item's own flag never changes here. Moving it between an inactive and an active parent
    // must run the same hooks as switching it would, and Awake is not repeated.
    item.SetParent(&hidden);
    EXPECT_FALSE(item.activeInHierarchy());
    item.SetParent(&shown);
    EXPECT_TRUE(item.activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"item.OnDisable", "item.OnEnable"}));
}

TEST_F(GameObjectTest, FindChildByNameAndPath) {
    eng::GameObject& root = Make("Root");
    eng::GameObject& a = Make("A", &root);
    eng::GameObject& b = Make("B", &a);
    b.SetActive(false);  // FindChild sees inactive children too
    EXPECT_EQ(root.FindChild("A"), &a);
    // A slash goes one level down per part, so this looks for A under the root and then for B
    // under A.
    EXPECT_EQ(root.FindChild("A/B"), &b);
    EXPECT_EQ(root.FindChild("B"), nullptr);  // only direct children without a path
    EXPECT_EQ(root.FindChild("A/C"), nullptr);
    EXPECT_EQ(root.FindChild(""), nullptr);
}

class Marker : public eng::Component<Marker> {
  public:
    // The number tells markers apart, so a test can see which of several a lookup returned.
    explicit Marker(int v = 0) : value(v) {}
    int value;
};

TEST_F(GameObjectTest, ComponentLookupsUpAndDownTheHierarchy) {
    eng::GameObject& root = Make("Root");
    eng::GameObject& mid = Make("Mid", &root);
    eng::GameObject& leaf = Make("Leaf", &mid);
    mid.AddComponent<Marker>(1);
    mid.AddComponent<Marker>(2);
    leaf.AddComponent<Marker>(3);

    // GetComponent looks at the object itself only, although there are markers further down.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    // Mid has two markers; the single lookup gives the one added first.
    EXPECT_EQ(mid.GetComponent<Marker>()->value, 1);
    EXPECT_EQ(mid.GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->value, 1);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 3u);
    // The search upwards begins at the object itself, so the leaf's own marker wins over those on
    // mid.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->value, 3);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), nullptr);

    // This makes the leaf inactive as well, so the search from the root finds nothing until
    // inactive objects are asked for.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
}

TEST_F(GameObjectTest, FindSeesActiveObjectsOnly) {
    eng::GameObject& a = Make("Coin");
    eng::GameObject& b = Make("Coin");
    a.tag = b.tag = "Money";
    Make("Other").tag = "Money";
    EXPECT_EQ(scene.Find("Coin"), &a);  // the first in creation order
    a.SetActive(false);
    EXPECT_EQ(scene.Find("Coin"), &b);
    EXPECT_EQ(scene.FindIncludingInactive("Coin"), &a);
    // Three objects carry the tag. With the first coin hidden, the second coin is the first active
    // one in creation order, and two are left in all.
    EXPECT_EQ(scene.FindWithTag("Money"), &b);
    EXPECT_EQ(scene.FindAllWithTag("Money").size(), 2u);
    b.SetActive(false);
    EXPECT_EQ(scene.Find("Coin"), nullptr);
    EXPECT_EQ(scene.Find("coin"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Nothing"), nullptr);
    EXPECT_TRUE(scene.FindAllWithTag("Nothing").empty());
}

// Lookups by tag come from the scene's objects kept by tag: they follow every way a tag can
// change or an object can go, and keep the creation order of a walk over every object.
TEST_F(GameObjectTest, TagLookupsFollowRetaggingCopiesAndRemoval) {
    eng::GameObject& first = Make("First");
    eng::GameObject& second = Make("Second");
    eng::GameObject& third = Make("Third");
    third.tag = "Foam";
    first.tag = "Foam";  // tagged later, still first in creation order
    EXPECT_EQ(scene.FindAllWithTag("Foam"), (std::vector<eng::GameObject*>{&first, &third}));
    EXPECT_EQ(scene.FindWithTag("Foam"), &first);

    // Retagging has to take the object out of the old tag's list as well as put it into the new
    // one.
    first.tag = "Bubble";
    EXPECT_EQ(scene.FindWithTag("Foam"), &third);
    EXPECT_EQ(scene.FindWithTag("Bubble"), &first);
    EXPECT_TRUE(first.CompareTag("Bubble"));
    EXPECT_NE(first.tag, "Foam");

    // Hidden ones count only when asked for; the copy carries the tag.
    third.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Foam"), nullptr);
    EXPECT_EQ(scene.FindWithTagIncludingInactive("Foam"), &third);
    eng::GameObject& copy = scene.Instantiate(third);
    EXPECT_EQ(copy.tag, "Foam");
    EXPECT_EQ(scene.FindAllWithTagIncludingInactive("Foam"),
              (std::vector<eng::GameObject*>{&third, &copy}));

    // Destroyed: gone from the lookups at once, and from the scene at the end of the frame.
    scene.Destroy(&third);
    EXPECT_EQ(scene.FindWithTagIncludingInactive("Foam"), &copy);
    // The first removal is completed by the end of a frame, the next one without any frame; the
    // lookup must be empty after both.
    engine.Step(kFrame);
    scene.DestroyImmediate(&copy);
    EXPECT_EQ(scene.FindWithTagIncludingInactive("Foam"), nullptr);

    // Back to "Untagged", which is looked up over every object.
    first.tag = eng::Tag::kUntagged;
    EXPECT_EQ(scene.FindWithTag("Bubble"), nullptr);
    // The third object and its copy are destroyed by now, so only these two remain, in creation
    // order.
    EXPECT_EQ(scene.FindAllWithTag("Untagged"), (std::vector<eng::GameObject*>{&first, &second}));
}

// GetComponent keeps its answers per kind; adding a component must not leave a stale one, a
// missing one included.
TEST_F(GameObjectTest, GetComponentSeesComponentsAddedAfterAnAnswer) {
    eng::GameObject& o = Make("O");
    // The answer "none" may be kept too, so adding a marker has to discard it or the next lookup
    // would still say null.
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    Marker& first = o.AddComponent<Marker>(1);
    EXPECT_EQ(o.GetComponent<Marker>(), &first);
    // Asking for the base type also matches: the marker is the first component of any kind on this
    // object.
    EXPECT_EQ(o.GetComponent<eng::Behaviour>(), &first);
    Recorder& recorder = o.AddComponent<Recorder>(&journal, "r");
    o.AddComponent<Marker>(2);
    EXPECT_EQ(o.GetComponent<Marker>(), &first);  // still the first of its kind
    EXPECT_EQ(o.GetComponent<Recorder>(), &recorder);
    // A const object can be asked for a const kind and must give the same component.
    EXPECT_EQ(static_cast<const eng::GameObject&>(o).GetComponent<const Marker>(), &first);
}

TEST_F(GameObjectTest, FindComponentsSkipsInactiveUnlessAsked) {
    Make("A").AddComponent<Marker>(1);
    eng::GameObject& b = Make("B");
    b.AddComponent<Marker>(2);
    b.SetActive(false);
    EXPECT_EQ(scene.FindComponents<Marker>().size(), 1u);
    EXPECT_EQ(scene.FindComponents<Marker>(true).size(), 2u);
    b.SetActive(true);
    Make("A2");
    // Both markers are active again, so creation order decides and A's value 1 comes first. A2 has
    // no marker and changes nothing.
    EXPECT_EQ(scene.FindComponent<Marker>()->value, 1);
}

}  // namespace
}  // namespace coretest
