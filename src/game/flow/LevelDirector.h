#pragma once

#include "engine/tween/Tween.h"
#include "game/ironing/LevelDef.h"
#include "game/obstacles/ObstacleItem.h"

namespace brisklane::game {

/// Runs one level from its first garment to the packing: brings each garment in with its obstacles, sends it out when
/// it is ironed, and counts the iron's health. All that it has started ends with it.
class LevelDirector final : public Component, public IObstacleContactDelegate {
public:
    static constexpr float WearMoveDuration = 1;
    static constexpr float CameraSwitchingDuration = 0.3f;

    explicit LevelDirector(game::LevelDef& levelDef) : levelDef(levelDef) {}

    [[nodiscard]] game::LevelDef& LevelDef() const { return *levelDef; }
    [[nodiscard]] int IronHealth() const { return ironHealth; }

    void LaunchWear(int wearIndex);
    /// The hop and the flash of a finished garment.
    void CreateWearAnimation(SceneObject& wearGo, Action<> onComplete);
    void StartWearPacking();
    void ClearObstacles();
    void OnContact(ObstacleItem& sender) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlaceObstacles(int wearIndex);
    void MoveWear(const SceneObject& wear, const Transform& destination, Action<> onArrived);
    void MoveWearOut();
    void OnWearMovedOut();
    void OnClothSpoiled();

    Handle<game::LevelDef> levelDef;
    std::vector<Handle<SceneObject>> obstacleContactsList;
    /// The camera's depth before it leaned in on a finished garment, while it does.
    std::optional<float> cameraRestZ;
    int ironHealthMax = 0;
    int ironHealth = 0;
    bool areObstaclesOnLevelAvailable = false;
};

} // namespace brisklane::game
