/*
 * Turns menu choices into overrides and carries out the menu's actions on the saved data and the
 * active level. Choices pass through Chosen and then Change, which stores them and notifies
 * listeners. The level actions are static and reach their services through the hub, so they touch
 * none of the overrides.
 */
#include "game/ua/UaServiceImpl.h"

#include "game/data/PlayerDataService.h"
#include "game/data/PrefsService.h"
#include "game/hub/GameStage.h"
#include "game/hub/ILevelService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/LevelDef.h"

namespace brisklane::game {
namespace {

template <class T, size_t Count>
std::vector<std::string> LabelsOf(const std::array<T, Count>& table) {
    std::vector<std::string> labels{"Off"};
    for (const T entry : table)
        labels.push_back(EnumName(entry));
    return labels;
}

// The inverse of LabelsOf, where "Off" shifts each entry by one: choice 0 gives no value, 1 gives
// entry 0, and with ten entries 10 gives entry 9. For 11 or a negative choice, `at` throws
// `std::out_of_range`.
template <class T, size_t Count>
std::optional<T> Chosen(const std::array<T, Count>& table, int choice) {
    return choice == 0 ? std::nullopt : std::optional(table.at(choice - 1));
}

LevelDef* ActiveLevel() {
    return ServicesHub::Instance().LevelService().ActiveLevel();
}

} // namespace

std::vector<std::string> UaServiceImpl::ThemeLabels() {
    return LabelsOf(Themes);
}

std::vector<std::string> UaServiceImpl::WearLabels() {
    return LabelsOf(Wears);
}

std::vector<std::string> UaServiceImpl::IronLabels() {
    return LabelsOf(Irons);
}

void UaServiceImpl::ChooseTheme(int choice) {
    Change(customTheme, Chosen(Themes, choice));
}

void UaServiceImpl::ChooseWear(int choice) {
    Change(customWear, Chosen(Wears, choice));
}

void UaServiceImpl::ChooseIron(int choice) {
    Change(customIron, Chosen(Irons, choice));
}

// The handle doubles as the on/off state, so this relies on it testing false once the presenter is
// destroyed.
void UaServiceImpl::ToggleTapMarkers() {
    if (tapPositionsPresenter)
        tapPositionsPresenter->Owner().DestroyNow();
    else
        tapPositionsPresenter =
            SceneObject::Create("Ua_tap_positions_presenter").AddComponent<UaTapPositionsPresenter>();
    OnSettingsUpdated.Raise(*this);
}

void UaServiceImpl::ClearSavedData() {
    ServicesHub::Instance().PrefsService().DeleteAll();
}

void UaServiceImpl::RestartLevel() {
    if (!ActiveLevel())
        return;
    ServicesHub::Instance().LevelService().DisposeActiveLevel();
    GameStage::Instance().SetGameState(GameStateType::Menu);
}

void UaServiceImpl::FinishWear() {
    if (const LevelDef* level = ActiveLevel())
        level->GetCurrentWearDef().CompleteImmediately();
}

// The level is checked first so that no progress is counted without one. The module index moves on
// before RestartLevel returns the game to the menu.
void UaServiceImpl::WinLevel() {
    if (!ActiveLevel())
        return;
    IPlayerDataService& playerData = ServicesHub::Instance().PlayerDataService();
    playerData.SetModuleIndex(playerData.ModuleIndex() + 1);
    playerData.IncreaseNextIronProgress(1);
    RestartLevel();
}

std::optional<Color> UaServiceImpl::ColorOf(UaColorTarget target) const {
    // A lookup that adds nothing: a target that was never set has no entry and so no override.
    const ColorOverride* color = customColors.Find(target);
    return color ? color->Get() : std::nullopt;
}

} // namespace brisklane::game
