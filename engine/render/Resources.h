#pragma once
// Assets by resource path ("Textures/food/drinks/food-drinks-4-Milkshake", "Prefabs/..."): the
// game registers what it provides at start; code loads by path and type. A path with nothing
// registered loads as null. Registering names the asset after the last element of its path
// (a texture registered under "Textures/food/x/abc" is named "abc").
//
// Any type can be kept (Register<T>/Load<T>, keyed by type and path), so sound clips and other
// libraries' assets live here without this library knowing them. Prefabs are builder functions
// that make an object subtree.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

class GameObject;
class Scene;

// Thrown (after logging) when a required resource is missing.
class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds the prefab's objects under `parent` (a root object when null) and returns the top one.
using PrefabBuilder = std::function<GameObject&(Scene& scene, GameObject* parent)>;

// A text file (level files, catalogue files...).
struct TextAsset {
    std::string name;
    std::string text;
};

class Resources {
  public:
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        NameAfterPath(*asset, path);
        Put(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)), nullptr);
    }
    // Made on first load, then kept (art that is costly to build is made only when used).
    template <class T>
    static void RegisterFactory(const std::string& path, std::function<std::shared_ptr<T>()> make) {
        Put(typeid(T), path, nullptr, [make = std::move(make), path]() -> std::shared_ptr<void> {
            std::shared_ptr<T> asset = make();
            if (asset) NameAfterPath(*asset, path);
            return asset;
        });
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Get(typeid(T), path));
    }
    template <class T>
    static bool Exists(const std::string& path) {
        return Has(typeid(T), path);
    }
    // Paths registered for T directly below `folder` or deeper ("Textures/food" finds
    // "Textures/food/x/abc"), sorted.
    template <class T>
    static std::vector<std::string> PathsUnder(const std::string& folder) {
        return List(typeid(T), folder);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& p : PathsUnder<T>(folder))
            if (auto a = Load<T>(p)) out.push_back(std::move(a));
        return out;
    }
    template <class T>
    static void Unregister(const std::string& path) {
        Remove(typeid(T), path);
    }

    // Shorthands for the common kinds.
    static TexturePtr LoadTexture(const std::string& path) { return Load<Texture>(path); }
    static MaterialPtr LoadMaterial(const std::string& path) { return Load<Material>(path); }
    static SpritePtr LoadSprite(const std::string& path) { return Load<Sprite>(path); }

    // Text files: registered text first, then files in the folders added with AddTextFolder
    // (path + ".json", ".txt" or as given), in the order the folders were added.
    static void RegisterText(const std::string& path, std::string text);
    static std::optional<std::string> LoadText(const std::string& path);
    static void AddTextFolder(const std::string& directory);

    // Prefabs.
    static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    static bool HasPrefab(const std::string& path);
    static void UnregisterPrefab(const std::string& path);
    // Builds a copy of the prefab; null when the path has no prefab.
    static GameObject* TryInstantiate(const std::string& path, Scene& scene,
                                      GameObject* parent = nullptr);
    // Builds a copy of a prefab that must exist: a missing one is logged and throws ResourceError.
    static GameObject& Instantiate(const std::string& path, Scene& scene,
                                   GameObject* parent = nullptr);

    // Forgets everything (also registered as a class-level reset).
    static void Clear();

    // "a/b/c" -> "c".
    static std::string LastPathElement(const std::string& path);

  private:
    using Factory = std::function<std::shared_ptr<void>()>;
    static void Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset,
                    Factory factory);
    static std::shared_ptr<void> Get(std::type_index type, const std::string& path);
    static bool Has(std::type_index type, const std::string& path);
    static std::vector<std::string> List(std::type_index type, const std::string& folder);
    static void Remove(std::type_index type, const std::string& path);

    template <class T>
    static void NameAfterPath(T& asset, const std::string& path) {
        if constexpr (requires { asset.name = std::string(); }) {
            asset.name = LastPathElement(path);
        } else if constexpr (requires { asset.SetName(std::string()); }) {
            asset.SetName(LastPathElement(path));
        }
    }
};

}  // namespace eng
