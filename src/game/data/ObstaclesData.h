#pragma once

#include "engine/resources/Asset.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// Names the template of one type of obstacle.
struct ObstaclesLayout {
    bool supportSpecificWearType = false;
    WearType wearType = WearType::None;
    std::string templatePath;
    ObstacleType obstacleType = ObstacleType::None;

    static void Describe(TypeBuilder<ObstaclesLayout>& type);

    /// Without a file extension.
    [[nodiscard]] std::string TemplatePath() const;
    /// The garments that it was designed for. The game places it on any.
    [[nodiscard]] std::vector<WearType> WearTypes() const;
};

class ObstaclesData final : public Asset {
public:
    static void Describe(TypeBuilder<ObstaclesData>& type);

    [[nodiscard]] bool AreEnabledInGame() const { return areEnabledInGame; }
    [[nodiscard]] std::optional<std::string> GetObstaclePathForType(ObstacleType type) const;

private:
    bool areEnabledInGame = true;
    std::vector<ObstaclesLayout> obstaclesLayouts;
};

} // namespace brisklane::game
