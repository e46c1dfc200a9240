/*
 * Describes the obstacle data and finds the template that belongs to an obstacle type. A lookup
 * goes through the layouts and returns the path with its extension cut off.
 */
#include "game/data/ObstaclesData.h"

#include "game/data/ObstacleTransformInfo.h"

namespace brisklane::game {

void ObstacleTransformInfo::Describe(TypeBuilder<ObstacleTransformInfo>& type) {
    type.Field("position", &ObstacleTransformInfo::position).Field("rotation", &ObstacleTransformInfo::rotation);
}

void ObstaclesLayout::Describe(TypeBuilder<ObstaclesLayout>& type) {
    type.Field("supportSpecificWearType", &ObstaclesLayout::supportSpecificWearType)
        .Field("wearType", &ObstaclesLayout::wearType)
        .Field("templatePath", &ObstaclesLayout::templatePath, Required())
        .Field("obstacleType", &ObstaclesLayout::obstacleType, Required());
}

// Searches for the last dot or slash, so only a dot in the file name itself counts:
// "Obstacles/Pot.prefab" gives "Obstacles/Pot", while "Set.1/Pot" stays whole.
std::string ObstaclesLayout::TemplatePath() const {
    const size_t last = templatePath.find_last_of("./");
    return last != std::string::npos && templatePath[last] == '.' ? templatePath.substr(0, last) : templatePath;
}

// `wearType` matters only while `supportSpecificWearType` is set; otherwise it is ignored.
std::vector<WearType> ObstaclesLayout::WearTypes() const {
    return supportSpecificWearType ? std::vector{wearType} : WearTypeExtension::All();
}

void ObstaclesData::Describe(TypeBuilder<ObstaclesData>& type) {
    type.Field("areEnabledInGame", &ObstaclesData::areEnabledInGame)
        .Field("obstaclesLayouts", &ObstaclesData::obstaclesLayouts);
}

// The first layout of that type wins, so a later duplicate has no effect. Without a match the
// result is `nullopt`, not an empty path.
std::optional<std::string> ObstaclesData::GetObstaclePathForType(ObstacleType type) const {
    const auto layout = std::ranges::find(obstaclesLayouts, type, &ObstaclesLayout::obstacleType);
    return layout == obstaclesLayouts.end() ? std::nullopt : std::optional(layout->TemplatePath());
}

} // namespace brisklane::game
