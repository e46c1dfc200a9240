/*
 * Stamps the iron's sole into the garment's mask while the iron is held, moving and slow enough,
 * and has the progress measured between stamps. The update compares positions, counts the stamps
 * not yet measured and passes on the heading; the drawing part finds the garment with a downward
 * ray and sets the brush relative to it.
 */
#include "game/ironing/IroningCloth.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/hub/GameStage.h"
#include "game/hub/ILevelService.h"
#include "game/hub/LayerManager.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/LevelDef.h"

namespace brisklane::game {

void DrawIronMask::Describe(TypeBuilder<DrawIronMask>& type) {
    type.Field("drawShader", &DrawIronMask::drawShader, Required())
        .Field("brushMask", &DrawIronMask::brushMask, Required())
        .Field("brushSize", &DrawIronMask::brushSize, Required());
}

void DrawIronMask::OnCreate() {
    drawMaterial.emplace(drawShader).SetTexture(BrushId, brushMask);
}

void DrawIronMask::Prepare(Vector2Int maskSize) const {
    StampTexture::Prepare(*drawMaterial, maskSize);
}

void DrawIronMask::DrawIronTrail(Vector3 ironPosition, float rotationDegrees, float maxDistance) {
    const auto hit = Physics::Raycast({ironPosition, Axis::Down}, maxDistance, LayerManager::Cloth());
    const Cloth* cloth = hit ? hit->collider->Owner().GetComponentInParent<Cloth>() : nullptr;
    if (!cloth)
        return;
    const BrushSpot spot = BrushSpot::Of(*hit);
    // Turns the size into a share of the box's width: 0.5 on a box 2 wide gives 0.25.
    drawMaterial->SetFloat(BrushSizeId, brushSize / spot.colliderWidth);
    drawMaterial->SetVector(BrushPositionId, {spot.position, 0, 0});
    // Only the difference of the two yaws counts, so a garment turned together with the iron gets
    // the same stamp.
    drawMaterial->SetFloat(BrushRotationId, 180 - cloth->GetTransform().LocalEulerAngles().y + rotationDegrees);
    cloth->MaskTexture()->Stamp(*drawMaterial);
}

void IroningCloth::Describe(TypeBuilder<IroningCloth>& type) {
    type.Field("ironingRoot", &IroningCloth::ironingRoot, Required())
        .Field("ironNoseRoot", &IroningCloth::ironNoseRoot, Required());
}

float IroningCloth::CalculateAngle(Vector3 from, Vector3 to) {
    // Zero points along +z. A way along -x gives -90, which Repeat turns into 270.
    return Repeat(glm::degrees(std::atan2(to.x - from.x, to.z - from.z)), 360);
}

void IroningCloth::OnCreate() {
    drawIronMask = Owner().RequireComponent<DrawIronMask>();
}

void IroningCloth::OnUpdate() {
    const LevelDef* level = ServicesHub::Instance().LevelService().ActiveLevel();
    if (!level || !canIron || GameStage::Instance().IsGamePaused())
        return;

    const Vector3 position = ironingRoot->Position();
    // lastMousePosition holds the iron's place at the last stamp, so a resting iron adds none.
    const bool isStamping = Input::ScenePointer().isHeld && position != lastMousePosition;
    // Measured before this frame's stamp: the stamps of earlier frames are drawn by now, and reading one that is still
    // being drawn would wait for it.
    if (updateProgressDebt >= (isStamping ? RecheckingStepsCount : 1)) {
        // Two stamping frames bring the debt to 2; a third measures and then stamps, leaving 1,
        // which the next frame without a stamp measures.
        updateProgressDebt = 0;
        level->GetCurrentWearDef().UpdateProgress();
    }
    if (isStamping) {
        const float heading = CalculateAngle(position, ironNoseRoot->Position());
        // The ray starts half a unit above the root and ends half a unit below it.
        drawIronMask->DrawIronTrail(position + Axis::Up * (IroningClothDistance / 2), heading, IroningClothDistance);
        lastMousePosition = position;
        ++updateProgressDebt;
    }
}

} // namespace brisklane::game
