/*
 * Changes scene objects through their transforms: single axes of a position, whole poses, scale,
 * layer and lifetime. An axis setter reads the full vector, replaces one part and writes it all
 * back. The name and component lookups climb the hierarchy by recursion and the layer change
 * descends it, so their stack use grows with its depth.
 */
#include "core/util/SceneExtensions.h"

#include "core/util/ValueExtensions.h"

namespace brisklane::core {

void TransformExtension::SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalPosition(VectorExtension::SetX(transform.LocalPosition(), value));
}

void TransformExtension::SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalPosition(VectorExtension::SetY(transform.LocalPosition(), value));
}

void TransformExtension::SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalPosition(VectorExtension::SetZ(transform.LocalPosition(), value));
}

// This keeps the world y and z. Under a rotated parent, more than one local coordinate may change
// as a result.
void TransformExtension::SetGlobalPositionX(Transform& transform, float value) {
    transform.SetPosition(VectorExtension::SetX(transform.Position(), value));
}

void TransformExtension::SetGlobalPositionY(Transform& transform, float value) {
    transform.SetPosition(VectorExtension::SetY(transform.Position(), value));
}

void TransformExtension::SetGlobalPositionZ(Transform& transform, float value) {
    transform.SetPosition(VectorExtension::SetZ(transform.Position(), value));
}

// The parent's name is built first and each level adds a slash and its own name, so a root object
// gets a leading slash too.
std::string TransformExtension::FullTransformName(const Transform& transform) {
    return (transform.Parent() ? FullTransformName(*transform.Parent()) : "") + "/" + transform.Owner().Name();
}

void EngineClassesExtension::LocalReset(Transform& transform, float z) {
    transform.SetLocalPosition({0, 0, z});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3(1));
}

void EngineClassesExtension::GlobalReset(Transform& transform, float z) {
    transform.SetPositionAndRotation({0, 0, z}, {});
    SetGlobalScale(transform, Vector3(1));
}

void EngineClassesExtension::SetGlobalScale(Transform& transform, Vector3 scale) {
    // With a local scale of 1, the world scale read next is just what the parents contribute. For
    // a wanted 3 under a parent scaled by 2, the local scale becomes 3 / 2 = 1.5. Without this
    // step the old local scale would be counted in.
    transform.SetLocalScale(Vector3(1));
    const Vector3 inherited = transform.WorldScale();
    // No local scale can undo a parent's zero, and an infinite one would spoil the pose for good.
    for (int axis = 0; axis < 3; ++axis)
        if (std::isnormal(inherited[axis]))
            scale[axis] /= inherited[axis];
    transform.SetLocalScale(scale);
}

void EngineClassesExtension::SafeDestroy(SceneObject* object) {
    // An object that has already been destroyed is skipped too, so a second call does nothing.
    if (!ObjectExtension::IsNull(object))
        object->Destroy();
}

Component* SceneObjectExtension::GetComponentOnlyInParent(const SceneObject& object, const Type& type) {
    const Transform* parent = object.GetTransform().Parent();
    if (!parent)
        return nullptr;
    // An inactive parent is passed over but does not end the climb, since ancestors above it can
    // still be active. The object itself is never examined, and the result is null once the root
    // has been passed.
    Component* match = parent->Owner().IsActiveInHierarchy() ? parent->Owner().GetComponent(type) : nullptr;
    return match ? match : GetComponentOnlyInParent(parent->Owner(), type);
}

void SceneObjectExtension::SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Transform* child : object.GetTransform().Children())
        SetLayerRecursively(child->Owner(), layer);
}

} // namespace brisklane::core
