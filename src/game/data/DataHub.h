#pragma once

#include "base/Global.h"

#include <memory>

namespace brisklane::game {

class IronsData;
class ObstaclesData;
class RateUsData;
class ScalesData;
class SoundsData;
class ThemesData;
class WearData;
class WearThemeData;

/// Loads each of the game's data assets at its first use and keeps it, with the A/B values written into it, for the
/// whole run. A missing or faulty asset raises `ContentError`.
class DataHub {
public:
    static DataHub& Instance() { return Global<DataHub>(); }

    [[nodiscard]] game::WearData& WearData();
    [[nodiscard]] game::ObstaclesData& ObstaclesData();
    [[nodiscard]] game::ThemesData& ThemesData();
    [[nodiscard]] game::IronsData& IronsData();
    [[nodiscard]] game::WearThemeData& WearThemeData();
    [[nodiscard]] game::ScalesData& ScalesData();
    [[nodiscard]] RateUsData& RateUs();
    [[nodiscard]] game::SoundsData& SoundsData();

private:
    std::shared_ptr<game::WearData> wearData;
    std::shared_ptr<game::ObstaclesData> obstaclesData;
    std::shared_ptr<game::ThemesData> themesData;
    std::shared_ptr<game::IronsData> ironsData;
    std::shared_ptr<game::WearThemeData> wearThemeData;
    std::shared_ptr<game::ScalesData> scalesData;
    std::shared_ptr<RateUsData> rateUs;
    std::shared_ptr<game::SoundsData> soundsData;
};

} // namespace brisklane::game
