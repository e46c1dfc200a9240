/*
 * Plays the game from launch to win, loss, restart or shutdown and checks its states, screens,
 * sounds and timing. Levels, remote config and preferences are set up before the start; after that
 * the tests advance frames, touch the screen and wait for states. Wear().CompleteImmediately()
 * finishes a garment without ironing it, so that a test reaches the later states quickly. Several
 * tests break in at an awkward moment and then let time pass, to show that nothing begun earlier
 * still takes effect.
 */
#include "core/services/Services.h"
#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Font.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/Paths.h"
#include "game/data/PlayerDataService.h"
#include "game/flow/LevelDirector.h"
#include "game/flow/LoaderScreen.h"
#include "game/flow/Wardrobe.h"
#include "game/gui/BaseScreen.h"
#include "game/ironing/Cloth.h"
#include "game/ua/UaServiceImpl.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "tests/play/support/PlayTest.h"

namespace brisklane::game {
namespace {

using testing::ElementsAre;
using enum GameStateType;

// The tolerances for waiting times are multiples of one frame at 60 frames a second, as a state
// can be seen to change only from one frame to the next.
constexpr float Frame = 1.0f / 60;

class FlowTest : public tests::PlayTest {
protected:
    // Lists the type of each screen found in the scene. A test that matches it with ElementsAre
    // therefore also demands that no other screen is left over.
    static std::vector<GuiElementType> Screens() {
        std::vector<GuiElementType> types;
        for (const auto* screen : Scene::Current().FindComponents<BaseScreen>())
            types.push_back(screen->GuiElementType());
        return types;
    }
    static LevelDirector& Director() { return *Scene::Current().FindComponent<LevelDirector>(); }
    // Calls the contact handler directly with the first obstacle found, so a hit needs no
    // collision. It works only while the scene holds an obstacle.
    static void Hit() { Director().OnContact(*Scene::Current().FindComponent<ObstacleItem>()); }
    void Tap() { pilot->Tap(Screen::Size() / 2.0f); }

    // The T-shirt comes with one Tomato and the Tie with two Hangers. The different numbers tell
    // whose obstacles are in the scene. An empty placement leaves the position at its default.
    void UseObstacles() {
        UseLevels(R"([{"themeType": "First", "levelSequence": ["TShirt", "Tie"], "obstaclesPositionsSequence": [
                        {"Tomato": [{"position": [0.6, 0, 1.42]}]}, {"Hanger": [{}, {"position": [0, 0, 1]}]}]}])");
    }
    // Puts the first obstacle, which is the Tomato while the T-shirt is on, at the origin in the
    // middle of the garment. Two frames then let the contact take effect.
    void DropTomatoOnGarment() {
        Scene::Current().FindComponent<ObstacleItem>()->GetTransform().SetPosition({});
        Step(2);
    }
};

// Reports failure through the callback and raises nothing. That makes it the quiet counterpart of
// a service whose class cannot be found.
class FailingService final : public core::IRegisterable, public Trackable {
    int Order() const override { return 0; }
    int ServiceId() const override { return 0; }
    void Register(core::IServiceContainer&, Action<>, ErrorCallback onError) override {
        onError(*this, core::InitializationStatus::Failed);
    }
};

TEST_F(FlowTest, AStartThatFailsSaysSoOnTheSplash) {
    // A start can fail in two ways: a service reports it, which leaves no exception in the log, or
    // the configured class is unknown, which leaves one. The splash has to look the same for both.
    for (const auto& [service, raises] : {std::pair{"FailingService", false}, {"NoSuchService", true}}) {
        WriteContent("InitializationQueueConfiguration.json",
                     std::string(R"({"serviceBindings": [{"serviceClass": ")") + service + "\"}]}");
        Launch();
        // The configuration names the class as text, so the type must be registered before the
        // frames in which the start looks it up.
        RegisterTypes<FailingService>();
        Step(5);
        const auto* splash = Scene::Current().FindComponent<LoaderScreen>();
        EXPECT_TRUE(splash->IsShowing() && splash->HasFailed()) << service;
        EXPECT_EQ(State(), None);
        EXPECT_EQ(log.TakeExceptions().size(), raises ? 1U : 0U);
    }
}

