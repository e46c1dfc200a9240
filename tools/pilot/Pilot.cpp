/*
 * Drives the game from the menu through its levels and back, by looking at the scene and touching
 * the screen one frame at a time. The goals are loops over PlayUntil, which repeats Act until a
 * condition holds; Act works the board or the screens, then runs a frame through Step. Step ends
 * in Observe, which turns the new scene into wins, losses and a name for what is in view. The
 * frames since that name last changed pace the taps and tell when the menu is reached, so frames
 * have to run through Step, not on the application directly.
 */
#include "tools/pilot/Pilot.h"

#include "base/Clock.h"
#include "core/services/Services.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelService.h"
#include "game/flow/LoaderScreen.h"
#include "game/gui/BaseScreen.h"
#include "game/hub/ServicesHub.h"

#include <fmt/format.h>

namespace brisklane::tools {

using namespace game;

namespace {

constexpr int FramesPerSecond = 60;
// Six virtual minutes, or 21600 frames, for each goal given to PlayUntil.
constexpr int PatienceFrames = 6 * 60 * FramesPerSecond;
/// How long it looks at something new before it takes the picture and acts, so that animations have settled.
constexpr int SettleFrames = 40;
// Taps fall on multiples of this that lie beyond SettleFrames: 48 frames after a new sight, then
// 60, then 72.
constexpr int FramesBetweenTaps = 12;
/// A video that is closed sooner gives no reward.
constexpr int RewardedVideoFrames = 16 * FramesPerSecond;
// The check is strict: the third loss is still played again, and the fourth without a win throws.
constexpr int MaxLossesPerWin = 3;
constexpr int MovesPerInterruption = 8;
/// From a glance at another application to a weekend, so that sessions end and caches expire.
constexpr std::array SecondsInBackground{1, 40, 20 * 60, 3 * 24 * 60 * 60};

/// The buttons with which it gets on, by their screens' fields, in order of preference.
constexpr std::array WaysOn{"closePopupButton", "okButton",       "retryButton", "closeButton",
                            "getIronButton",    "continueButton", "nextButton"};

GameStateType State() {
    const GameStage* controller = GameStage::InstanceIfExist();
    return controller ? controller->CurrentGameState() : GameStateType::None;
}

bool IsSplashShowing() {
    const auto* splash = Scene::Current().FindComponent<LoaderScreen>();
    return splash && splash->IsShowing();
}

bool IsAdShowing() {
    const auto ads = core::Services::AdvertisingManager();
    return ads && ads->IsFullScreenAdShowing();
}

bool EndsAd(const SceneObject& button) {
    return button.Name().find("Close") != std::string::npos || button.Name().find("Skip") != std::string::npos;
}

// Finds the button by reflection, so a screen without that field, or with nothing in it, gives
// null instead of an error. The cast to a void pointer yields the address of the complete object
// rather than of its BaseScreen part, and the field's address is worked out from there.
const SceneObject* ButtonOf(BaseScreen& screen, std::string_view fieldName) {
    const Field* field = screen.GetType().FindField(fieldName);
    const auto button =
        field ? field->type().Operations().getTarget(field->address(dynamic_cast<void*>(&screen))).As<Button>()
              : nullptr;
    return button ? &button->Owner() : nullptr;
}

} // namespace

// The parameter has been moved from by the time the seed is read, hence `this->options`. That
// relies on `options` being declared before `random` in the class.
Pilot::Pilot(desktop::DesktopApplication& application, PilotOptions options)
    : application(application), options(std::move(options)), random(this->options.seed), lastState(State()) {
    application.GetDisplay().SetDrawingEnabled(this->options.drawsEveryFrame);
}

void Pilot::ReachMenu() {
    PlayUntil([&] { return IsInMenu(); }, "reach the menu");
}

void Pilot::WinLevels(int count) {
    ReachMenu();
    for (int level = 0; level < count; ++level) {
        // A lost level leads back to the menu just as a won one does, so only a change in the
        // count of wins ends the inner loop.
        const int wins = record.wins, losses = record.losses;
        while (record.wins == wins) {
            if (record.losses - losses > MaxLossesPerWin)
                throw PilotError("The pilot keeps losing this level.");
            PlayUntil([&] { return State() != GameStateType::Menu; }, "start a level");
            ReachMenu();
        }
    }
}

void Pilot::Lose(LossKind kind) {
    constexpr int MaxLevels = 40;
    ReachMenu();
    // Set only now, so that the way to the menu above is still played to win.
    wantedLoss = kind;
    lastLoss.reset();
    for (int level = 0; level < MaxLevels && lastLoss != kind; ++level) {
        PlayUntil([&] { return State() != GameStateType::Menu; }, "start a level");
        ReachMenu();
    }
    // Cleared before the check can throw, so that later play goes for wins again.
    wantedLoss.reset();
    if (lastLoss != kind)
        throw PilotError("The pilot found no way to lose like that.");
}

void Pilot::PlayRandomly(int frames) {
    const auto anywhere = [&] { return Vector2(random.Value(), random.Value()) * Screen::Size(); };
    desktop::NetworkStandIn& network = application.GetPhone().network;
    const NetworkReachability firstNetwork = network.Reachability();
    // The end is tested between moves, so the last drag and its pause may run past it. With 0
    // frames no move is made, but the clean-up below still runs one frame.
    for (const std::int64_t end = record.frames + frames; record.frames < end;) {
        if (random.Range(0, MovesPerInterruption) == 0)
            Interrupt();
        // Of ten equal chances, two tap a button, two tap a random point, one lifts the finger and
        // five drag. Without buttons the first two tap a random point as well.
        const int kind = random.Range(0, 10);
        const auto buttons = kind < 2 ? Scene::Current().FindComponents<Button>() : std::vector<Button*>();
        if (!buttons.empty()) {
            TryTap(buttons[random.Range(0, static_cast<int>(buttons.size()))]->Owner());
        } else if (kind < 4) {
            Tap(anywhere());
        } else if (kind < 5) {
            finger.Lift();
        } else {
            // A finger that is still down goes on from where it is, so that successive drags join
            // without a jump.
            const Vector2 from = finger.IsDown() ? Input::PointerPosition() : anywhere(), to = anywhere();
            const int length = random.Range(2, 60);
            for (int frame = 0; frame <= length; ++frame) {
                // A length of 4 visits 0, 0.25, 0.5, 0.75 and 1 of the way, one frame each. The
                // length is at least 2, so the division is sound.
                finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(length)));
                Step();
            }
        }
        Step(random.Range(1, 8));
    }
    Application::SetFocused(true);
    if (network.Reachability() != firstNetwork)
        network.SetReachability(firstNetwork);
    finger.Lift();
    Step();
}

