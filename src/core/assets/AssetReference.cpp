/*
 * Loads an asset by one of two routes, resource or streaming file, and keeps the outcome in the
 * member that belongs to that route. The plain getters load first and then read that member, while
 * the callback forms pass through `WhenLoaded`, which answers at once or leaves the work to a
 * routine that runs by frames. Where a path fits both routes, the resource wins. The kinds of
 * reference differ in how they derive their paths: a link accepts nothing outside the two folders,
 * the others fall back on the path as given.
 */
#include "core/assets/AssetReference.h"

#include "base/Files.h"
#include "core/assets/AsyncOperationExtension.h"
#include "core/assets/GUIDMapper.h"
#include "core/util/CustomDebug.h"
#include "core/util/PathUtils.h"
#include "core/util/SceneExtensions.h"
#include "engine/scene/CopyFields.h"
#include "engine/scene/FrameLoop.h"

namespace brisklane::core {
namespace {

constexpr std::string_view ResourceFolder = "Resources/";
constexpr std::string_view StreamingAssetsFolder = "StreamingAssets/";

// The first match counts, wherever it stands: "Assets/Resources/Icons/a.png" gives "Icons/a.png".
// The result points into `path` and must not outlive it.
std::optional<std::string_view> Below(std::string_view folder, std::string_view path) {
    const size_t place = path.find(folder);
    return place == std::string_view::npos ? std::nullopt : std::optional(path.substr(place + folder.size()));
}

std::optional<std::string> ResourcePathIn(std::string_view projectPath) {
    const auto below = Below(ResourceFolder, projectPath);
    return below ? std::optional(PathUtils::RemovePathExtension(*below)) : std::nullopt;
}

std::optional<std::string> StreamingPathIn(std::string_view projectPath) {
    const auto below = Below(StreamingAssetsFolder, projectPath);
    return below ? std::optional(PathUtils::GetStreamingAssetsFile(*below)) : std::nullopt;
}

/// Loads a resource whose class only its file tells: a JSON file states it or is a template.
std::shared_ptr<Object> LoadAnyResource(const std::string& path) {
    if (const auto file = Resources::FindFile(path + ".json")) {
        // Text that does not parse, like JSON without a "type", is taken for a template.
        const auto json = JsonValue::TryParse(ReadFile(*file).value_or(""));
        if (json && json->Find("type"))
            return Resources::Load<Asset>(path);
        return Share(Resources::LoadTemplate(path));
    }
    // The order matters, since the first class that loads the path wins. A class that is not
    // registered is passed over.
    for (const char* className : {"Texture", "Mesh", "AudioClip", "Shader"})
        if (const Type* type = Type::Find(className))
            if (auto asset = Resources::Load(path, *type))
                return asset;
    return nullptr;
}

std::shared_ptr<Object> CopyOf(const std::shared_ptr<Object>& original) {
    if (!original)
        return nullptr;
    if (const auto* root = dynamic_cast<SceneObject*>(original.get()))
        return Share(&Instantiate(*root));
    // Refused before anything is created. The error reaches the caller of `GetInstance`.
    if (original->GetType().FindAttribute<AssetLoader>())
        throw NotSupportedError("A " + original->GetType().Name() + " cannot be copied.");
    auto copy = original->GetType().Create().To<Object>();
    CopyFields(*original, *copy);
    return copy;
}

} // namespace

std::string AssetReference::CachedWWWStreamingAssetPath() const {
    return IsStreamingAsset() ? PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(StreamingAssetPath()))
                              : "";
}

bool AssetReference::IsLoaded() const {
    return !ObjectExtension::IsNull(loadedAsset.get()) || loadedWWW;
}

void AssetReference::Load() {
    // A request still under way also ends the call here, so `Load` neither waits for it nor starts
    // a second read.
    if (IsLoaded())
        return;
    if (IsResource()) {
        loadedAsset = LoadAnyResource(ResourcePath());
    } else if (IsStreamingAsset()) {
        // The read is complete on return, so a failure can be dropped at once.
        loadedWWW = StreamingRequest::Read(CachedWWWStreamingAssetPath());
        DropFailedRequest();
    }
}

