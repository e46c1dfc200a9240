/*
 * Computes a camera's matrices and converts points between world, viewport and screen.
 * `HalfExtentsAt` is the common base: the projection and both viewport conversions take the size
 * of the view from it, so they agree on aspect and fitting. Enabled cameras are kept in a list
 * owned by the scene renderer.
 */
#include "engine/render/Camera.h"

#include "base/Global.h"
#include "engine/input/Screen.h"
#include "engine/render/SceneRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brisklane::engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("isMain", &Camera::isMain)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("fitAspect", &Camera::fitAspect)
        .Field("lightDirection", &Camera::lightDirection)
        .Field("lightColor", &Camera::lightColor)
        .Field("ambientColor", &Camera::ambientColor);
}

const std::vector<Camera*>& Camera::All() {
    // This is the live list, so enabling or disabling a camera while looping over it breaks the
    // loop.
    return Global<SceneRenderer>().cameras;
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), &Camera::isMain);
    return found == All().end() ? nullptr : *found;
}

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: the translation applies first, then the conjugate, which
    // inverts a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    // A frustum is given by its extents on the near plane; an orthographic view has the same
    // extents at any distance.
    const Vector2 half = HalfExtentsAt(nearClip);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With `fitAspect` 1 on a screen of aspect 0.5 the factor is 2: a half height of 5 becomes 10
    // and the half width stays 5. With `fitAspect` 0 the factor is 1.
    return Vector2(aspect, 1) * halfHeight * std::max(1.0f, fitAspect / aspect);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = ViewMatrix() * Vector4(world, 1);
    const Vector2 half = HalfExtentsAt(view.z);
    // In perspective the extents are 0 at the camera itself, which would divide by zero; such a
    // point maps to the centre. Behind the camera they are negative, so x and y come out mirrored
    // and the negative z tells.
    return {(half.y == 0 ? Vector2() : Vector2(view) / half) / 2.0f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes the mapping above: 0.75 becomes 0.5 of the half extent.
    const Vector3 view((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentsAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The 1 leaves z a distance, not pixels.
    return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    // Aiming through the same pixel on the far plane suits both projections: orthographic rays
    // come out parallel, perspective ones spread.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::OnEnable() {
    // A camera that is enabled again goes to the end, which can change what `Main` finds.
    Global<SceneRenderer>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<SceneRenderer>().cameras, this);
}

} // namespace brisklane::engine
