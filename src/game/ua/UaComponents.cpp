/*
 * Applies the overrides of the UA service to objects in the scene and marks held taps. The colour
 * components share one flow: Attach saves the present colour, subscribes to the service and
 * applies an override that is already on, and each later update applies either the override or the
 * saved colour. Subclasses supply only which override to ask for and how to read and write the
 * colour. The rotation component listens while it is enabled, and the tap presenter polls the
 * input in each update instead.
 */
#include "game/ua/UaComponents.h"

#include "core/util/SceneExtensions.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/data/Paths.h"
#include "game/hub/GameStage.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"

namespace brisklane::game {

void UaColorComponent::Attach() {
    IUaService& uaService = ServicesHub::Instance().UaService();
    // Saved before the subscription and before the first Apply: the handler dereferences the
    // backup, and a later reading would save the override as the object's own colour.
    colorBackup = CurrentColor();
    uaService.OnSettingsUpdated.Subscribe(this, &UaColorComponent::UaService_OnSettingsUpdated);
    if (const auto color = Override(uaService))
        Apply(*color);
}

// The backup is empty if Attach has not run, as for a mesh component destroyed before its start.
void UaColorComponent::OnDestroy() {
    if (colorBackup)
        Apply(*colorBackup);
}

void UaColorComponent::UaService_OnSettingsUpdated(const IUaService& sender) {
    Apply(Override(sender).value_or(*colorBackup));
}

std::optional<Color> UaGraphicColor::Override(const IUaService& uaService) const {
    return uaService.TryGetUaGraphicColor();
}

Color UaGraphicColor::CurrentColor() const {
    return Owner().RequireComponent<Graphic>().GetColor();
}

void UaGraphicColor::Apply(Color color) {
    if (auto* graphic = Owner().GetComponent<Graphic>())
        graphic->SetColor(color);
}

std::optional<Color> UaShapeColor::Override(const IUaService& uaService) const {
    return uaService.TryGetUaIronShapeColor();
}

std::optional<Color> UaObstacleColor::Override(const IUaService& uaService) const {
    return uaService.TryGetUaObstaclesColor();
}

Color UaObstacleColor::CurrentColor() const {
    return Owner().RequireComponent<Renderer>().SharedMaterial()->MainColor();
}

// The backup comes from the shared material, but the colour is written to the renderer's own one.
void UaObstacleColor::Apply(Color color) {
    if (auto* renderer = Owner().GetComponent<Renderer>())
        renderer->OwnMaterial()->SetMainColor(color);
}

void UaMeshColor::Describe(TypeBuilder<UaMeshColor>& type) {
    type.Field("meshType", &UaMeshColor::meshType);
}

std::optional<Color> UaMeshColor::Override(const IUaService& uaService) const {
    return meshType == MeshType::Wear ? uaService.TryGetUaCustomWearColor() : uaService.TryGetUaCustomWallColor();
}

Color UaMeshColor::CurrentColor() const {
    return Owner().RequireComponent<Renderer>().SharedMaterial()->MainColor();
}

void UaMeshColor::Apply(Color color) {
    if (auto* renderer = Owner().GetComponent<Renderer>()) {
        // The current block is fetched, changed and set again, so that its other properties
        // survive.
        MaterialPropertyBlock block = renderer->PropertyBlock();
        block.SetColor(ColorProperty, color);
        renderer->SetPropertyBlock(block);
    }
}

// With no override on, the garment keeps the angle it was placed with until the first settings
// update.
void UaClothRotation::OnStart() {
    if (const IUaService& uaService = ServicesHub::Instance().UaService(); uaService.TryGetClothRotation())
        UaService_OnSettingsUpdated(uaService);
}

void UaClothRotation::OnEnable() {
    ServicesHub::Instance().UaService().OnSettingsUpdated.Subscribe(this,
                                                                    &UaClothRotation::UaService_OnSettingsUpdated);
}

void UaClothRotation::OnDisable() {
    ServicesHub::Instance().UaService().OnSettingsUpdated.Unsubscribe(this,
                                                                      &UaClothRotation::UaService_OnSettingsUpdated);
}

void UaClothRotation::UaService_OnSettingsUpdated(const IUaService& sender) {
    Vector3 angles = GetTransform().LocalEulerAngles();
    // Only the y angle changes. Without an override it becomes 180, whichever setting raised the
    // event.
    angles.y = sender.TryGetClothRotation().value_or(DefaultRotation);
    GetTransform().SetLocalEulerAngles(angles);
}

void UaTapPositionsPresenter::OnCreate() {
    crossTemplate = Resources::RequireTemplate(Paths::Ua::Cross);
}

void UaTapPositionsPresenter::OnUpdate() {
    // A recording shows every tap, those on the GUI too.
    if (!Input::IsPointerHeld()) {
        RemoveCross();
        return;
    }
    const GameStage& controller = GameStage::Instance();
    if (!activeCross)
        activeCross = Instantiate(*crossTemplate, &controller.GuiRoot());
    activeCross->GetTransform().SetPosition(controller.GuiCamera().ScreenToWorldPoint({Input::PointerPosition(), 0}));
    // Follows the world position, which would otherwise leave the marker at the depth given by the
    // camera's conversion.
    core::TransformExtension::SetLocalPositionZ(activeCross->GetTransform(), 0);
}

void UaTapPositionsPresenter::RemoveCross() {
    if (activeCross)
        activeCross->DestroyNow();
}

} // namespace brisklane::game
