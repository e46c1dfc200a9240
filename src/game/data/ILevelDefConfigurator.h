#pragma once

#include "game/ironing/LevelDef.h"

namespace brisklane::game {

/// Contributes its share to a level that is being built.
class ILevelDefConfigurator {
public:
    virtual void Configure(LevelDef::Builder& levelDefBuilder) const = 0;

protected:
    ~ILevelDefConfigurator() = default;
};

} // namespace brisklane::game
