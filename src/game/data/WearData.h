#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"
#include "game/data/Enumerations.h"
#include "game/data/ObstacleTransformInfo.h"

namespace brisklane::game {

/// One level: its garments, its theme and its obstacles.
struct WearModule {
    std::vector<WearType> levelSequence;
    ThemeType themeType = ThemeType::None;
    /// One entry for each garment; the garments past its end have no obstacles.
    std::vector<ObstacleLocations<ObstacleType>> obstaclesPositionsSequence;

    static void Describe(TypeBuilder<WearModule>& type);
};

/// The levels in play order, and what it takes to finish each kind of garment.
class WearData final : public Asset {
public:
    static void Describe(TypeBuilder<WearData>& type);
    void OnLoaded() override;

    [[nodiscard]] const std::vector<WearModule>& Modules() const { return modules; }
    /// The levels repeat after the last one.
    [[nodiscard]] int GetModuleIndex(int moduleIndex) const;
    [[nodiscard]] const WearModule& GetModule(int moduleIndex) const { return modules[GetModuleIndex(moduleIndex)]; }
    [[nodiscard]] bool IsObstacleOnLevelAvailable(int levelIndex) const;

    [[nodiscard]] const std::shared_ptr<Texture>& GetCategoryIcon(WearType type) const {
        return wearCategoryIcons.At(type);
    }
    [[nodiscard]] const OrderedMap<WearType, std::shared_ptr<Texture>>& CategoryIcons() const {
        return wearCategoryIcons;
    }
    /// The share of a garment's wrinkles that must be smoothed.
    [[nodiscard]] float GetTargetMaskFillRate(WearType type) const { return targetMaskFillRates.At(type); }
    [[nodiscard]] const OrderedMap<WearType, float>& CachedTargetMaskFillRates() const { return targetMaskFillRates; }
    [[nodiscard]] float MinPercentFill() const { return minPercentFill; }
    /// Cloth that is lower than this counts as smooth.
    [[nodiscard]] float OriginalHeightmapThreshold() const { return originalHeightmapThreshold; }

    /// These take the A/B texts. A faulty text raises `JsonError` and changes nothing.
    void UpdateWearsTargetMaskFillRates(std::string_view jsonInfo);
    void UpdateObstaclesAvailability(std::string_view obstaclesAvailability);

private:
    OrderedMap<WearType, std::shared_ptr<Texture>> wearCategoryIcons;
    std::vector<WearModule> modules;
    float minPercentFill = 0;
    float originalHeightmapThreshold = 0;
    OrderedMap<WearType, float> targetMaskFillRates;
    std::vector<bool> cachedAvailability;
};

} // namespace brisklane::game