TEST_F(FlowTest, AServiceThatRaisesAsItStartsFailsTheStartAndSaysSoOnTheSplash) {
    Launch();
    // Waits until the settings exist, as the next step changes them. The limit of 60 frames keeps
    // a start that stalls from looping for ever.
    for (int frame = 0; !core::Services::AdvertisingManagerSettings() && frame < 60; ++frame)
        Step();
    // The advertising manager starts last, so it meets this once the services before it have reported.
    core::Services::AdvertisingManagerSettings()->advertisingInfo = nullptr;
    const auto* splash = Scene::Current().FindComponent<LoaderScreen>();
    // Ends on either outcome, so a start that wrongly succeeds fails at the checks below instead
    // of using up the wait.
    pilot->PlayUntil([&] { return splash->HasFailed() || State() != None; }, "see the start end");
    EXPECT_TRUE(splash->IsShowing() && splash->HasFailed());
    EXPECT_EQ(State(), None);
    EXPECT_TRUE(log.Contains("ads.AdvertisingManager failed to start: Value cannot be null: advertisingInfo"));
    // This line is logged in debug builds alone, so other builds expect none.
    EXPECT_EQ(log.Count("Error has occured while initialization: Failed"), IsDebugBuild ? 1 : 0);
}

TEST_F(FlowTest, ALevelGoesThroughItsStatesOnTime) {
    UseObstacles();
    StartToMenu();
    std::vector<GameStateType> heard;
    std::vector<int> reportedLevels;
    // Subscribed once the menu is up, so the states of the start are not recorded.
    GameController::Instance().OnGameStateChanged.Subscribe([&](GameStage&) { heard.push_back(State()); });
    core::Services::AdvertisingManagerSettings()->advertisingInfo->OnPlayerLevelUpdate.Subscribe(
        [&](int level) { reportedLevels.push_back(level); });
    const auto obstacleCount = [] { return Scene::Current().FindComponents<ObstacleItem>().size(); };

    // Sets the state that the game is already in. This must notify nobody, which is why the
    // recorded states begin with WearMoveIn and not with Menu.
    GameController::Instance().SetGameState(Menu);
    Touch({});
    // AwaitState() gives the seconds it had to wait. The touch starts the level, and the garment
    // is ready to iron about one second later.
    EXPECT_NEAR(AwaitState(Ironing), 1, 2 * Frame);
    EXPECT_EQ(obstacleCount(), 1U);
    const Vector3 camera = GameController::Instance().MainCamera().GetTransform().Position();

    // From here the counts follow the garments: the one Tomato is gone as the T-shirt leaves, and
    // the two Hangers come with the Tie.
    Wear().CompleteImmediately();
    AwaitState(WearMoveOut);
    EXPECT_EQ(obstacleCount(), 0U);
    // Moving out takes two fall times and 1.1 seconds more.
    EXPECT_NEAR(AwaitState(WearMoveIn), 2 * LevelBootstrap::Instance().FallTime() + 1.1f, 3 * Frame);
    EXPECT_EQ(obstacleCount(), 2U);
    // A single cloth means that the T-shirt has been removed and does not lie under the Tie.
    EXPECT_EQ(Scene::Current().FindComponents<Cloth>().size(), 1U);
    EXPECT_EQ(GameController::Instance().MainCamera().GetTransform().Position(), camera);
    // The Tie is still moving in, and asking for the next garment at that point is an error, not a
    // way to skip one.
    EXPECT_THROW(Hub().LevelService().ActiveLevel()->GoToNextWear(), InvalidOperationError);

    PlayUntilState(Win);
    // LaunchGame comes for the first garment alone. The Tie is the last one, so after it the level
    // goes from WearMoveOut to WearPack instead of another WearMoveIn.
    EXPECT_THAT(heard, ElementsAre(WearMoveIn, LaunchGame, Ironing, WearMoveOut, WearMoveIn, Ironing, WearMoveOut,
                                   WearPack, Win));
    // Reported once for the whole level, with the number of the level that comes next.
    EXPECT_THAT(reportedLevels, ElementsAre(2));
    // The subscribers hold references to local variables. Stopping here ends the game while these
    // still exist, so a late notification cannot write to a dead one.
    Stop();
}

