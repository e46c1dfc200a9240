/*
 * Hands out the data assets by reference, loading each from its fixed path when it is first asked
 * for. The accessors share one helper and differ only in the pointer and the path.
 */
#include "game/data/DataHub.h"

#include "engine/resources/Resources.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/RateUsData.h"
#include "game/data/ScalesData.h"
#include "game/data/SoundsData.h"
#include "game/data/ThemesData.h"
#include "game/data/WearData.h"

namespace brisklane::game {
namespace {

template <class T>
T& Cached(std::shared_ptr<T>& asset, std::string_view path) {
    // A null pointer means not loaded yet. If `Require` throws, the pointer stays null and the
    // next call tries again.
    if (!asset)
        asset = Resources::Require<T>(path);
    return *asset;
}

} // namespace

// Before the method's name, `WearData` is still the type; inside the class it is the method, hence
// `game::` in the header.
WearData& DataHub::WearData() {
    return Cached(wearData, "Data/Wear/Data_Wear");
}

ObstaclesData& DataHub::ObstaclesData() {
    return Cached(obstaclesData, "Data/Obstacles/Data_Obstacles");
}

ThemesData& DataHub::ThemesData() {
    return Cached(themesData, "Data/Themes/Data_Themes");
}

IronsData& DataHub::IronsData() {
    return Cached(ironsData, "Data/Irons/Data_Irons");
}

WearThemeData& DataHub::WearThemeData() {
    return Cached(wearThemeData, "Data/WearThemes/Data_Wear_Theme");
}

ScalesData& DataHub::ScalesData() {
    return Cached(scalesData, "Data/Scales/Data_Scales");
}

RateUsData& DataHub::RateUs() {
    return Cached(rateUs, "Data/RateUs/Data_RateUs");
}

SoundsData& DataHub::SoundsData() {
    return Cached(soundsData, "Data/Sounds/Data_Sounds");
}

} // namespace brisklane::game