// The condition is tested before each act and ahead of the deadline, so a goal that already holds
// costs no frame.
void Pilot::PlayUntil(const std::function<bool()>& isDone, std::string_view goal) {
    for (const std::int64_t end = record.frames + PatienceFrames; !isDone(); Act()) {
        if (record.frames >= end)
            throw PilotError(fmt::format("The pilot could not {}; it is stuck at {}.", goal, Sight()));
        if (const auto* splash =
                State() == GameStateType::None ? Scene::Current().FindComponent<LoaderScreen>() : nullptr;
            splash && splash->HasFailed())
            throw PilotError("The game failed to start.");
    }
}

// Listeners of OnFrame run before the frame is counted and observed, so during the first frame
// they still read a count of 0. Observe comes last because the next decision rests on what it
// stores.
void Pilot::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        OnBeforeFrame.Raise();
        application.Step();
        OnFrame.Raise();
        ++record.frames;
        Observe();
    }
}

void Pilot::Tap(Vector2 point) {
    if (finger.IsDown()) {
        // The release gets a frame of its own, so that the game sees the old touch end before the
        // new one begins.
        finger.Lift();
        Step();
    }
    finger.MoveTo(point);
    Step(2);
    finger.Lift();
    Step();
}

bool Pilot::TryTap(const SceneObject& control) {
    const auto point = EventSystem::FindTapPoint(control);
    if (point)
        Tap(*point);
    return point.has_value();
}