TEST_F(FlowTest, ASecondInTheMenuReadiesWhatTheLevelShowsFirst) {
    Launch();
    pilot->PlayUntil([] { return State() == Menu; }, "reach the menu");
    // The templates of the game screen and the category icon must be loaded and the font must have
    // nothing left to prepare, which Prepare() tells by returning false.
    const auto isReady = [] {
        return Resources::IsTemplateLoaded(Paths::Screens::GetScreenPath(GuiElementType::Game)) &&
               Resources::IsTemplateLoaded(Paths::Wear::GuiCategoryWearIconTemplate) &&
               !Font::Default()->Prepare("LEVEL 0123456789%", 0);
    };
    // Allows twice the permitted time, so that a slow run fails with a frame count and not just a
    // timeout.
    int frames = 0;
    for (; !isReady() && frames < 120; ++frames)
        Step();
    // More than 0 frames shows that the work is done in the menu and was not finished on arrival.
    // At most 60 frames is the one second of the test's name.
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 60);
}

TEST_F(FlowTest, TheMenuCompilesTheShadingOfEachGarmentInTheLevelsLookSoThatNoneCompilesAsItComesIn) {
    // In this look the T-shirt is plain and the trousers are printed, which takes a variant of their own.
    UseLevels(R"([{"themeType": "First", "levelSequence": ["TShirt", "Pants"]}])");
    // A variant is compiled when something is drawn with it, so without drawing the counts would
    // prove nothing. The option has to be set before the start.
    pilotOptions.drawsEveryFrame = true;
    StartToMenu();
    StepSeconds(1);
    const Shader& cloth = *Resources::Require<Shader>("Shaders/Cloth");
    // Counted after a second in the menu. The same count once the trousers are in view means that
    // nothing had to be compiled during play.
    const size_t compiled = cloth.CompiledVariants();
    Touch({});
    AwaitState(Ironing);
    Wear().CompleteImmediately();
    AwaitState(WearMoveIn);
    Step(2);
    // Makes sure that the garment now in view is the printed one. With a plain one the counts
    // would match without showing anything.
    ASSERT_TRUE(Wear().WearObject().RequireComponent<Cloth>().MeshMaterials().back()->MainTexture());
    EXPECT_EQ(cloth.CompiledVariants(), compiled);
}

TEST_F(FlowTest, AGarmentTakesOneTapForEachFoldAndOneMoreAndTapsDuringAFoldDoNothing) {
    UseLevels(R"([{"themeType": "First", "levelSequence": ["Shirt"]}])");
    StartToIroning();
    Wear().CompleteImmediately();
    AwaitState(WearPack);
    StepSeconds(1);
    const Wardrobe& wardrobe = LevelBootstrap::Instance().Wardrobe();
    // The number of folds is read from the garment's animator, so the test follows the content if
    // that changes.
    const int folds = Wear().WearObject().RequireComponent<Animator>().GetInteger("maxAnimationsCount");
    for (int fold = 1; fold <= folds; ++fold) {
        // The second tap falls into the fold that the first one began. If it counted, the state
        // after the second round would be 4 and not 2. Two seconds are then enough for the fold to
        // end.
        Tap();
        Tap();
        StepSeconds(2);
        EXPECT_EQ(wardrobe.CurrentWearState(), fold);
    }
    // The shine begins once the last fold is done and plays until the extra tap, which ends the
    // level and leaves the garment with the wardrobe.
    EXPECT_EQ(SoundsOf("level_shining").size(), 1U);
    Tap();
    AwaitState(Win);
    EXPECT_TRUE(Wear().WearObject().GetTransform().IsChildOf(wardrobe.GetTransform()));
    EXPECT_TRUE(SoundsOf("level_shining").empty());
}

TEST_F(FlowTest, EveryHitCostsHealthButInGodModeAndALossOutlastsTheMoveIn) {
    UseObstacles();
    StartToMenu();
    PlayUntilState(LaunchGame);
    int survived = 0;
    LevelDirector::OnContactIron().Subscribe([&] { ++survived; });
    auto& ua = dynamic_cast<UaServiceImpl&>(Hub().UaService());

    // The first hit comes in god mode and costs nothing. The next two cost health but leave the
    // game running, and the one after them loses it. The event is heard twice, for the hits
    // survived.
    ua.SetGodMode(true);
    Hit();
    ua.SetGodMode(false);
    Hit();
    Hit();
    EXPECT_EQ(State(), LaunchGame);
    Hit();
    EXPECT_EQ(survived, 2);
    // Without the loss the garment would be in place after one second and the state would turn to
    // Ironing. Two seconds show that the move-in does not overwrite Lose.
    StepSeconds(2);
    EXPECT_EQ(State(), Lose);
    EXPECT_THAT(Screens(), ElementsAre(GuiElementType::GameOver));
}

