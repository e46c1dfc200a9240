#pragma once

#include "core/util/SingletonBehaviour.h"
#include "engine/math/AnimationCurve.h"
#include "game/data/ThemesData.h"

#include <set>

namespace brisklane::game {

class IUaService;
class IroningZone;
class Wardrobe;

/// The anchors of the ironing scene. It applies the theme, makes the player's iron, floats the garments' messages over
/// it and resets the scene for the menu.
class LevelBootstrap final : public core::SingletonBehaviour<LevelBootstrap> {
public:
    static void Describe(TypeBuilder<LevelBootstrap>& type);
    /// Raises `NullReferenceError` once the scene has gone.
    static LevelBootstrap& Instance() { return *Handle(SingletonBehaviour::Instance()); }

    void Initialize();
    /// Shows the board of the level that the player is on, with the iron at rest.
    void ResetGameElements();
    /// A UA override is shown in its place while it is on.
    void SetTheme(const ThemeDef& themeDef);
    /// Keeps the iron if it is of that type already.
    void ChangeIron(IronType ironType);
    void ResetToGameplay();
    void ResetIronPosition();

    [[nodiscard]] SceneObject& Iron() const { return *iron; }
    [[nodiscard]] Transform& IronIdleRoot() const { return *idleIronRoot; }
    /// Where a garment enters, lies and leaves.
    [[nodiscard]] Transform& MoveInWearRoot() const { return *moveInWearRoot; }
    [[nodiscard]] Transform& IdleWearRoot() const { return *idleWearRoot; }
    [[nodiscard]] Transform& MoveOutWearRoot() const { return *moveOutWearRoot; }
    /// Where the board slides to before packing.
    [[nodiscard]] Transform& IroningAreaOutRoot() const { return *ironingAreaOutRoot; }
    [[nodiscard]] game::Wardrobe& Wardrobe() const { return *wardrobe; }

    /// These shape a finished garment's hop and flash, each way.
    [[nodiscard]] const AnimationCurve& WearFallCurve() const { return wearFallCurve; }
    [[nodiscard]] const AnimationCurve& FlashInCurve() const { return flashInCurve; }
    [[nodiscard]] float FallTime() const { return fallTime; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void WearDef_OnMessage(const std::string& text, std::string_view templatePath);
    /// While the menu shows, a step ahead of the level once `PrefetchGarments` has read the garments: sends the next
    /// garment map that a worker has decoded, or else finds the edges of the next mesh that the level will show,
    /// compiles a garment's shading in the level's look, finds its wrinkle limits or its masks, or readies the iron's
    /// first stamp. Says whether it took one.
    bool PrepareLevel();
    /// Their maps are most of what a level takes in memory.
    void KeepOnlyGarments(const std::vector<WearType>& wears);
    /// Done while the menu shows, so that no garment stutters as it comes in.
    void PrefetchGarments();
    void UaService_OnSettingsUpdated(const IUaService& sender);
    [[nodiscard]] const ThemeDef& ShownTheme(const IUaService& uaService) const;
    void ApplyBoardAndBackground(const IUaService& uaService);
    void ApplyIron(const IUaService& uaService);

    Handle<Transform> idleIronRoot;
    Handle<IroningZone> ironingZone;
    Handle<Transform> moveInWearRoot;
    Handle<Transform> idleWearRoot;
    Handle<Transform> moveOutWearRoot;
    Handle<Renderer> ironingBoardTopRenderer;
    Handle<Renderer> ironingBoardStandRenderer;
    Handle<Renderer> backEffectMaterial;
    Handle<game::Wardrobe> wardrobe;
    Handle<Transform> ironingAreaOutRoot;
    AnimationCurve wearFallCurve;
    float fallTime = 1;
    AnimationCurve flashInCurve;

    ThemeDef activeThemeDef;
    IronType lastUsedIronType = IronType::None;
    Handle<SceneObject> iron;
    std::vector<WearType> loadedWears;
    ThemeType loadedTheme = ThemeType::None;
    /// Those whose shading the driver has compiled, each in a look.
    std::set<std::pair<WearType, ThemeType>> preparedWears;
    /// The sizes of mask that the iron's first stamp has been readied for.
    std::set<std::pair<int, int>> stampedSizes;
};

} // namespace brisklane::game
