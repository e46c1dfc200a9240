/*
 * Exercises sign-in, scores, achievements and cloud saves against simulated Play Games, and
 * replaces single Java methods where a test needs a particular reply. Operations report through
 * callbacks, which Answer() turns into return values so that the steps can be written in sequence.
 * Order matters throughout: a score is accepted and progress reaches the cloud only after the
 * player has signed in. Saved is used through static calls, so Restart() marks the border between
 * one run of the game and the next.
 */
#include "platform/social/QvGPGSSettings.h"
#include "platform/social/QvSavedGamesGPGS.h"
#include "platform/social/QvSocialGPGS.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::platform {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using Saved = QvSavedGamesGPGS;

constexpr auto SocialClass = "com.quorvex.QvSocialGPGS.QvSocialGPGS";

class PlayGamesTest : public tests::PhoneTest {
protected:
    static QvSocialGPGS& Social() { return QvSocialGPGS::Instance(); }

    /// What an operation passes to its callback.
    template <class T = bool, class F>
    std::remove_cvref_t<T> Answer(F start) {
        // The callback holds its own copy of the source, so an answer that arrives after the wait
        // has ended still has somewhere to go. The stored type drops the reference from T, because
        // a referenced value may not outlive the callback.
        const TaskCompletionSource<std::remove_cvref_t<T>> answer;
        start(Action<T>([answer](T value) { answer.TrySetResult(value); }));
        return Await(answer.GetTask(), 0.1);
    }
    bool SignIn() {
        return Answer([](auto done) { Social().LocalUser().Authenticate(done); });
    }
    QvSocialGPGS::Achievements LoadAchievements() {
        return Answer<const QvSocialGPGS::Achievements&>([](auto done) { Social().LoadAchievements(done); });
    }
};

