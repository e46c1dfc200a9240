#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace brisklane::uatools::devmenu {

/// The camera tools of both generations' menus: they list the scene's cameras, and zoom, move and pose the chosen one.
/// While no camera is chosen, or it is gone, the controls do nothing.
class UICameraUtilsWidget final : public Component {
public:
    static void Describe(TypeBuilder<UICameraUtilsWidget>& type);

    void Init();

private:
    void OnEnumerateCamerasClick();
    void OnCameraChanged(int index);
    void OnCameraSizeChanged(float value);
    void OnCameraDistanceChanged(float value);
    void OnPresetChanged(int index) { selectedPreset = index; }
    void OnApplyPreset() { ApplyPreset(selectedPreset); }
    void OnPresetSaved();
    void EnumerateCameraPresets();
    void SetCameraControlsVisibility(bool isVisible);
    void UpdateCameraControls(int index);
    void UpdatePresetsVisibility();
    /// The orthographic size, else the field of view.
    [[nodiscard]] float GetCameraSize(int index) const;
    void ApplyPreset(int presetIndex);

    Handle<Dropdown> cameraDropdown;
    Handle<Button> enumerateCamerasButton;
    Handle<Dropdown> presetsDropdown;
    Handle<Button> applyPresetButton;
    Handle<Slider> cameraSizeSlider;
    Handle<Slider> cameraDistanceSlider;
    Handle<Text> cameraSizeLabel;
    Handle<Text> cameraDistanceLabel;
    /// These hold the two sliders with their labels, and the preset list with its button.
    Handle<SceneObject> cameraControls;
    Handle<SceneObject> presetControls;

    std::vector<Handle<Camera>> cameras;
    Handle<Camera> selectedCamera;
    /// -1 until the list has presets.
    int selectedPreset = -1;
    /// Where the camera was when it was chosen; distances count from there.
    Vector3 originalPosition;
};

} // namespace brisklane::uatools::devmenu
