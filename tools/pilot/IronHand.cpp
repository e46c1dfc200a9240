/*
 * Steers the iron by dragging the finger one small step per call, towards wrinkles, into a hazard
 * or round behind an object. Ironing picks a target, keeps it for some frames and takes only steps
 * that stay clear of the hazards, lifting the finger if there are none. Ramming and pushing skip
 * that check. The drags of all three go through one method, which remembers the finger's place and
 * the last heading. Hazard speeds are per frame, so the board must have been looked at in each
 * frame.
 */
#include "tools/pilot/IronHand.h"

#include "engine/scene/Time.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBootstrap.h"
#include "game/ironing/IronTouchMotion.h"

namespace brisklane::tools {

using namespace game;

namespace {

/// Staying within this much of the middle, the iron can only push the objects around the garment outwards.
constexpr float Reach = 1.0f;
constexpr int FramesPerTarget = 18;
constexpr float PatchNeighbourhood = 0.3f;

/// Between the iron's middle and a hazard's, whichever way the iron points.
constexpr float Clearance = 0.48f;
/// Lowering the iron takes a while, and raising it again as long, so it wants more room first.
constexpr float LoweringMargin = 0.08f;
constexpr int FramesAhead = 16;

constexpr float OrbitRadius = 0.62f;

// A way too short to normalize, such as from a point to itself, gets a fixed direction instead of
// a division by zero.
Vector2 Direction(Vector2 way) {
    return glm::length(way) > 1e-4f ? glm::normalize(way) : Vector2(0, 1);
}

Vector2 Turned(Vector2 vector, float degrees) {
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

} // namespace

void IronHand::Iron(const WearDef& wear) {
    const BoardPoint iron = Board::Iron();
    if (iron.y < -Reach - Speed) {
        // Straight out of the place of rest, past whatever stands beside it.
        target = {iron.x, 0};
        // The count is already used up, so a new target is chosen in the first frame after leaving
        // this zone.
        framesOnTarget = FramesPerTarget;
    } else if (++framesOnTarget > FramesPerTarget || glm::distance(iron, target) < Speed) {
        ChooseTarget(wear);
    }

    if (const auto step = SafeStepNear(Direction(target - iron) * Speed))
        Drag(*step);
    else
        finger.Lift();
}

void IronHand::ChooseTarget(const WearDef& wear) {
    const BoardPoint iron = Board::Iron();
    const auto patches = Board::Wrinkles(wear);
    float bestWorth = 0;
    // With no patch left, the target stays the middle of the board.
    target = {};
    framesOnTarget = 0;
    for (const WrinklePatch& patch : patches) {
        float worth = 0;
        for (const WrinklePatch& other : patches)
            worth += glm::distance(patch.middle, other.middle) < PatchNeighbourhood ? other.density : 0;
        const Vector2 way = patch.middle - iron;
        // Turning back counts 1 and going straight on 3, which saves zigzags. With a summed
        // density of 0.25 at a distance of 0.7, a patch ahead is worth 0.5 * 3 / 1 = 1.5 and one
        // behind 0.5.
        worth = std::sqrt(worth) * (2 + glm::dot(Direction(way), heading)) / (0.3f + glm::length(way));
        // The lower bound is above zero, so a patch beside a hazard can still be chosen when there
        // is no better one.
        for (const Hazard& hazard : board.Hazards())
            worth *= Clamp(glm::distance(patch.middle, hazard.position + hazard.velocity * float{FramesAhead}) -
                               Clearance / 2,
                           0.02f, Clearance);
        if (worth > bestWorth) {
            bestWorth = worth;
            target = glm::clamp(patch.middle, -Reach, Reach);
        }
    }
}

std::optional<Vector2> IronHand::SafeStepNear(Vector2 wanted) const {
    // A raised iron is tested standing still, with the wider margin, as the first drag only
    // presses.
    if (!finger.IsDown())
        return IsSafe({}, LoweringMargin) ? std::optional(wanted) : std::nullopt;
    for (const float turn : {0, 25, -25, 50, -50, 75, -75, 100, -100, 130, -130, 180}) {
        const Vector2 step = Turned(wanted, turn);
        // How much farther beyond the reach the step leads than the iron already is. A detour may
        // not add to it, but the wanted step may.
        const Vector2 out = glm::abs(Board::Iron() + step) - glm::max(glm::abs(Board::Iron()), Vector2(Reach));
        if ((turn == 0 || std::max(out.x, out.y) <= 0) && IsSafe(step, 0))
            return step;
    }
    return std::nullopt;
}

bool IronHand::IsSafe(Vector2 step, float margin) const {
    const BoardPoint iron = Board::Iron();
    for (const Hazard& hazard : board.Hazards())
        for (int frames = 2; frames <= FramesAhead; frames += 2)
            if (glm::length(hazard.position - iron + (hazard.velocity - step) * static_cast<float>(frames)) <
                Clearance + margin)
                return false;
    return true;
}

void IronHand::RamHazard(const Hazard& hazard) {
    // A hit counts when the two meet, so the iron keeps coming down anew.
    constexpr int FramesPerStroke = 60;
    // Down for 40 frames, then up for 20.
    if (Time::FrameCount() % FramesPerStroke >= FramesPerStroke * 2 / 3)
        finger.Lift();
    else
        Drag(Direction(hazard.position - Board::Iron()) * Speed);
}

void IronHand::PushOntoGarment(BoardPoint object) {
    const Vector2 behind = Direction(object);
    const Vector2 offset = Board::Iron() - object;
    const Vector2 around = Direction(offset);
    // Within about 53 degrees of the far side, seen from the board's middle, pushing straight at
    // the object moves it inwards.
    if (glm::dot(around, behind) > 0.6f) {
        orbitSide = 0;
        Drag(-around * Speed);
        return;
    }
    // The sign of the cross product gives the shorter way round. The side is then kept, so that
    // the iron does not waver between the two.
    if (orbitSide == 0)
        orbitSide = around.x * behind.y - around.y * behind.x > 0 ? 90 : -90;
    // Zero on the orbit, negative outside it: at 0.82 it is -1, as much inwards as sideways.
    const float closing = Clamp((OrbitRadius - glm::length(offset)) * 5, -3.0f, 1.0f);
    const Vector2 step = Direction(Turned(around, orbitSide) + around * closing) * Speed;
    // Where the edge of the iron's zone stops it, it goes round the other way.
    const IroningZone& zone = *LevelBootstrap::Instance().Iron().RequireComponent<IronTouchMotion>().IroningZone();
    const Vector3 wanted(Board::Iron().x + step.x, 0, Board::Iron().y + step.y);
    const Vector3 reached = zone.ClampIfNeeded(wanted);
    // Less than a tenth of the step would be left; the other side counts from the next call.
    if (glm::dot(Vector2(reached.x, reached.z) - Board::Iron(), step) < 0.1f * glm::dot(step, step))
        orbitSide = -orbitSide;
    Drag(step);
}

void IronHand::Drag(Vector2 step) {
    const float gain = LevelBootstrap::Instance().Iron().RequireComponent<IronTouchMotion>().TranslateSpeed();
    // The finger moves by the step divided by the gain: at a gain of 2, a step of 0.04 takes 0.02.
    // On a fresh press the step sets only the heading.
    fingerOnBoard = finger.IsDown() ? fingerOnBoard + step / gain : Board::Iron() / 2.0f;
    heading = Direction(step);
    finger.MoveTo(GameController::Instance().MainCamera().WorldToScreenPoint({fingerOnBoard.x, 0, fingerOnBoard.y}));
}

} // namespace brisklane::tools
