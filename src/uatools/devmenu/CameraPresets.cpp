/*
 * Records camera poses as presets and puts them back on a camera. Save reads the camera on its own
 * object, settles the alias and appends to the single shared storage, then tells its listeners.
 * ApplyTo is the reverse path, and both rely on SizeOf to pick the field that fits the projection.
 */
#include "uatools/devmenu/CameraPresets.h"

#include "base/Global.h"
#include "base/Text.h"
#include "core/storage/InspectorAttributes.h"
#include "engine/resources/Resources.h"

namespace brisklane::uatools::devmenu {

void CameraPreset::Describe(TypeBuilder<CameraPreset>& type) {
    type.Field("position", &CameraPreset::position)
        .Field("rotation", &CameraPreset::rotation)
        .Field("isOrthographic", &CameraPreset::isOrthographic)
        .Field("cameraSize", &CameraPreset::cameraSize, Required())
        .Field("alias", &CameraPreset::alias);
}

void CameraPreset::ApplyTo(Camera& camera) const {
    // The projection must be set first, because SizeOf chooses the field by it. Otherwise an
    // orthographic size of 5 could land in the field of view.
    camera.orthographic = isOrthographic;
    SizeOf(camera) = cameraSize;
    camera.GetTransform().SetPositionAndRotation(position, FromEuler(rotation));
}

void StaticCameraPresetsStorage::Describe(TypeBuilder<StaticCameraPresetsStorage>& type) {
    type.Field("cameraPresets", &StaticCameraPresetsStorage::cameraPresets);
}

StaticCameraPresetsStorage& StaticCameraPresetsStorage::Instance() {
    using Storage = StaticCameraPresetsStorage;
    struct Cache {
        std::shared_ptr<Storage> instance = Resources::Load<Storage>(TypeOf<Storage>().Name());
    };
    auto& instance = Global<Cache>().instance;
    // Without a loaded asset, an empty storage is kept in the cache, so presets saved during the
    // run are still there at the next call.
    if (!instance)
        instance = std::make_shared<Storage>();
    return *instance;
}

void StaticCameraPresets::Describe(TypeBuilder<StaticCameraPresets>& type) {
    type.Field("aliasEditor", &StaticCameraPresets::aliasEditor)
        .Field("save", &StaticCameraPresets::save, core::ButtonAttribute());
}

std::string StaticCameraPresets::MakeUniqueNonEmptyAlias(const std::string& alias) {
    std::string candidate = alias;
    for (const CameraPreset& preset : StaticCameraPresetsStorage::Instance().CameraPresets()) {
        // An empty candidate skips the comparison, which also keeps size() - 1 below from wrapping
        // around.
        if (!candidate.empty() && preset.alias == candidate) {
            const int lastDigit = ParseNumber<int>(candidate.substr(candidate.size() - 1)).value_or(0);
            // The number follows the original alias, so suffixes do not pile up. With "Cam" and
            // "Cam 1" stored in that order, a wish for "Cam" becomes "Cam 1" and then "Cam 2".
            candidate = fmt::format("{} {}", alias, lastDigit + 1);
        }
    }
    return candidate;
}

void StaticCameraPresets::Save() {
    auto& camera = Owner().RequireComponent<Camera>();
    StaticCameraPresetsStorage::Instance().CameraPresets().push_back({.position = GetTransform().Position(),
                                                                      .rotation = GetTransform().EulerAngles(),
                                                                      .isOrthographic = camera.orthographic,
                                                                      .cameraSize = SizeOf(camera),
                                                                      .alias = MakeUniqueNonEmptyAlias(aliasEditor)});
    // Raised after the append, so listeners find the new preset at the end of the storage.
    OnPresetSaved.Raise();
}

} // namespace brisklane::uatools::devmenu
