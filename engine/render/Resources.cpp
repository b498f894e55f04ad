/*
 * Keeps one process-wide registry of assets, prefab builders and text folders, which the static
 * Resources calls read and change. Assets are stored without their type, under a key of type and
 * path, and the typed templates cast them back, so one path can hold assets of several types. An
 * entry holds either a finished asset or a factory that runs on the first load. Prefabs are built
 * afresh on each instantiation, inside a build bracket on the scene.
 */
#include "engine/render/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"

namespace eng {
namespace {

// A null asset with a factory set means not made yet; once the factory has been taken, only the
// asset counts.
struct Entry {
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> factory;
};

struct Registry {
    std::map<std::pair<std::type_index, std::string>, Entry> assets;
    std::map<std::string, PrefabBuilder> prefabs;
    std::vector<std::string> textFolders;
};

Registry& Reg() {
    // Created on the first call, so registering during static initialisation does not depend on
    // the order of source files.
    static Registry r;
    return r;
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    // The error_code overload reports a failed check as false instead of throwing, so a bad path
    // reads as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    // Binary mode keeps line endings exactly as they are in the file.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps the scene's build bracket balanced when a builder throws.
struct BuildBracket {
    explicit BuildBracket(Scene& s) : scene(s) { scene.BeginBuild(); }
    ~BuildBracket() { scene.EndBuild(); }
    Scene& scene;
};

}  // namespace

ENG_STATIC_RESET(Resources) {
    Resources::Clear();
}

std::string Resources::LastPathElement(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path without a slash is returned whole, and one that ends in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset,
                    Factory factory) {
    // Registering the same type and path again replaces the entry; pointers handed out earlier
    // keep the old asset alive.
    Reg().assets[{type, path}] = Entry{std::move(asset), std::move(factory)};
}

std::shared_ptr<void> Resources::Get(std::type_index type, const std::string& path) {
    auto it = Reg().assets.find({type, path});
    if (it == Reg().assets.end()) return nullptr;
    Entry& e = it->second;
    if (!e.asset && e.factory) {
        // Take the factory out first: a factory that loads other resources may touch the map.
        auto factory = std::move(e.factory);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        // While the factory runs, a nested load of this same path finds neither asset nor factory
        // and gets null instead of recursing.
        e.factory = nullptr;
        std::shared_ptr<void> made = factory();
        // Looked up again because the factory may have erased the entry, which would leave e
        // dangling. In that case the caller still gets the asset, but it is not kept.
        auto again = Reg().assets.find({type, path});
        if (again != Reg().assets.end()) again->second.asset = made;
        return made;
    }
    return e.asset;
}

bool Resources::Has(std::type_index type, const std::string& path) {
    auto it = Reg().assets.find({type, path});
    // A factory that has not run yet counts as present, so asking does not build anything.
    return it != Reg().assets.end() && (it->second.asset || it->second.factory);
}

std::vector<std::string> Resources::List(std::type_index type, const std::string& folder) {
    std::string prefix = folder;
    // The slash stops "Textures/food" from matching "Textures/foods/a". An empty folder stays
    // empty and matches every path of the type.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (const auto& [key, entry] : Reg().assets)
        if (key.first == type && key.second.compare(0, prefix.size(), prefix) == 0)
            out.push_back(key.second);
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::Remove(std::type_index type, const std::string& path) {
    Reg().assets.erase({type, path});
}

void Resources::RegisterText(const std::string& path, std::string text) {
    // The name is left blank here because Register fills it in from the path.
    Register(path, std::make_shared<TextAsset>(TextAsset{{}, std::move(text)}));
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (auto t = Load<TextAsset>(path)) return t->text;
    for (const std::string& dir : Reg().textFolders) {
        // All three endings are tried in one folder before the next, so an earlier folder wins
        // even with a later ending.
        for (const char* ext : {"", ".json", ".txt"}) {
            if (auto s = ReadFile(std::filesystem::path(dir) / (path + ext))) return s;
        }
    }
    return std::nullopt;
}

void Resources::AddTextFolder(const std::string& directory) {
    Reg().textFolders.push_back(directory);
}

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
    Reg().prefabs[path] = std::move(builder);
}

void Resources::UnregisterPrefab(const std::string& path) {
    Reg().prefabs.erase(path);
}

bool Resources::HasPrefab(const std::string& path) {
    return Reg().prefabs.count(path) > 0;
}

GameObject* Resources::TryInstantiate(const std::string& path, Scene& scene, GameObject* parent) {
    auto it = Reg().prefabs.find(path);
    if (it == Reg().prefabs.end()) return nullptr;
    PrefabBuilder builder = it->second;  // a builder may register more prefabs
    // Components of the new objects wake together once the whole subtree is built.
    BuildBracket bracket(scene);
    return &builder(scene, parent);
}

GameObject& Resources::Instantiate(const std::string& path, Scene& scene, GameObject* parent) {
    if (GameObject* o = TryInstantiate(path, scene, parent)) return *o;
    const std::string message = "prefab '" + path + "' does not exist";
    LogError(message);
    throw ResourceError(message);
}

void Resources::Clear() {
    // Drops the registry's own references; assets still held elsewhere live on.
    Reg().assets.clear();
    Reg().prefabs.clear();
    Reg().textFolders.clear();
}

}  // namespace eng
