/*
 * Fills the cross-promotion tuning values, and the set of screens a widget may stand on, from
 * JSON. An object starts with its defaults, and the mapper then writes values through the member
 * pointers that Describe lists. A placement takes a path of its own: its converter splits the text
 * at commas, turns each part into a flag and joins the flags with a bitwise or.
 */
#include "ads/crosspromo/CrossPromoAbTestData.h"

#include "base/Text.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::ads {
namespace {

// Tries the described names first, ignoring case and outer spaces, and otherwise reads the text as
// a number. Names and numbers can therefore stand in one list: "1,StartLevel" gives 1 | 4 = 5.
int ReadFlag(std::string_view text) {
    for (const Enumerator& flag : TypeOf<Placement>().Enumerators())
        if (EqualsIgnoreCase(flag.name, Trim(text)))
            return static_cast<int>(flag.value);
    return FromJson<int>(text);
}

// The text "InGame, finishlevel" gives 1 | 8 = 9, while "6" matches no name and is read as 6,
// which is MainMenu and StartLevel together. The target has to be a Placement, since the cast from
// void checks nothing.
void ReadPlacement(const JsonValue& json, void* target) {
    int flags = 0;
    for (const std::string& flag : Split(FromJson<std::string>(json), ','))
        flags |= ReadFlag(flag);
    *static_cast<Placement*>(target) = static_cast<Placement>(flags);
}

} // namespace

// ReadFlag matches against this list, so a flag left out of it can be given by number but not by
// name.
void Describe(TypeBuilder<Placement>& type) {
    type.Attribute(JsonConverter{&ReadPlacement})
        .Enumerator("None", Placement::None)
        .Enumerator("InGame", Placement::InGame)
        .Enumerator("MainMenu", Placement::MainMenu)
        .Enumerator("StartLevel", Placement::StartLevel)
        .Enumerator("FinishLevel", Placement::FinishLevel)
        .Enumerator("RewardedWindow", Placement::RewardedWindow);
}

// These three members are inherited, so they cannot have initialisers in the class body as the
// other defaults do.
CrossPromoAbTestData::CrossPromoAbTestData() {
    xPromoIntersititalPresentationOffset = 4;
    xPromoInterstitialMaxPerDay = 3;
    xPromoFirstInterstitialShowNumber = 4;
}

void CrossPromoAbTestData::Describe(TypeBuilder<CrossPromoAbTestData>& type) {
    using Self = CrossPromoAbTestData;
    // The strings are what the configuration is matched by: a member may be renamed, but its
    // string has to stay as it is.
    type.Field("xPromoIntersititalPresentationOffset", &Self::xPromoIntersititalPresentationOffset)
        .Field("xPromoInterstitialMaxPerDay", &Self::xPromoInterstitialMaxPerDay)
        .Field("xPromoFirstInterstitialShowNumber", &Self::xPromoFirstInterstitialShowNumber)
        .Field("xPromoInterstitialAppNameColor", &Self::xPromoInterstitialAppNameColor)
        .Field("xPromoInterstitialAppNameShadowColor", &Self::xPromoInterstitialAppNameShadowColor)
        .Field("xPromoInterstitialBackgroundColor", &Self::xPromoInterstitialBackgroundColor)
        .Field("xPromoInterstitialSkipButtonShowDelay", &Self::xPromoInterstitialSkipButtonShowDelay)
        .Field("xPromoInterstitialCloseButtonShowDelay", &Self::xPromoInterstitialCloseButtonShowDelay)
        .Field("xPromoInterstitialIsVideoLooped", &Self::xPromoInterstitialIsVideoLooped)
        .Field("xPromoInGameBackgroundColor", &Self::xPromoInGameBackgroundColor)
        .Field("xPromoInGameButtonColor", &Self::xPromoInGameButtonColor)
        .Field("xPromoInGameText", &Self::xPromoInGameText)
        .Field("xPromoInGameTextSize", &Self::xPromoInGameTextSize)
        .Field("xPromoInGameSize", &Self::xPromoInGameSize)
        .Field("xPromoInGamePosition", &Self::xPromoInGamePosition)
        .Field("xPromoInGameRotation", &Self::xPromoInGameRotation)
        .Field("xPromoInGamePlacement", &Self::xPromoInGamePlacement)
        .Field("xPromoInGameStartLevel", &Self::xPromoInGameStartLevel)
        .Field("xPromoInGameCloseOnClick", &Self::xPromoInGameCloseOnClick);
}

} // namespace brisklane::ads
