#pragma once

#include "core/assets/StreamingRequest.h"
#include "engine/scene/Object.h"

#include <vector>

namespace brisklane::core {

/// Names a resource or a streaming file, and loads it when asked. The getters give null for what cannot be loaded, and
/// their callback forms always call back, unless the reference has gone meanwhile. Main thread only.
class AssetReference : public Trackable {
public:
    [[nodiscard]] virtual const std::string& FullPath() const = 0;
    /// Each is empty when the asset is not of that kind.
    [[nodiscard]] virtual std::string ResourcePath() const { return {}; }
    [[nodiscard]] virtual std::string StreamingAssetPath() const { return {}; }
    [[nodiscard]] std::string CachedWWWStreamingAssetPath() const;
    [[nodiscard]] bool IsResource() const { return !ResourcePath().empty(); }
    [[nodiscard]] bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    /// A streaming file counts as loaded from the start of its request, and as ready at its end.
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool IsReady() const { return IsLoaded() && (!loadedWWW || loadedWWW->IsDone()); }
    void Load();
    /// Does not call back when there is nothing to load.
    void LoadAsync(Action<> callback = {});
    void Unload();
    void Dispose() { Unload(); }
    /// References are shared, so this is the very same one.
    AssetReference& Copy() { return *this; }

    /// A template's root or an asset.
    std::shared_ptr<Object> GetAsset();
    /// A new copy of that.
    std::shared_ptr<Object> GetInstance();
    const StreamingRequest* GetWWW();
    void GetAssetAsync(Action<std::shared_ptr<Object>> callback);
    void GetInstanceAsync(Action<std::shared_ptr<Object>> callback);
    /// While an earlier load runs, it gives that unfinished request at once.
    void GetWWWAsync(Action<const StreamingRequest*> callback);

private:
    void WhenLoaded(Action<> callback);
    void DropFailedRequest();
    [[nodiscard]] const StreamingRequest* Request() const { return loadedWWW ? &*loadedWWW : nullptr; }

    std::shared_ptr<Object> loadedAsset;
    std::optional<StreamingRequest> loadedWWW;
};

/// A field that names an asset by its GUID. Only what lies below "Resources/" or "StreamingAssets/" can be loaded.
class AssetLink final : public AssetReference {
public:
    AssetLink() = default;
    explicit AssetLink(std::string path) : fullPath(std::move(path)) {}
    static void Describe(TypeBuilder<AssetLink>& type);

    const std::string& FullPath() const override;
    std::string ResourcePath() const override;
    std::string StreamingAssetPath() const override;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] bool IsAssetExists() const { return !FullPath().empty(); }

    std::string assetGUID;

private:
    mutable std::optional<std::string> fullPath;
};

/// A resource, by its resource path or by a project path that has "Resources/" in it.
class AssetResource final : public AssetReference {
public:
    explicit AssetResource(std::string path) : fullPath(std::move(path)) {}

    const std::string& FullPath() const override { return fullPath; }
    std::string ResourcePath() const override;

private:
    std::string fullPath;
};

/// A file, by its own path or by a project path that has "StreamingAssets/" in it.
class AssetStreaming final : public AssetReference {
public:
    explicit AssetStreaming(std::string path) : fullPath(std::move(path)) {}

    const std::string& FullPath() const override { return fullPath; }
    std::string StreamingAssetPath() const override;

private:
    std::string fullPath;
};

/// Gives references back in the order of arrival, each only when it is ready.
class AssetQueue {
public:
    AssetQueue() = default;
    explicit AssetQueue(int capacity);

    [[nodiscard]] int Count() const { return static_cast<int>(queue.size()); }
    [[nodiscard]] bool IsEmpty() const { return queue.empty(); }
    [[nodiscard]] bool IsReady() const { return !IsEmpty() && queue.front()->IsReady(); }

    void Enqueue(std::shared_ptr<AssetReference> asset) { queue.push_back(std::move(asset)); }
    /// Null unless the queue is ready.
    std::shared_ptr<AssetReference> Dequeue();
    void Clear() { queue.clear(); }

private:
    std::vector<std::shared_ptr<AssetReference>> queue;
};

} // namespace brisklane::core