void Pilot::Interrupt() {
    using enum NetworkReachability;
    // Range leaves out its upper bound, which makes the size a valid limit for an index.
    const auto anyOf = [&](const auto& choices) { return choices[random.Range(0, static_cast<int>(choices.size()))]; };
    switch (random.Range(0, 3)) {
    case 0:
        application.GetPhone().network.SetReachability(
            anyOf(std::array{NotReachable, ReachableViaCarrier, ReachableViaLocalNetwork}));
        break;
    case 1: Application::SetFocused(!Application::IsFocused()); break;
    default:
        // No frame runs in the background.
        Application::SetFocused(false);
        // Focus goes before the pause and returns after it, and the clock jumps in between, so the
        // game finds the lost time when it resumes.
        Application::SetPaused(true);
        Clock::Advance(anyOf(SecondsInBackground));
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
}

void Pilot::Act() {
    const GameStateType state = State();
    // A dialog or an advertisement can lie over a running level; the board is then left alone and
    // the cover is dealt with first.
    const bool isCovered = application.GetPhone().activity.TopDialog() || IsAdShowing();
    if (IsInGameState(state) && !isCovered) {
        WorkBoard(state);
    } else {
        finger.Lift();
        const std::int64_t looked = record.frames - sightSince;
        if (looked > SettleFrames && looked % FramesBetweenTaps == 0 && !AnswerDialog())
            WorkScreens();
    }
    Step();
}

// True whenever a dialog is open, even if its button was not found, so that the screens beneath it
// are not tapped.
bool Pilot::AnswerDialog() {
    const auto dialog = application.GetPhone().activity.TopDialog();
    if (const auto point = dialog ? application.FindDialogButton(dialog->buttons[desktop::NativeDialog::Positive].label)
                                  : std::nullopt)
        Tap(*point);
    return dialog.has_value();
}

void Pilot::WorkScreens() {
    if (IsAdShowing()) {
        // `wantsReward` was set by the tap that asked for the video and outlives it, as this
        // branch returns before the assignment below. Such a video is left running for 960 frames;
        // others are closed at the first chance.
        if (!wantsReward || record.frames - sightSince > RewardedVideoFrames)
            for (const Button* button : Scene::Current().FindComponents<Button>())
                if (EndsAd(button->Owner()) && TryTap(button->Owner()))
                    break;
        return;
    }

    for (BaseScreen* screen : Scene::Current().FindComponents<BaseScreen>()) {
        const auto tap = [&](std::string_view fieldName) {
            const SceneObject* button = ButtonOf(*screen, fieldName);
            return button && TryTap(*button);
        };
        // An offer that has been tapped for this long has no video behind it.
        const bool triesOffers = record.frames - sightSince < 3 * FramesPerSecond;
        // Offers come before the ways on, as leaving the screen would forfeit them. The function
        // returns after a tap that lands, since a tap runs frames and the list of screens may no
        // longer hold.
        wantsReward =
            triesOffers && (tap("adsGetIronButton") || (options.watchesProgressVideos && tap("adsGetProgressButton")));
        if (wantsReward || std::ranges::any_of(WaysOn, tap))
            return;
    }
    if (State() == GameStateType::WearPack || IsInMenu())
        Tap(Screen::Size() * Vector2(0.5f, 0.4f));
}

void Pilot::WorkBoard(GameStateType state) {
    const auto stainers = wantedLoss == LossKind::Stain ? board.Stainers() : std::vector<BoardPoint>();
    // Hazards and stainers may be absent even when a loss is wanted; the garment is then ironed as
    // usual until one turns up.
    if (state != GameStateType::Ironing)
        finger.Lift();
    else if (wantedLoss == LossKind::Hit && !board.Hazards().empty())
        hand.RamHazard(board.Hazards().front());
    else if (!stainers.empty())
        hand.PushOntoGarment(stainers.front());
    else
        hand.Iron(ServicesHub::Instance().LevelService().ActiveLevel()->GetCurrentWearDef());
}

// The name has to match exactly: a popup over the menu makes it longer, and the menu does not
// count as reached until that is gone.
bool Pilot::IsInMenu() const {
    return sight == "Menu" && record.frames - sightSince > SettleFrames;
}

// Runs once after each frame. The state change is handled first, because it needs `wasPaused` and
// `stateSince` as the frames before left them.
void Pilot::Observe() {
    const GameStateType state = State();
    if (state != lastState) {
        // Only garments that were finished count. One that was ironed for 750 frames is recorded
        // as 12.5 seconds.
        if (lastState == GameStateType::Ironing && state == GameStateType::WearMoveOut)
            record.ironingSeconds.push_back(static_cast<float>(record.frames - stateSince) / FramesPerSecond);
        record.wins += state == GameStateType::Win;
        record.losses += state == GameStateType::Lose;
        // The pause seen in the last frame of play tells the two losses apart.
        if (state == GameStateType::Lose)
            lastLoss = wasPaused ? LossKind::Stain : LossKind::Hit;
        lastState = state;
        stateSince = record.frames;
    }
    if (IsInGameState(state)) {
        wasPaused = GameController::Instance().IsGamePaused();
        board.Look();
    }

    if (std::string now = Sight(); now != sight) {
        sight = std::move(now);
        sightSince = record.frames;
    }
    const bool isSplash = sight == "Splash";
    // The settled frame is met exactly, since frames are counted one by one. The name is inserted
    // before the folder is checked, so the record fills up without pictures too, and the set's new
    // size numbers the file: the third is "03-".
    if ((isSplash || record.frames - sightSince == SettleFrames) && record.sights.insert(sight).second &&
        !options.shotsFolder.empty())
        application.GetDisplay().SaveScreenshot(options.shotsFolder /
                                                fmt::format("{:02}-{}.png", record.sights.size(), sight));
}

// Names what is in view, from the top layer down: dialog, advertisement, board, screens. A changed
// name restarts the settling time, which is why a dialog carries its serial: a second one right
// after the first counts as new.
std::string Pilot::Sight() const {
    if (const auto dialog = application.GetPhone().activity.TopDialog())
        return fmt::format("Dialog{}", dialog->serial);
    if (IsAdShowing())
        return "Ad";

    const GameStateType state = State();
    if (state == GameStateType::Ironing) {
        if (wasPaused)
            return "Stain";
        const float progress = ServicesHub::Instance().LevelService().ActiveLevel()->GetCurrentWearDef().Progress();
        // Progress of 0.55 with a hazard on the board gives "Ironing-late-hazards".
        return fmt::format("Ironing{}{}", progress < 0.4f ? "" : "-late", board.Hazards().empty() ? "" : "-hazards");
    }
    if (IsInGameState(state))
        return EnumName(state);

    std::string name;
    for (BaseScreen* screen : Scene::Current().FindComponents<BaseScreen>()) {
        name += (name.empty() ? "" : "-") + EnumName(screen->GuiElementType());
        // Visible choices become part of the name, so a screen that gains such a button is looked
        // at afresh.
        for (const char* choice : {"adsGetIronButton", "adsGetProgressButton", "getIronButton", "continueButton"})
            if (const SceneObject* button = ButtonOf(*screen, choice); button && button->IsActiveInHierarchy())
                name += fmt::format("-{}", choice);
    }
    if ((name.empty() || name == "Menu") && IsSplashShowing())
        return "Splash";
    return name.empty() ? EnumName(state) : name;
}

} // namespace brisklane::tools
