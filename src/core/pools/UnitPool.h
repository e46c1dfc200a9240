#pragma once

#include "engine/scene/SceneObject.h"

#include <deque>
#include <map>

/// Pools of scene objects or plain objects that hand out whichever has waited longest.
namespace brisklane::core::units {

class Pool;
class PoolManager;
class UnitGroup;

enum class PoolUnitStateType { None, Idle, Work };

/// For a component that resets itself when its object goes back to the pool.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// For a game to call on what it takes; the pool does not.
class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

struct PoolUnit {
    ObjectRef target;
    UnitGroup* parentList = nullptr;
    PoolUnitStateType state = PoolUnitStateType::Idle;

    void Restore();
    /// The target if it is a live scene object.
    [[nodiscard]] SceneObject* GetTargetGo() const;
};

/// The units made from one template, or of one plain class. It must not outlive its pool.
class UnitGroup {
public:
    explicit UnitGroup(Pool& pool) : pool(pool) {}
    UnitGroup(const UnitGroup&) = delete;
    ~UnitGroup();

    /// Only the first call counts.
    void SetTemplate(SceneObject& object);
    void SetTemplate(Component& component) { SetTemplate(component.Owner()); }

    /// `SceneObject` and `Component` need a template, and give null without one; any other class is
    /// default-constructed.
    template <class T>
    std::shared_ptr<T> TakeUnit() {
        return TakeUnit(TypeOf<T>()).template To<T>();
    }
    void RestoreUnit(PoolUnit& unit);

private:
    ObjectRef TakeUnit(const Type& type);
    PoolUnit* CreateNewUnit(const Type& type);

    Pool& pool;
    Handle<SceneObject> prefab;
    /// A deque, so that units keep their addresses.
    std::deque<PoolUnit> units;
    std::deque<PoolUnit*> idleList;
};

class Pool {
public:
    explicit Pool(PoolManager& poolManager) : poolManager(poolManager) {}

    SceneObject* TakeSceneObject(SceneObject& prefab);
    /// False for an object that the pool did not make.
    bool Restore(const ObjectRef& target);
    bool Restore(SceneObject& target) { return Restore(Share(&target)); }

    [[nodiscard]] int CreatedCount() const { return createdCount; }

private:
    friend class UnitGroup;

    PoolManager& poolManager;
    std::map<const void*, PoolUnit*> unitGroupMark;
    /// The key keeps the template's address from being used again.
    std::map<std::shared_ptr<SceneObject>, UnitGroup> poolCache;
    int createdCount = 0;
};

class PoolManager {
public:
    static PoolManager& Instance();
    PoolManager();

    Pool& DefaultPool() { return MakePool("Pool"); }
    /// The pool of that name, made if need be.
    Pool& MakePool(const std::string& poolName);

    /// Taken objects stand under the first and idle ones under the second, which is off. Both go with the scene.
    Handle<Transform> workAnchor;
    Handle<Transform> idleAnchor;

private:
    std::map<std::string, Pool> pools;
};

} // namespace brisklane::core::units
