#pragma once

#include "engine/ui/Text.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// One garment's icon in the HUD, with a face for each of waiting, being ironed and done.
class WearElementProgress final : public Component {
public:
    static void Describe(TypeBuilder<WearElementProgress>& type);

    /// Also shows the waiting face.
    void SetIcon(WearType type);
    void SetCurrentCategory() { ShowOnly(*activeRoot); }
    void MarkComplete() { ShowOnly(*completedRoot); }

private:
    void ShowOnly(const SceneObject& face);

    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<SceneObject> completedRoot;
    std::vector<Handle<Image>> wearIconImage;
};

/// The strip of the level's garments and the bar of the current one.
class WearIroningProgress final : public Component {
public:
    static void Describe(TypeBuilder<WearIroningProgress>& type);

    void InitializeWearCategoryIcons(std::span<const WearType> wearTypes);
    /// From 0 to 1.
    void SetIroningProgress(float progressPercent);
    void SelectNextCategoryWear();
    void ClearExistCategoryWearIcons();

private:
    Handle<Transform> wearCategoryIconsRoot;
    Handle<Image> fillImage;
    Handle<Text> progressText;

    std::vector<Handle<WearElementProgress>> wearElementProgresses;
    size_t currentWearCategoryIndex = 0;
};

} // namespace brisklane::game
