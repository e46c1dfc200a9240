#pragma once

#include "tools/pilot/Board.h"
#include "tools/pilot/Finger.h"

namespace brisklane::tools {

/// Steers the iron with the finger. Each of its ways to play is called once a frame, after `Board::Look`.
class IronHand {
public:
    /// A calm stroke, in world units per frame.
    static constexpr float Speed = 0.025f;

    IronHand(Finger& finger, const Board& board) : finger(finger), board(board) {}

    /// Goes after the wrinkles, dodges hazards, and lifts the iron when it is cornered.
    void Iron(const game::WearDef& wear);
    void RamHazard(const Hazard& hazard);
    /// Gets behind the object and shoves it at the garment.
    void PushOntoGarment(BoardPoint object);
    /// Drags the iron by that much, or only puts it down if the finger is up.
    void Drag(Vector2 step);

private:
    void ChooseTarget(const game::WearDef& wear);
    [[nodiscard]] std::optional<Vector2> SafeStepNear(Vector2 wanted) const;
    [[nodiscard]] bool IsSafe(Vector2 step, float margin) const;

    Finger& finger;
    const Board& board;
    BoardPoint fingerOnBoard;
    BoardPoint target;
    Vector2 heading{0, 1};
    int framesOnTarget = 0;
    /// The way round an object that the iron is getting behind: 90 or -90 degrees, or 0 before it starts.
    float orbitSide = 0;
};

} // namespace brisklane::tools
