#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::game {

/// Stamps the iron's sole into the mask of the garment below it.
class DrawIronMask final : public Component {
public:
    static void Describe(TypeBuilder<DrawIronMask>& type);

    /// Looks straight down from the position. The rotation is the iron's heading in the world.
    void DrawIronTrail(Vector3 ironPosition, float rotationDegrees, float maxDistance);
    /// Does what its first stamp into a mask of that size would, ahead: see `StampTexture::Prepare`.
    void Prepare(Vector2Int maskSize) const;

private:
    void OnCreate() override;

    std::shared_ptr<Shader> drawShader;
    std::shared_ptr<Texture> brushMask;
    /// In the units of the garment's box.
    float brushSize = 0;

    std::optional<Material> drawMaterial;
};

/// Irons while the iron is held and moves slowly enough, and has the garment's progress measured as it goes.
class IroningCloth final : public Component {
public:
    static constexpr float IroningClothDistance = 1;
    /// Measuring waits for the graphics device, so it is done once for this many stamps.
    static constexpr int RecheckingStepsCount = 2;

    static void Describe(TypeBuilder<IroningCloth>& type);

    /// The yaw of the way from one point to the other, from 0 to 360.
    [[nodiscard]] static float CalculateAngle(Vector3 from, Vector3 to);

    [[nodiscard]] Transform& IronNoseRoot() const { return *ironNoseRoot; }
    [[nodiscard]] bool CanIron() const { return canIron; }
    void SetCanIron(bool value) { canIron = value; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Transform> ironingRoot;
    Handle<Transform> ironNoseRoot;

    Handle<DrawIronMask> drawIronMask;
    Vector3 lastMousePosition;
    bool canIron = false;
    int updateProgressDebt = 0;
};

} // namespace brisklane::game
