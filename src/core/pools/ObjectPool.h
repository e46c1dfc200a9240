#pragma once

#include "engine/scene/SceneObject.h"

namespace brisklane::core {

/// For the components of a pooled object.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    /// These two reach the object and its active descendants.
    virtual void OnCreateFromPool() {}
    virtual void OnReturnToPool() {}
    /// These two follow them, on the object itself only.
    virtual void OnPop() {}
    virtual void OnPush() {}
};

/// Keeps copies of one template for reuse, last in, first out. It never shrinks.
class ObjectPool : public Component {
public:
    static void Describe(TypeBuilder<ObjectPool>& type);

    /// An active copy; null when none waits and the pool does not extend. `preAction` runs before the callbacks.
    virtual SceneObject* Pop(const Action<SceneObject&>& preAction = {});
    /// Parks the object, switched off. One that is waiting already is ignored.
    virtual void Push(SceneObject& object);

    [[nodiscard]] virtual int GetObjectsCount() const { return GetStackLength(); }
    [[nodiscard]] int GetStackLength() const { return static_cast<int>(stack.size()); }
    /// Takes a waiting object as it is, to be destroyed; null when there is none.
    SceneObject* PopObjectForUnload() { return PopObject(); }

    Handle<SceneObject> prefab;
    /// Where objects wait: the pool itself from its start on.
    Handle<Transform> parent;
    int preInstantiateCount = 0;
    bool autoExtend = false;

protected:
    void OnStart() override;
    /// The bare stack, for a pool that keeps its objects otherwise. Popping skips what has been destroyed.
    virtual void PushObject(SceneObject& object) { stack.emplace_back(object); }
    virtual SceneObject* PopObject();
    virtual SceneObject& CreateNewObject();

private:
    std::vector<Handle<SceneObject>> stack;
};

/// Ties a copy to its pool.
class PoolableObjectInfo final : public Component {
public:
    /// Without a pool, the object becomes the template of a new one.
    void CheckPool();
    ObjectPool& GetPool();
    /// Does nothing when the pool is gone.
    void ReturnToPool();

    static void Describe(TypeBuilder<PoolableObjectInfo>& type);

    Handle<ObjectPool> poolReference;
    bool inPool = false;
};

namespace ObjectPoolHelper {

/// Destroys an object that did not come from a pool.
void ReturnToPool(SceneObject& object);
/// A copy from the object's pool if that gives one, else a plain copy, for which `preAction` is not called.
SceneObject& Clone(SceneObject& object, bool autoCreatePool, const Action<SceneObject&>& preAction = {});

} // namespace ObjectPoolHelper
} // namespace brisklane::core
