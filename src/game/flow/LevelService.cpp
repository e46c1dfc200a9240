/*
 * Builds one level at a time from the player's module index, launches it in the scene and follows
 * it to the win. CreateAndLaunchLevel fills a builder, builds the level from it and hands that
 * level to a director component. From then on events drive the code: a next garment closes one
 * match and opens the following one, the WearPack state closes the last match and starts the
 * packing, and the Win state books the result.
 */
#include "game/flow/LevelService.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/Paths.h"
#include "game/data/PlayerDataService.h"
#include "game/data/ThemesData.h"
#include "game/data/WearData.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelDirector.h"
#include "game/gui/IRateUsService.h"
#include "game/hub/GameStage.h"
#include "game/hub/IScreenService.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"
#include "platform/analytics/CommonEvents.h"

namespace brisklane::game {

using platform::CommonEvents;

namespace {

/// Creates the module's garments in the scene, each in the module's theme.
void AddWears(const WearModule& module, LevelDef::Builder& levelDefBuilder) {
    const std::optional<WearType> uaWear = ServicesHub::Instance().UaService().TryGetUaWear();
    levelDefBuilder.wearSequence.clear();
    for (const WearType listed : module.levelSequence) {
        // A garment type given by the UA service replaces each listed type, so a module of three
        // garments still yields three, all of that one type.
        const WearType type = uaWear.value_or(listed);
        SceneObject& garment = Instantiate(Resources::RequireTemplate(Paths::Wear::Get(type)));
        levelDefBuilder.wearSequence.emplace_back(std::make_unique<WearDef>(type, garment));
        DataHub::Instance().WearThemeData().ConfigureWear(type, garment, module.themeType);
    }
    levelDefBuilder.themeType = module.themeType;
    // AddObstacles reads this sequence back from the builder, so the garments have to be added
    // first.
    levelDefBuilder.obstaclesTypeLocationSequence = module.obstaclesPositionsSequence;
}

/// Turns the builder's obstacle types into template paths. God mode leaves none.
void AddObstacles(const ObstaclesData& obstacles, LevelDef::Builder& levelDefBuilder) {
    const bool arePlaced = obstacles.AreEnabledInGame() && !ServicesHub::Instance().UaService().IsGodMode();
    levelDefBuilder.obstaclesPathLocationSequence.clear();
    for (const auto& byType : levelDefBuilder.obstaclesTypeLocationSequence) {
        // Each garment gets an entry even if no obstacle ends up in it, which keeps this sequence
        // as long as the type sequence, with matching indexes.
        auto& byPath = levelDefBuilder.obstaclesPathLocationSequence.emplace_back();
        for (const auto& [type, placements] : byType) {
            const std::string path = obstacles.GetObstaclePathForType(type).value_or("");
            if (path.empty() || !arePlaced)
                continue;
            // Paths are the keys here, so a second type with the same path would overwrite the
            // placements of the first.
            if (byPath.Contains(path))
                throw ArgumentError("Two obstacle types of one garment share the template " + path);
            byPath[path] = placements;
        }
    }
}

} // namespace

LevelServiceImpl::LevelServiceImpl(std::shared_ptr<IPlayerDataService> playerDataService)
    : playerDataService(std::move(playerDataService)) {
    GameStage::Instance().OnGameStateChanged.Subscribe(this, &LevelServiceImpl::GameController_OnGameStateChanged);
    // The event belongs to the type and not to one level, so this one subscription also serves the
    // levels created later.
    LevelDef::OnNextWear().Subscribe(this, &LevelServiceImpl::LevelDef_OnNextWear);
}

// The old level goes before the new data is read, so if the building throws, no level is active
// afterwards. The returned reference holds until the next call here or to DisposeActiveLevel.
LevelDef& LevelServiceImpl::CreateAndLaunchLevel() {
    DisposeActiveLevel();

    DataHub& data = DataHub::Instance();
    LevelDef::Builder builder;
    AddWears(data.WearData().GetModule(ServicesHub::Instance().PlayerDataService().ModuleIndex()), builder);
    AddObstacles(data.ObstaclesData(), builder);
    builder.level = playerDataService->ModuleIndex();
    builder.ironProgress = playerDataService->NextIronProgress();
    activeLevel = std::move(builder).Build();

    TrackLevelStart();
    // TrackMatch opens only the later matches, so the first is opened here. With three garments,
    // match 1 starts here, and TrackMatch(1) and TrackMatch(2) start matches 2 and 3.
    TrackMatchStart(1);

    levelDirector = SceneObject::Create("Level_director").AddComponent<LevelDirector>(*activeLevel);
    LevelBootstrap::Instance().SetTheme(data.ThemesData().GetThemeDef(activeLevel->ThemeType()));
    return *activeLevel;
}

void LevelServiceImpl::DisposeActiveLevel() {
    if (!activeLevel)
        return;
    // The director was given a reference to the level, so it is destroyed at once, before the
    // level it refers to.
    if (levelDirector)
        levelDirector->Owner().DestroyNow();
    activeLevel->Dispose();
    activeLevel.reset();
}

void LevelServiceImpl::GameController_OnGameStateChanged(GameStage& controller) {
    if (controller.CurrentGameState() == GameStateType::WearPack && activeLevel) {
        // The garment count is also the number of the last match, and TrackMatch opens no match
        // after that one.
        TrackMatch(activeLevel->WearCount());
        levelDirector->StartWearPacking();
        PrefetchWinPictures();
    } else if (controller.CurrentGameState() == GameStateType::Win) {
        BookWin();
    }
}

void LevelServiceImpl::PrefetchWinPictures() const {
    const SceneObject& screen = Resources::RequireTemplate(Paths::Screens::GetScreenPath(GuiElementType::WinResult));
    const Transform* stage = screen.GetTransform().Find("Stage");
    // This runs before BookWin adds to the iron progress, so the next iron is the one that stands
    // during the packing.
    const std::array<const SceneObject*, 3> roots{
        stage ? &stage->Owner() : nullptr,
        DataHub::Instance().IronsData().GetIronInfo(playerDataService->NextIronType()).ironShapeTemplate.Get(),
        &Resources::RequireTemplate(Paths::Screens::GetScreenPath(GuiElementType::RateUsPopup))};
    std::vector<const Texture*> pictures;
    // A root is null when the screen has no child named Stage or the iron has no shape template.
    // It is skipped, and the others still give their pictures.
    for (const SceneObject* root : roots)
        if (root)
            for (const Image* image : root->GetComponentsInChildren<Image>())
                if (image->GetTexture())
                    pictures.push_back(image->GetTexture().get());
    Texture::Prefetch(pictures);
}

void LevelServiceImpl::LevelDef_OnNextWear(const LevelDef& level) {
    // Matches count from 1, so this relies on WearIndex being 1 once the first garment is done.
    TrackMatch(level.WearIndex());
}

void LevelServiceImpl::BookWin() {
    // LevelNumber derives from the module index, so the finish is sent before the index moves on.
    // At index 4 it is sent for level 5; after the increase it would go out as level 6.
    TrackLevelFinish();
    playerDataService->SetModuleIndex(playerDataService->ModuleIndex() + 1);
    playerDataService->IncreaseNextIronProgress(1);
    const ServicesHub& hub = ServicesHub::Instance();
    // When the rating popup comes up, no win screen is shown from here.
    if (!hub.RateUsService().TryShowRateUs())
        hub.ScreenService().ShowScreen(GuiElementType::WinResult);
}

void LevelServiceImpl::TrackLevelStart() {
    currentLevelStartTime = Time::RealtimeSinceStart();
    CommonEvents::SendLevelStart(LevelNumber(), 0);
}

void LevelServiceImpl::TrackLevelFinish() const {
    CommonEvents::SendLevelFinish(LevelNumber(), SecondsInLevel(), CommonEvents::LevelResult::Complete, 0);
}

void LevelServiceImpl::TrackMatchStart(int match) const {
    CommonEvents::SendMatchStart(LevelNumber(), match);
}

// The seconds run from the start of the level, not of the match: garments done after 20 and 50
// seconds are sent with 20 and 50, not 20 and 30. Without an active level the finish is still
// sent, but no further match is opened.
void LevelServiceImpl::TrackMatch(int match) const {
    CommonEvents::SendMatchFinish(LevelNumber(), match, SecondsInLevel(), CommonEvents::LevelResult::Complete);
    if (activeLevel && match < activeLevel->WearCount())
        TrackMatchStart(match + 1);
}

int LevelServiceImpl::LevelNumber() const {
    return playerDataService->ModuleIndex() + 1;
}

int LevelServiceImpl::SecondsInLevel() const {
    // The cast drops the fraction, so 59.9 seconds count as 59.
    return static_cast<int>(Time::RealtimeSinceStart() - currentLevelStartTime);
}

} // namespace brisklane::game
