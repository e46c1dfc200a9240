/*
 * Maintains the tree of transforms and converts between local and world poses. Only local values
 * are stored as truth; a setter marks the subtree stale through `Invalidate`, and `LocalToWorld`
 * recomputes on the next read, parents first. World setters turn their value into the parent's
 * space and pass it to the local ones. `Siblings` names the list that holds a transform, and it
 * depends on `parent` and the owner's template flag, so a transform must leave its list before
 * either changes.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

namespace brisklane::engine {
namespace {

// Works axis by axis: (4, 6, 8) by (2, 0, 4) with fallback (1, 1, 1) gives (2, 1, 2).
Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

} // namespace

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (IsDestroyed() || (newParent && newParent->IsDestroyed()))
        throw NullReferenceError("A destroyed object has no place in the hierarchy.");
    if (newParent && newParent->IsChildOf(*this))
        throw InvalidOperationError("\"" + Owner().Name() + "\" cannot be put under itself.");
    // Null for a template's root ends here too, so the root stays a template.
    if (newParent == parent)
        return;

    // The world pose is read while the old parent still defines it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    std::erase(Siblings(), this);
    parent = newParent;
    Owner().isTemplateRoot = false;
    Siblings().push_back(this);
    Invalidate();
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 6 under a parent scaled by 2 becomes 3. Where the parent's scale is 0
        // no local value could restore it, so the axis keeps its own.
        SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
    }
    // This can run callbacks, so it waits until list, parent and pose agree.
    Owner().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    // "Body/Sole" gives 4: the child "Body" is found, then searched for "Sole". Without a slash
    // the whole path is one name. Only the first child of a matching name is entered.
    const size_t slash = path.find('/');
    for (Transform* child : children)
        if (child->Owner().Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts without this transform: in A, B, C, moving A to 1 gives B, A, C. One that
    // is in no list stays out.
    if (std::erase(siblings, this))
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value)
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (localRotation == value)
        return;
    localRotation = glm::normalize(value);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value)
        Invalidate();
}

Quaternion Transform::Rotation() const {
    static_cast<void>(LocalToWorld());
    return worldRotation;
}

Vector3 Transform::WorldScale() const {
    // The upper 3x3 part is rotation times scale, so undoing the rotation leaves the scale on the
    // diagonal.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return parent ? Vector3(unturned[0].x, unturned[1].y, unturned[2].z) : localScale;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            // This call also refreshes the parent's `worldRotation`, which the next line reads. It
            // means too that a fresh transform has fresh ancestors, on which `Invalidate` relies
            // when it stops early.
            localToWorld = parent->LocalToWorld() * localToWorld;
            worldRotation = parent->worldRotation * localRotation;
        }
        stale = false;
        ++version;
    }
    return localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the chain from the root down: with position 1, scale 2 and no rotation, 5 becomes (5
    // - 1) / 2 = 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vector3());
}

std::uint32_t Transform::Version() const {
    static_cast<void>(LocalToWorld());
    return version;
}

void Transform::Invalidate() {
    // Below a stale transform all is stale already.
    if (!std::exchange(stale, true))
        for (Transform* child : children)
            child->Invalidate();
}

std::vector<Transform*>& Transform::Siblings() const {
    if (parent)
        return parent->children;
    return Owner().isTemplateRoot ? Scene::Current().templateRoots : Scene::Current().roots;
}

} // namespace brisklane::engine
