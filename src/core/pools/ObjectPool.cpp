#include "core/pools/ObjectPool.h"

#include "core/pools/PoolManager.h"
#include "core/util/SceneExtensions.h"

namespace brisklane::core {
namespace {

const Vector3 GoPoolPosition{0, 0, -1000};

PoolableObjectInfo& InfoOf(SceneObject& object) {
    return SceneObjectExtension::GetRequiredComponent<PoolableObjectInfo>(object);
}

void Notify(SceneObject& object, void (IPoolCallback::*inChildren)(), void (IPoolCallback::*onObject)()) {
    for (IPoolCallback* callback : object.GetComponentsInChildren<IPoolCallback>())
        (callback->*inChildren)();
    for (IPoolCallback* callback : object.GetComponents<IPoolCallback>())
        (callback->*onObject)();
}

} // namespace

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.Field("prefab", &ObjectPool::prefab)
        .Field("preInstantiateCount", &ObjectPool::preInstantiateCount)
        .Field("autoExtend", &ObjectPool::autoExtend);
}

void ObjectPool::OnStart() {
    parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i)
        Push(CreateNewObject());
}

SceneObject* ObjectPool::Pop(const Action<SceneObject&>& preAction) {
    SceneObject* object = PopObject();
    if (!object && !autoExtend)
        return nullptr;
    if (!object)
        object = &CreateNewObject();
    InfoOf(*object).inPool = false;
    object->SetActive(true);
    preAction(*object);
    Notify(*object, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
    return object;
}

void ObjectPool::Push(SceneObject& object) {
    if (object.IsDestroyed() || std::exchange(InfoOf(object).inPool, true))
        return;
    PushObject(object);
    Notify(object, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);

    Transform& transform = object.GetTransform();
    Transform& place = parent ? *parent : PoolManager::Instance().PoolObjectsRoot();
    transform.SetPosition(GoPoolPosition);
    if (transform.Parent() != &place)
        transform.SetParent(&place);
    object.SetActive(false);
}

SceneObject* ObjectPool::PopObject() {
    SceneObject* object = nullptr;
    for (; !object && !stack.empty(); stack.pop_back())
        object = stack.back();
    return object;
}

SceneObject& ObjectPool::CreateNewObject() {
    if (!prefab)
        throw InvalidOperationError("Missing prefab in pool : " + Owner().Name());
    SceneObject& copy = Instantiate(*prefab);
    InfoOf(copy).poolReference = this;
    return copy;
}

void PoolableObjectInfo::Describe(TypeBuilder<PoolableObjectInfo>& type) {
    type.Field("poolReference", &PoolableObjectInfo::poolReference);
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference)
        poolReference = PoolManager::Instance().PoolForObject(Owner());
}

ObjectPool& PoolableObjectInfo::GetPool() {
    CheckPool();
    return *poolReference;
}

void PoolableObjectInfo::ReturnToPool() {
    if (poolReference)
        poolReference->Push(Owner());
}

void ObjectPoolHelper::ReturnToPool(SceneObject& object) {
    if (auto* info = object.GetComponent<PoolableObjectInfo>())
        info->ReturnToPool();
    else
        object.Destroy();
}

SceneObject& ObjectPoolHelper::Clone(SceneObject& object, bool autoCreatePool, const Action<SceneObject&>& preAction) {
    SceneObject* copy = nullptr;
    if (auto* info = object.GetComponent<PoolableObjectInfo>())
        copy = info->GetPool().Pop(preAction);
    else if (autoCreatePool)
        copy = PoolManager::Instance().PoolForObject(object).Pop(preAction);
    return copy ? *copy : Instantiate(object);
}

} // namespace brisklane::core
