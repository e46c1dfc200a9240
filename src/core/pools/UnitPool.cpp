#include "core/pools/UnitPool.h"

#include "base/Global.h"

namespace brisklane::core::units {
namespace {

bool IsDestroyed(const PoolUnit& unit) {
    const auto object = unit.target.As<Object>();
    return object && object->IsDestroyed();
}

} // namespace

void PoolUnit::Restore() {
    parentList->RestoreUnit(*this);
}

SceneObject* PoolUnit::GetTargetGo() const {
    return IsDestroyed(*this) ? nullptr : target.As<SceneObject>().get();
}

UnitGroup::~UnitGroup() {
    for (const PoolUnit& unit : units)
        pool.unitGroupMark.erase(unit.target.Get());
}

void UnitGroup::SetTemplate(SceneObject& object) {
    if (prefab)
        Log::Error("You can't reset the template!");
    else
        prefab = object;
}

ObjectRef UnitGroup::TakeUnit(const Type& type) {
    PoolUnit* unit = nullptr;
    for (; !unit && !idleList.empty(); idleList.pop_front())
        unit = IsDestroyed(*idleList.front()) ? nullptr : idleList.front();
    if (!unit)
        unit = CreateNewUnit(type);
    if (!unit)
        return nullptr;
    unit->state = PoolUnitStateType::Work;
    if (SceneObject* object = unit->GetTargetGo())
        object->GetTransform().SetParent(pool.poolManager.workAnchor);
    return unit->target;
}

PoolUnit* UnitGroup::CreateNewUnit(const Type& type) {
    ObjectRef target;
    if (type != TypeOf<SceneObject>() && type != TypeOf<Component>())
        target = type.Create();
    else if (!prefab)
        return nullptr;
    else if (SceneObject& copy = Instantiate(*prefab); type == TypeOf<SceneObject>())
        target = Share(&copy);
    else
        target = copy.Components().front();
    ++pool.createdCount;
    return pool.unitGroupMark[target.Get()] = &units.emplace_back(PoolUnit{target, this});
}

void UnitGroup::RestoreUnit(PoolUnit& unit) {
    if (unit.state != PoolUnitStateType::Work)
        return;
    unit.state = PoolUnitStateType::Idle;
    idleList.push_back(&unit);
    if (SceneObject* object = unit.GetTargetGo()) {
        for (IPoolRestorable* restorable : object->GetComponents<IPoolRestorable>())
            restorable->Restore();
        object->GetTransform().SetParent(pool.poolManager.idleAnchor);
    }
}

SceneObject* Pool::TakeSceneObject(SceneObject& prefab) {
    const auto [entry, isNew] = poolCache.try_emplace(Share(&prefab), *this);
    if (isNew)
        entry->second.SetTemplate(prefab);
    return entry->second.TakeUnit<SceneObject>().get();
}

bool Pool::Restore(const ObjectRef& target) {
    const auto mark = unitGroupMark.find(target.Get());
    if (mark == unitGroupMark.end())
        return false;
    mark->second->Restore();
    return true;
}

PoolManager& PoolManager::Instance() {
    return Global<PoolManager>();
}

PoolManager::PoolManager() {
    Transform& root = SceneObject::Create("PoolManager").GetTransform();
    workAnchor = SceneObject::Create("Work", &root).GetTransform();
    idleAnchor = SceneObject::Create("Idle", &root).GetTransform();
    idleAnchor->Owner().SetActive(false);
}

Pool& PoolManager::MakePool(const std::string& poolName) {
    return pools.try_emplace(poolName, *this).first->second;
}

} // namespace brisklane::core::units
