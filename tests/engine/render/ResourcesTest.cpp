/*
 * Checks a registry that keeps textures, materials, text, prefabs and other objects under
 * slash-separated paths. An entry is found by its path together with its type, and may be a
 * finished object or a factory that runs at the first load. Text can also come from files in added
 * folders, and prefabs are builder functions that create objects in a scene. The registry is
 * reached through static calls, so its content outlives a single test unless it is cleared.
 */
#include "engine/render/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace {

using eng::Resources;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::StaticReset::ResetAll(); }
    // Some factories and prefab builders below hold references to locals of their test, so they
    // must not be run once that test has ended.
    void TearDown() override { Resources::Clear(); }
    eng::Engine engine;
};

// A type declared only here, to show that the registry takes types it was not written for. It
// needs a name member, which registration fills in.
struct Clip {
    std::string name;
    int samples = 0;
};

// Counts the Awake calls of all instances together. The counter is static, so a test has to set it
// to zero before relying on it.
class Counter : public eng::Component<Counter> {
  public:
    static inline int awoken = 0;
    void Awake() override { ++awoken; }
};

TEST_F(ResourcesTest, RegisteredTextureLoadsAndIsNamedAfterItsPath) {
    auto tex = eng::Texture::Solid("temp", 2, 2, eng::Color::Red());
    // Registering changes the object itself: "temp" gives way to the last element of the path, and
    // loading returns that same object.
    Resources::Register("Textures/food/drinks/food-drinks-4-Milkshake", tex);
    auto loaded = Resources::LoadTexture("Textures/food/drinks/food-drinks-4-Milkshake");
    EXPECT_EQ(loaded, tex);
    EXPECT_EQ(loaded->name, "food-drinks-4-Milkshake");
}

TEST_F(ResourcesTest, MissingPathsAndOtherTypesLoadAsNull) {
    Resources::Register("Materials/Potions", eng::Material::Create("x"));
    EXPECT_EQ(Resources::LoadTexture("Textures/food/none"), nullptr);
    EXPECT_EQ(Resources::LoadTexture("Materials/Potions"), nullptr);  // same path, other type
    EXPECT_NE(Resources::LoadMaterial("Materials/Potions"), nullptr);
    EXPECT_FALSE(Resources::Exists<eng::Sprite>("Materials/Potions"));
    // Text is returned as an optional, so a missing text differs from an empty one.
    EXPECT_FALSE(Resources::LoadText("Levels/1").has_value());
}

TEST_F(ResourcesTest, AnyTypeCanBeKeptWithoutThisLibraryKnowingIt) {
    // The empty name is replaced by "boing", the last path element; the sample count shows that
    // the rest is left as it was.
    Resources::Register("Sounds/boing", std::make_shared<Clip>(Clip{"", 441}));
    auto clip = Resources::Load<Clip>("Sounds/boing");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, 441);
    EXPECT_EQ(clip->name, "boing");
}

TEST_F(ResourcesTest, FactoryRunsOnceOnFirstLoad) {
    int made = 0;
    Resources::RegisterFactory<eng::Texture>("Textures/big", [&made] {
        ++made;
        return eng::Texture::Solid("", 1, 1, eng::Color::Blue());
    });
    EXPECT_TRUE(Resources::Exists<eng::Texture>("Textures/big"));
    // Exists already says yes, yet the factory has not run: asking for an entry must not build it.
    EXPECT_EQ(made, 0);
    auto a = Resources::LoadTexture("Textures/big");
    auto b = Resources::LoadTexture("Textures/big");
    EXPECT_EQ(made, 1);
    // The second load returns the object made by the first, so users of one path share one
    // texture.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name, "big");
}

TEST_F(ResourcesTest, LoadAllFindsEverythingBelowAFolder) {
    // The last path begins with the same letters but is a sibling of the folder, not inside it. A
    // bare prefix comparison would count 4 textures below "Textures/wardrobe" where 3 are right.
    for (const char* p : {"Textures/wardrobe/eyes/e1/left", "Textures/wardrobe/eyes/e1/right",
                          "Textures/wardrobe/hats/h1", "Textures/wardrobe-x"})
        Resources::Register(p, eng::Texture::Solid("", 1, 1, eng::Color::White()));
    // Whole vectors are compared, so the order of the paths counts as well.
    EXPECT_EQ(Resources::PathsUnder<eng::Texture>("Textures/wardrobe/eyes"),
              (std::vector<std::string>{"Textures/wardrobe/eyes/e1/left",
                                        "Textures/wardrobe/eyes/e1/right"}));
    EXPECT_EQ(Resources::LoadAll<eng::Texture>("Textures/wardrobe").size(), 3u);
    Resources::Unregister<eng::Texture>("Textures/wardrobe/hats/h1");
    EXPECT_EQ(Resources::LoadAll<eng::Texture>("Textures/wardrobe").size(), 2u);
}

