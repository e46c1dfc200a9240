#pragma once

#include "desktop/DesktopApplication.h"
#include "engine/math/Random.h"
#include "game/hub/GameStateType.h"
#include "tools/pilot/IronHand.h"

#include <set>

namespace brisklane::tools {

/// The pilot could not do what it was asked.
struct PilotError : Error {
    using Error::Error;
};

enum class LossKind { Hit, Stain };

struct PilotOptions {
    /// Where to save a picture of each state and screen met; none if empty.
    std::filesystem::path shotsFolder;
    std::uint64_t seed = 0;
    /// Whether it also watches the video for more progress. It always watches the one for a new iron.
    bool watchesProgressVideos = false;
    /// Whether frames that nobody looks at are drawn too.
    bool drawsEveryFrame = false;
};

struct PilotRecord {
    int wins = 0;
    int losses = 0;
    std::int64_t frames = 0;
    /// The virtual seconds that each finished garment took, in order.
    std::vector<float> ironingSeconds;
    /// The states and screens met, named as their pictures are.
    std::set<std::string> sights;
};

/// Plays a headless application through pointer events alone. It looks at the scene as a player does, and never changes
/// it. Whatever it cannot do within a generous stretch of virtual time raises `PilotError`.
class Pilot {
public:
    /// The application's scene must be loaded.
    explicit Pilot(desktop::DesktopApplication& application, PilotOptions options = {});

    [[nodiscard]] const PilotRecord& Record() const { return record; }
    /// Raised right before and right after each frame of the application.
    Event<> OnBeforeFrame;
    Event<> OnFrame;

    /// These go on from wherever the game is, and end in the menu.
    void ReachMenu();
    /// A lost level is played again.
    void WinLevels(int count);
    /// Wins the levels that offer no way to lose like that.
    void Lose(LossKind kind);

    /// Taps and drags anywhere, while the application loses the focus, goes to the background and changes networks. It
    /// ends in the foreground, on the network on which it began.
    void PlayRandomly(int frames);
    /// Plays to win until the condition holds, and leaves the finger where it is.
    void PlayUntil(const std::function<bool()>& isDone, std::string_view goal);

    void Step(int frames = 1);
    void Tap(Vector2 point);
    /// False if no tap can reach the control at the moment.
    bool TryTap(const SceneObject& control);
    [[nodiscard]] Finger& GetFinger() { return finger; }
    [[nodiscard]] IronHand& Hand() { return hand; }

private:
    void Interrupt();
    void Act();
    [[nodiscard]] bool AnswerDialog();
    void WorkScreens();
    void WorkBoard(game::GameStateType state);
    [[nodiscard]] bool IsInMenu() const;

    void Observe();
    [[nodiscard]] std::string Sight() const;

    desktop::DesktopApplication& application;
    PilotOptions options;
    PilotRecord record;
    RandomStream random;
    Finger finger;
    Board board;
    IronHand hand{finger, board};

    std::optional<LossKind> wantedLoss;
    std::optional<LossKind> lastLoss;
    game::GameStateType lastState = game::GameStateType::None;
    bool wasPaused = false;
    bool wantsReward = false;
    std::int64_t stateSince = 0;
    std::string sight;
    std::int64_t sightSince = 0;
};

} // namespace brisklane::tools
