/*
 * Checks the game's sounds, haptics and timers inside the running game. The tests start the game
 * as far as they need, use the services from the hub or raise advertising events, and let frames
 * pass, since fades, pooling and spacing depend on time. Sounds are looked up by key through
 * SoundsOf, which lists those in use.
 */
#include "core/services/Services.h"
#include "game/audio/GameLoop.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "tests/play/support/PlayTest.h"

#include <thread>

namespace brisklane::game {
namespace {

using core::AdModule;
using Result = core::AdActionResultType;

class AudioTest : public tests::PlayTest {
protected:
    // The cast to a reference throws if the hub holds another implementation, so a wrong setup
    // fails at once.
    static SoundsServiceImpl& Sounds() { return dynamic_cast<SoundsServiceImpl&>(Hub().SoundsService()); }
    static const AudioSource& SourceOf(const Sound& sound) { return sound.Owner().RequireComponent<AudioSource>(); }
    // There has to be a move sound already, as at(0) throws on an empty list.
    static float MoveVolume() { return SoundsOf("iron_move").at(0)->RequireComponent<AudioSource>().Volume(); }
};

TEST_F(AudioTest, SoundsGoBackToThePoolWhenTheyEndAndCarryNothingOver) {
    StartToMenu();
    EXPECT_THROW(Sounds().PlaySound("no_such_key"), KeyNotFoundError);
    Sounds().PlaySound("ui_button_click");
    Sounds().PlaySound("iron_on_table");
    Sound& loop = Sounds().PlaySound("iron_on_table");
    // After eight seconds the click has ended and left the list, while both looping sounds are
    // still in it.
    StepSeconds(8);
    EXPECT_TRUE(SoundsOf("ui_button_click").empty());
    EXPECT_EQ(SoundsOf("iron_on_table").size(), 2U);

    // A paused sound must not be taken for one that has ended and go back to the pool.
    Sounds().PauseAllSounds(true);
    Step(5);
    Sounds().PauseAllSounds(false);
    EXPECT_TRUE(SourceOf(loop).IsPlaying());

    Sounds().StopSound(SoundsOf("iron_on_table").front()->RequireComponent<Sound>());
    // The sound stopped above has already left the list, so front() is now the other one. It fades
    // for half a second and still counts as in use after a quarter.
    SoundsOf("iron_on_table").front()->RequireComponent<Sound>().Stop(0.5f);
    StepSeconds(0.25f);
    ASSERT_EQ(SoundsOf("iron_on_table").size(), 1U);
    const SceneObject* fading = SoundsOf("iron_on_table").front();
    Sounds().StopByKey("iron_on_table");
    const Sound& next = Sounds().PlaySound("level_shining");
    // The pool hands the object of the interrupted fade to the next sound. If the rest of that
    // fade came along, it would silence the new sound within the second that follows.
    ASSERT_EQ(&next.Owner(), fading);
    StepSeconds(1);
    EXPECT_TRUE(SourceOf(next).IsPlaying());
}

TEST_F(AudioTest, OnlyAFullScreenAdThatReallyShowsMutesAndThePlayersSwitchOutlastsIt) {
    StartToMenu();
    const auto ads = core::Services::AdvertisingManager();
    const AudioSource& loop = SourceOf(Sounds().PlaySound("iron_on_table"));
    // A banner does not cover the game, and the interstitial failed to show, so neither mutes.
    ads->OnAdShow.Raise(AdModule::Banner, Result::Success);
    ads->OnAdShow.Raise(AdModule::Interstitial, Result::Error);
    EXPECT_FALSE(loop.IsMuted());

    const auto showOnAnotherThread = [&] {
        // The temporary thread is joined at the end of this statement, so the event has been
        // raised when the lambda returns. The step after the call lets the game's own thread act
        // on it.
        std::jthread([&] { ads->OnAdShow.Raise(AdModule::RewardedVideo, Result::Success); });
    };
    showOnAnotherThread();
    Step();
    EXPECT_TRUE(loop.IsMuted());
    // The mute applies to sounds that were playing when the ad came. One started during the ad is
    // heard.
    EXPECT_FALSE(SourceOf(Sounds().PlaySound("cloth_in")).IsMuted());
    // Shows are not counted: after two of them a single hide brings the sound back.
    showOnAnotherThread();
    ads->OnAdHide.Raise(AdModule::RewardedVideo, Result::Success);
    Step();
    EXPECT_FALSE(loop.IsMuted());

    // The player's own switch is separate from the mute for ads, so the end of an ad must not undo
    // it.
    Sounds().SetMuteSounds(true);
    ads->OnAdShow.Raise(AdModule::Interstitial, Result::Success);
    ads->OnAdHide.Raise(AdModule::Interstitial, Result::Success);
    EXPECT_TRUE(loop.IsMuted());
}

TEST_F(AudioTest, TheMoveSoundFollowsFastStrokesAndGoesWithItsIron) {
    StartToIroning();
    // Moves the touch by the given distance per frame, so the argument is a speed. The volume is
    // read while the finger is still down.
    const auto stroke = [&](float speed) {
        for (int frame = 0; frame < 20; ++frame)
            Touch({0, speed * static_cast<float>(frame)});
        return MoveVolume();
    };
    EXPECT_EQ(stroke(0.01f), 0);
    Lift();
    StepSeconds(1);
    EXPECT_GT(stroke(0.06f), 0.9f);
    // The finger rests without being lifted, and that alone has to fade the sound out.
    StepSeconds(0.7f);
    EXPECT_EQ(MoveVolume(), 0);

    // A quick jump starts the sound rising again, and the level is lost a few frames later, in the
    // middle of that fade.
    Touch({0, 1});
    Step(3);
    GameController::Instance().SetGameState(GameStateType::Lose);
    StepSeconds(1);
    EXPECT_EQ(MoveVolume(), 0) << "a fade that was under way must not go on";

    LevelBootstrap::Instance().ChangeIron(IronType::Dog);
    // The old iron takes its sound with it. A count of two would mean that it was left behind.
    EXPECT_EQ(SoundsOf("iron_move").size(), 1U);
}

TEST_F(AudioTest, HapticsAreSpacedOut) {
    using enum HapticKind;
    StartToMenu();
    IVibrationService& vibration = Hub().VibrationService();
    // The handler refers to a local variable, so it has to be removed before the lambda returns.
    const auto playsAfter = [&](int frames, HapticKind kind) {
        Step(frames);
        bool played = false;
        const Action<HapticKind> note = [&](HapticKind) { played = true; };
        Haptics::OnPlayed().Subscribe(note);
        vibration.PlayVibration(kind);
        Haptics::OnPlayed().Unsubscribe(note);
        return played;
    };
    EXPECT_TRUE(playsAfter(0, LightImpact));
    // The spacing is shared by the kinds: two frames after a light impact a medium one is refused
    // as well. The refusal does not start the wait anew, so one more frame is enough.
    EXPECT_FALSE(playsAfter(2, MediumImpact));
    EXPECT_TRUE(playsAfter(1, LightImpact));
    vibration.SetVibrationDelay(LightImpact, 0.2f);
    // Six frames are too short for the light kind's own 0.2 seconds. The medium kind keeps the
    // usual spacing and plays in the same frame.
    EXPECT_FALSE(playsAfter(6, LightImpact));
    EXPECT_TRUE(playsAfter(0, MediumImpact));
    vibration.ResetVibrationDelay(LightImpact);
    EXPECT_TRUE(playsAfter(3, LightImpact));
    vibration.SetVibrationDisabled(true);
    EXPECT_FALSE(playsAfter(60, LightImpact));
}

TEST_F(AudioTest, ATimerLeavesTheLoopWhenItFinishesOrGoes) {
    Launch();
    const auto loop = std::make_shared<GameLoopServiceImpl>(std::make_shared<EngineTimeService>());
    int finishes = 0;
    {
        Timer timer(loop, 1);
        timer.OnFinish.Subscribe([&](Timer&) { ++finishes; });
        timer.Run(GameLoopOrder::Main);
        // Running a timer that already runs must not enter it in the loop twice.
        timer.Run(GameLoopOrder::Main);
        // The timer is advanced by hand: two halves reach its duration of 1, and it finishes and
        // leaves the loop.
        timer.Update(0.5f);
        EXPECT_EQ(loop->Items(GameLoopOrder::Main).size(), 1U);
        timer.Update(0.5f);
        EXPECT_TRUE(loop->Items(GameLoopOrder::Main).empty());
        // A finished timer can be run again. This time it goes out of scope while in the loop, and
        // its destructor has to take it out without raising the finish event.
        timer.Run(GameLoopOrder::Late);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(loop->Items(GameLoopOrder::Late).empty());
}

} // namespace

} // namespace brisklane::game
