/*
 * Lets a pilot play the game and checks what remains of it: the stored progress, the level events
 * that were sent and the objects in the scene. A test first sets its options, levels and
 * preferences, then launches, plays, and reads the trace or the files after Stop. LevelEventsIn
 * reduces the trace to short strings that can be compared with an expected sequence. The
 * parameterised test at the end divides the levels among the irons and wins each share without a
 * loss.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "engine/json/JsonValue.h"
#include "game/data/DataHub.h"
#include "game/data/PlayerDataService.h"
#include "game/data/WearData.h"
#include "game/flow/LevelDirector.h"
#include "tests/play/support/PlayTest.h"

#include <fmt/format.h>

namespace brisklane::game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using PlayThroughTest = tests::PlayTest;

/// The level events in a trace, each as its name with its level and garment numbers.
std::vector<std::string> LevelEventsIn(const std::filesystem::path& trace) {
    std::vector<std::string> events;
    const std::string lines = ReadFile(trace).value();
    // Trim takes off the final line break, so that no empty last line reaches the JSON parser.
    for (const std::string& line : Split(Trim(lines), '\n')) {
        const JsonValue call = JsonValue::Parse(line);
        if (call.Get("method") != "QvAppsFlyerLogRichEvent")
            continue;
        const auto& arguments = call.Get("args").AsArray();
        std::string event = arguments[0].AsString();
        if (event.find("level_") == std::string::npos)
            continue;
        // Arguments 2 and 3 are parallel lists of keys and values. The wanted keys are looked up
        // in a fixed order, so the result does not depend on the order in the call, and an absent
        // key is left out. Keys [status, level_number] with values [Complete, 2] turn level_finish
        // into "level_finish 2 Complete".
        const auto& keys = arguments[2].AsArray();
        for (const char* wanted : {"level_number", "sublevel_number", "status"})
            if (const auto key = std::ranges::find(keys, JsonValue(wanted)); key != keys.end())
                event += " " + arguments[3].AsArray()[key - keys.begin()].AsString();
        events.push_back(event);
    }
    return events;
}

TEST_F(PlayThroughTest, ANewPlayerWinsFiveLevelsInARowAndFindsHisProgressAfterARestart) {
    options.traceFile = folder.Path() / "trace.jsonl";
    StartToMenu();
    pilot->WinLevels(5);

    EXPECT_EQ(pilot->Record().losses, 0);
    EXPECT_THAT(pilot->Record().sights, IsSupersetOf({"Splash", "Dialog1", "Dialog2", "FoldThings", "RateUsPopup",
                                                      "WinResult-adsGetProgressButton", "WinResult-adsGetIronButton",
                                                      "Ad", "WinResult-getIronButton"}));
    std::vector<std::string> expected;
    // Events count levels and garments from 1, the modules from 0. A first level with two garments
    // gives level_start 1, sublevel_start 1 1, sublevel_finish 1 1 Complete, sublevel_start 1 2,
    // sublevel_finish 1 2 Complete and level_finish 1 Complete.
    for (int level = 1; level <= 5; ++level) {
        expected.push_back(fmt::format("level_start {}", level));
        for (size_t garment = 1; garment <= DataHub::Instance().WearData().GetModule(level - 1).levelSequence.size();
             ++garment) {
            expected.push_back(fmt::format("sublevel_start {} {}", level, garment));
            expected.push_back(fmt::format("sublevel_finish {} {} Complete", level, garment));
        }
        expected.push_back(fmt::format("level_finish {} Complete", level));
    }
    // The trace is read only once the run has ended and can add nothing more.
    Stop();
    EXPECT_EQ(LevelEventsIn(options.traceFile), expected);

    StartToMenu();
    // The first run did see Dialog1, so this also relies on the record starting afresh with the
    // launch.
    EXPECT_THAT(pilot->Record().sights, testing::Not(Contains("Dialog1")));
    IPlayerDataService& player = Hub().PlayerDataService();
    // Index 5 is the sixth level, the one that follows the five wins.
    EXPECT_EQ(player.ModuleIndex(), 5);
    EXPECT_EQ(player.CurrentIronType(), IronType::Cup);
    EXPECT_EQ(player.NextIronType(), IronType::Mouse);
    EXPECT_FLOAT_EQ(player.NextIronProgress(), 0.1f);
}

TEST_F(PlayThroughTest, ALevelLostEitherWaySendsNoFinishAndCanThenBeWon) {
    UseLevels(R"([{"themeType": "First", "levelSequence": ["TShirt"],
                   "obstaclesPositionsSequence": [{"OneUpDown": [{}], "Tomato": [{"position": [0.6, 0, 1.42]}]}]}])");
    options.traceFile = folder.Path() / "trace.jsonl";
    StartToMenu();
    pilot->Lose(tools::LossKind::Hit);
    pilot->Lose(tools::LossKind::Stain);
    // Neither loss moves the index, so the same level is offered again.
    EXPECT_EQ(Hub().PlayerDataService().ModuleIndex(), 0);
    EXPECT_THAT(pilot->Record().sights, IsSupersetOf({"Stain", "GameOver"}));
    pilot->WinLevels(1);
    Stop();
    // These are three attempts at level 1. Each sends its two starts, and only the third, which is
    // won, goes on to the two finishes.
    EXPECT_THAT(LevelEventsIn(options.traceFile),
                testing::ElementsAre("level_start 1", "sublevel_start 1 1", "level_start 1", "sublevel_start 1 1",
                                     "level_start 1", "sublevel_start 1 1", "sublevel_finish 1 1 Complete",
                                     "level_finish 1 Complete"));
}

TEST_F(PlayThroughTest, ALevelIsWonOfflineInAWideWindow) {
    options.offline = true;
    options.width = 960;
    options.height = 540;
    pilotOptions.watchesProgressVideos = true;
    StartToMenu();
    pilot->WinLevels(1);
    EXPECT_FLOAT_EQ(Hub().PlayerDataService().NextIronProgress(), 0.25f);
}

// Each row pairs one state of preferences.json with a readable backup. Stored levels count from 0
// and events from 1, so a backup of 5 means that level 6 is played, and the win then stores 6:
// `played` is the number in both places. At the largest int one more would overflow, so level and
// stored index both stay there.
TEST_F(PlayThroughTest, AStoredLevelThatIsDamagedMissingOrAtTheEdgeIsPlayedOnAndNeverLowered) {
    constexpr int Largest = std::numeric_limits<int>::max();
    const auto file = options.dataFolder / "preferences.json";
    const auto backupFile = options.dataFolder / "preferences.json.bak";
    options.traceFile = folder.Path() / "trace.jsonl";
    const auto storedLevel = [&](const std::filesystem::path& copy) {
        return JsonValue::Parse(ReadFile(copy).value()).Get("module_index").ToString();
    };
    // The file, its backup's level, the level that is then played, and whether the file's level is disputed.
    for (const auto& [own, backup, played, isDisputed] :
         {std::tuple{R"({"module_index": "5"})", 5, 6, true},
          {R"({"module_index": 2147483647})", 5, Largest, false},
          {R"({"module_index": -1})", Largest, Largest, true},
          {"{}", 5, 6, true},
          {R"({"unexpected": {"nested": [true]}})", 5, 6, true},
          {R"({"was_privacy_popups_shown": 1, "module_index": null})", 5, 6, true}}) {
        SCOPED_TRACE(own);
        // Level 6 comes up in several rows, so an event left in the trace by an earlier row could
        // satisfy the check of a later one.
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::remove(options.traceFile);
        StorePreferences(own);
        // Doubled braces are fmt's way to write a single one; a backup of 5 ends in
        // `"module_index": 5}`.
        ReplaceFile(backupFile, fmt::format(R"({{"was_privacy_popups_shown": 1, "module_index": {}}})", backup));
        log.Clear();
        StartToMenu();
        pilot->WinLevels(1);
        Stop();
        EXPECT_THAT(LevelEventsIn(options.traceFile), Contains(fmt::format("level_finish {} Complete", played)));
        // The text begins with the file's whole path and a colon, so a message about the .bak file
        // is not counted.
        EXPECT_EQ(log.Count(fmt::format("{}: \"module_index\"", file.string())), isDisputed ? 1 : 0);
        EXPECT_EQ(storedLevel(file), std::to_string(played));
        EXPECT_EQ(storedLevel(backupFile), std::to_string(played));
    }
}

TEST_F(PlayThroughTest, RandomPlayLeadsToNoDeadEnd) {
    StorePreferences(R"({"module_index": 3})");
    // Launch does not wait for the menu, so the random play takes in the start-up as well.
    // Wherever it ends, the pilot must still be able to win a level from there.
    Launch();
    pilot->PlayRandomly(4000);
    pilot->WinLevels(1);
}

TEST_F(PlayThroughTest, NothingOfALevelIsLeftInTheScene) {
    UseLevels(
        R"([{"themeType": "First", "levelSequence": ["Tie"], "obstaclesPositionsSequence": [{"Hanger": [{}]}]}])");
    // The count after the first win is the baseline and may include objects that stay for good. A
    // level that left anything behind would raise the count after the second. The eight seconds
    // give delayed removals time to happen.
    const auto activeObjects = [&] {
        pilot->WinLevels(1);
        StepSeconds(8);
        return Scene::Current().FindComponents<Transform>().size();
    };
    StartToMenu();
    const size_t afterFirst = activeObjects();
    EXPECT_EQ(activeObjects(), afterFirst);
}

/// The shipped levels are shared out among the irons, so that the shares can run side by side.
class EveryLevelTest : public tests::PlayTest, public testing::WithParamInterface<IronType> {};

TEST_P(EveryLevelTest, IsWonWithCalmStrokes) {
    // The value of Cup serves as the number of irons and as the stride. An iron of value v plays
    // the indices v - 1, v - 1 + IronCount and so on, so the shares cover each level once as long
    // as the values run from 1 to IronCount.
    constexpr int IronCount = static_cast<int>(IronType::Cup);
    StartToMenu();
    IPlayerDataService& player = Hub().PlayerDataService();
    const int levelCount = static_cast<int>(DataHub::Instance().WearData().Modules().size());
    for (int level = static_cast<int>(GetParam()) - 1; level < levelCount; level += IronCount) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        // The win of the round before has moved the index on by one, so the level and the iron are
        // set anew each time.
        player.SetModuleIndex(level);
        player.SetCurrentIronType(GetParam());
        // The reset has to follow both setters, since the level already in the scene was built for
        // the earlier index.
        LevelBootstrap::Instance().ResetGameElements();
        pilot->WinLevels(1);
        EXPECT_EQ(pilot->Record().losses, 0);
    }
    EXPECT_THAT(pilot->Record().ironingSeconds, testing::Each(testing::Lt(40)));
}

INSTANTIATE_TEST_SUITE_P(, EveryLevelTest,
                         testing::Values(IronType::Default, IronType::Train, IronType::Middle, IronType::Hard,
                                         IronType::Mouse, IronType::Dog, IronType::Turka, IronType::Pan, IronType::Cup),
                         [](const auto& iron) { return EnumName(iron.param); });

} // namespace

} // namespace brisklane::game
