/*
 * Checks that stored values survive being written and read back, from single preferences up to
 * dictionaries, typed holders and field differences. The preference test writes, restarts the
 * engine and reads, so what it sees must come from storage. The others round-trip through JSON or
 * apply changes to an object in memory. Iron is the sample class for objects.
 */
#include "base/Files.h"
#include "core/storage/CustomPlayerPrefs.h"
#include "core/storage/InspectorAttributes.h"
#include "core/storage/SerializableDictionary.h"
#include "core/storage/Serialization.h"
#include "core/storage/StatisticsManager.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace brisklane::core {
namespace {

using namespace CustomPlayerPrefs;
using namespace Serialization;
using testing::ElementsAre;
using StorageTest = tests::EngineTest;

struct Iron {
    int heat = 1;
    std::vector<int> modes;
    std::string name;

    // Only heat and modes carry the attribute that DiffFields looks for; a change of name goes
    // unnoticed there.
    static void Describe(TypeBuilder<Iron>& type) {
        type.Field("heat", &Iron::heat, OverrideAttribute())
            .Field("modes", &Iron::modes, OverrideAttribute())
            .Field("name", &Iron::name);
    }
};

TEST_F(StorageTest, ValuesKeepTheirStoredFormsAcrossARestart) {
    const DateTime now = DateTime::Now();
    SetBool("bool", true);
    SetInt("two", 2);
    SetEnumValue("kind", SerializedType::Float);
    SetDateTime("date", now);
    SetObjectValue("iron", Iron{.heat = 5});
    SetObjectValue("none", std::optional<Iron>());
    SetDouble("double", 0.1, true);
    // The file is read before Restart, so SetDouble must have written it already. The long form
    // has the 17 digits that bring a double back exactly.
    EXPECT_THAT(*ReadFile(DataFolder() / "preferences.json"), testing::HasSubstr("0.10000000000000001"));
    Restart();

    EXPECT_EQ(GetInt("bool"), 1);
    EXPECT_EQ(GetEnumValue<SerializedType>("kind"), SerializedType::Float);
    EXPECT_EQ(GetEnumValue("missing", SerializedType::Rect), SerializedType::Rect);
    // A stored 2 reads as false even though the default is true: the default stands in for a
    // missing key, not for an odd value.
    EXPECT_FALSE(GetBool("two", true));
    EXPECT_TRUE(GetBool("missing", true));
    EXPECT_EQ(GetDouble("double"), 0.1);
    // An object read as a double falls back to the default, whereas reading it as a date below
    // raises.
    EXPECT_EQ(GetDouble("iron", 3), 3);
    EXPECT_EQ(GetDateTime("date"), now);
    EXPECT_EQ(GetDateTime("missing"), DateTime());
    EXPECT_THROW(static_cast<void>(GetDateTime("iron")), FormatError);
    EXPECT_EQ(GetObjectValue<Iron>("iron")->heat, 5);
    // An empty optional is stored as an empty string, so the key exists and the question mark is
    // not returned.
    EXPECT_EQ(GetString("none", "?"), "");
    EXPECT_FALSE(GetObjectValue<Iron>("none"));
}

TEST_F(StorageTest, StatisticsWriteAndAnnounceALevelOnlyWhenItChanges) {
    StatisticsManager statistics;
    std::vector<int> levels;
    statistics.OnCurrentLevelChanged.Subscribe([&](int level) { levels.push_back(level); });
    EXPECT_TRUE(statistics.IsSoundEnabled() && statistics.IsMusicEnabled() && statistics.IsVibrationEnabled());
    // Level 1 is already the current level, so nothing is written and nobody is told.
    statistics.SetCurrentLevelNumber(1);
    EXPECT_FALSE(HasKey("current_level_number"));
    statistics.SetCurrentLevelNumber(4);
    EXPECT_EQ(GetInt("current_level_number"), 4);
    EXPECT_THAT(levels, ElementsAre(4));

    for (const std::string code : {"CH", "cn", "ch"}) {
        statistics.SetCountryCode(code);
        EXPECT_EQ(statistics.IsLocatedInChina(), code == "ch");
    }
}

TEST_F(StorageTest, ADictionaryPairsItsStoredLists) {
    // The lists are paired by position: a=1, b=2, then a=3 replaces the first value in place. The
    // fourth key has no value and is dropped, so asking for it gives the default 9.
    auto dictionary = ReadContent<SerializableDictionary<std::string, int>>(
        JsonValue::Parse(R"({"keysList": ["a", "b", "a", "c"], "valuesList": [1, 2, 3]})"));
    EXPECT_THAT(dictionary.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(dictionary.Values(), ElementsAre(3, 2));
    EXPECT_EQ(dictionary.Get("c", 9), 9);
    EXPECT_THROW(dictionary.Add("a", 0), ArgumentError);
}

TEST_F(StorageTest, HoldersGiveTheirValuesBack) {
    RegisterTypes<Iron>();
    JSONSerializedValue holder;
    EXPECT_FALSE(holder.Value());
    holder.SetValue(std::make_shared<Iron>());
    holder.Value().To<Iron>()->heat = 8;
    // The heat was changed through the pointer after SetValue, so the 8 read back shows that later
    // edits are stored too.
    holder.OnBeforeSerialize();
    EXPECT_EQ(Json::Deserialize<JSONSerializedValue>(Json::Serialize(holder))->Value().To<Iron>()->heat, 8);

    SerializedValue tagged(Vector2(1, 2), "size");
    EXPECT_EQ(tagged.parameterType, SerializedType::Vector2);
    EXPECT_EQ(std::get<Vector2>(tagged.Value()), Vector2(1, 2));
    // The holder keeps the type it was made with, so an int cannot replace the Vector2.
    EXPECT_THROW(tagged.SetValue(1), InvalidCastError);
    EXPECT_THROW(SerializedValue(TypeOf<Iron>(), "iron"), KeyNotFoundError);
    EXPECT_THAT(EnumAttribute(std::vector{1, 2}).ListForEnum(), ElementsAre("1", "2"));
}

TEST_F(StorageTest, DifferencesOfMarkedFieldsCanBeApplied) {
    // Against the second object heat is equal and name is unmarked, which leaves modes as the one
    // difference.
    const auto source = std::make_shared<Iron>();
    const auto differences =
        SerializeUtility::DiffFields<OverrideAttribute>(source, std::make_shared<Iron>(Iron{1, {2, 3}, "other"}));
    ASSERT_EQ(differences.size(), 1u);
    // The first change sets modes to 2 and 3. The second has an element that is no int and the
    // third names an unknown field; neither may raise or leave a partial result such as a lone 7.
    for (const SerializedField& change : {differences[0], {"modes", R"([7,"x"])"}, {"missing", "1"}})
        change.ApplyValue(source);
    EXPECT_EQ(Json::Serialize(source), R"({"heat":1,"modes":[2,3],"name":""})");
}

} // namespace
} // namespace brisklane::core