TEST_F(PlayGamesTest, APlayerSignsInAndReportsAScoreAndAnAchievement) {
    QvSocialGPGS::Activate();
    EXPECT_THAT(java->Of("QvSocialGPGSInit"), ElementsAre(ElementsAre(nullptr)));
    EXPECT_FALSE(Answer([](auto done) { Social().ReportScore(5, "best", done); }));
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Social().LocalUser().Profile().userName, "Player");

    // Five billion does not fit into 32 bits, so this value also shows that scores stay 64-bit on
    // the way to Java and back.
    EXPECT_TRUE(Answer([](auto done) { Social().ReportScore(5'000'000'000, "best", done); }));
    const auto board = std::make_shared<QvLeaderboardGPGS>(QvLeaderboardType::Top, TimeScope(7));
    board->id = "best";
    EXPECT_TRUE(Answer([&](auto done) {
        board->LoadScores(done);
        // Checked right after the request, while the answer is still outstanding; once it has
        // arrived, Loading() must be false again.
        EXPECT_TRUE(board->Loading());
    }));
    EXPECT_FALSE(board->Loading());
    EXPECT_EQ(board->Scores().at(0).value, 5'000'000'000);
    EXPECT_EQ(board->LocalUserScore().value().userID, Social().LocalUser().Profile().id);
    // One load makes two calls: the first asks for 25 scores, and the second, with type 0, for the
    // player's own. TimeScope(7) is not passed on as it is; both calls carry 2.
    EXPECT_THAT(java->Of("QvSocialGPGSLoadScores"),
                ElementsAre(ElementsAre("best", 2, 2, 25, _), ElementsAre("best", 0, 2, -1, _)));

    // Progress short of 100 is refused, and it leaves nothing behind: the list loaded below holds
    // "done" alone.
    EXPECT_FALSE(Answer([](auto done) { Social().ReportProgress("almost", 99.9, done); }));
    EXPECT_TRUE(Answer([](auto done) { Social().ReportProgress("done", 100, done); }));
    const auto achievements = LoadAchievements().value();
    ASSERT_EQ(achievements.size(), 1U);
    EXPECT_EQ(achievements[0].id, "done");
    EXPECT_TRUE(achievements[0].Completed());

    Social().SignOut();
    EXPECT_FALSE(Social().LocalUser().Authenticated());
}

TEST_F(PlayGamesTest, TheServerCodeIsAskedForOnlyWithAWebClientId) {
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(QvSocialGPGS::Activate().GetServerAuthCode(), "");
    QvGPGSSettings::Instance().webClientId = "client";
    // Activate() is called again after the id is set; the same call without an id gave no code,
    // although the player was signed in.
    EXPECT_NE(QvSocialGPGS::Activate().GetServerAuthCode(), "");
    EXPECT_TRUE(Answer([](auto done) { Social().RequestPermission(QvGooglePermission::GamesLite, done); }));
    // These return nothing to compare, so the test only requires that they do not throw.
    Social().ShowAchievementsUI();
    Social().ShowLeaderboardUI();
}

TEST_F(PlayGamesTest, AchievementsAreReadFromJavasJson) {
    std::string json =
        R"([{"type": 1, "state": 1, "currentSteps": 3, "totalSteps": 4, "lastUpdatedTimestamp": 86400000},
                           {"type": "Incremental", "totalSteps": 0}, {"state": 1}, {"state": 0}])";
    // The lambda refers to `json`, so the loop at the end changes the reply just by assigning to
    // it.
    JavaVm::Define(SocialClass, "QvSocialGPGSLoadAchievements",
                   [&](const desktop::Proxy& done) { phone->thread.Answer(done, {json}); });
    const auto achievements = LoadAchievements().value();
    std::vector<double> percents;
    for (const auto& achievement : achievements)
        percents.push_back(achievement.percentCompleted);
    // 3 of 4 steps give 75. Zero total steps give 0 instead of a division by zero. Without steps
    // the state decides: 1 gives 0 and 0 gives 100. The type is accepted as a number and as a
    // name.
    EXPECT_THAT(percents, ElementsAre(75, 0, 0, 100));
    // The timestamp is in milliseconds: 86,400,000 of them are one day after the start of 1970.
    EXPECT_EQ(achievements[0].lastReportedDate, DateTime::FromCivil(1970, 1, 2));
    EXPECT_THROW(achievements[0].ReportProgress({}), NotSupportedError);

    for (const char* notAList : {"", "{}", "[oops"}) {
        json = notAList;
        EXPECT_FALSE(LoadAchievements()) << notAList;
    }
}

TEST_F(PlayGamesTest, ABoardWithoutThePlayersOwnScoreKeepsTheOthersButFails) {
    JavaVm::Define(SocialClass, "QvSocialGPGSLoadScores",
                   [&](const std::string&, int type, int, int, const desktop::Proxy& done) {
                       // Type 0 is the request for the player's own score and gets no list; any
                       // other type gets two scores.
                       phone->thread.Answer(done, {std::string(type == 0 ? "" : R"([{"score": 2}, {"score": 1}])")});
                   });
    const auto board = std::make_shared<QvLeaderboardGPGS>(QvLeaderboardType::Top);
    // The missing own score makes the whole load report failure, yet the two scores of the others
    // stay readable.
    EXPECT_FALSE(Answer([&](auto done) { board->LoadScores(done); }));
    EXPECT_EQ(board->Scores().size(), 2U);
    EXPECT_FALSE(board->LocalUserScore());
}

TEST_F(PlayGamesTest, AGameIsSavedOnlyOnceSignedInAndReadsBackInThisRunAndTheNext) {
    phone->playGames.allowsSignIn = false;
    Saved::Initialize();
    Step();
    // The third argument asks for a save at once. Without a sign-in no save call reaches Java.
    Saved::SetInt("level", 4, true);
    EXPECT_THAT(java->Of("QvSavedGamesGPGSSaveGameProgress"), IsEmpty());

    phone->playGames.allowsSignIn = true;
    Saved::Initialize();
    Step();
    const DateTime date = DateTime::FromCivil(2025, 3, 4, 5, 6, 7);
    Saved::SetInt("level", 5);
    Saved::SetBool("rated", true);
    Saved::SetFloat("fill", 0.1f);
    Saved::SetDateTime("since", date);
    // Only this call asks for a save, and it carries along the values set before it.
    Saved::SetString("iron", "7", true);
    EXPECT_EQ(Saved::GetDateTime("since"), date);
    EXPECT_EQ(Saved::GetString("since"), "2025-03-04T05:06:07.0000000");
    const std::string cloud = phone->playGames.SavedGame();
    EXPECT_THAT(cloud, testing::HasSubstr(R"("since":"2025-03-04T05:06:07.0000000")"));

    Restart();
    // The text saved in the first run is given to the phone before Initialize(), so the values
    // read below come from the cloud.
    phone->playGames.SetSavedGame(cloud);
    Saved::Initialize();
    Step();
    EXPECT_TRUE(Saved::IsLoaded() && Saved::GetBool("rated"));
    EXPECT_EQ(Saved::GetDouble("level"), 5.0);
    // The comparison is exact, so the float must pass through the JSON text without losing a bit.
    EXPECT_EQ(Saved::GetFloat("fill"), 0.1f);
    EXPECT_EQ(Saved::GetDateTime("since"), date);
    EXPECT_EQ(Saved::GetString("iron"), "7");
    // A number may be read as another number type, as "level" shows, but the string "7" is not
    // converted and the given default comes back.
    EXPECT_EQ(Saved::GetInt("iron", -1), -1);

    Saved::DeleteAll();
    EXPECT_EQ(phone->playGames.SavedGame(), "{}");
}

TEST_F(PlayGamesTest, AnUnreadableCloudSaveLeavesTheProgressAloneAndAnEmptyOneClearsIt) {
    std::vector<bool> loads;
    Saved::OnProgressLoad().Subscribe([&](bool success) { loads.push_back(success); });
    Saved::SetInt("level", 9);
    phone->playGames.SetSavedGame(R"({"level": )");
    Saved::Initialize();
    Step();
    EXPECT_FALSE(Saved::IsLoaded());
    // The failed load left the local progress in place, so saving now replaces the unreadable text
    // with level 9.
    Saved::Save();
    EXPECT_EQ(phone->playGames.SavedGame(), R"({"level":9})");

    phone->playGames.allowsSaving = false;
    Saved::SetInt("level", 10, true);
    Step();
    // The refused save is followed by a load of the cloud's copy, so 10 gives way to 9. This is
    // the `true` in `loads`.
    EXPECT_EQ(Saved::GetInt("level"), 9);

    Saved::DeleteGameProgress();
    Saved::LoadGameProgress();
    Step();
    // With the saved game deleted, loading clears the local values too and reports false, as the
    // unreadable text did, though that one cleared nothing.
    EXPECT_FALSE(Saved::HasKey("level"));
    EXPECT_THAT(loads, ElementsAre(false, true, false));
}

} // namespace
} // namespace brisklane::platform
