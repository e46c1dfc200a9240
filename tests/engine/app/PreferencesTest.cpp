/*
 * Tests the key-value store that lives in preferences.json, with a backup copy beside it and a
 * thread that saves in the background. Most tests stop the runtime, put chosen text in the two
 * files, start it again and check the values read, the warnings logged and the files left behind.
 * Others fork a child that saves without pause and kill it, to show that what is on disk remains a
 * complete state. The files are edited while the runtime is stopped, since a running store could
 * write over them.
 */
#include "engine/app/Preferences.h"

#include "base/Files.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>

namespace brisklane::tests {
namespace {

struct PreferencesTest : EngineTest {
    // Asked for anew on each use, because a restart in the middle of a test can replace the store.
    static Preferences& Store() { return Preferences::Current(); }
    std::filesystem::path file = DataFolder() / "preferences.json";

    /// Watches the saver thread's work; the limit only ends a failing test.
    [[nodiscard]] bool BecomesStored(const std::string& key, const JsonValue& value) const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A file that does not exist yet counts as an empty object, so polling may begin before
        // the first save.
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
    // 2.0 was stored as a float, and asking for an integer gives the default: a whole number keeps
    // its kind.
    EXPECT_EQ(Store().GetInt("whole", -1), -1);
    EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(PreferencesTest, SavesByItselfAndTriesAgainAfterAFailure) {
    Store().SetInt("level", 1);
    // No call to Save precedes this; the background thread has to write by itself.
    ASSERT_TRUE(BecomesStored("level", 1));

    // A folder with the temporary file's name makes every attempt to write fail until it is
    // removed.
    const auto obstacle = DataFolder() / "preferences.json.tmp";
    create_directory(obstacle);
    Store().SetInt("level", 2);
    EXPECT_FALSE(Store().Save());
    Store().SetInt("level", 3);
    EXPECT_FALSE(Store().Save());
    EXPECT_GE(log.Count("not saved yet"), 2) << "Each failure that a caller meets is logged.";
    // The failed saves must have left the earlier file untouched.
    EXPECT_TRUE(BecomesStored("level", 1));
    remove(obstacle);
    // Nothing calls Save after the obstacle is gone, so this waits for the store's own next
    // attempt.
    EXPECT_TRUE(BecomesStored("level", 3));

    create_directory(obstacle);
    Store().SetInt("level", 4);
    // The last chance to write 4 fails here. The loss is logged, and the next start finds 3.
    StopRuntime();
    EXPECT_EQ(log.Count("is lost"), 1);
    remove(obstacle);
    StartRuntime();
    EXPECT_EQ(Store().GetInt("level"), 3);
}

TEST_F(PreferencesTest, AValueThatItsReaderCannotTakeOrThatTheFileLacksIsLoggedAndReadFromTheBackup) {
    const auto backup = DataFolder() / "preferences.json.bak";
    const auto storedLevel = [&](const std::filesystem::path& copy) {
        return JsonValue::Parse(ReadFile(copy).value()).Get("level");
    };
    std::vector<std::string> files;
    // Strings, null, a fraction, a missing key, an array, a boolean and a number too large are no
    // int. -1 is one, but the reads below pass 0 as the lowest value they accept.
    for (const char* damage : {"\"5\"", "\"x\"", "null", "3.5", "{}", "[5]", "true", "9223372036854775807", "-1"})
        files.push_back(fmt::format(R"({{"level": {}, "name": 7, "progress": 1e39, "other": 1}})", damage));
    // Files that parse but have lost keys: emptied, foreign, or a key short.
    for (const char* lacking : {"{}", R"({"unexpected": {"nested": [true]}})", R"({"progress": null, "other": 1})"})
        files.emplace_back(lacking);
    for (const std::string& damaged : files) {
        SCOPED_TRACE(damaged);
        StopRuntime();
        ReplaceFile(file, damaged);
        ReplaceFile(backup, R"({"level": 5, "name": "утюг", "progress": 0.5, "other": 1})");
        log.Clear();
        StartRuntime();
        // Changes an unrelated key and saves while the damage to "level" is still unnoticed. That
        // save must not replace the good backup with the damaged state.
        Store().SetInt("other", 2);
        Store().Save();
        EXPECT_EQ(storedLevel(backup), 5) << "A save before the level is read keeps the good copy.";

        EXPECT_TRUE(Store().HasKey("name"));
        EXPECT_EQ(Store().GetInt("level", 0, 0), 5);
        // The second read gives the same value and must not log again, as the count of one below
        // shows.
        EXPECT_EQ(Store().GetInt("level", 0, 0), 5);
        EXPECT_EQ(Store().GetString("name"), "утюг");
        EXPECT_EQ(Store().GetFloat("progress"), 0.5f);
        EXPECT_EQ(log.Count(file.string() + ": \"level\""), 1);
        // One warning for each of the three keys taken from the backup: level, name and progress.
        EXPECT_EQ(log.Count("using the value in " + backup.string()), 3);
        // The recovered value now counts as the store's own, so this save repairs the main file.
        Store().Save();
        EXPECT_EQ(storedLevel(file), 5);
    }

    // The file, the backup, the level read, and the warning, if any.
    for (const auto& [own, copy, level, warning] :
         {std::tuple{R"({"level": "x"})", R"({"level": null})", -1,
                     "\"level\" is not an integer from -2147483648 to 2147483647; reading it as unset"},
          {"{}", R"({"level": "x"})", -1, "\"level\" is missing; reading it as unset"},
          {nullptr, R"({"level": 4})", 4, "\"level\" is missing; using the value in"},
          {R"({"level": 3})", "{}", 3, ""},
          {"{}", "{}", -1, ""}}) {
        SCOPED_TRACE(fmt::format("{} beside {}", own ? own : "no file", copy));
        StopRuntime();
        if (own)
            ReplaceFile(file, own);
        else
            std::filesystem::remove(file);
        ReplaceFile(backup, copy);
        log.Clear();
        StartRuntime();
        EXPECT_EQ(Store().GetInt("level", -1), level);
        EXPECT_EQ(Store().GetInt("level", -1), level);
        // An empty text stands for no warning at all. A key that neither copy has is simply unset,
        // and one that the main file holds needs no backup.
        if (*warning)
            EXPECT_EQ(log.Count(warning), 1);
        else
            EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

TEST_F(PreferencesTest, ADeletedKeyStaysDeletedThoughTheBackupHeldIt) {
    const auto backup = DataFolder() / "preferences.json.bak";
    for (const bool isAll : {false, true}) {
        SCOPED_TRACE(isAll ? "all" : "one");
        StopRuntime();
        ReplaceFile(file, R"({"kept": 1})");
        ReplaceFile(backup, R"({"level": 5, "name": "утюг", "kept": 1})");
        StartRuntime();
        // The main file lacks the key, so it is found through the backup alone.
        ASSERT_TRUE(Store().HasKey("level"));
        if (isAll) {
            Store().DeleteAll();
            // DeleteAll removed this key too; it is set again so that both rounds end with the
            // same checks.
            Store().SetInt("kept", 1);
        } else {
            Store().DeleteKey("level");
            Store().DeleteKey("name");
        }
        ASSERT_TRUE(Store().Save());
        Restart();
        EXPECT_FALSE(Store().HasKey("level"));
        EXPECT_EQ(Store().GetInt("level", -1), -1);
        EXPECT_EQ(Store().GetString("name"), "");
        EXPECT_EQ(Store().GetInt("kept"), 1);
        // The deletion must reach the backup as well, or a later start would take the key for a
        // lost one and bring it back.
        EXPECT_FALSE(JsonValue::Parse(ReadFile(backup).value()).Find("level"));
    }
}

TEST_F(PreferencesTest, AFileOverTheBoundIsDamagedAndAStateOverItIsNotSaved) {
    Store().SetInt("level", 7);
    ASSERT_TRUE(Store().Save());
    StopRuntime();
    const std::string padding(Preferences::MaxFileSize, 'a');
    // The padding alone is as long as the bound, so the whole file exceeds it. It is not used:
    // level is 7, from the good copy, and not 8.
    ReplaceFile(file, fmt::format(R"({{"level": 8, "padding": "{}"}})", padding));
    StartRuntime();
    EXPECT_EQ(Store().GetInt("level"), 7);
    EXPECT_TRUE(log.Contains("is damaged"));
    ASSERT_TRUE(Store().Save());

    Store().SetString("padding", padding);
    // A state too large to be read back is refused when saved, and the file keeps its former
    // content.
    EXPECT_FALSE(Store().Save());
    EXPECT_TRUE(log.Contains("more than the 1048576 that are read back"));
    EXPECT_FALSE(JsonValue::Parse(ReadFile(file).value()).Find("padding"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Set once, before the loop: each round also proves that the round before it left a good copy
    // behind.
    Store().SetInt("level", 7);
    // Empty, cut short, valid JSON that is no object, and bytes that are not UTF-8.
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
        // Only the thread that calls fork exists in the child, so a running saver thread would be
        // missing there. The data folder also admits one runtime at a time.
        StopRuntime();
        const pid_t child = fork();
        if (child == 0) {
            StartRuntime();
            // Never leaves the loop, so the child cannot run on into the rest of the test; the
            // parent's SIGKILL ends it.
            for (int value = 0;; ++value) {
                // A large value makes each save take a while, so that the kill has a chance to
                // fall within a write.
                Store().SetString("padding", std::string(100'000, static_cast<char>('a' + value % 26)));
                Store().SetInt("round", round);
                Store().Save();
            }
        }
        // The result is kept and asserted further down, after the child is dead; failing here
        // would leave it running.
        const bool saved = BecomesStored("round", round);
        kill(child, SIGKILL);
        // Waits until the child is really gone, as it holds the data folder that StartRuntime
        // needs.
        waitpid(child, nullptr, 0);
        StartRuntime();
        ASSERT_TRUE(saved);
        EXPECT_EQ(Store().GetInt("round"), round);
        EXPECT_EQ(Store().GetString("padding").size(), 100'000u);
    }
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingADeletionKeepsEitherStateWhole) {
    constexpr std::size_t Padding = 100'000;
    for (int round = 0; round < 10; ++round) {
        StopRuntime();
        const pid_t child = fork();
        if (child == 0) {
            StartRuntime();
            Store().SetString("padding", std::string(Padding, 'p'));
            // Odd steps store the key with their number, even steps delete it. The saving thread may write a state
            // between the two changes of a step, with the key a step ahead; a key behind the step has come back.
            for (int step = 1;; ++step) {
                if (step % 2 == 1)
                    Store().SetString("deleted", std::to_string(step) + ":" + std::string(Padding, 'd'));
                else
                    Store().DeleteKey("deleted");
                Store().SetInt("step", step);
                Store().Save();
            }
        }
        // The kill comes as soon as the file shrinks to a deletion, most often while the backup is being written. The
        // size is watched, being far quicker to read than the text.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int deletions = 0;
        // Even rounds stop at the first deletion seen, odd rounds at the second, so the kill also
        // meets a file and backup that have been through a full cycle.
        for (bool isLarge = false; deletions <= round % 2 && std::chrono::steady_clock::now() < limit;) {
            std::error_code missing;
            // With the key the file holds over 200,000 bytes, without it about 100,000, so 150,000
            // tells them apart. On an error file_size returns its largest value, which must not
            // pass for a large file.
            const bool isLargeNow = file_size(file, missing) > Padding * 3 / 2 && !missing;
            deletions += isLarge && !isLargeNow;
            isLarge = isLargeNow;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        StartRuntime();
        ASSERT_GT(deletions, round % 2) << "The child saved no deletion.";
        const int step = Store().GetInt("step");
        if (Store().HasKey("deleted")) {
            // stoi stops at the colon. With step 4 stored, "5:" is a key written one step ahead
            // and is fine, while "3:" was deleted at step 4 and must not be there.
            EXPECT_GE(std::stoi(Store().GetString("deleted")), step) << "A key deleted at a later step is back.";
        }
    }
}

TEST_F(PreferencesTest, APauseSavesAtOnceAndASignalEndsTheRunInOrder) {
    Store().SetInt("level", 4);
    Application::SetPaused(true);
    // Read directly, without polling: the pause must have finished the save before it returned.
    EXPECT_THAT(*ReadFile(file), testing::HasSubstr("4"));

    for (const int signal : {SIGTERM, SIGINT}) {
        // emplace destroys the previous runtime before it builds the new one, so the folder is
        // free again.
        runtime.emplace(RuntimeOptions{.dataFolder = DataFolder(), .quitOnSignals = true});
        // By default either signal would end the process. With quitOnSignals it becomes a quit
        // request, visible after the next step.
        raise(signal);
        Step();
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

TEST_F(PreferencesTest, ASecondInstanceOnTheSameFolderIsRefused) {
    // The fixture's own runtime already holds the folder.
    EXPECT_THAT([&] { Runtime({.dataFolder = DataFolder()}); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace brisklane::tests
