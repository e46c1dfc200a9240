#pragma once

#include "core/pools/ObjectPool.h"
#include "core/util/SingletonBehaviour.h"

namespace brisklane::core {

/// Keeps one `ObjectPool` for each template: those found below it when it is created, and those made on demand.
class PoolManager final : public SingletonBehaviour<PoolManager> {
public:
    /// Unlike other singletons it is made anew after its scene has gone.
    static PoolManager& Instance();

    [[nodiscard]] ObjectPool* FindPool(const SceneObject& prefab) const;
    ObjectPool& PoolForObject(SceneObject& prefab);
    /// Forgets the pool without destroying it.
    void RemoveObjectPool(const ObjectPool& pool);

    /// Where the objects of a pool without a parent wait.
    Transform& PoolObjectsRoot();

private:
    void OnCreate() override;

    std::vector<Handle<ObjectPool>> pools;
    Handle<Transform> poolObjectsRoot;
};

} // namespace brisklane::core
