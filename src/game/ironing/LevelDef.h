#pragma once

#include "base/Event.h"
#include "game/data/ObstacleTransformInfo.h"
#include "game/ironing/WearDef.h"

#include <span>

namespace brisklane::game {

/// The level being played: its garments, which already stand in the scene, and how far the player has come.
class LevelDef final : public Trackable {
public:
    struct Builder {
        std::vector<std::unique_ptr<WearDef>> wearSequence;
        game::ThemeType themeType = game::ThemeType::None;
        std::span<const ObstacleLocations<ObstacleType>> obstaclesTypeLocationSequence;
        std::vector<ObstacleLocations<std::string>> obstaclesPathLocationSequence;
        int level = 0;
        float ironProgress = 0;

        [[nodiscard]] std::unique_ptr<LevelDef> Build() &&;
    };

    /// Raised when a level has moved on to its next garment.
    static Event<const LevelDef&>& OnNextWear();

    [[nodiscard]] const std::vector<std::unique_ptr<WearDef>>& WearSequence() const { return wearSequence; }
    [[nodiscard]] int WearCount() const { return static_cast<int>(wearSequence.size()); }
    [[nodiscard]] int WearIndex() const { return wearIndex; }
    [[nodiscard]] WearDef& GetCurrentWearDef() const { return *wearSequence.at(wearIndex); }
    [[nodiscard]] game::ThemeType ThemeType() const { return themeType; }
    /// One entry for each garment; the garments past its end have no obstacles.
    [[nodiscard]] const std::vector<ObstacleLocations<std::string>>& ObstaclesPathLocationSequence() const {
        return obstaclesPathLocationSequence;
    }
    /// The player's module index and progress towards the next iron when the level began.
    [[nodiscard]] int Level() const { return level; }
    [[nodiscard]] float IronProgress() const { return ironProgress; }

    /// Raises `InvalidOperationError` at the last garment.
    void GoToNextWear();
    /// Destroys the garments.
    void Dispose();

private:
    explicit LevelDef(Builder&& builder);

    std::vector<std::unique_ptr<WearDef>> wearSequence;
    game::ThemeType themeType;
    std::vector<ObstacleLocations<std::string>> obstaclesPathLocationSequence;
    int level;
    float ironProgress;
    int wearIndex = 0;
};

} // namespace brisklane::game
