#pragma once

#include "engine/tween/Tween.h"
#include "game/hub/GameStateListener.h"

namespace brisklane::game {

enum class ObstacleMotionType { ForwardAndBack, Cyclic };

/// The end of one leg of a path.
struct ObstacleMotionPoint {
    /// From the start, along the world's axes.
    Vector3 position;
    Ease ease = Ease::Linear;
    float motionTime = 0;

    static void Describe(TypeBuilder<ObstacleMotionPoint>& type);
};

/// Runs an obstacle along its path, again and again, until the level is won or lost. The path is read at its creation.
class ObstacleMotion final : public GameStateListener {
public:
    static void Describe(TypeBuilder<ObstacleMotion>& type);

    std::vector<ObstacleMotionPoint> points;
    ObstacleMotionType motionType = ObstacleMotionType::ForwardAndBack;

private:
    void OnCreate() override;
    void OnGameStateChanged(GameStateType state) override;

    Handle<Transform> moveRoot;
    /// The leg that closes a cycle.
    Ease startPointEase = Ease::Linear;
    float startPointMotionTime = 0;

    Sequence moveTween;
};

} // namespace brisklane::game
