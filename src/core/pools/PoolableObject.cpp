#include "core/pools/PoolableObject.h"

#include "base/Global.h"

#include <map>

namespace brisklane::core {
namespace {

/// Names the engine's notifications, which only a component may, so that they can be sent again.
struct Notifications : Component {
    static constexpr void (Component::*Create)() = &Notifications::OnCreate;
    static constexpr void (Component::*Start)() = &Notifications::OnStart;
    static constexpr void (Component::*Destroy)() = &Notifications::OnDestroy;
};

template <class Receiver>
void Send(const SceneObject& object, void (Receiver::*message)()) {
    for (Receiver* receiver : object.GetComponents<Receiver>())
        Guarded([&] { (receiver->*message)(); });
}

template <class Receiver>
void Broadcast(const SceneObject& object, void (Receiver::*message)()) {
    for (Receiver* receiver : object.GetComponentsInChildren<Receiver>())
        Guarded([&] { (receiver->*message)(); });
}

std::vector<Handle<Transform>> ChildrenOf(const SceneObject& object) {
    const auto& children = object.GetTransform().Children();
    return {children.begin(), children.end()};
}

void SendInstanceDestroy(const SceneObject& object) {
    Send(object, &IPoolableListener::OnPoolableInstanceDestroy);
    for (const Transform* child : ChildrenOf(object))
        if (child && !child->Owner().GetComponent<PoolableObject>())
            SendInstanceDestroy(child->Owner());
}

SceneObject& CopyAt(const SceneObject& prefab, Vector3 position, Quaternion rotation) {
    SceneObject& copy = InstantiateInactive(prefab);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace

class ObjectPoolController::ObjectPool {
public:
    struct Registry {
        /// The key keeps the template's address from being used again.
        std::map<std::shared_ptr<SceneObject>, ObjectPool> pools;
        int globalSerialNumber = 0;
        bool isDuringPreload = false;
    };

    static ObjectPool& Of(PoolableObject& prefab) {
        return Global<Registry>().pools.try_emplace(Share(&prefab.Owner()), prefab).first->second;
    }
    explicit ObjectPool(PoolableObject& prefab) : prefab(prefab) {}

    /// Every live copy, in use or parked.
    [[nodiscard]] std::vector<PoolableObject*> Copies() {
        std::erase_if(copies, [](const PoolableObject* copy) { return !copy; });
        return {copies.begin(), copies.end()};
    }

    /// Null when the pool is full.
    SceneObject* Take(Vector3 position, Quaternion rotation) {
        for (PoolableObject* copy : Copies()) {
            if (copy->isAvailableForPooling) {
                Unpark(*copy, position, rotation);
                return &copy->Owner();
            }
        }
        return std::ssize(copies) < prefab->maxPoolSize ? &MakeCopy(position, rotation).Owner() : nullptr;
    }

    void Preload() {
        for (auto missing = prefab->preloadCount - std::ssize(Copies()); missing > 0; --missing)
            Park(MakeCopy(prefab->GetTransform().Position(), prefab->GetTransform().Rotation()));
    }

    void Park(PoolableObject& copy) {
        if (std::exchange(copy.isAvailableForPooling, true))
            return;
        copy.destroyMessageFromPoolController = copy.sendAwakeStartOnDestroyMessage;
        copy.GetTransform().SetParent(nullptr);
        Release(copy.Owner(), copy);
        copy.Owner().SetActive(false);
        copy.GetTransform().SetParent(&Parking(copy));
    }

private:
    PoolableObject& MakeCopy(Vector3 position, Quaternion rotation) {
        SceneObject& object = CopyAt(prefab->Owner(), position, rotation);
        auto& copy = object.RequireComponent<PoolableObject>();
        copy.myPool = this;
        copy.serialNumber = ++Global<Registry>().globalSerialNumber;
        copy.usageCount = 1;
        if (copy.doNotDestroyOnLoad)
            object.KeepAcrossScenes();
        copies.emplace_back(copy);
        object.SetActive(prefab->Owner().IsActiveSelf());
        Broadcast(object, &IPoolableListener::OnPoolableInstanceAwake);
        return copy;
    }

    void Unpark(PoolableObject& copy, Vector3 position, Quaternion rotation) {
        SceneObject& object = copy.Owner();
        ++copy.usageCount;
        copy.isAvailableForPooling = false;
        object.GetTransform().SetParent(nullptr);
        object.GetTransform().SetPositionAndRotation(position, rotation);
        object.GetTransform().SetLocalScale(prefab->GetTransform().LocalScale());
        object.SetActive(true);
        if (copy.sendAwakeStartOnDestroyMessage) {
            Broadcast(object, Notifications::Create);
            if (object.IsActiveInHierarchy() && copy.wasStartCalledByEngine)
                Broadcast(object, Notifications::Start);
        }
        if (copy.sendPoolableActivateDeactivateMessages)
            Broadcast(object, &IPoolableListener::OnPoolableObjectActivated);
    }

    /// Sends nested copies back to their own pools, and tells everything else that it is being released.
    static void Release(const SceneObject& object, const PoolableObject& owner) {
        for (const Transform* child : ChildrenOf(object)) {
            auto* nested = child ? child->Owner().GetComponent<PoolableObject>() : nullptr;
            if (nested && nested->myPool)
                nested->myPool->Park(*nested);
            else if (child)
                Release(child->Owner(), owner);
        }
        if (owner.sendAwakeStartOnDestroyMessage)
            Send(object, Notifications::Destroy);
        if (owner.sendPoolableActivateDeactivateMessages)
            Send(object, &IPoolableListener::OnPoolableObjectDeactivated);
    }

    Transform& Parking(const PoolableObject& copy) {
        if (!parking) {
            parking = SceneObject::Create("POOL:" + (prefab ? *prefab : copy).Owner().Name());
            parking->SetActive(false);
            if (copy.doNotDestroyOnLoad)
                parking->KeepAcrossScenes();
        }
        return parking->GetTransform();
    }

    Handle<PoolableObject> prefab;
    Handle<SceneObject> parking;
    std::vector<Handle<PoolableObject>> copies;
};

SceneObject& ObjectPoolController::Instantiate(SceneObject& prefab) {
    const Transform& pose = prefab.GetTransform();
    auto* poolable = prefab.GetComponent<PoolableObject>();
    if (!poolable)
        return InstantiateWithoutPool(prefab, pose.Position(), pose.Rotation());
    SceneObject* pooled = ObjectPool::Of(*poolable).Take(pose.Position(), pose.Rotation());
    return pooled ? *pooled : InstantiateWithoutPool(prefab);
}

SceneObject& ObjectPoolController::Instantiate(SceneObject& prefab, Vector3 position, Quaternion rotation) {
    auto* poolable = prefab.GetComponent<PoolableObject>();
    SceneObject* pooled = poolable ? ObjectPool::Of(*poolable).Take(position, rotation) : nullptr;
    return pooled ? *pooled : InstantiateWithoutPool(prefab, position, rotation);
}

SceneObject& ObjectPoolController::InstantiateWithoutPool(SceneObject& prefab, Vector3 position, Quaternion rotation) {
    SceneObject& copy = CopyAt(prefab, position, rotation);
    if (auto* poolable = copy.GetComponent<PoolableObject>()) {
        if (poolable->doNotDestroyOnLoad)
            copy.KeepAcrossScenes();
        poolable->DestroyNow();
    }
    copy.SetActive(prefab.IsActiveSelf());
    return copy;
}

void ObjectPoolController::Destroy(SceneObject& object) {
    auto* poolable = object.GetComponent<PoolableObject>();
    if (poolable && poolable->myPool) {
        poolable->myPool->Park(*poolable);
        return;
    }
    if (poolable) {
        CustomDebug::LogWarning("Poolable object " + object.Name() + " not created with ObjectPoolController");
    } else {
        for (Transform* child : ChildrenOf(object)) {
            if (!child)
                continue;
            child->SetParent(nullptr);
            Destroy(child->Owner());
        }
    }
    object.Destroy();
}

void ObjectPoolController::Preload(SceneObject& prefab) {
    auto* poolable = prefab.GetComponent<PoolableObject>();
    if (!poolable) {
        CustomDebug::LogWarning("Can not preload because prefab '" + prefab.Name() + "' is not poolable");
        return;
    }
    struct Preloading {
        bool& flag = Global<ObjectPool::Registry>().isDuringPreload;
        Preloading() { flag = true; }
        ~Preloading() { flag = false; }
    } const preloading;
    ObjectPool::Of(*poolable).Preload();
}

bool ObjectPoolController::IsDuringPreload() {
    return Global<ObjectPool::Registry>().isDuringPreload;
}

void PoolableObject::Describe(TypeBuilder<PoolableObject>& type) {
    type.Field("maxPoolSize", &PoolableObject::maxPoolSize)
        .Field("preloadCount", &PoolableObject::preloadCount)
        .Field("doNotDestroyOnLoad", &PoolableObject::doNotDestroyOnLoad)
        .Field("sendAwakeStartOnDestroyMessage", &PoolableObject::sendAwakeStartOnDestroyMessage)
        .Field("sendPoolableActivateDeactivateMessages", &PoolableObject::sendPoolableActivateDeactivateMessages);
}

int PoolableObject::DeactivateAllPoolableObjectsOfMyKind() {
    const auto inUse = GetAllPoolableObjectsOfMyKind(false);
    for (PoolableObject* copy : inUse)
        myPool->Park(*copy);
    return static_cast<int>(inUse.size());
}

std::vector<PoolableObject*> PoolableObject::GetAllPoolableObjectsOfMyKind(bool includeInactiveObjects) const {
    auto copies = myPool ? myPool->Copies() : std::vector<PoolableObject*>();
    if (!includeInactiveObjects)
        std::erase_if(copies, std::mem_fn(&PoolableObject::IsDeactivated));
    return copies;
}

void PoolableObject::OnDestroy() {
    if (!std::exchange(destroyMessageFromPoolController, false))
        SendInstanceDestroy(Owner());
}

} // namespace brisklane::core
