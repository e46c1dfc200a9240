/*
 * Resizes the window through narrow, wide and tall shapes and checks that screens, messages and
 * irons stay visible and clear of the bars at the top and bottom. Most tests bring up one screen
 * after another and give each to the same inspection. The messages and the irons are measured by
 * their own corners instead, since they live in the world and move with the camera. All positions
 * are compared in window pixels with y going up, after a step has let the layout follow the new
 * size.
 */
#include "ads/simulated/BannerView.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/data/Paths.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/flow/LoaderScreen.h"
#include "game/gui/FloatingMessage.h"
#include "game/ironing/IronTouchMotion.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "tests/game/gui/ScreensFixture.h"

#include <array>

namespace brisklane::tests {
namespace {

using namespace game;

/// The share of the screen's height that is kept free of buttons for a banner.
constexpr float BannerShare = 0.15f;

class ScreenShapesTest : public ScreensFixture {
protected:
    /// Checks the frontmost screen in each shape of window, and saves pictures if BRISKLANE_SHOTS names a folder.
    void Inspect(const std::string& name) {
        // The size of 540 by 960 comes last, so the test carries on in that window after an
        // inspection.
        for (const Vector2Int& size : {Vector2Int(405, 945), {720, 960}, {1280, 720}, {540, 960}}) {
            const std::string shape = fmt::format("{}-{}x{}", name, size.x, size.y);
            SCOPED_TRACE(shape);
            Display::Current()->Resize(size.x, size.y);
            Step();
            // The last screen found is taken as the frontmost. With no screen in the scene only
            // the picture is saved.
            if (const auto screens = Scene::Current().FindComponents<BaseScreen>(); !screens.empty())
                ExpectAllInView(screens.back()->Owner());
            if (const char* shots = std::getenv("BRISKLANE_SHOTS"))
                Display::Current()->SaveScreenshot(std::filesystem::path(shots) / (shape + ".png"));
        }
    }

    static void ExpectAllInView(const SceneObject& screen) {
        // One pixel is added on every side, so that rounding at the edge does not count as leaving
        // the window.
        const Rect view{-1, -1, Screen::Size().x + 2, Screen::Size().y + 2};
        for (const Graphic* graphic : screen.GetComponentsInChildren<Graphic>()) {
            const Rect rect = ScreenRectOf(graphic->GetTransform());
            // The rays turn, and fade out long before their corners.
            EXPECT_TRUE(graphic->Owner().Name() == "Rays" || (view.Contains(rect.Min()) && view.Contains(rect.Max())))
                << graphic->Owner().Name();
        }
        for (const Button* button : screen.GetComponentsInChildren<Button>()) {
            // The tap point found must be the button's usual one. If something covers that spot,
            // the search gives another answer and the check fails.
            EXPECT_EQ(EventSystem::FindTapPoint(button->Owner()), PointIn(button->Owner())) << button->Owner().Name();
            // The y of the rectangle is its lower edge. In a window 960 high it has to lie above
            // 144 pixels.
            EXPECT_GT(ScreenRectOf(button->GetTransform()).y, BannerShare * Screen::Size().y) << button->Owner().Name();
        }
    }

