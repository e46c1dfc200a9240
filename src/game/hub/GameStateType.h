#pragma once

#include "base/Namespace.h"

namespace brisklane::game {

enum class GameStateType { None, Menu, LaunchGame, Ironing, WearMoveOut, WearPack, Win, Lose, WearMoveIn };

/// Whether a garment is on the board, or on its way to or from it.
[[nodiscard]] constexpr bool IsInGameState(GameStateType state) {
    using enum GameStateType;
    return state == LaunchGame || state == Ironing || state == WearMoveOut || state == WearMoveIn;
}

} // namespace brisklane::game