void AssetReference::LoadAsync(Action<> callback) {
    if (IsLoaded())
        return;
    if (IsResource()) {
        // Resources are loaded on the main thread, only a frame later. The callback stands outside
        // the guarded step and reads `loadedAsset`, which is still null if the load gave nothing.
        const auto finish = [this, callback = std::move(callback)] {
            Guarded([this] { Load(); });
            callback();
        };
        AsyncOperationExtension::StartCoroutine(NextFrame(), {this, finish});
    } else if (IsStreamingAsset()) {
        const auto finish = [this, callback = std::move(callback)] {
            DropFailedRequest();
            callback();
        };
        // Never at once, however fast the worker is, so that runs are repeatable.
        const auto isPending = [request = loadedWWW.emplace(StreamingRequest::Start(CachedWWWStreamingAssetPath())),
                                frame = NextFrame()] { return !frame.IsCompleted() || !request.IsDone(); };
        // The test holds its own copy of the request, which shares the result, so polling goes on
        // even if `Unload` clears the member. Passing `this` along ties the callback to the
        // reference that it uses.
        AsyncOperationExtension::StartCoroutine(isPending, {this, finish});
    }
}

void AssetReference::DropFailedRequest() {
    // The error text is also empty while the read runs, so a pending request stays. Dropping a
    // failed one makes `IsLoaded` false again, and the next load tries anew.
    if (!loadedWWW || loadedWWW->ErrorText().empty())
        return;
    CustomDebug::Log("AssetLink Error WWW :: " + loadedWWW->ErrorText());
    loadedWWW.reset();
}

void AssetReference::Unload() {
    // A template stays, since unloading one would destroy it for everyone who uses it.
    if (std::dynamic_pointer_cast<Asset>(loadedAsset))
        Resources::Unload(ResourcePath());
    loadedAsset.reset();
    // This does not stop a read on its worker. Its routine still calls back, with null unless
    // another load has begun.
    loadedWWW.reset();
}

std::shared_ptr<Object> AssetReference::GetAsset() {
    Load();
    return loadedAsset;
}

std::shared_ptr<Object> AssetReference::GetInstance() {
    return CopyOf(GetAsset());
}

const StreamingRequest* AssetReference::GetWWW() {
    Load();
    return Request();
}

void AssetReference::WhenLoaded(Action<> callback) {
    // `LoadAsync` stays silent in both of these cases, so the callback has to be called here or it
    // would be lost.
    if (IsLoaded() || (!IsResource() && !IsStreamingAsset()))
        callback();
    else
        LoadAsync(std::move(callback));
}

void AssetReference::GetAssetAsync(Action<std::shared_ptr<Object>> callback) {
    WhenLoaded([this, callback = std::move(callback)] { callback(loadedAsset); });
}

void AssetReference::GetInstanceAsync(Action<std::shared_ptr<Object>> callback) {
    WhenLoaded([this, callback = std::move(callback)] {
        // Copying a template instantiates it, so no copy is made when nobody is left to take it.
        if (callback && !callback.IsExpired())
            callback(CopyOf(loadedAsset));
    });
}

void AssetReference::GetWWWAsync(Action<const StreamingRequest*> callback) {
    WhenLoaded([this, callback = std::move(callback)] { callback(Request()); });
}

void AssetLink::Describe(TypeBuilder<AssetLink>& type) {
    type.Field("assetGUID", &AssetLink::assetGUID);
}

const std::string& AssetLink::FullPath() const {
    // Looked up once, and an empty answer is kept too. `assetGUID` must therefore be set before
    // the first call; a link built from a path never uses it.
    if (!fullPath)
        fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
    return *fullPath;
}

std::string AssetLink::Name() const {
    const std::string stem = PathUtils::RemovePathExtension(FullPath());
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole stem.
    return stem.substr(stem.rfind('/') + 1);
}

std::string AssetLink::ResourcePath() const {
    return ResourcePathIn(FullPath()).value_or("");
}

std::string AssetLink::StreamingAssetPath() const {
    return StreamingPathIn(FullPath()).value_or("");
}

std::string AssetResource::ResourcePath() const {
    // "Assets/Resources/Icons/a.png" becomes "Icons/a", but a path without the folder stays as it
    // is, extension included.
    return ResourcePathIn(fullPath).value_or(fullPath);
}

std::string AssetStreaming::StreamingAssetPath() const {
    return StreamingPathIn(fullPath).value_or(fullPath);
}

AssetQueue::AssetQueue(int capacity) {
    // Checked first, because a negative number would turn into a huge size in `reserve`.
    if (capacity < 0)
        throw OutOfRangeError("A capacity cannot be negative.", "capacity");
    queue.reserve(capacity);
}

std::shared_ptr<AssetReference> AssetQueue::Dequeue() {
    // Only the head is asked, so a ready reference waits behind one that is not. Nothing here
    // starts a load; that is left to the queue's user.
    if (!IsReady())
        return nullptr;
    auto head = std::move(queue.front());
    queue.erase(queue.begin());
    return head;
}

} // namespace brisklane::core
