#include "engine/app/Preferences.h"

#include "base/Files.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>

namespace brisklane::tests {
namespace {

struct PreferencesTest : EngineTest {
    static Preferences& Store() { return Preferences::Current(); }
    std::filesystem::path file = DataFolder() / "preferences.json";

    /// Watches the saver thread's work; the limit only ends a failing test.
    [[nodiscard]] bool BecomesStored(const std::string& key, const JsonValue& value) const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (JsonValue::Parse(ReadFile(file).value_or("{}")).Get(key) != value)
            if (std::this_thread::yield(); std::chrono::steady_clock::now() > limit)
                return false;
        return true;
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindsAcrossARestart) {
    Store().SetInt("level", 3);
    Store().SetFloat("progress", 0.1f);
    Store().SetFloat("whole", 2);
    Store().SetString("name", "утюг");
    Store().SetInt("gone", 1);
    Store().DeleteKey("gone");
    Restart();
    EXPECT_EQ(Store().GetInt("level"), 3);
    EXPECT_EQ(Store().GetFloat("progress"), 0.1f);
    EXPECT_EQ(Store().GetString("name"), "утюг");
    EXPECT_EQ(Store().GetInt("whole", -1), -1);
    EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(PreferencesTest, SavesByItselfAndTriesAgainAfterAFailure) {
    Store().SetInt("level", 1);
    ASSERT_TRUE(BecomesStored("level", 1));

    const auto obstacle = DataFolder() / "preferences.json.tmp";
    create_directory(obstacle);
    Store().SetInt("level", 2);
    EXPECT_FALSE(Store().Save());
    Store().SetInt("level", 3);
    EXPECT_FALSE(Store().Save());
    EXPECT_GE(log.Count("not saved yet"), 2) << "Each failure that a caller meets is logged.";
    EXPECT_TRUE(BecomesStored("level", 1));
    remove(obstacle);
    EXPECT_TRUE(BecomesStored("level", 3));

    create_directory(obstacle);
    Store().SetInt("level", 4);
    StopRuntime();
    EXPECT_EQ(log.Count("is lost"), 1);
    remove(obstacle);
    StartRuntime();
    EXPECT_EQ(Store().GetInt("level"), 3);
}

TEST_F(PreferencesTest, AValueThatItsReaderCannotTakeIsLoggedAndReadFromTheBackup) {
    const auto backup = DataFolder() / "preferences.json.bak";
    const auto storedLevel = [&](const std::filesystem::path& copy) {
        return JsonValue::Parse(ReadFile(copy).value()).Get("level");
    };
    for (const char* damage : {"\"5\"", "\"x\"", "null", "3.5", "{}", "[5]", "true", "9223372036854775807", "-1"}) {
        SCOPED_TRACE(damage);
        StopRuntime();
        ReplaceFile(file, fmt::format(R"({{"level": {}, "name": 7, "progress": 1e39, "other": 1}})", damage));
        ReplaceFile(backup, R"({"level": 5, "name": "утюг", "progress": 0.5, "other": 1})");
        log.Clear();
        StartRuntime();
        Store().SetInt("other", 2);
        Store().Save();
        EXPECT_EQ(storedLevel(backup), 5) << "A save before the level is read keeps the good copy.";

        EXPECT_EQ(Store().GetInt("level", 0, 0), 5);
        EXPECT_EQ(Store().GetInt("level", 0, 0), 5);
        EXPECT_EQ(Store().GetString("name"), "утюг");
        EXPECT_EQ(Store().GetFloat("progress"), 0.5f);
        EXPECT_EQ(log.Count(file.string() + ": \"level\""), 1);
        EXPECT_EQ(log.Count("using the value in " + backup.string()), 3);
        Store().Save();
        EXPECT_EQ(storedLevel(file), 5);
    }

    StopRuntime();
    ReplaceFile(file, R"({"level": "x"})");
    ReplaceFile(backup, R"({"level": null})");
    log.Clear();
    StartRuntime();
    EXPECT_EQ(Store().GetInt("level", -1), -1);
    EXPECT_EQ(log.Count("\"level\" is not an integer from -2147483648 to 2147483647; reading it as unset"), 1);
}

TEST_F(PreferencesTest, AFileOverTheBoundIsDamagedAndAStateOverItIsNotSaved) {
    Store().SetInt("level", 7);
    ASSERT_TRUE(Store().Save());
    StopRuntime();
    const std::string padding(Preferences::MaxFileSize, 'a');
    ReplaceFile(file, fmt::format(R"({{"level": 8, "padding": "{}"}})", padding));
    StartRuntime();
    EXPECT_EQ(Store().GetInt("level"), 7);
    EXPECT_TRUE(log.Contains("is damaged"));
    ASSERT_TRUE(Store().Save());

    Store().SetString("padding", padding);
    EXPECT_FALSE(Store().Save());
    EXPECT_TRUE(log.Contains("more than the 1048576 that are read back"));
    EXPECT_FALSE(JsonValue::Parse(ReadFile(file).value()).Find("padding"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Store().SetInt("level", 7);
    for (const char* damage : {"", "{\"level\": ", "[1]", "\xff\xfe"}) {
        StopRuntime();
        ReplaceFile(file, damage);
        log.Clear();
        StartRuntime();
        EXPECT_EQ(Store().GetInt("level"), 7);
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
        EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.damaged"), damage);
    }
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesACompleteState) {
    for (int round = 0; round < 20; ++round) {
        StopRuntime();
        const pid_t child = fork();
        if (child == 0) {
            StartRuntime();
            for (int value = 0;; ++value) {
                Store().SetString("padding", std::string(100'000, static_cast<char>('a' + value % 26)));
                Store().SetInt("round", round);
                Store().Save();
            }
        }
        const bool saved = BecomesStored("round", round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        StartRuntime();
        ASSERT_TRUE(saved);
        EXPECT_EQ(Store().GetInt("round"), round);
        EXPECT_EQ(Store().GetString("padding").size(), 100'000u);
    }
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(PreferencesTest, APauseSavesAtOnceAndASignalEndsTheRunInOrder) {
    Store().SetInt("level", 4);
    Application::SetPaused(true);
    EXPECT_THAT(*ReadFile(file), testing::HasSubstr("4"));

    for (const int signal : {SIGTERM, SIGINT}) {
        runtime.emplace(RuntimeOptions{.dataFolder = DataFolder(), .quitOnSignals = true});
        raise(signal);
        Step();
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

TEST_F(PreferencesTest, ASecondInstanceOnTheSameFolderIsRefused) {
    EXPECT_THAT([&] { Runtime({.dataFolder = DataFolder()}); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace brisklane::tests