TEST_F(FlowTest, AStainStopsTheIronAndLosesTheLevelASecondLaterEvenIfTheGarmentIsDone) {
    UseObstacles();
    StartToIroning();
    // The garment's main renderer is the one that draws with its mask. It draws with its stains once it has one.
    const auto sampledStains = [&]() -> const Texture* {
        for (const Renderer* renderer : Wear().WearObject().GetComponentsInChildren<Renderer>())
            if (renderer->PropertyBlock().FindTexture("_DrawMaskTex"))
                return renderer->PropertyBlock().FindTexture("_BlotTex");
        // Thrown so that a null result has one meaning, a garment drawn without stains, and cannot
        // also stand for a renderer that was not found.
        throw std::logic_error("No renderer draws with the garment's mask.");
    };
    EXPECT_EQ(sampledStains(), nullptr);
    // Nor does the device hold a picture of stains that the garment does not have.
    EXPECT_FALSE(Wear().WearObject().RequireComponent<Cloth>().BlotTexture()->GetTexture()->IsSent());
    DropTomatoOnGarment();
    EXPECT_EQ(sampledStains(), Wear().WearObject().RequireComponent<Cloth>().BlotTexture()->GetTexture().get());
    EXPECT_EQ(SoundsOf("object_spot_on_table").size(), 1U);
    const Picture blots = Wear().WearObject().RequireComponent<Cloth>().BlotTexture()->GetTexture()->ToPicture();
    // The Tomato fell on the middle of the cloth, so there is a stain there, while the corner
    // stays clear.
    EXPECT_GT(blots.At(blots.width / 2, blots.height / 2).a, 0);
    EXPECT_EQ(blots.At(0, 0).a, 0);

    const Vector3 iron = Iron().GetTransform().Position();
    // The garment is now complete while the loss is still on its way, and the loss has to win.
    Wear().CompleteImmediately();
    // The first touch sets the finger down and the second one drags it. Only a drag could move the
    // iron, so both are needed to show that it is held.
    Touch({0, 0});
    Touch({0.2f, 0});
    EXPECT_EQ(Iron().GetTransform().Position(), iron);
    EXPECT_NEAR(AwaitState(Lose), 1, 5 * Frame);
    EXPECT_FALSE(GameController::Instance().IsGamePaused());
    // Leaves time for the win of the completed garment to come through, which it must not.
    StepSeconds(5);
    EXPECT_EQ(State(), Lose);
}

TEST_F(FlowTest, WhatALevelHasStartedEndsWithIt) {
    UseObstacles();
    StartToMenu();
    const Transform& camera = GameController::Instance().MainCamera().GetTransform();
    const Vector3 cameraRest = camera.Position();
    // Each entry stops the level with something under way: the delayed loss after a stain, a
    // garment moving out, the start of packing, and a fold.
    const std::function<void()> interruptions[] = {
        [&] { DropTomatoOnGarment(); },
        [&] {
            Wear().CompleteImmediately();
            Step(10);
        },
        [&] {
            PlayUntilState(WearPack);
            Step(5);
        },
        [&] {
            PlayUntilState(WearPack);
            StepSeconds(1);
            Tap();
        },
    };
    // All four run in the same game, so what one restart leaves behind would also meet the next
    // round.
    for (const auto& interrupt : interruptions) {
        PlayUntilState(Ironing);
        interrupt();
        UaServiceImpl::RestartLevel();
        // Long enough for leftovers to show. The loss that follows a stain, for example, would
        // come after one second and turn the menu into Lose.
        StepSeconds(3);
        EXPECT_EQ(State(), Menu);
        EXPECT_THAT(Screens(), ElementsAre(GuiElementType::Menu));
        EXPECT_FALSE(GameController::Instance().IsGamePaused());
        EXPECT_TRUE(camera.Owner().IsActiveInHierarchy());
        EXPECT_EQ(camera.Position(), cameraRest);
    }
    // A level must still be winnable after four restarts.
    pilot->WinLevels(1);
}

