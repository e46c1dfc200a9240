/*
 * Checks the small helpers for text, paths, CSV, curves, random picks, collections, conversions
 * and transforms. Most tests feed fixed inputs through a helper and compare the result with a
 * worked value, often from a table of pairs. Those that touch files, scene objects or the clock
 * rely on the engine fixture for folders, restarts and steps.
 */
#include "base/Files.h"
#include "core/util/CSVReader.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/Curves.h"
#include "core/util/PathUtils.h"
#include "core/util/SceneExtensions.h"
#include "core/util/StackRandomizer.h"
#include "core/util/SystemTime.h"
#include "core/util/TextExtensions.h"
#include "core/util/ValueExtensions.h"
#include "core/util/Vector2i.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace brisklane::core {
namespace {

using testing::ElementsAre, testing::FloatNear, testing::Pointwise, testing::UnorderedPointwise;
using HelpersTest = tests::EngineTest;

TEST_F(HelpersTest, TextsPathsAndTimesAreShapedAsDocumented) {
    using namespace StringExtension;
    using namespace PathUtils;
    using namespace TimeSpanExtension;
    // The span is 25 hours, 2 minutes and 3 seconds, more than a day, so the formats differ:
    // ToHHMMSS drops the full day, ToShortTimeString keeps all 25 hours, and ToTimerString turns
    // the one hour left over into minutes, 60 + 2 = 62.
    const TimeSpan span = TimeSpan::FromSeconds(25 * 3600 + 2 * 60 + 3);
    // Short numbers are cut, not rounded: 1050000 is 1.05M and shows as 1M. There is no unit above
    // M, hence 1234M. In Vector2i::Parse an unreadable part becomes 0, but a wrong number of parts
    // makes the whole result zero.
    const std::pair<std::string, const char*> cases[] = {
        {GetShortNumberForm("999 1000 1500 12345 123456 1234567 1050000 x1234567890"),
         "999 1k 1.5k 12.3k 123k 1.2M 1M x1234M"},
        {PascalToSnakeCase("HelloABC"), "hello_a_b_c"},
        {ReplaceLastOccurrence("a-b-c", "-", "++"), "a-b++c"},
        {RemoveCharsControl("a\t\n\x01é"), "a\né"},
        {ToHHMMSS(span), "01:02:03"},
        {ToMMSS({-1'000'000'000}), "00:00"},
        {ToTimerString(span), "62:03"},
        {ToShortTimeString(span), "25:02:03"},
        {RemoveLastPathComponent("a/b/"), "a"},
        {RemoveLastPathComponent("/a"), ""},
        {RemovePathExtension("dir/file.txt"), "dir/file"},
        {RemovePathExtension("dir.old/file"), "dir"},
        {RemovePathExtension(".hidden"), ""},
        {RemovePathExtension("file."), ""},
        {ValidatePathSeparators("/a//b\\c/"), "a/b/c"},
        {AppendWwwFilePrefix("jar:file://x"), "jar:file://x"},
        {AppendPathComponent("a", "/b"), "/b"},
        {Vector2i::Parse(" x  7").ToString(), "0  7"},
        {Vector2i::Parse("4 7 1").ToString(), "0  0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Parts compare as numbers, so 9 is below 10; compared as text, 1.9 would come last.
    EXPECT_LT(BaseExtension::ToVersion("1.9"), BaseExtension::ToVersion("1.10.0"));
    EXPECT_THROW(static_cast<void>(BaseExtension::ToVersion("1")), FormatError);
    EXPECT_EQ(LastIndexOf("abab", [](char letter) { return letter == 'a'; }), 2);
}

TEST_F(HelpersTest, APatternFindsThePathThatEndsWithIt) {
    for (const char* file : {"StreamingAssets/guids", "A/Texts/en.csv", "B/Texts/en.csv"})
        WriteContent(file, "");
    Restart();
    // Backslashes in the pattern match the forward slashes of real paths, and the folder B makes
    // the match unique.
    EXPECT_EQ(PathUtils::FindPathByPattern("B\\Texts\\*.csv", PathPatternType::File),
              ContentFolder() / "B/Texts/en.csv");
    // The text does end a real path, but it begins in the middle of a folder name, and a match
    // must start at a whole component.
    EXPECT_EQ(PathUtils::FindPathByPattern("exts/en.csv", PathPatternType::File), "");
    // Both A and B hold such a folder. The first is returned and the ambiguity is logged once, in
    // debug builds only.
    EXPECT_EQ(PathUtils::FindPathByPattern("Texts", PathPatternType::Directory), ContentFolder() / "A/Texts");
    EXPECT_EQ(log.Count("Found multiple paths"), IsDebugBuild);
}

TEST_F(HelpersTest, TheCsvDialectSplitsAndEscapes) {
    using namespace CSVReader;
    // A comma at the very end stays in the last cell, while one at the start makes an empty first
    // cell. A doubled quote gives one quote, and the comma after it does not split. An empty line
    // has no cells at all.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,b,", {"a", "b,"}},
        {",a", {"", "a"}},
        {R"(a"",b)", {R"(a",b)"}},
        {"", {}},
        {"k," + GetJsonStringWithCsvFormat(R"({"a":1,b})"), {"k", R"({"a":1,b})"}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(SplitCsvLine(line), cells) << line;
    // The grid is indexed by column first, then row. The comment line is left out, short rows are
    // padded with empty cells, and there is one spare empty column and row: three columns and two
    // rows of text give four by three.
    EXPECT_EQ(SplitCsvGrid("a,b\nx [@comment]\nc,d,e"),
              (Grid{{"a", "c", {}}, {"b", "d", {}}, {{}, "e", {}}, {{}, {}, {}}}));
    // The key z stays ahead of a, so rows are saved as given, not sorted.
    SaveCSV({{"z", "1"}, {"a", "2"}}, DataFolder() / "keys.csv");
    EXPECT_EQ(ReadFile(DataFolder() / "keys.csv"), "z,1\na,2\n");
}

TEST_F(HelpersTest, PolynomialsGiveAllTheirRealRoots) {
    const std::pair<std::array<float, 4>, std::vector<float>> cubics[] = {
        {{1, -6, 11, -6}, {1, 3, 2}}, {{1, 0, -3, 2}, {-2, 1}}, {{2, 0, -6, -4}, {2, -1}},
        {{1, -3, 3, -1}, {1}},        {{1, 0, 1, -2}, {1}},
    };
    // Pointwise also fixes the order of the roots. A repeated root is listed once: the second
    // cubic is (x - 1)(x - 1)(x + 2) and gives -2 and 1.
    for (const auto& [k, roots] : cubics)
        EXPECT_THAT(CubicFunction::Solutions(k[0], k[1], k[2], k[3]), Pointwise(FloatNear(1e-4f), roots));

    // Every quartic with four whole roots in this range, double roots included.
    for (float w = -3; w <= 4; ++w)
        for (float x = w; x <= 4; ++x)
            for (float y = x; y <= 4; ++y)
                for (float z = y; z <= 4; ++z)
                    ASSERT_THAT(QuadraticFunction::Solutions(1, -(w + x + y + z), w * (x + y + z) + x * (y + z) + y * z,
                                                             -(w * x * (y + z) + y * z * (w + x)), w * x * y * z),
                                UnorderedPointwise(FloatNear(1e-2f), {w, x, y, z}));
    // Unlike the cubic solver, this one still returns four entries: x^4 = 1 has two real roots,
    // and NaN fills the other two places.
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, 0, 0, -1), ElementsAre(1, -1, testing::IsNan(), testing::IsNan()));
}

TEST_F(HelpersTest, CurvesLeaveOutTheStartAndBendToTheRight) {
    // Two segments give the points at t = 0.5 and t = 1. The control point is the middle (1, 0, 0)
    // moved by 1 to (1, -1, 0), and half its weight puts the curve at y = -0.5.
    EXPECT_THAT(Bezier::GetQuadraticCurve({}, {2, 0, 0}, 1.0f, 2), ElementsAre(Vector3(1, -0.5f, 0), Vector3(2, 0, 0)));
    EXPECT_THAT(Bezier::GetQuadraticCurve({}, {0, 0, 2}, 1.0f, 2), ElementsAre(Vector3(0, 0, 1), Vector3(0, 0, 2)));
    // At t = 0.5 the weights are 1/8 for the ends and 3/8 for the controls. The result (1, 3, 3)
    // shows that the second argument is the end point and the last two are the controls.
    EXPECT_EQ(Bezier::GetCubicCurve({}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}, 2)[0], Vector3(1, 3, 3));
}

TEST_F(HelpersTest, RandomPicksAvoidRepeats) {
    StackRandomizer randomizer(10, 3, 5);
    const std::vector picks{randomizer.GetRandomIndex(), randomizer.GetRandomIndex(), randomizer.GetRandomIndex()};
    EXPECT_THAT(picks, testing::UnorderedElementsAre(10, 11, 12));
    // Once the three indices 10 to 12 are used up, the one picked longest ago comes back first.
    EXPECT_EQ(randomizer.GetRandomIndex(), picks[0]);
    // Asking for more than there is gives each item once, a negative count still gives one item,
    // and an empty list gives a default value.
    EXPECT_THAT(ArrayExtension::RandomObjects(picks, 9), testing::UnorderedElementsAreArray(picks));
    EXPECT_EQ(ArrayExtension::RandomObjects(picks, -1).size(), 1u);
    EXPECT_EQ(ArrayExtension::RandomObject(std::vector<int>()), 0);
}

TEST_F(HelpersTest, ListsAreEditedWithinTheirBounds) {
    using namespace ArrayExtension;
    std::vector<int> list;
    InitWith(
        list, [](int index) { return index; }, 3);
    // An index past the end appends and a negative one inserts at the front, so the list becomes
    // 8, 0, 1, 2, 7. Index 5 is then one past the last item, and RemoveAt refuses it. The chain
    // relies on running from left to right.
    EXPECT_TRUE(InsertExclusive(list, 99, 7) && InsertExclusive(list, -5, 8) && !AddExclusive(list, 1) &&
                !RemoveAt(list, 5));
    EXPECT_EQ(ListExtensions::Dequeue(list), 8);
    // The difference runs both ways and keeps duplicates: 0 and 7 are missing from the second
    // list, both nines from the first.
    EXPECT_THAT(Diff(list, {9, 1, 2, 9}), ElementsAre(0, 7, 9, 9));
    // The list itself is shortened and filled, which the AddRange below depends on.
    EXPECT_THAT(FillWith(EnsureLength(list, 2), 4), ElementsAre(4, 4));
    std::vector grid(2, std::vector<int>(2));
    // The first index runs fastest: [0][0] gets 0, [1][0] gets 1 and [0][1] gets 2.
    EXPECT_EQ(FillGridWith(grid, [next = 0]() mutable { return next++; })[0][1], 2);
    std::set<int> set{1};
    ListExtensions::AddRange(set, list);
    EXPECT_EQ(*ListExtensions::ItemAtIndexLinear(set, 1), 4);

    SceneObject& object = SceneObject::Create("A");
    // ArrayEqual is not symmetric: a null entry matches anything in the first list but not in the
    // second, so the order of arguments matters.
    const std::vector<Handle<SceneObject>> full{object}, gap{nullptr};
    EXPECT_TRUE(ArrayEqual(gap, full) && !ArrayEqual(full, gap) && ArrayContains(full, &object));

    CallbackCache<int> cache;
    int sum = 0;
    const Action<int> add = [&](int value) { sum += value; };
    cache.AddCallback("key", add);
    cache.AddCallback("key", add);
    // The callback was added twice but runs once, giving 2 and not 4. The first call also uses up
    // the key, so the second finds nothing to run.
    EXPECT_TRUE(cache.Call("key", 2) && !cache.Call("key", 3));
    EXPECT_EQ(sum, 2);
}

TEST_F(HelpersTest, ColoursVectorsAndNumbersConvert) {
    using namespace VectorExtension;
    const Color32 color{0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(Color32Extension::ToInt(color), 0x44112233);
    EXPECT_EQ(Color32Extension::ToColor32(0x44112233), color);
    // Adding 0xDD to 0x11 and 0x22 gives EE and FF; 0x33 would overflow and is held at FF. Alpha
    // keeps its 05.
    EXPECT_EQ(Color32Extension::ToHex(Color32Extension::Shift(Color32Extension::SetA(color, 5), 0xDD)), "#EEFFFF05");
    for (const auto& [hued, hue] :
         {std::pair<Color, float>{{0, 1, 0}, 120}, {{0, 0, 1}, 240}, {{1, 0, 1}, 300}, {{1, 1, 1}, 0}})
        EXPECT_FLOAT_EQ(ColorExtension::GetHue(hued), hue);
    // This is saturation relative to lightness: the spread 0.2 over 1 - |2 * 0.8 - 1| = 0.4 gives
    // 0.5.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation({0.9f, 0.7f, 0.7f}), 0.5f);
    EXPECT_EQ(VectorExtension::Clamp(Vector3(5, -5, 0.5f), 0, 1), Vector3(1, 0, 0.5f));
    EXPECT_TRUE(CompareTo(FlipX(Sub(Translate(Vector2(1, 2), 1, 1, 1), Vector2(1))), Vector3(-1, 2, 1), 0.01f));
    // The rectangle grows around its centre (1, 2), so its corner moves to (-1, -2).
    EXPECT_EQ(RectExtension::ScaleSizeBy({0, 0, 2, 4}, 2), (Rect{-1, -2, 4, 8}));
    // Digits are cut towards zero; rounding would give -1.24.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-1.239f, 2), -1.23f);
    const double start = SystemTime::Time();
    StepSeconds(2);
    EXPECT_NEAR(SystemTime::Time() - start, 2, 0.02);
}

TEST_F(HelpersTest, AGlobalResetUndoesTheParentsPose) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalScale({2, 4, 8});
    // To undo the parent, the child's local position has to become (-0.5, -0.5, 0.25) and its
    // local scale (0.5, 0.25, 0.125).
    EngineClassesExtension::GlobalReset(child, 5);
    EXPECT_EQ(child.Position(), Vector3(0, 0, 5));
    EXPECT_EQ(child.WorldScale(), Vector3(1));
    // The child has a Transform of its own, so getting the parent's shows that the search begins
    // one level up. An inactive parent is passed over, as the end of the test checks.
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Transform>(child.Owner()), &parent);
    parent.Owner().SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Transform>(child.Owner()), nullptr);
}

} // namespace
} // namespace brisklane::core
