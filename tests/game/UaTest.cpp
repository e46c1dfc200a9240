/*
 * Checks the developer overrides against a running game: an open panel blocks input, forced looks
 * apply at once, and switching them off brings the level's own look back. The tests call the
 * service directly or raise the panel's event, then read the scene. Values to be restored are
 * copied before the first override.
 */
#include "engine/ui/Canvas.h"
#include "game/data/PlayerDataService.h"
#include "game/ironing/Cloth.h"
#include "game/obstacles/ObstacleItem.h"
#include "game/ua/UaServiceImpl.h"
#include "tests/play/support/PlayTest.h"
#include "uatools/devmenu/DevCanvas.h"

namespace brisklane::game {
namespace {

class UaTest : public tests::PlayTest {
protected:
    // The level has a tie and a hanger, so shorts or a missing obstacle can come only from an
    // override.
    UaTest() {
        UseLevels(
            R"([{"themeType": "First", "levelSequence": ["Tie"], "obstaclesPositionsSequence": [{"Hanger": [{}]}]}])");
    }

    // The cast to a reference throws if the hub holds another implementation, so a wrong setup
    // fails here.
    static UaServiceImpl& Ua() { return dynamic_cast<UaServiceImpl&>(Hub().UaService()); }
    static Color Background() { return GameController::Instance().MainCamera().backgroundColor; }
};

TEST_F(UaTest, AnOpenPanelKeepsTapsAndDragsFromTheGame) {
    const auto setPanelOpen = [](bool isOpen) { uatools::devmenu::DevCanvas::OnDevContentEnable().Raise(isOpen); };
    StartToMenu();
    setPanelOpen(true);
    EXPECT_TRUE(Ua().IsGodMode());
    Touch({});
    Lift();
    EXPECT_EQ(State(), GameStateType::Menu);

    // An open panel would swallow the taps of play, so it is closed until the iron is on the
    // board.
    setPanelOpen(false);
    PlayUntilState(GameStateType::Ironing);
    setPanelOpen(true);
    const Vector3 rest = Iron().GetTransform().Position();
    Touch({});
    Touch({0.2f, 0.2f});
    EXPECT_EQ(Iron().GetTransform().Position(), rest);
}

TEST_F(UaTest, OverridesRestyleTheRunningGameAndLeaveNoTraceWhenSwitchedOff) {
    const Color red{1, 0, 0, 1};
    StartToMenu();
    // Garment and god mode are chosen in the menu, before the level that has to follow them is
    // built.
    Ua().ChooseWear(1);
    Ua().SetGodMode(true);
    PlayUntilState(GameStateType::Ironing);
    EXPECT_EQ(Wear().WearType(), WearType::Shorts);
    EXPECT_FALSE(Scene::Current().FindComponent<ObstacleItem>());

    SceneObject& shape = SceneObject::Create("Shape");
    const Image& image = shape.AddComponent<Image>();
    shape.AddComponent<UaShapeColor>();
    const Renderer& cloth = *Wear().WearObject().GetComponentInChildren<Renderer>();
    const Color themed = cloth.SharedMaterial()->MainColor(), background = Background();
    // The handle turns false once its object is destroyed. That tells a replaced iron, as after
    // ChooseIron, from one that was kept, as after ChooseTheme.
    const Handle<SceneObject> iron = Iron();

    Ua().ChooseTheme(10);
    EXPECT_EQ(Ua().TryGetUaTheme(), ThemeType::NewYear);
    EXPECT_NE(Background(), background);
    EXPECT_TRUE(iron);
    Ua().ChooseIron(9);
    EXPECT_FALSE(iron);
    // A value and its switch are separate: the angle is stored first and takes effect when
    // enabled. The garment otherwise stands at 180 degrees.
    Ua().SetClothRotation(90);
    Ua().SetClothRotationEnabled(true);
    EXPECT_NEAR(Wear().WearObject().GetTransform().EulerAngles().y, 90, 0.1f);
    const std::array targets{UaColorTarget::Background, UaColorTarget::Wear, UaColorTarget::IronShape};
    for (const UaColorTarget target : targets) {
        // The alpha of 0.2 must be dropped, since the colours read back below are opaque red.
        Ua().SetColor(target, red.WithAlpha(0.2f));
        Ua().SetColorEnabled(target, true);
    }
    EXPECT_EQ(std::tuple(Background(), cloth.PropertyBlock().GetColor(ColorProperty), image.GetColor()),
              std::tuple(red, red, red));

    // Choice 0 ends the theme override. The background and cloth must match the copies taken
    // earlier, and the image, which had no colour of its own, turns white.
    Ua().ChooseTheme(0);
    Ua().SetClothRotationEnabled(false);
    for (const UaColorTarget target : targets)
        Ua().SetColorEnabled(target, false);
    EXPECT_EQ(std::tuple(Background(), cloth.PropertyBlock().GetColor(ColorProperty), image.GetColor()),
              std::tuple(background, themed, Color::White()));
    EXPECT_NEAR(Wear().WearObject().GetTransform().EulerAngles().y, 180, 0.1f);

    // Winning this way goes straight to the menu with no result screen in between, yet still
    // counts the level.
    UaServiceImpl::WinLevel();
    EXPECT_EQ(State(), GameStateType::Menu);
    EXPECT_EQ(Hub().PlayerDataService().ModuleIndex(), 1);
}

TEST_F(UaTest, TheTapMarkerIsUnderTheHeldFinger) {
    StartToIroning();
    Ua().ToggleTapMarkers();
    pilot->GetFinger().MoveTo({100, 700});
    Step(3);
    const Handle<SceneObject> cross = Scene::Current().Find("Ua_cross");
    EXPECT_LT(glm::distance(ScreenRectOf(cross->GetTransform()).Center(), {100, 700}), 1);
    // No step follows the second toggle, so the marker has to be gone when the call returns.
    Ua().ToggleTapMarkers();
    EXPECT_FALSE(cross);
}

} // namespace

} // namespace brisklane::game
