#pragma once

#include "game/hub/ILevelService.h"
#include "game/ironing/LevelDef.h"

namespace brisklane::game {

class GameStage;
class IPlayerDataService;
class LevelDirector;

/// Owns the active level, reports its course to analytics, and books a win.
class LevelServiceImpl final : public ILevelService, public Trackable {
public:
    explicit LevelServiceImpl(std::shared_ptr<IPlayerDataService> playerDataService);

    [[nodiscard]] LevelDef* ActiveLevel() const override { return activeLevel.get(); }
    LevelDef& CreateAndLaunchLevel() override;
    void DisposeActiveLevel() override;

private:
    void GameController_OnGameStateChanged(GameStage& controller);
    void LevelDef_OnNextWear(const LevelDef& level);
    void BookWin();
    /// The win screen's first frame would decode them: its stage, the next iron's shape, and the rating popup that
    /// may come first.
    void PrefetchWinPictures() const;

    void TrackLevelStart();
    void TrackLevelFinish() const;
    /// A match is the ironing of one garment, counted from 1.
    void TrackMatchStart(int match) const;
    void TrackMatch(int match) const;
    [[nodiscard]] int LevelNumber() const;
    [[nodiscard]] int SecondsInLevel() const;

    std::shared_ptr<IPlayerDataService> playerDataService;
    std::unique_ptr<LevelDef> activeLevel;
    Handle<LevelDirector> levelDirector;
    double currentLevelStartTime = 0;
};

} // namespace brisklane::game
