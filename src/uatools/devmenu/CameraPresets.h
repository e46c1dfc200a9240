#pragma once

#include "engine/render/Camera.h"
#include "engine/resources/Asset.h"

namespace brisklane::uatools::devmenu {

/// The size of an orthographic camera, else its field of view.
[[nodiscard]] inline float& SizeOf(Camera& camera) {
    return camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
}

/// A camera's pose in the world, and its projection.
struct CameraPreset {
    static void Describe(TypeBuilder<CameraPreset>& type);

    void ApplyTo(Camera& camera) const;

    Vector3 position;
    /// Euler angles.
    Vector3 rotation;
    bool isOrthographic = false;
    float cameraSize = 0;
    /// Empty for a preset that goes by its number.
    std::string alias;
};

/// The saved poses. A run changes them in memory only.
class StaticCameraPresetsStorage final : public Asset {
public:
    static void Describe(TypeBuilder<StaticCameraPresetsStorage>& type);
    /// Empty where the content has none.
    static StaticCameraPresetsStorage& Instance();

    [[nodiscard]] std::vector<CameraPreset>& CameraPresets() { return cameraPresets; }

private:
    std::vector<CameraPreset> cameraPresets;
};

/// Records the pose of the camera beside it.
class StaticCameraPresets final : public Component {
public:
    Event<> OnPresetSaved;
    /// The alias wished for the next pose.
    std::string aliasEditor;

    static void Describe(TypeBuilder<StaticCameraPresets>& type);
    /// Appends a number to an alias that is taken. An empty one stays empty.
    [[nodiscard]] static std::string MakeUniqueNonEmptyAlias(const std::string& alias);

    void Save();

private:
    /// The caption of an editor's button for `Save`.
    std::string save = "Save";
};

} // namespace brisklane::uatools::devmenu
