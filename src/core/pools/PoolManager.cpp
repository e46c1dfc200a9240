#include "core/pools/PoolManager.h"

#include "core/util/CustomDebug.h"

namespace brisklane::core {

PoolManager& PoolManager::Instance() {
    PoolManager* existing = InstanceIfExist();
    return existing ? *existing : SceneObject::Create("PoolManager").AddComponent<PoolManager>();
}

void PoolManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    for (ObjectPool* pool : Owner().GetComponentsInChildren<ObjectPool>()) {
        const std::string& name = pool->Owner().Name();
        if (!pool->prefab)
            CustomDebug::LogError("Missing prefab in pool : " + name, name);
        else if (FindPool(*pool->prefab))
            CustomDebug::LogError("Duplicate : " + pool->prefab->Name(), name);
        else
            pools.emplace_back(pool);
    }
}

ObjectPool* PoolManager::FindPool(const SceneObject& prefab) const {
    for (ObjectPool* pool : pools)
        if (pool && pool->prefab == &prefab)
            return pool;
    return nullptr;
}

ObjectPool& PoolManager::PoolForObject(SceneObject& prefab) {
    if (ObjectPool* existing = FindPool(prefab))
        return *existing;
    auto& pool = SceneObject::Create(prefab.Name() + "Pool").AddComponent<ObjectPool>();
    pool.GetTransform().SetParent(&GetTransform());
    pool.prefab = prefab;
    pool.autoExtend = true;
    pools.emplace_back(pool);
    return pool;
}

void PoolManager::RemoveObjectPool(const ObjectPool& pool) {
    std::erase_if(pools, [&](const ObjectPool* known) { return known == &pool; });
}

Transform& PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot)
        poolObjectsRoot = SceneObject::Create("PoolObjectsRoot").GetTransform();
    return *poolObjectsRoot;
}

} // namespace brisklane::core
