#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace brisklane::core {

namespace ObjectExtension {

/// True for nothing, and for an engine object that has been destroyed.
[[nodiscard]] inline bool IsNull(const Object* object) {
    return !object || object->IsDestroyed();
}

} // namespace ObjectExtension

namespace TransformExtension {

void SetLocalPositionX(Transform& transform, float value);
void SetLocalPositionY(Transform& transform, float value);
void SetLocalPositionZ(Transform& transform, float value);
void SetGlobalPositionX(Transform& transform, float value);
void SetGlobalPositionY(Transform& transform, float value);
void SetGlobalPositionZ(Transform& transform, float value);
/// As "/Root/Child".
[[nodiscard]] std::string FullTransformName(const Transform& transform);

} // namespace TransformExtension

namespace EngineClassesExtension {

/// To (0, 0, z), unrotated and of size 1: in the parent's space, or in the world's.
void LocalReset(Transform& transform, float z = 0);
void GlobalReset(Transform& transform, float z = 0);
void SetGlobalScale(Transform& transform, Vector3 scale);

/// Destroys it at the end of the frame; null is ignored.
void SafeDestroy(SceneObject* object);

/// A copy of the template at `path`, or that component of the copy.
template <class T = SceneObject>
T& Instantiate(std::string_view path, Transform* parent = nullptr) {
    SceneObject& prefab = Resources::RequireTemplate(path);
    if constexpr (std::is_same_v<T, SceneObject>)
        return engine::Instantiate(prefab, parent);
    else
        return engine::Instantiate(prefab.RequireComponent<T>(), parent);
}

/// The scene's first active component of the type, else its first inactive one.
template <class T>
[[nodiscard]] T* GetRootComponent(const Scene& scene) {
    T* active = scene.FindComponent<T>();
    return active ? active : scene.FindComponent<T>(true);
}

} // namespace EngineClassesExtension

/// The `Find...` searches start at the object itself and include inactive objects.
namespace SceneObjectExtension {

template <class T>
[[nodiscard]] T* FindComponentInChildren(const SceneObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
void FindComponentsInChildren(const SceneObject& object, std::vector<T*>& list) {
    std::ranges::copy(object.GetComponentsInChildren<T>(true), std::back_inserter(list));
}

template <class T>
[[nodiscard]] T* FindComponentInParent(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

/// Looks at the active ancestors, nearest first.
template <class T>
[[nodiscard]] T* GetComponentOnlyInParent(const SceneObject& object) {
    for (const Transform* ancestor = object.GetTransform().Parent(); ancestor; ancestor = ancestor->Parent())
        if (T* match = ancestor->Owner().GetComponent<T>(); match && ancestor->Owner().IsActiveInHierarchy())
            return match;
    return nullptr;
}
[[nodiscard]] Component* GetComponentOnlyInParent(const SceneObject& object, const Type& type);

/// Adds the component if the object lacks it.
template <class T>
T& GetRequiredComponent(SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}
/// The same, cached in `field`.
template <class T>
T& GetRequiredComponent(SceneObject& object, Handle<T>& field) {
    if (!field)
        field = GetRequiredComponent<T>(object);
    return *field;
}

void SetLayerRecursively(SceneObject& object, int layer);

/// An editor's selection of scene objects. A running program has none, so both are always empty.
template <class T>
[[nodiscard]] std::vector<T*> GetAllObjectsInScene() {
    return {};
}
[[nodiscard]] inline std::vector<Object*> GetAllObjectsInScene(const Type& /*type*/) {
    return {};
}

} // namespace SceneObjectExtension
} // namespace brisklane::core