TEST_F(FlowTest, DeletedPersonalDataStopsTheGame) {
    StartToIroning();
    // Raises the platform's event in the middle of a level, as when the deletion is detected
    // during play.
    platform::QvPrivacyManager::OnPersonalDataDeletingDetect().Raise();
    Step(5);
    EXPECT_EQ(State(), None);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Hub().SoundsService().IsMuteSounds());
    EXPECT_TRUE(Hub().VibrationService().IsVibrationDisabled());
    EXPECT_THAT(Screens(), testing::Contains(GuiElementType::DataDeletedPopup));
}

TEST_F(FlowTest, PersonalDataDeletedBeforeTheStartStopsTheGameWithoutAnAdManager) {
    // The stored level 7 has to read as 0 afterwards, so the player's progress is gone too.
    StorePreferences(R"({"was_personal_data_deleted": 1, "module_index": 7})");
    Launch();
    StepSeconds(2);
    EXPECT_FALSE(core::Services::AdvertisingManager());
    EXPECT_EQ(State(), None);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Screens(), ElementsAre(GuiElementType::DataDeletedPopup));
    EXPECT_TRUE(Hub().SoundsService().IsMuteSounds());
    EXPECT_EQ(Hub().PlayerDataService().ModuleIndex(), 0);
    // The loader ends without an error, as a stop for deleted data is not a failed start.
    EXPECT_FALSE(Scene::Current().FindComponent<LoaderScreen>()->HasFailed());
}

TEST_F(FlowTest, AMinuteWithoutATouchBringsAnInterstitialAndATouchPutsItOff) {
    SetRemoteConfig(R"({"isNeedShowInactivityInterstitial": true, "minLevelForInterstitialShowing": 0})");
    StartToIroning();
    const auto ads = core::Services::AdvertisingManager();
    // By the first check 95 seconds have passed, but just 55 since the tap, so no ad is due. Six
    // more make it 61, and the ad appears. Without the tap it would have come during the 55.
    StepSeconds(40);
    Tap();
    StepSeconds(55);
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    StepSeconds(6);
    EXPECT_TRUE(ads->IsFullScreenAdShowing());
}

TEST_F(FlowTest, NoTapOnAnInterstitialReachesWhatIsUnderIt) {
    SetRemoteConfig(R"({"isNeedShowInactivityInterstitial": true, "minLevelForInterstitialShowing": 0})");
    UseLevels(R"([{"themeType": "First", "levelSequence": ["Shirt"]}])");
    StartToIroning();
    const auto ads = core::Services::AdvertisingManager();
    // Waits out the minute, then taps beside the close button and on it. Both taps happen over the
    // game, so either could leak through. A failed ASSERT leaves this lambda alone, and the test
    // goes on after it.
    const auto closeInterstitial = [&] {
        StepSeconds(61);
        ASSERT_TRUE(ads->IsFullScreenAdShowing());
        StepSeconds(6);
        Tap();
        ASSERT_TRUE(pilot->TryTap(*Scene::Current().Find("AdCloseButton")));
        EXPECT_FALSE(ads->IsFullScreenAdShowing());
    };

    const Transform& iron = Iron().GetTransform();
    const Vector3 position = iron.Position();
    closeInterstitial();
    // A tap that got through would have set the iron down with its sound.
    EXPECT_TRUE(SoundsOf("iron_on_table_start").empty()) << "the iron stays up";
    EXPECT_EQ(iron.Position(), position);

    Wear().CompleteImmediately();
    AwaitState(WearPack);
    StepSeconds(1);
    const Wardrobe& wardrobe = LevelBootstrap::Instance().Wardrobe();
    closeInterstitial();
    // Neither the tap in the middle nor the one on the button may fold the shirt, though a tap
    // anywhere in this state would.
    EXPECT_EQ(wardrobe.CurrentWearState(), 0);
    // Taps must work again as soon as the ad is closed.
    Tap();
    StepSeconds(2);
    EXPECT_EQ(wardrobe.CurrentWearState(), 1) << "the next tap folds";
}

} // namespace

} // namespace brisklane::game
