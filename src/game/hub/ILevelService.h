#pragma once

#include "base/Namespace.h"

namespace brisklane::game {

class LevelDef;

class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Null between levels.
    [[nodiscard]] virtual LevelDef* ActiveLevel() const = 0;
    /// Builds the level that the player is on, in place of any other, and brings in its first garment.
    virtual LevelDef& CreateAndLaunchLevel() = 0;
    virtual void DisposeActiveLevel() = 0;
};

} // namespace brisklane::game