    // The wait lets the animation started by the tap end before the screen is measured.
    void TapAndSettle(std::string_view button, double seconds = 0.5) {
        Tap(button);
        StepSeconds(seconds);
    }
};

TEST_F(ScreenShapesTest, TheMenuAndItsPopupsFitEveryWindow) {
    StartGame();
    StepSeconds(0.3);
    Inspect("menu");
    TapAndSettle("SettingsButton");
    TapAndSettle("VibrationButton");
    Inspect("settings");
    // These popups open over the settings, which stay open below and are closed after the loop.
    for (const Element popup : {Element::NoInternetPopup, Element::Message}) {
        Screens().ShowPopup(popup);
        StepSeconds(0.5);
        Inspect(EnumName(popup));
        Screens().ClosePopup(popup);
    }
    Screens().ClosePopup(Element::SettingsPopup);

    // Raising the event stands in for a real deletion of data, and the popup has half a second to
    // fade in fully.
    platform::QvPrivacyManager::OnPersonalDataDeletingDetect().Raise();
    StepSeconds(0.5);
    EXPECT_EQ(Find<CanvasGroup>("Gui_Popups_data_deleted").Alpha(), 1);
    Inspect("data-deleted");
}

TEST_F(ScreenShapesTest, TheScreensOfALevelFitEveryWindow) {
    StartGame();
    Player().SetModuleIndex(11);
    StartLevel();
    // Finishing the garment at once saves ironing it. The messages are then made by hand, so that
    // both kinds are in the picture.
    Hub().LevelService().ActiveLevel()->GetCurrentWearDef().CompleteImmediately();
    StepSeconds(3);
    FloatingMessageFactory::CreateMessageAtWorldPosition("Well Done!", Paths::Gui::FloatingMessageAnnouncer, {1, 0, 0});
    FloatingMessageFactory::CreateMessageAtWorldPosition("40%", Paths::Gui::FloatingMessagePercents, {-0.5f, 0, -1});
    StepSeconds(0.3);
    Inspect("hud");
    EndLevel(State::Lose);
    StepSeconds(1);
    Inspect("lose");

    TapAndSettle("CloseButton");
    StartLevel();
    // The condition also does the work: it finishes a garment whenever the level is back to
    // ironing, until the folding screen is the one shown. A level with several garments needs this
    // more than once.
    ASSERT_TRUE(StepUntil([] {
        if (Controller().CurrentGameState() == State::Ironing)
            Hub().LevelService().ActiveLevel()->GetCurrentWearDef().CompleteImmediately();
        return Shown() == std::vector{Element::FoldThings};
    }));
    StepSeconds(1.6);
    Inspect("fold");
}

TEST_F(ScreenShapesTest, FloatingMessagesStayWholeInTheSafeAreaAndBelowTheHudInEveryWindow) {
    StartGame();
    StartLevel();
    StepSeconds(1.5);
    // Measures the text itself rather than its box, as half its preferred width and height to each
    // side of the label's middle. Going through the label's transform takes the current scale and
    // turn of the animation into account.
    const auto corners = [](const FloatingMessage& message) {
        const Text& label = *message.Owner().GetComponentInChildren<Text>();
        const Canvas& canvas = Canvas::Of(label.GetTransform());
        const Vector2 half = Vector2(label.Measure(0).preferred, label.Measure(1).preferred) / 2.0f;
        std::vector<Vector2> points;
        for (const Vector2& corner : {half, -half, Vector2(half.x, -half.y), Vector2(-half.x, half.y)})
            points.push_back(canvas.WorldToScreen(label.GetTransform().TransformPoint(Vector3(corner, 0))));
        return points;
    };
    // The board's corners, its middle and the top of the zone, where the iron can be when a garment is done.
    const Vector3 points[] = {{-1.3f, 0, 1.8f},  {1.3f, 0, 1.8f}, {1.3f, 0, -1.8f},
                              {-1.3f, 0, -1.8f}, {0, 0, 0},       {0, 0, 2.2f}};
    for (const Vector2Int& size : {Vector2Int(405, 945), {540, 960}, {720, 960}, {1080, 1920}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Display::Current()->Resize(size.x, size.y);
        Step(2);
        const Rect safe = Screen::SafeArea();
        // The lower edge of the bar is the upper limit for the messages.
        const float hudBottom = ScreenRectOf(Scene::Current().Find("Bar")->GetTransform()).y;
        // The list is new for each window, so pointers to the messages of the last one are not
        // used again.
        std::vector<FloatingMessage*> messages;
        for (const Vector3& point : points)
            for (const char* text : {"Well Done!", "Awesome!"})
                messages.push_back(&FloatingMessageFactory::CreateMessageAtWorldPosition(
                    text, Paths::Gui::FloatingMessageAnnouncer, point));
        // Six points with two texts give twelve messages, and this one adds the percent style near
        // a corner.
        messages.push_back(&FloatingMessageFactory::CreateMessageAtWorldPosition(
            "100%", Paths::Gui::FloatingMessagePercents, points[1]));

        for (const float seconds : {0.35f, 1.45f}) {
            // The times count from creation, so the second pass steps just the difference: 1.45 -
            // 0.35 = 1.1 s.
            StepSeconds(seconds - (seconds > 1 ? 0.35f : 0));
            for (const FloatingMessage* message : messages) {
                for (const Vector2& corner : corners(*message)) {
                    EXPECT_GE(corner.x, safe.x) << seconds;
                    EXPECT_LE(corner.x, safe.x + safe.width) << seconds;
                    EXPECT_GE(corner.y, safe.y) << seconds;
                    EXPECT_LE(corner.y, hudBottom) << seconds;
                }
            }
        }
        StepSeconds(0.5);
    }
}

TEST_F(ScreenShapesTest, EveryIronLeftAnywhereInItsZoneStaysOnTheBoardBetweenTheHudAndTheBannerInEveryWindow) {
    StartGame();
    StartLevel();
    const ads::BannerViewSettings banner = ads::BannerView::GetBannerSettings({}, {});
    // In the units of the canvas, from the bottom of the window.
    const float bannerTop = banner.positionShift.y + banner.size.y / 2;
    const CanvasScaler& scaler = *Scene::Current().FindComponents<CanvasScaler>().at(0);
    const SceneObject& bar = *Scene::Current().Find("Bar");
    // The outline is drawn beyond the bar's rectangle and takes away room below it.
    const float barOutline = bar.RequireComponent<Outline>().GetCoat().spread;

    // Counting through the numbers reaches every iron only while the values have no gaps and the
    // Cup is last. A new iron after it has to extend this loop.
    for (int type = static_cast<int>(IronType::Default); type <= static_cast<int>(IronType::Cup); ++type) {
        SCOPED_TRACE(EnumName(static_cast<IronType>(type)));
        LevelBootstrap::Instance().ChangeIron(static_cast<IronType>(type));
        Step();
        // The motion, its zone and the meshes belong to the iron just put in, so they are looked
        // up again for each type.
        auto& motion = *Scene::Current().FindComponents<IronTouchMotion>().at(0);
        Transform& iron = motion.GetTransform();
        const IroningZone& zone = *motion.IroningZone();
        Transform& lift = *iron.Find("Lift");
        std::vector<std::pair<const Transform*, const MeshData*>> meshes;
        for (const MeshRenderer* renderer : lift.Owner().GetComponentsInChildren<MeshRenderer>())
            meshes.emplace_back(&renderer->GetTransform(), &renderer->mesh->Data());
        // With no mesh the limits below would keep their starting values and every check on them
        // would pass.
        ASSERT_FALSE(meshes.empty());

        const std::array<Vector2Int, 5> sizes{{{405, 945}, {540, 960}, {720, 960}, {1080, 1920}, {1280, 720}}};
        for (const Vector2Int& size : sizes) {
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            Display::Current()->Resize(size.x, size.y);
            Step(2);
            // Turns canvas units into pixels. The banner and the outline are given in the former,
            // the iron is measured in the latter.
            const float scale = scaler.ScaleFor(Screen::Size());
            const float bannerAbove = bannerTop * scale;
            const float hudBelow = ScreenRectOf(bar.GetTransform()).y - barOutline * scale;
            const Camera& camera = *Camera::Main();
            // The camera's own mapping, worked out once for the window rather than again for each corner.
            const Matrix4 view = camera.ViewMatrix();
            const Vector2 halfExtentsAtOne = camera.HalfExtentsAt(1);
            // Dividing by the visible half extents at the point's depth gives -1 to 1 across the
            // window. Halving and adding 0.5 makes that 0 to 1, so a point on the right edge has 1
            // / 2 + 0.5 = 1 and lands on the full width.
            const auto toScreen = [&](Vector3 world) {
                const Vector3 seen = view * Vector4(world, 1);
                return (Vector2(seen) / (halfExtentsAtOne * seen.z) / 2.0f + 0.5f) * Screen::Size();
            };
            // Compares the shortcut with the camera's own answer, so a change to the camera's
            // mapping stops the test instead of bending its results.
            ASSERT_LT(glm::distance(toScreen(iron.Position()), Vector2(camera.WorldToScreenPoint(iron.Position()))),
                      0.01f);
            // The zone's corners and the middles of its sides, with the iron lowered and raised, turned every way.
            for (const float x : {-10.0f, 0.0f, 10.0f}) {
                for (const float z : {-10.0f, 0.0f, 10.0f}) {
                    for (const char* pose : {"Down", "Raised"}) {
                        for (float heading = 0; heading < 360; heading += 45) {
                            const Vector3 place = zone.ClampIfNeeded({x, 0, z});
                            SCOPED_TRACE(fmt::format("at {}, {}, {}, turned {}", place.x, place.z, pose, heading));
                            // No step runs between placing and measuring, so the iron's own motion
                            // cannot move it away.
                            iron.SetPositionAndRotation(place, FromEuler({0, heading, 0}));
                            const Transform& posed = *iron.Find(pose);
                            // Copies the pose straight from its marker, which skips the time that
                            // lifting or lowering would take.
                            lift.SetLocalPosition(posed.LocalPosition());
                            lift.SetLocalRotation(posed.LocalRotation());
                            Vector2 lowest(std::numeric_limits<float>::max());
                            Vector2 highest(std::numeric_limits<float>::lowest());
                            // Where a lowered iron lies does not depend on the window. A raised one hangs a little
                            // over the board's rim when it is turned across it.
                            const bool checksBoard = pose == std::string_view("Down") && size == sizes.front();
                            bool onBoard = true;
                            for (const auto& [transform, mesh] : meshes) {
                                const Matrix4 toWorld = transform->LocalToWorld();
                                for (const Vector3& vertex : mesh->positions) {
                                    const Vector3 world = toWorld * Vector4(vertex, 1);
                                    // A ray goes down from one unit above the vertex and must meet
                                    // the ground layer. After the first miss no more rays are
                                    // cast, and the result is reported once per pose rather than
                                    // per vertex.
                                    onBoard =
                                        onBoard && (!checksBoard ||
                                                    Physics::Raycast({world + Axis::Up, Axis::Down}, Physics::Unlimited,
                                                                     LayerMask::Of({"Ground"})));
                                    const Vector2 pixel = toScreen(world);
                                    lowest = glm::min(lowest, pixel);
                                    highest = glm::max(highest, pixel);
                                }
                            }
                            EXPECT_TRUE(onBoard);
                            EXPECT_GE(lowest.x, 0);
                            EXPECT_LE(highest.x, Screen::Size().x);
                            // The outermost points of all the meshes together must clear the
                            // banner and the bar, so a handle or a cord counts as much as the
                            // body.
                            EXPECT_GE(lowest.y, bannerAbove);
                            EXPECT_LE(highest.y, hudBelow);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ScreenShapesTest, TheScreensAfterAWinFitEveryWindow) {
    StartGame();
    // Both videos have to be ready from the start, as the test later takes the progress offer and
    // then the iron offer.
    ads->available = {"result_iron", "result_progress"};
    Player().SetModuleIndex(2);
    AimBarAt(0.6f);
    StartLevel();
    EndLevel(State::Win);
    Inspect("rate");
    TapAndSettle("Star3");
    Inspect("rate-stars");
    // Three stars turn the card into the form instead of opening the store. The longer wait covers
    // the turn and brings the focus that the typing needs.
    TapAndSettle("RateButton", 1.2);
    Inspect("feedback-empty");
    Press("More socks please and a dragon that breathes steam");
    Inspect("feedback");

    // The win screen follows the form, and 3.5 s let its bar fill and its buttons appear.
    TapAndSettle("SendButton", 3.5);
    Inspect("win");
    TapAndSettle("ProgressOfferButton");
    // The half second after the tap has opened the video, which is ended here. The pictures then
    // catch the bonus while it is filling and, 2.8 s later, the new iron.
    ads->Finish(core::AdActionResultType::Success);
    StepSeconds(0.6);
    Inspect("win-bonus");
    StepSeconds(2.8);
    Inspect("win-iron");
    TapAndSettle("IronOfferButton");
    ads->Finish(core::AdActionResultType::Success);
    StepSeconds(0.5);
    Inspect("win-taken");
}

TEST_F(ScreenShapesTest, TheSplashCoversEveryWindow) {
    // A service that does not exist makes the start fail, which holds the game at the splash. It
    // needs LoadGame, since no menu will come.
    WriteContent("InitializationQueueConfiguration.json",
                 R"({"serviceBindings": [{"serviceClass": "NoSuchService"}]})");
    LoadGame();
    StepSeconds(0.5);
    // Takes the one expected exception out of the log, and shows that the failure was reported
    // once.
    EXPECT_EQ(log.TakeExceptions().size(), 1U);
    Inspect("splash-failed");
    // Hiding the failure notice leaves the plain splash, so one failed start serves for both
    // looks.
    Find("Failure").SetActive(false);
    Inspect("splash");

    // The inspection ended in the tall window, so the widest one is set again. Here the backdrop
    // must stretch to the full width and the logo must still end below the top.
    Display::Current()->Resize(1280, 720);
    Step();
    EXPECT_NEAR(ScreenRectOf(Find("Splash/Backdrop").GetTransform()).width, 1280, 0.1f);
    EXPECT_LT(ScreenRectOf(Find("Logo").GetTransform()).Max().y, 720);
}

} // namespace
} // namespace brisklane::tests
