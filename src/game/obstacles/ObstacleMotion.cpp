/*
 * Builds one endless sequence of moves when the object is created, either round a loop of points
 * or out and back, and ends it when the game is won or lost.
 */
#include "game/obstacles/ObstacleMotion.h"

namespace brisklane::game {

void ObstacleMotionPoint::Describe(TypeBuilder<ObstacleMotionPoint>& type) {
    type.Field("position", &ObstacleMotionPoint::position)
        .Field("ease", &ObstacleMotionPoint::ease)
        .Field("motionTime", &ObstacleMotionPoint::motionTime);
}

void ObstacleMotion::Describe(TypeBuilder<ObstacleMotion>& type) {
    type.Field("moveRoot", &ObstacleMotion::moveRoot, Required())
        .Field("points", &ObstacleMotion::points)
        .Field("motionType", &ObstacleMotion::motionType)
        .Field("startPointEase", &ObstacleMotion::startPointEase)
        .Field("startPointMotionTime", &ObstacleMotion::startPointMotionTime);
}

void ObstacleMotion::OnCreate() {
    if (points.empty())
        return;
    // Every point is an offset from this position, not from the point before it.
    const Vector3 start = GetTransform().Position();
    moveTween = Tweens::MakeSequence(*this);
    const auto addLeg = [&](Vector3 offset, Ease ease, float seconds) {
        moveTween.Append(Tweens::Move(*moveRoot, start + offset, seconds).SetEase(ease));
    };

    for (const ObstacleMotionPoint& point : points)
        addLeg(point.position, point.ease, point.motionTime);
    if (motionType == ObstacleMotionType::Cyclic) {
        // With points A and B, the loop runs start, A, B, start.
        addLeg({}, startPointEase, startPointMotionTime);
    } else {
        // Each leg back takes the ease and time of the same leg out. If A takes 1 second and B
        // takes 2, the way back is 2 seconds to A and 1 to the start, 6 in all.
        for (size_t i = points.size(); i-- > 0;)
            addLeg(i > 0 ? points[i - 1].position : Vector3(), points[i].ease, points[i].motionTime);
    }
    moveTween.SetLoops(Tween::Endless);
}

void ObstacleMotion::OnGameStateChanged(GameStateType state) {
    if (state == GameStateType::Win || state == GameStateType::Lose)
        moveTween.Kill();
}

} // namespace brisklane::game
