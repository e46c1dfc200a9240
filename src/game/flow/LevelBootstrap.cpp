#include "game/flow/LevelBootstrap.h"

#include "base/MainThread.h"
#include "core/util/SceneExtensions.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Font.h"
#include "game/data/DataHub.h"
#include "game/data/ObstaclesData.h"
#include "game/data/Paths.h"
#include "game/data/PlayerDataService.h"
#include "game/data/WearData.h"
#include "game/flow/Wardrobe.h"
#include "game/gui/FloatingMessage.h"
#include "game/hub/GameStage.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/IronRaiseMotion.h"
#include "game/ironing/IronTouchMotion.h"
#include "game/ironing/IroningCloth.h"
#include "game/ironing/IroningProgressChecker.h"
#include "game/ironing/WrinkleCounter.h"

namespace brisklane::game {
namespace {

void FindEdges(const SceneObject& root) {
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->mesh)
            renderer->mesh->FindEdges();
}

/// Finds the edges of the first mesh under the root that has none yet, and says whether there was one. A mesh can take
/// a couple of milliseconds, so a frame does one.
bool FindEdgesOfOne(const SceneObject& root) {
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->mesh && !renderer->mesh->HasEdges()) {
            renderer->mesh->FindEdges();
            return true;
        }
    return false;
}

/// What a level's texts show.
constexpr std::string_view LevelCharacters = "0123456789%!?.,:' ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// A garment's first frame on screen would compile the driver's code for its shaders, send its maps and find its edges.
/// A copy that is never shown, in the level's look, does that here.
void PrepareGarment(WearType wear, ThemeType theme) {
    SceneObject& garment = Instantiate(Resources::RequireTemplate(Paths::Wear::Get(wear)));
    DataHub::Instance().WearThemeData().ConfigureWear(wear, garment, theme);
    Global<SceneRenderer>().Prepare(garment);
    garment.DestroyNow();
}

} // namespace

void LevelBootstrap::Describe(TypeBuilder<LevelBootstrap>& type) {
    type.Field("idleIronRoot", &LevelBootstrap::idleIronRoot, Required())
        .Field("ironingZone", &LevelBootstrap::ironingZone, Required())
        .Field("moveInWearRoot", &LevelBootstrap::moveInWearRoot, Required())
        .Field("idleWearRoot", &LevelBootstrap::idleWearRoot, Required())
        .Field("moveOutWearRoot", &LevelBootstrap::moveOutWearRoot, Required())
        .Field("ironingBoardTopRenderer", &LevelBootstrap::ironingBoardTopRenderer, Required())
        .Field("ironingBoardStandRenderer", &LevelBootstrap::ironingBoardStandRenderer, Required())
        .Field("backEffectMaterial", &LevelBootstrap::backEffectMaterial, Required())
        .Field("wardrobe", &LevelBootstrap::wardrobe, Required())
        .Field("ironingAreaOutRoot", &LevelBootstrap::ironingAreaOutRoot, Required())
        .Field("wearFallCurve", &LevelBootstrap::wearFallCurve)
        .Field("fallTime", &LevelBootstrap::fallTime)
        .Field("flashInCurve", &LevelBootstrap::flashInCurve);
}

void LevelBootstrap::OnCreate() {
    SingletonBehaviour::OnCreate();
    WearDef::OnMessage().Subscribe(this, &LevelBootstrap::WearDef_OnMessage);
}

void LevelBootstrap::WearDef_OnMessage(const std::string& text, std::string_view templatePath) {
    FloatingMessageFactory::CreateMessageAtWorldPosition(text, templatePath, iron->GetTransform().Position());
}

void LevelBootstrap::Initialize() {
    ServicesHub::Instance().UaService().OnSettingsUpdated.Subscribe(this, &LevelBootstrap::UaService_OnSettingsUpdated);
    // A level's start reads them otherwise.
    static_cast<void>(DataHub::Instance().WearThemeData());
    static_cast<void>(DataHub::Instance().ObstaclesData());
    static_cast<void>(DataHub::Instance().ScalesData());
    FindEdges(wardrobe->Owner());
    ResetGameElements();
    // While the splash still shows, where waiting for its maps costs nothing. The driver's code that this compiles
    // serves every garment whose maps are of the same kinds.
    if (Display::Current() && !loadedWears.empty() && preparedWears.emplace(loadedWears.front(), loadedTheme).second)
        PrepareGarment(loadedWears.front(), loadedTheme);
}

