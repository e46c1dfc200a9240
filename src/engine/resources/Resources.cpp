/*
 * Finds content files under a list of roots and keeps what was loaded from them in one global
 * `Cache`, which is used without a lock. `Load` and `LoadTemplate` look in the cache first, then
 * build under a `LoadGuard` and store the result, so a nested request for the same content becomes
 * an error and not an endless recursion. A scene is built like a template but not cached:
 * `PrepareScene` may hold one ready, and `LoadScene` takes it over and moves its roots into play.
 */
#include "engine/resources/Resources.h"

#include "base/Files.h"
#include "base/MainThread.h"
#include "engine/resources/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <malloc.h>

#include <map>
#include <set>

namespace brisklane::engine {
namespace {

struct Cache {
    std::vector<std::filesystem::path> roots;
    /// One path can name several assets, such as a picture and a material.
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::map<std::string, Handle<SceneObject>, std::less<>> templates;
    // Keyed by type as well, so a material can load the picture that shares its path.
    std::set<std::pair<std::string, const Type*>> loading;
    std::pair<std::string, Handle<SceneObject>> preparedScene;
    /// Never empty while a later sweep is due.
    std::vector<Action<>> afterSweep;
};

/// Turns content that needs itself in order to load into an error.
class LoadGuard {
public:
    LoadGuard(std::string_view path, const Type& type) : key(path, &type) {
        // When the insertion fails the constructor throws and no destructor runs, so the entry of
        // the outer load stays in place.
        if (!Global<Cache>().loading.insert(key).second)
            throw ContentError("\"" + key.first + "\" refers to itself");
    }
    LoadGuard(const LoadGuard&) = delete;
    ~LoadGuard() { Global<Cache>().loading.erase(key); }

private:
    std::pair<std::string, const Type*> key;
};

std::shared_ptr<Asset> LoadWithLoader(const std::string& path, const AssetLoader& loader) {
    // The first extension with a file decides. If that file is faulty, the error goes out and
    // later extensions are not tried.
    for (const std::string& extension : loader.extensions)
        if (const auto file = Resources::FindFile(path + extension))
            return detail::InContent(path + extension, [&] { return loader.load(*file); });
    return nullptr;
}

std::shared_ptr<Asset> LoadFromJson(const std::string& path, const Type& type) {
    const auto json = detail::ReadJsonResource(path);
    if (!json)
        return nullptr;
    return detail::InContent(path + ".json", [&]() -> std::shared_ptr<Asset> {
        // A file that states no type is read as the one asked for.
        const Type& stated = json->Get("type") == JsonValue(type.Name()) ? type : detail::StatedType(*json, &type);
        // A file of an unrelated type counts as absent, so `Load` gives null and `Require` reports
        // it as missing. Asking for plain `Asset` accepts whatever the file states.
        if (!stated.Is(type) && type != TypeOf<Asset>())
            return nullptr;
        return detail::CreateFromContent(*json, stated, nullptr).To<Asset>();
    });
}

ContentError Missing(std::string_view what, std::string_view path) {
    return ContentError("there is no " + std::string(what) + " \"" + std::string(path) + "\"");
}

} // namespace

std::optional<JsonValue> detail::ReadJsonResource(std::string_view path) {
    const std::string name = std::string(path) + ".json";
    const auto file = Resources::FindFile(name);
    if (!file)
        return std::nullopt;
    return InContent(name, [&] { return JsonValue::Parse(ReadFile(*file).value_or("")); });
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    Global<Cache>().roots = std::move(roots);
}

const std::vector<std::filesystem::path>& Resources::Roots() {
    return Global<Cache>().roots;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view relativePath) {
    const auto relative = std::filesystem::path(relativePath).lexically_normal();
    // Paths have to stay below a root. After normalising, "a/../b.png" is "b.png" and is looked
    // up, while "a/../../b.png" begins with ".." and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    std::error_code ignored;
    // Earlier roots win, so a file there hides one of the same path in a later root. A root that
    // cannot be read counts as not having the file.
    for (const auto& root : Global<Cache>().roots)
        if (std::filesystem::is_regular_file(root / relative, ignored))
            return root / relative;
    return std::nullopt;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, const Type& type) {
    auto& assets = Global<Cache>().assets;
    // An asset of a derived type also answers a request for its base.
    for (auto [entry, end] = assets.equal_range(path); entry != end; ++entry)
        if (entry->second->GetType().Is(type))
            return entry->second;

    const LoadGuard guard(path, type);
    const std::string name(path);
    const auto* loader = type.FindAttribute<AssetLoader>();
    auto asset = loader ? LoadWithLoader(name, *loader) : LoadFromJson(name, type);
    // A miss is not remembered, so the next request looks at the disk again.
    if (asset) {
        asset->SetName(name);
        assets.emplace(name, asset);
    }
    return asset;
}

std::shared_ptr<Asset> Resources::Require(std::string_view path, const Type& type) {
    if (auto asset = Load(path, type))
        return asset;
    throw Missing(type.Name(), path);
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Global<Cache>().templates;
    // The handle is tested as well as the entry, so an entry whose handle is empty is built anew.
    if (const auto cached = templates.find(path); cached != templates.end() && cached->second)
        return cached->second;

    const LoadGuard guard(path, TypeOf<SceneObject>());
    SceneObject* root = detail::BuildHierarchy(path);
    // Stored after the build, so a template whose fields name its own path meets the guard, not a
    // half-built root.
    if (root)
        templates[std::string(path)] = root;
    return root;
}

bool Resources::IsTemplateLoaded(std::string_view path) {
    const auto& templates = Global<Cache>().templates;
    const auto cached = templates.find(path);
    return cached != templates.end() && cached->second;
}

SceneObject& Resources::RequireTemplate(std::string_view path) {
    if (SceneObject* root = LoadTemplate(path))
        return *root;
    throw Missing("template", path);
}

SceneObject& Resources::PrepareScene(std::string_view path) {
    auto& [preparedPath, prepared] = Global<Cache>().preparedScene;
    if (prepared && preparedPath == path)
        return *prepared;
    // The earlier scene goes before the new one is built, so the two do not take up memory
    // together.
    if (prepared)
        prepared->DestroyNow();
    SceneObject* holder = detail::BuildHierarchy(path);
    if (!holder)
        throw Missing("scene", path);
    preparedPath = path;
    prepared = holder;
    return *holder;
}

void Resources::LoadScene(std::string_view path) {
    auto& [preparedPath, prepared] = Global<Cache>().preparedScene;
    // Takes the prepared scene out of the cache, so it can be used once. One prepared for another
    // path is destroyed.
    SceneObject* holder = std::exchange(prepared, {});
    if (holder && preparedPath != path)
        std::exchange(holder, nullptr)->DestroyNow();
    if (!holder)
        holder = detail::BuildHierarchy(path);
    // Everything that can fail for want of content happens before `Unload`, so a missing or faulty
    // file leaves the current scene running.
    if (!holder)
        throw Missing("scene", path);
    Scene::Current().Unload();
    // The whole scene is in place before the first component hears of it.
    holder->SetActive(false);
    holder->EnterScene();
    std::vector<SceneObject*> toActivate;
    // Walks a copy, because `SetParent` takes each root out of the list of children.
    for (Transform* root : std::vector(holder->GetTransform().Children())) {
        // Remembers which roots the file wants active before they are switched off; the rest stay
        // inactive.
        if (root->Owner().IsActiveSelf())
            toActivate.push_back(&root->Owner());
        root->Owner().SetActive(false);
        root->SetParent(nullptr, false);
    }
    // The holder just carried the roots, so it goes once they are detached and before the first of
    // them is activated.
    holder->DestroyNow();
    for (SceneObject* root : toActivate)
        root->SetActive(true);
}

void Resources::Unload(std::string_view path) {
    Cache& cache = Global<Cache>();
    cache.assets.erase(std::string(path));
    // Leaves the map before it is destroyed, so code that runs during the destruction no longer
    // finds it there.
    if (const auto entry = cache.templates.extract(std::string(path)); entry && entry.mapped())
        entry.mapped()->DestroyNow();
}

void Resources::UnloadUnusedAssets(Action<> afterwards) {
    const auto sweep = [] {
        // Dropping a material can leave its textures unused.
        while (std::erase_if(Global<Cache>().assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
        }
    };
    sweep();
    // What is destroyed now is freed at the end of the frame, and outside a frame at the end of the next one.
    Cache& cache = Global<Cache>();
    // A sweep that is already due serves later callers too; they just join the list.
    if (cache.afterSweep.empty())
        MainThread::Post([sweep] {
            MainThread::Post([sweep] {
                sweep();
                // What the sweep and the objects before it freed, in the heap as well as at its top, goes back to the
                // system before what comes next is loaded, which would otherwise add it to the peak.
                malloc_trim(0);
                FrameLoop::TakeStepAhead();
                // The list is emptied before the calls run, so one that asks for another unload
                // schedules a new sweep.
                for (const Action<>& call : std::exchange(Global<Cache>().afterSweep, {}))
                    call();
            });
        });
    cache.afterSweep.push_back(afterwards);
}

void Resources::UnloadAll() {
    Cache& cache = Global<Cache>();
    // Starts from the beginning each time because `Unload` removes the entry, and hands over a
    // copy of the key because the entry's own goes with it.
    while (!cache.templates.empty())
        Unload(std::string(cache.templates.begin()->first));
    if (SceneObject* prepared = std::exchange(cache.preparedScene, {}).second)
        prepared->DestroyNow();
    // Empties the map first and then lets the assets go, so a destructor that looks into the cache
    // sees it empty.
    std::exchange(cache.assets, {});
}

} // namespace brisklane::engine
