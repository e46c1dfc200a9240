/*
 * Starts the game with shipped, remote or stored data and checks what the data services then
 * answer. The first test goes from each enum value to its template, icon, texture or sound, and
 * then back from the levels to the values they use. The others set levels, remote config and
 * preferences before the start, so that it finds them, and some go on to feed values to the
 * running services. The last test works on path and key helpers and needs no running game.
 */
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/Paths.h"
#include "game/data/PlayerDataService.h"
#include "game/data/PrefsService.h"
#include "game/data/RateUsData.h"
#include "game/data/ScalesData.h"
#include "game/data/SoundsData.h"
#include "game/data/WearData.h"
#include "game/flow/Wardrobe.h"
#include "game/obstacles/ObstacleItem.h"
#include "tests/play/support/PlayTest.h"

namespace brisklane::game {
namespace {

using testing::ElementsAre;

class DataTest : public tests::PlayTest {
protected:
    static DataHub& Data() { return DataHub::Instance(); }
    static IPlayerDataService& Player() { return Hub().PlayerDataService(); }
    // Packs the current iron, the next one and its progress into one tuple, so that a single
    // comparison checks all three and a failure prints them together.
    static auto Irons() {
        return std::tuple(Player().CurrentIronType(), Player().NextIronType(), Player().NextIronProgress());
    }
};

template <class E>
std::set<E> AllButNone() {
    // Drops the first enumerator by position, not by name. An enum has to list its None first for
    // this to hold, or a real value would go unchecked.
    const auto values = EnumValues<E>();
    return {values.begin() + 1, values.end()};
}

TEST_F(DataTest, TheShippedContentHasAnEntryForEveryValueAndTheLevelsUseThemAll) {
    Launch();
    // Compares addresses: the iron's data must refer to the very template that its path loads, not
    // to one that looks the same.
    for (const IronType iron : AllButNone<IronType>())
        EXPECT_EQ(Data().IronsData().GetIronInfo(iron).ironTemplate.Get(),
                  &Resources::RequireTemplate(Paths::Iron::GetIronPath(iron)));
    for (const WearType wear : WearTypeExtension::All()) {
        EXPECT_TRUE(Resources::LoadTemplate(Paths::Wear::Get(wear)));
        EXPECT_TRUE(Data().WearData().GetCategoryIcon(wear));
    }
    for (const ThemeType theme : AllButNone<ThemeType>())
        EXPECT_TRUE(Data().ThemesData().GetThemeDef(theme).bgParticlesTexture);
    for (const ObstacleType obstacle : AllButNone<ObstacleType>())
        EXPECT_TRUE(Resources::RequireTemplate(Data().ObstaclesData().GetObstaclePathForType(obstacle).value())
                        .GetComponent<ObstacleItem>());
    for (const ScaleType scale : AllButNone<ScaleType>())
        EXPECT_TRUE(Data().ScalesData().GetScaleData(scale));
    // The count is fixed at 25, so a key that is added or lost shows up here even if each
    // remaining one has its sound.
    const auto keys = SoundsData::GetAudioKeys(AudioKeys::Catalogue());
    EXPECT_EQ(keys.size(), 25U);
    for (const std::string& key : keys) {
        // A key without a sound path gives null, which is tested before the path is read. The key
        // is printed to tell which one failed.
        const SoundPath* sound = Data().SoundsData().GetSoundPathByKey(key);
        EXPECT_TRUE(sound && Resources::Load<AudioClip>("Audio/" + sound->path)) << key;
    }

    // Collects what the levels really use. Whole sets are compared below, so a value that no level
    // uses fails the test, and so does a None that slipped into a level.
    std::set<WearType> wears;
    std::set<ThemeType> themes;
    std::set<ObstacleType> obstacles;
    const auto& modules = Data().WearData().Modules();
    for (const WearModule& module : modules) {
        // Each garment of a level takes a slot in the wardrobe, so a level may not have more
        // garments than there are slots.
        EXPECT_LE(std::ssize(module.levelSequence), LevelBootstrap::Instance().Wardrobe().SlotCount());
        wears.insert(module.levelSequence.begin(), module.levelSequence.end());
        themes.insert(module.themeType);
        for (const auto& locations : module.obstaclesPositionsSequence)
            for (const auto& [type, placements] : locations)
                obstacles.insert(type);
    }
    EXPECT_GE(modules.size(), 30U);
    // The very first level has to come without obstacles.
    EXPECT_TRUE(modules.front().obstaclesPositionsSequence.empty());
    EXPECT_EQ(wears, AllButNone<WearType>());
    EXPECT_EQ(themes, AllButNone<ThemeType>());
    EXPECT_EQ(obstacles, AllButNone<ObstacleType>());
}

TEST_F(DataTest, LevelsRepeatAndRemoteValuesChangeOnlyWhatTheyName) {
    const std::string level =
        R"({"themeType": "First", "levelSequence": ["Tie"], "obstaclesPositionsSequence": [{"Hanger": [{}]}]})";
    // Three equal modules make the index wrap at 3, while the availability list below has two
    // entries. The different lengths show which of the two an index follows.
    UseLevels("[" + level + "," + level + "," + level + "]");
    // The lists and maps arrive as text that holds JSON of its own, hence the escaped quotes.
    // Booleans in the list may be written as text or as plain values, so both forms are sent.
    SetRemoteConfig(
        R"({"obstaclesOnLevelsAvailability": "[\"true\", false]", "sequenceProgressIrons": "[\"Dog\", \"Pan\"]",
                        "ironsDataIncreaseReceiveProgress": "{\"Pan\": 0.5}", "dataWearTargetMaskFillRates": "{\"Tie\": 0.5}",
                        "bonusProgressMultiplier": 3, "isNeedShowRateUsPopup": false, "showFirstOnLevel": 7})");
    // Level 4 wraps to module 1, as 4 mod 3 is 1, and the list turns obstacles off there. That is
    // why no obstacle is found in the scene, though the level places a Hanger.
    StorePreferences(R"({"module_index": 4})");
    StartToIroning();

    const WearData& wear = Data().WearData();
    // Each row holds a level index, its module and whether it has obstacles. Index 7 gives module
    // 1, which is off. Index 3 gives module 0, which is on, so the list is read by module and not
    // by level. Module 2 lies past the end of the list and keeps its obstacles, and -1 counts as
    // 0.
    for (const auto& [index, module, hasObstacles] :
         {std::tuple{-1, 0, true}, {1, 1, false}, {2, 2, true}, {3, 0, true}, {7, 1, false}}) {
        EXPECT_EQ(wear.GetModuleIndex(index), module);
        EXPECT_EQ(wear.IsObstacleOnLevelAvailable(index), hasObstacles) << index;
    }
    EXPECT_FALSE(Scene::Current().FindComponent<ObstacleItem>());
    // The remote map names the Tie alone, so the Hat keeps its 0.98.
    EXPECT_EQ(wear.GetTargetMaskFillRate(WearType::Tie), 0.5f);
    EXPECT_EQ(wear.GetTargetMaskFillRate(WearType::Hat), 0.98f);
    // With no irons stored, the first of the remote sequence is the current one and the second
    // comes next.
    EXPECT_EQ(Irons(), std::tuple(IronType::Dog, IronType::Pan, 0));
    EXPECT_EQ(Data().IronsData().GetIronInfo(IronType::Pan).increaseReceiveProgress, 0.5f);
    // Reads 2 even though bonusProgressMultiplier was sent as 3.
    EXPECT_EQ(Data().IronsData().AdsIronProgressMultiplier(), 2);
    EXPECT_FALSE(Data().RateUs().IsEnabledRateUs());
    EXPECT_EQ(Data().RateUs().ShowFirstOnLevel(), 7);
}

TEST_F(DataTest, AFaultyRemoteTextIsSkippedAndTheOthersStillApply) {
    // Two of the three texts are faulty: one is no JSON, the other lists None as an iron. The good
    // one stands between them and must still apply.
    SetRemoteConfig(R"({"ironsDataIncreaseReceiveProgress": "{oops", "dataWearTargetMaskFillRates": "{\"Tie\": 0.5}",
                        "sequenceProgressIrons": "[\"Dog\", \"None\"]"})");
    StartToMenu();
    EXPECT_EQ(log.Count("is skipped"), 2);
    EXPECT_EQ(Data().WearData().GetTargetMaskFillRate(WearType::Tie), 0.5f);

    IronsData& irons = Data().IronsData();
    // Kept from before the updates, to compare with what is cached after them.
    const auto shipped = irons.CachedSequenceProgressIrons();
    EXPECT_EQ(shipped.front(), IronType::Default);
    // Empty text, an unknown name, a number in place of a name and an object in place of a list
    // are all refused with an exception.
    for (const char* faulty : {"", "[\"Toaster\"]", "[42]", "{}"})
        EXPECT_THROW(irons.UpdateSequenceProgressIrons(faulty), JsonError) << faulty;
    // Null and an empty list are no error, but they leave the sequence as it was, so there is
    // still an iron to start with.
    for (const char* empty : {"null", "[]"})
        irons.UpdateSequenceProgressIrons(empty);
    EXPECT_EQ(irons.CachedSequenceProgressIrons(), shipped);
    // The leading false is valid by itself. Level 0 still has its obstacles afterwards, so a list
    // with one bad entry is dropped whole and not applied up to the fault.
    EXPECT_THROW(Data().WearData().UpdateObstaclesAvailability("[false, \"maybe\"]"), JsonError);
    EXPECT_TRUE(Data().WearData().IsObstacleOnLevelAvailable(0));
}

TEST_F(DataTest, IronsAreUnlockedInSequenceWhateverIsStored) {
    using enum IronType;
    StartToMenu();
    EXPECT_EQ(Irons(), std::tuple(Default, Cup, 0));
    // Each win adds 0.25 towards the Cup, so three wins give 0.75. Three more would make 1.5, but
    // progress stops at 1.
    Player().IncreaseNextIronProgress(3);
    EXPECT_EQ(Irons(), std::tuple(Default, Cup, 0.75f));
    Player().IncreaseNextIronProgress(3);
    EXPECT_EQ(Irons(), std::tuple(Default, Cup, 1));
    // With true the unlocked Cup becomes the current iron and the Mouse comes next. With false the
    // Cup stays and the Mouse is passed over for the Pan. Progress starts again from 0 either way.
    Player().SetNextIron(true);
    EXPECT_EQ(Irons(), std::tuple(Cup, Mouse, 0));
    Player().SetNextIron(false);
    EXPECT_EQ(Irons(), std::tuple(Cup, Pan, 0));

    // Stored current and next irons, and what they read as after one win.
    for (const auto& [current, next, expected] : {std::tuple{77, 0, std::tuple{Default, Cup, 0.25f}},
                                                  {1, 77, {Default, Cup, 0.25f}},
                                                  {6, 0, {Dog, Default, 1}},
                                                  {9, 9, {Cup, Mouse, 0}}}) {
        // Writes raw numbers past the player data service, so that it meets values it would not
        // have stored itself. 77 is no iron and reads as the start of the sequence: Default, then
        // Cup.
        Hub().PrefsService().SetInt("current_iron", current);
        Hub().PrefsService().SetInt("next_iron", next);
        // Clears what the row before has added, so that the fraction compared is that of a single
        // win.
        Player().ClearIronProgress();
        Player().IncreaseNextIronProgress(1);
        EXPECT_EQ(Player().NextIronType(), std::get<1>(expected));
        EXPECT_EQ(Irons(), expected) << current << " " << next;
    }
}

TEST(AuthoringHelpersTest, PathsLoseOnlyTheExtensionOfTheirFileAndKeysListTheirGroups) {
    // The folder and the file name have dots of their own. Just the last part after the file's
    // final dot goes, and in the next line the folder's dot is not taken for an extension.
    EXPECT_EQ(ObstaclesLayout{.templatePath = "A.b/Saw.v2.json"}.TemplatePath(), "A.b/Saw.v2");
    EXPECT_EQ(ObstaclesLayout{.templatePath = "A.b/Saw"}.TemplatePath(), "A.b/Saw");
    // Each entry reads as the prefix, the path of groups and name, a colon and the key. Nested
    // groups such as WinResult add a step to the path.
    EXPECT_THAT(SoundsData::GetAudioKeys(AudioKeys::Catalogue().groups.back(), true, "Keys/"),
                ElementsAre("Keys/Ui/ButtonClick:ui_button_click",
                            "Keys/Ui/WinResult/IronLoading:win_result_iron_loading",
                            "Keys/Ui/WinResult/IronReady:win_result_iron_ready"));
}

} // namespace

} // namespace brisklane::game
