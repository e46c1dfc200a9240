/*
 * Declares the in-level screen, which forwards a level's wears and their progress to a
 * WearIroningProgress.
 */
#pragma once

#include "game/gui/BaseScreen.h"
#include "game/gui/WearIroningProgress.h"

namespace brisklane::game {

class LevelDef;

/// The HUD.
class GameScreen final : public BaseScreen {
public:
    static void Describe(TypeBuilder<GameScreen>& type);

    // Hands over the icons that later next-wear events step through, so it belongs before the
    // first of them.
    void LoadLevelWears(const LevelDef& levelDef);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void LevelDef_OnNextWear(const LevelDef& levelDef);

    Handle<WearIroningProgress> wearIroningProgress;
    Handle<Text> levelText;
};

} // namespace brisklane::game
