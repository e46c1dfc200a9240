/*
 * Shows the level number and how far the ironing has got. The icons are laid out once from the
 * level's wear sequence, and then two paths keep them current: OnUpdate polls the current wear's
 * progress, and the next-wear event moves the selection on.
 */
#include "game/gui/GameScreen.h"

#include "game/data/PlayerDataService.h"
#include "game/hub/ILevelService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/LevelDef.h"

namespace brisklane::game {

void GameScreen::Describe(TypeBuilder<GameScreen>& type) {
    type.Base<BaseScreen>()
        .Field("wearIroningProgress", &GameScreen::wearIroningProgress, Required())
        .Field("levelText", &GameScreen::levelText, Required());
}

void GameScreen::LoadLevelWears(const LevelDef& levelDef) {
    std::vector<WearType> types;
    // One entry for each wear in sequence order, with repeats kept, because SelectNextCategoryWear
    // is called once for each next-wear event.
    for (const auto& wear : levelDef.WearSequence())
        types.push_back(wear->WearType());
    wearIroningProgress->InitializeWearCategoryIcons(types);
}

void GameScreen::OnCreate() {
    // ModuleIndex counts from zero, so index 0 reads "LEVEL 1". The text is set only here, on
    // creation.
    levelText->SetText(fmt::format("LEVEL {}", ServicesHub::Instance().PlayerDataService().ModuleIndex() + 1));
}

void GameScreen::OnEnable() {
    LevelDef::OnNextWear().Subscribe(this, &GameScreen::LevelDef_OnNextWear);
}

void GameScreen::OnDisable() {
    LevelDef::OnNextWear().Unsubscribe(this, &GameScreen::LevelDef_OnNextWear);
}

void GameScreen::OnUpdate() {
    // Without an active level the bar keeps its last value.
    if (const LevelDef* level = ServicesHub::Instance().LevelService().ActiveLevel())
        wearIroningProgress->SetIroningProgress(level->GetCurrentWearDef().Progress());
}

void GameScreen::LevelDef_OnNextWear(const LevelDef& /*levelDef*/) {
    wearIroningProgress->SelectNextCategoryWear();
}

} // namespace brisklane::game
