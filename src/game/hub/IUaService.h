#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// The overrides with which the game is restyled and made forgiving for advertising videos. Each `TryGet` gives nothing
/// while its override is off.
class IUaService {
public:
    virtual ~IUaService() = default;

    /// Raised after an override has changed.
    Event<const IUaService&> OnSettingsUpdated;

    /// While the panel is open the game ignores taps and is in god mode.
    [[nodiscard]] virtual bool IsUaPanelActive() const = 0;
    [[nodiscard]] virtual bool IsGuiEnabled() const = 0;
    [[nodiscard]] virtual bool IsGodMode() const = 0;

    [[nodiscard]] virtual std::optional<ThemeType> TryGetUaTheme() const = 0;
    [[nodiscard]] virtual std::optional<WearType> TryGetUaWear() const = 0;
    [[nodiscard]] virtual std::optional<IronType> TryGetUaIron() const = 0;
    [[nodiscard]] virtual std::optional<float> TryGetClothRotation() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaIronShapeColor() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaBackgroundColor() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaGraphicColor() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaCustomWearColor() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaCustomWallColor() const = 0;
    [[nodiscard]] virtual std::optional<Color> TryGetUaObstaclesColor() const = 0;
};

} // namespace brisklane::game
