#pragma once

#include "engine/scene/SceneObject.h"

namespace brisklane::engine {

enum class CameraClear { Color, Depth, Nothing };

/// Draws the layers that it sees onto the whole screen, looking along its object's +z. Scale plays no role.
///
/// Screen points are pixels and viewport points 0..1, both from the bottom left; the z of either is the distance in
/// front of the camera.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled cameras, in the order in which they were enabled.
    [[nodiscard]] static const std::vector<Camera*>& All();
    /// The first enabled one that `isMain`, or null.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] Matrix4 ViewMatrix() const;
    [[nodiscard]] Matrix4 ProjectionMatrix() const;
    /// Half the width and height of what it sees at that distance.
    [[nodiscard]] Vector2 HalfExtentsAt(float distance) const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const;

    bool isMain = false;
    /// A lower one draws first.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = Color::Black();

    bool orthographic = false;
    /// Half the height.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 100;
    /// On a screen narrower than this (width over height) the view grows in height, and so keeps its width.
    float fitAspect = 0;

    /// The one light of what it draws. The direction is towards the light, in the camera's space.
    Vector3 lightDirection{-0.45f, 0.55f, -0.7f};
    Color lightColor{0.38f, 0.36f, 0.31f};
    Color ambientColor{0.68f, 0.69f, 0.74f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace brisklane::engine
