/*
 * Lets the user pick one of the scene's cameras, change its size, move it along its view direction
 * and apply stored presets. The camera list is filled only when the enumerate button is clicked;
 * this chooses the first camera, which shows the controls and sets them to its values. The
 * handlers share the selected camera, its original position and the selected preset. Lists and
 * sliders are filled without notification, so filling them doesn't act on a camera.
 */
#include "uatools/devmenu/UICameraUtilsWidget.h"

#include "base/Text.h"
#include "uatools/devmenu/CameraPresets.h"

namespace brisklane::uatools::devmenu {

namespace {

// Read from the shared storage at each use, so presets saved meanwhile are seen.
const std::vector<CameraPreset>& Presets() {
    return StaticCameraPresetsStorage::Instance().CameraPresets();
}

} // namespace

void UICameraUtilsWidget::Describe(TypeBuilder<UICameraUtilsWidget>& type) {
    type.Field("cameraDropdown", &UICameraUtilsWidget::cameraDropdown, Required())
        .Field("enumerateCamerasButton", &UICameraUtilsWidget::enumerateCamerasButton, Required())
        .Field("presetsDropdown", &UICameraUtilsWidget::presetsDropdown, Required())
        .Field("applyPresetButton", &UICameraUtilsWidget::applyPresetButton, Required())
        .Field("cameraSizeSlider", &UICameraUtilsWidget::cameraSizeSlider, Required())
        .Field("cameraDistanceSlider", &UICameraUtilsWidget::cameraDistanceSlider, Required())
        .Field("cameraSizeLabel", &UICameraUtilsWidget::cameraSizeLabel, Required())
        .Field("cameraDistanceLabel", &UICameraUtilsWidget::cameraDistanceLabel, Required())
        .Field("cameraControls", &UICameraUtilsWidget::cameraControls, Required())
        .Field("presetControls", &UICameraUtilsWidget::presetControls, Required());
}

void UICameraUtilsWidget::Init() {
    enumerateCamerasButton->OnClick.Subscribe(this, &UICameraUtilsWidget::OnEnumerateCamerasClick);
    cameraDropdown->OnValueChanged.Subscribe(this, &UICameraUtilsWidget::OnCameraChanged);
    cameraSizeSlider->OnValueChanged.Subscribe(this, &UICameraUtilsWidget::OnCameraSizeChanged);
    cameraDistanceSlider->OnValueChanged.Subscribe(this, &UICameraUtilsWidget::OnCameraDistanceChanged);
    applyPresetButton->OnClick.Subscribe(this, &UICameraUtilsWidget::OnApplyPreset);
    presetsDropdown->OnValueChanged.Subscribe(this, &UICameraUtilsWidget::OnPresetChanged);
    EnumerateCameraPresets();
    // Hidden until OnCameraChanged has a camera to control.
    SetCameraControlsVisibility(false);
}

void UICameraUtilsWidget::OnEnumerateCamerasClick() {
    cameras.assign(Camera::All().begin(), Camera::All().end());
    // With no cameras in the scene, the sliders and the preset button then have nothing to act on.
    selectedCamera = nullptr;
    cameraDropdown->Owner().SetActive(!cameras.empty());
    if (cameras.empty())
        return;

    std::vector<std::string> names;
    for (const Camera* camera : cameras) {
        names.push_back(camera->Owner().Name());
        if (auto* recorder = camera->Owner().GetComponent<StaticCameraPresets>()) {
            // The button can be clicked many times; without this a recorder would be subscribed
            // again at each click.
            recorder->OnPresetSaved.Unsubscribe(this, &UICameraUtilsWidget::OnPresetSaved);
            recorder->OnPresetSaved.Subscribe(this, &UICameraUtilsWidget::OnPresetSaved);
        }
    }
    cameraDropdown->SetOptions(std::move(names));
    cameraDropdown->SetValueWithoutNotify(0);
    // Setting the value without notification doesn't choose the camera, so it is done by hand.
    OnCameraChanged(0);
}

void UICameraUtilsWidget::OnCameraChanged(int index) {
    // The handle may be empty if the camera has been destroyed since it was listed; nothing
    // further happens then.
    selectedCamera = index < std::ssize(cameras) ? cameras[index].Get() : nullptr;
    if (!selectedCamera)
        return;
    // Must go with the distance slider's return to 0 in UpdateCameraControls, since distances are
    // counted from this position.
    originalPosition = selectedCamera->GetTransform().Position();
    // Shows both groups; UpdateCameraControls then hides the presets again if there are none, so
    // it has to come later.
    SetCameraControlsVisibility(true);
    EnumerateCameraPresets();
    UpdateCameraControls(index);
}

void UICameraUtilsWidget::OnCameraSizeChanged(float value) {
    if (!selectedCamera)
        return;
    cameraSizeLabel->SetText(Format("{0:F1}", value));
    SizeOf(*selectedCamera) = value;
}

void UICameraUtilsWidget::OnCameraDistanceChanged(float value) {
    if (!selectedCamera)
        return;
    cameraDistanceLabel->SetText(Format("{0:F1}", value));
    Transform& transform = selectedCamera->GetTransform();
    // Counted from the original position and not the current one, so moves don't add up: 5 and
    // then 2 leaves the camera 2 units ahead, not 7.
    transform.SetPosition(originalPosition + transform.Forward() * value);
}

float UICameraUtilsWidget::GetCameraSize(int index) const {
    // An index outside the list throws.
    return SizeOf(*cameras.at(index));
}

void UICameraUtilsWidget::ApplyPreset(int presetIndex) {
    // The index is checked against the presets as they are now; it is -1 if none were ever listed.
    if (selectedCamera && presetIndex >= 0 && presetIndex < std::ssize(Presets()))
        Presets()[presetIndex].ApplyTo(*selectedCamera);
}

void UICameraUtilsWidget::OnPresetSaved() {
    // Fills the list anew, which also moves the selection back to the first preset.
    EnumerateCameraPresets();
    UpdatePresetsVisibility();
}

void UICameraUtilsWidget::EnumerateCameraPresets() {
    if (Presets().empty())
        return;
    std::vector<std::string> names;
    // The number is the place in the whole list, counting named presets too: if only the second of
    // three has no alias, it becomes "Preset #2".
    for (const CameraPreset& preset : Presets())
        names.push_back(preset.alias.empty() ? fmt::format("Preset #{}", names.size() + 1) : preset.alias);
    presetsDropdown->SetOptions(std::move(names));
    presetsDropdown->SetValueWithoutNotify(0);
    // The dropdown was set without notification, so the field has to follow it here.
    selectedPreset = 0;
}

void UICameraUtilsWidget::SetCameraControlsVisibility(bool isVisible) {
    cameraControls->SetActive(isVisible);
    presetControls->SetActive(isVisible);
}

void UICameraUtilsWidget::UpdateCameraControls(int index) {
    const float size = GetCameraSize(index);
    cameraSizeSlider->SetValueWithoutNotify(size);
    cameraSizeLabel->SetText(Format("{0:F1}", size));
    cameraDistanceSlider->SetValueWithoutNotify(0);
    cameraDistanceLabel->SetText("0");
    UpdatePresetsVisibility();
}

void UICameraUtilsWidget::UpdatePresetsVisibility() {
    presetControls->SetActive(!Presets().empty());
}

} // namespace brisklane::uatools::devmenu
