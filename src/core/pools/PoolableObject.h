#pragma once

#include "core/util/CustomDebug.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::core {

class PoolableObject;

/// For the components of a poolable object and of its descendants.
class IPoolableListener {
public:
    virtual ~IPoolableListener() = default;

    /// Once in a copy's life, however often it is reused.
    virtual void OnPoolableInstanceAwake() {}
    virtual void OnPoolableInstanceDestroy() {}
    /// At each reuse and release, if the template asks for them.
    virtual void OnPoolableObjectActivated() {}
    virtual void OnPoolableObjectDeactivated() {}
};

/// Stands in for the engine's `Instantiate` and `Destroy`, and reuses the copies of templates that carry a
/// `PoolableObject`. A full pool gives ordinary copies.
class ObjectPoolController {
public:
    class ObjectPool;

    /// In the template's pose; but the ordinary copy that a full pool gives stands at the origin.
    static SceneObject& Instantiate(SceneObject& prefab);
    static SceneObject& Instantiate(SceneObject& prefab, Vector3 position, Quaternion rotation);
    static SceneObject& InstantiateWithoutPool(SceneObject& prefab, Vector3 position = {}, Quaternion rotation = {});
    /// Pooled copies, also those below the object, go back to their pools.
    static void Destroy(SceneObject& object);

    /// Makes and parks copies until the pool has the template's `preloadCount`.
    static void Preload(SceneObject& prefab);
    [[nodiscard]] static bool IsDuringPreload();
};

/// Marks a template as pooled by `ObjectPoolController`.
class PoolableObject final : public Component {
public:
    static void Describe(TypeBuilder<PoolableObject>& type);

    /// Rises with each copy made, across all pools.
    [[nodiscard]] int GetSerialNumber() const { return serialNumber; }
    [[nodiscard]] int GetUsageCount() const { return usageCount; }
    [[nodiscard]] bool IsDeactivated() const { return isAvailableForPooling; }

    /// Parks every copy of its pool that is in use, and tells how many there were.
    int DeactivateAllPoolableObjectsOfMyKind();
    [[nodiscard]] std::vector<PoolableObject*> GetAllPoolableObjectsOfMyKind(bool includeInactiveObjects) const;

    int maxPoolSize = 10;
    int preloadCount = 0;
    bool doNotDestroyOnLoad = false;
    /// A reused copy gets `OnCreate` and `OnStart` again, and a released one `OnDestroy`.
    bool sendAwakeStartOnDestroyMessage = true;
    bool sendPoolableActivateDeactivateMessages = false;

private:
    friend class ObjectPoolController;

    void OnStart() override { wasStartCalledByEngine = true; }
    void OnDestroy() override;

    ObjectPoolController::ObjectPool* myPool = nullptr;
    int serialNumber = 0;
    int usageCount = 0;
    bool isAvailableForPooling = false;
    bool destroyMessageFromPoolController = false;
    bool wasStartCalledByEngine = false;
};

/// A reference to a component of a pooled copy that turns null once that copy has been released.
template <std::derived_from<Component> T>
class PoolableReference {
public:
    PoolableReference() = default;
    explicit PoolableReference(T* component) { Set(component); }

    void Set(T* component, bool allowNonePoolable = false) {
        objComponent = component;
        pooledObj = component ? component->Owner().template GetComponent<PoolableObject>() : nullptr;
        initialUsageCount = pooledObj ? pooledObj->GetUsageCount() : 0;
        if (component && !pooledObj && !allowNonePoolable)
            CustomDebug::LogError("Object for PoolableReference must be poolable");
    }
    void Reset() { Set(nullptr); }

    [[nodiscard]] T* Get() const {
        const bool wasReleased =
            pooledObj && (pooledObj->IsDeactivated() || pooledObj->GetUsageCount() != initialUsageCount);
        return wasReleased ? nullptr : objComponent.Get();
    }

private:
    Handle<T> objComponent;
    Handle<PoolableObject> pooledObj;
    int initialUsageCount = 0;
};

} // namespace brisklane::core
