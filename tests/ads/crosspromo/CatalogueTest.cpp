/*
 * Feeds JSON text to the two catalogue classes and checks which ad types come out and in which
 * order a waterfall hands out their promotions. A test builds a catalogue, takes the queue of one
 * ad type and compares the deep links drawn from it. The last test maps remote values onto the A/B
 * data.
 */
#include "ads/crosspromo/AdSourcesConfiguration.h"
#include "ads/crosspromo/CrossPromoAbTestData.h"
#include "engine/json/JsonMapper.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::ads {
namespace {

using CatalogueTest = tests::PhoneTest;

// Writes "b,a,c," for three items. An empty waterfall does not end the loop: the deep link of a
// default CrossPromoAdData is added instead.
std::string Take(AdImpressionWaterfall& waterfall, int count) {
    std::string names;
    while (count-- > 0)
        names += waterfall.GetNextItem().value_or(CrossPromoAdData()).deepLink + ",";
    return names;
}

TEST_F(CatalogueTest, PromotionsNeedAVideoAndAreQueuedByPriority) {
    // Keys differ in case, and a null and an unknown key must do no harm. "still" has no video and
    // drops out; b goes first with priority 1, while a and c tie at 5 and keep their listed order.
    const auto catalogue = AdSourcesConfiguration(R"({
        "XPROMO_INTER": [
            {"AppDeepLink": "a", "Priority": 5, "Arts": [{"ContentType": "VIDEO"}]},
            {"AppDeepLink": "still", "Arts": [{"ContentType": "IMAGE"}]},
            {"appDeepLink": "b", "priority": 1, "AppName": null, "more": 1,
             "Arts": [{"ContentType": "IMAGE", "PortraitUrl": "card"}, {"ContentType": "VIDEO", "PortraitUrl": "film"}]},
            {"AppDeepLink": "c", "Priority": 5, "Arts": [{"ContentType": "VIDEO"}]}],
        "xPromo_Window": [{"Arts": [{"ContentType": "IMAGE"}, {"ContentType": "VIDEO"}]}, {"Arts": []}]})");
    EXPECT_THAT(catalogue.AffectedAdTypes(), testing::ElementsAre(AdType::Interstitial));
    auto waterfall = *catalogue.CreateAdImpressionQueue(AdType::Interstitial);
    // The video's address and the picture's land in separate fields, although the picture is
    // listed first.
    EXPECT_EQ(waterfall.Queue()[0].portraitAdUrl + waterfall.Queue()[0].adCardPortraitUrl, "filmcard");
    EXPECT_EQ(Take(waterfall, 3), "b,a,c,");

    waterfall.RefreshQueue(AdImpressionWaterfall({waterfall.Queue()[0], waterfall.Queue()[1]}));
    EXPECT_EQ(Take(waterfall, 1), "a,");
    // Installed apps are passed over when an item is taken, not when the queue is built. With b
    // installed, a comes round repeatedly; with both installed there is nothing left.
    phone->installedApps.Install("b");
    EXPECT_EQ(Take(waterfall, 2), "a,a,");
    phone->installedApps.Install("a");
    EXPECT_FALSE(waterfall.GetNextItem());
}

TEST_F(CatalogueTest, AFaultyAnswerAffectsNothing) {
    // The constructor must survive all of these, including nesting 100,000 levels deep, which
    // plain recursion might not.
    const std::string bodies[] = {"",
                                  "{}",
                                  "[]",
                                  "null",
                                  "<html>",
                                  std::string(100'000, '['),
                                  R"({"xPromo_Inter": 3})",
                                  R"({"xPromo_Inter": [{"Arts": [{"ContentType": "VIDEO"}]}], "xPromo_Window": [{}]})"};
    for (const std::string& body : bodies)
        EXPECT_TRUE(AdSourcesConfiguration(body).AffectedAdTypes().empty()) << body.substr(0, 80);
}

TEST_F(CatalogueTest, ATestCatalogueKeepsItsOrderAndWhatWasReadBeforeAFault) {
    // Here a precedes b despite its higher number. The unreadable items of the second type cost
    // that type alone its queue.
    const auto catalogue = AdSourcesTestConfiguration(R"({"adSources": {
        "interstitial": {"waterfall": {"items": [{"AppId": "a", "Priority": 2}, {"AppId": "b", "Priority": 1}]}},
        "inGameVideo": {"waterfall": {"items": 7}}}})");
    EXPECT_FALSE(catalogue.CreateAdImpressionQueue(AdType::InGameVideo));
    auto waterfall = *catalogue.CreateAdImpressionQueue(AdType::Interstitial);
    EXPECT_EQ(Take(waterfall, 2), "a,b,");
}

TEST_F(CatalogueTest, RemoteValuesFillTheAbData) {
    // The two listed names combine into the single value 3.
    const auto data = FromJson<CrossPromoAbTestData>(JsonValue::Parse(R"({"xPromoInterstitialMaxPerDay": 1,
        "xPromoInGamePlacement": "InGame, MainMenu", "xPromoInGameSize": {"x": 1, "y": 2},
        "xPromoInGameButtonColor": {"r": 0, "g": 1, "b": 0, "a": 1}})"));
    EXPECT_EQ(data.xPromoInterstitialMaxPerDay, 1);
    EXPECT_EQ(data.xPromoInGamePlacement, Placement{3});
    EXPECT_EQ(data.xPromoInGameSize, Vector2(1, 2));
    EXPECT_EQ(data.xPromoInGameButtonColor, (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace brisklane::ads