void LevelBootstrap::OnUpdate() {
    if (GameStage::Instance().CurrentGameState() == GameStateType::Menu && Display::Current() &&
        FrameLoop::CanStepAhead() && PrepareLevel())
        FrameLoop::TakeStepAhead();
}

bool LevelBootstrap::PrepareLevel() {
    for (const WearType wear : loadedWears) {
        // `PrefetchGarments` reads them, a file a frame.
        const auto path = Paths::Wear::Get(wear);
        if (!Resources::IsTemplateLoaded(path))
            return false;
        const SceneObject& garment = Resources::RequireTemplate(path);
        for (const Texture* map : garment.RequireComponent<Cloth>().Maps())
            if (!map->IsSent()) {
                if (!map->IsPrefetched())
                    return false;
                map->Send();
                return true;
            }
        // Only now, so that their memory does not add to that of the decoded maps.
        if (FindEdgesOfOne(garment))
            return true;
        const Cloth& cloth = garment.RequireComponent<Cloth>();
        const auto heightmap = cloth.Heightmap();
        if (const float threshold = DataHub::Instance().WearData().OriginalHeightmapThreshold();
            !WrinkleLimits::IsKnown(heightmap, threshold)) {
            static_cast<void>(WrinkleLimits::Of(heightmap, threshold));
            return true;
        }
        // Its first level would otherwise take fresh memory for it as it starts.
        if (IroningProgressChecker::ReserveReading(heightmap->Width()))
            return true;
        // Each garment of the level takes a mask, which would be allocated as the level starts.
        const Vector2Int size = cloth.MapSize();
        const auto ofSize = std::ranges::count_if(loadedWears, [&](WearType other) {
            return Resources::RequireTemplate(Paths::Wear::Get(other)).RequireComponent<Cloth>().MapSize() == size;
        });
        if (RenderTexture::Reserve(size.x, size.y, static_cast<int>(ofSize)))
            return true;
        // A look may give it a print, which takes other code. After its masks, so that its copy takes a mask that waits
        // for it rather than memory of its own.
        if (preparedWears.emplace(wear, loadedTheme).second) {
            PrepareGarment(wear, loadedTheme);
            return true;
        }
        // The iron's first stamp into a mask of that size would take the frame as long.
        if (const auto* drawer = iron->GetComponentInChildren<DrawIronMask>();
            drawer && stampedSizes.emplace(size.x, size.y).second) {
            drawer->Prepare(size);
            return true;
        }
    }
    const WearModule& module =
        DataHub::Instance().WearData().GetModule(ServicesHub::Instance().PlayerDataService().ModuleIndex());
    for (const auto& obstacles : module.obstaclesPositionsSequence)
        for (const auto& [type, placements] : obstacles)
            if (const auto path = DataHub::Instance().ObstaclesData().GetObstaclePathForType(type);
                path && FindEdgesOfOne(Resources::RequireTemplate(*path)))
                return true;
    // The level's texts, such as its number and how much is ironed, would each render new glyphs as they first show.
    if (Font::Default()->Prepare(LevelCharacters, 2))
        return true;
    // What shows as the level starts and ends, each read from its file a frame.
    using enum GuiElementType;
    for (const std::string_view path :
         {Paths::Screens::GetScreenPath(Game), Paths::Wear::GuiCategoryWearIconTemplate,
          Paths::Screens::GetScreenPath(WinResult), Paths::Screens::GetScreenPath(RateUsPopup),
          Paths::Screens::GetScreenPath(GameOver)})
        if (!Resources::IsTemplateLoaded(path)) {
            static_cast<void>(Resources::RequireTemplate(path));
            return true;
        }
    return false;
}

void LevelBootstrap::ResetGameElements() {
    const ServicesHub& hub = ServicesHub::Instance();
    DataHub& data = DataHub::Instance();
    const WearModule& module = data.WearData().GetModule(hub.PlayerDataService().ModuleIndex());
    SetTheme(data.ThemesData().GetThemeDef(hub.UaService().TryGetUaTheme().value_or(module.themeType)));
    ApplyIron(hub.UaService());
    ResetToGameplay();
    ResetIronPosition();
    KeepOnlyGarments(module.levelSequence);
    loadedTheme = module.themeType;
}