TEST_F(ResourcesTest, TextComesFromRegistrationThenFromFolders) {
    const auto dir = std::filesystem::temp_directory_path() / "pet-resources-test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before it is loaded.
    std::ofstream(dir / "3.json") << "{\"Level\":3}";
    Resources::AddTextFolder(dir.string());
    // The text is asked for as "3" and found in 3.json: the lookup adds the extension.
    EXPECT_EQ(Resources::LoadText("3"), std::optional<std::string>("{\"Level\":3}"));
    // A registered text wins over the file of the same name, even when it is registered after the
    // file was already loaded.
    Resources::RegisterText("3", "registered");
    EXPECT_EQ(Resources::LoadText("3"), std::optional<std::string>("registered"));
    EXPECT_FALSE(Resources::LoadText("4").has_value());
    // The checks above are EXPECTs, which do not end the test, so the folder is removed even if
    // one of them fails.
    std::filesystem::remove_all(dir);
}

TEST_F(ResourcesTest, PrefabBuildsASubtreeWhoseComponentsWakeAfterTheBuild) {
    Counter::awoken = 0;
    // Starts at -1 so that the 0 expected later can only come from the builder having run.
    int awakeDuringBuild = -1;
    Resources::RegisterPrefab("Prefabs/room/tv/tv-1",
                              [&](eng::Scene& s, eng::GameObject* parent) -> eng::GameObject& {
                                  // The builder has to pass the parent on itself; this is what
                                  // puts the new root below the container.
                                  eng::GameObject& root = s.CreateObject("tv-1", parent);
                                  root.AddComponent<Counter>();
                                  s.CreateObject("screen", &root).AddComponent<Counter>();
                                  // Read after both components were added. It must still be 0,
                                  // because Awake is held back until the whole subtree stands;
                                  // after Instantiate the count is 2.
                                  awakeDuringBuild = Counter::awoken;
                                  return root;
                              });
    eng::GameObject& container = engine.scene().CreateObject("container");
    eng::GameObject& made =
        Resources::Instantiate("Prefabs/room/tv/tv-1", engine.scene(), &container);
    EXPECT_EQ(made.GetParent(), &container);
    ASSERT_NE(made.FindChild("screen"), nullptr);
    EXPECT_EQ(awakeDuringBuild, 0);
    EXPECT_EQ(Counter::awoken, 2);
    EXPECT_TRUE(Resources::HasPrefab("Prefabs/room/tv/tv-1"));
}

TEST_F(ResourcesTest, RequiredPrefabThatIsMissingIsALoggedError) {
    eng::LogCapture log;
    // The Try form is for optional prefabs: a missing one gives null and no log line, while
    // Instantiate logs the path and throws.
    EXPECT_EQ(Resources::TryInstantiate("Prefabs/none", engine.scene()), nullptr);
    EXPECT_FALSE(log.Contains("Prefabs/none"));
    EXPECT_THROW(Resources::Instantiate("Prefabs/none", engine.scene()), eng::ResourceError);
    EXPECT_TRUE(log.Contains("prefab 'Prefabs/none' does not exist"));
    // Neither attempt may leave an empty or half-made object in the scene.
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
}

TEST_F(ResourcesTest, AThrowingPrefabBuilderLeavesTheSceneUsable) {
    Resources::RegisterPrefab("Prefabs/broken",
                              [](eng::Scene&, eng::GameObject*) -> eng::GameObject& {
                                  throw std::runtime_error("broken art");
                              });
    // The builder's own exception comes out with its type unchanged. The scene must have left its
    // building state on the way, so ending that state cannot depend on the builder returning
    // normally.
    EXPECT_THROW(Resources::Instantiate("Prefabs/broken", engine.scene()), std::runtime_error);
    EXPECT_FALSE(engine.scene().building());
}

// Takes what follows the last slash: the whole path if there is none, and nothing if the path ends
// in one.
TEST(ResourcePathTest, LastElement) {
    EXPECT_EQ(Resources::LastPathElement("a/b/c"), "c");
    EXPECT_EQ(Resources::LastPathElement("c"), "c");
    EXPECT_EQ(Resources::LastPathElement("a/"), "");
}

}  // namespace
