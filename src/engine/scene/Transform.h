#pragma once

#include "engine/scene/Component.h"

namespace brisklane::engine {

/// An object's pose and its place in the hierarchy. Every object has exactly one. World values are cached.
class Transform final : public Component {
public:
    [[nodiscard]] Transform* Parent() const { return parent; }
    /// The list changes with the hierarchy: copy it before a loop that adds, moves or destroys children.
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    /// Null makes it a root. It becomes the last child.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// True for itself too.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    /// Follows a path of names such as "Body/Sole"; null when there is no such child.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);

    [[nodiscard]] Vector3 Position() const { return LocalToWorld()[3]; }
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Approximate when a rotated object has an unevenly scaled parent.
    [[nodiscard]] Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    [[nodiscard]] Vector3 Right() const { return Rotation() * Axis::Right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Axis::Up; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Axis::Forward; }

    [[nodiscard]] const Matrix4& LocalToWorld() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    /// Differs from its last reading whenever the world pose may have changed; for caches.
    [[nodiscard]] std::uint32_t Version() const;

private:
    friend class SceneObject;

    void Invalidate();
    /// The parent's children, or the scene's list that holds this root.
    [[nodiscard]] std::vector<Transform*>& Siblings() const;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

} // namespace brisklane::engine