void LevelBootstrap::KeepOnlyGarments(const std::vector<WearType>& wears) {
    for (const WearType wear : std::exchange(loadedWears, wears))
        if (std::ranges::count(wears, wear) == 0)
            Resources::Unload(Paths::Wear::Get(wear));
    // Pictures decoded ahead for the last level, such as a screen that did not show, would stay.
    Texture::ForgetPrefetched();
    // Not before the last level's maps have gone, which would double the memory that they take.
    Resources::UnloadUnusedAssets({this, &LevelBootstrap::PrefetchGarments});
}

void LevelBootstrap::PrefetchGarments() {
    // A garment's files a frame: all at once, they held up the menu's frame for some 6 ms.
    for (const WearType wear : loadedWears)
        if (const auto path = Paths::Wear::Get(wear); !Resources::IsTemplateLoaded(path)) {
            if (FrameLoop::CanStepAhead()) {
                static_cast<void>(Resources::RequireTemplate(path));
                FrameLoop::TakeStepAhead();
            }
            MainThread::Post({this, &LevelBootstrap::PrefetchGarments});
            return;
        }
    std::vector<const Texture*> pictures;
    for (const WearType wear : loadedWears) {
        std::ranges::copy(Resources::RequireTemplate(Paths::Wear::Get(wear)).RequireComponent<Cloth>().Maps(),
                          std::back_inserter(pictures));
        // The game screen shows them from the level's first frame.
        if (const auto* icon = DataHub::Instance().WearData().CategoryIcons().Find(wear); icon && *icon)
            pictures.push_back(icon->get());
    }
    Texture::Prefetch(pictures);
}

void LevelBootstrap::SetTheme(const ThemeDef& themeDef) {
    activeThemeDef = themeDef;
    const IUaService& uaService = ServicesHub::Instance().UaService();
    ApplyBoardAndBackground(uaService);
    backEffectMaterial->OwnMaterial()->SetMainTexture(ShownTheme(uaService).bgParticlesTexture);
}

void LevelBootstrap::ChangeIron(IronType ironType) {
    if (ironType == lastUsedIronType)
        return;
    const SceneObject& ironTemplate = Resources::RequireTemplate(Paths::Iron::GetIronPath(ironType));
    if (iron)
        iron->DestroyNow();
    iron = InstantiateInactive(ironTemplate, &GameStage::Instance().ClothIroningRoot());
    ResetIronPosition();
    iron->RequireComponent<IronTouchMotion>().SetIroningZone(ironingZone);
    iron->RequireComponent<IronRaiseMotion>().SetRestRoot(*idleIronRoot);
    iron->SetActive(true);
    lastUsedIronType = ironType;
}

void LevelBootstrap::ResetToGameplay() {
    const GameStage& controller = GameStage::Instance();
    controller.PackingCamera().Owner().SetActive(false);
    controller.MainCamera().Owner().SetActive(true);
    controller.ClothIroningRoot().SetLocalPosition({});
    controller.ClothIroningRoot().Owner().SetActive(true);
    controller.ClothPackingRoot().Owner().SetActive(false);
    core::EngineClassesExtension::LocalReset(controller.PackingCameraTransform());
    wardrobe->Reset();
}

void LevelBootstrap::ResetIronPosition() {
    iron->GetTransform().SetPositionAndRotation(idleIronRoot->Position(), idleIronRoot->Rotation());
}

void LevelBootstrap::UaService_OnSettingsUpdated(const IUaService& sender) {
    ApplyIron(sender);
    ApplyBoardAndBackground(sender);
}

const ThemeDef& LevelBootstrap::ShownTheme(const IUaService& uaService) const {
    const auto uaTheme = uaService.TryGetUaTheme();
    return uaTheme ? DataHub::Instance().ThemesData().GetThemeDef(*uaTheme) : activeThemeDef;
}

void LevelBootstrap::ApplyBoardAndBackground(const IUaService& uaService) {
    const ThemeDef& theme = ShownTheme(uaService);
    ironingBoardTopRenderer->SetSharedMaterial(theme.ironingBoardTopMaterial);
    ironingBoardStandRenderer->SetSharedMaterial(theme.ironingBoardStandMaterial);
    const Color background = uaService.TryGetUaBackgroundColor().value_or(theme.backgroundColor);
    GameStage::Instance().MainCamera().backgroundColor = background;
    GameStage::Instance().PackingCamera().backgroundColor = background;
}

void LevelBootstrap::ApplyIron(const IUaService& uaService) {
    ChangeIron(uaService.TryGetUaIron().value_or(ServicesHub::Instance().PlayerDataService().CurrentIronType()));
}

} // namespace brisklane::game
