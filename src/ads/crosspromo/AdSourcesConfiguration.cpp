/*
 * Turns a JSON text into lists of promotions by ad type, from which the ad sources get their
 * waterfalls. The main format is read into private models, sorted by priority and flattened by
 * `ToAdData`, which picks a video and an image out of each promotion's arts. The test format is
 * closer to the final data and keeps its order. An `Error` while reading is logged and does not
 * leave either constructor. They add an ad type to `promotions` only along with a promotion, so a
 * queue made from it is not empty.
 */
#include "ads/crosspromo/AdSourcesConfiguration.h"

#include "ads/crosspromo/Constants.h"
#include "ads/crosspromo/CrossPromoDebug.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::ads {
namespace {

struct ArtItemModel {
    std::string contentType;
    std::string landscapeContentName;
    std::string landscapeUrl;
    std::string portraitContentName;
    std::string portraitUrl;
    std::string text;

    static void Describe(TypeBuilder<ArtItemModel>& type) {
        type.Field("ContentType", &ArtItemModel::contentType)
            .Field("LandscapeContentName", &ArtItemModel::landscapeContentName)
            .Field("LandscapeUrl", &ArtItemModel::landscapeUrl)
            .Field("PortraitContentName", &ArtItemModel::portraitContentName)
            .Field("PortraitUrl", &ArtItemModel::portraitUrl)
            .Field("Text", &ArtItemModel::text);
    }
};

/// Most members go straight into the promotion, some under another name.
struct PromotionModel : CrossPromoAdData {
    // Optional, so that a missing list, which rejects the whole configuration, can be told from an
    // empty one, which only drops this promotion.
    std::optional<std::vector<ArtItemModel>> arts;

    static void Describe(TypeBuilder<PromotionModel>& type) {
        type.Field("AppBundleId", &PromotionModel::appId)
            .Field("AppName", &PromotionModel::appName)
            .Field("AppDeepLink", &PromotionModel::deepLink)
            .Field("StoreId", &PromotionModel::storeId)
            .Field("AppStoreUrl", &PromotionModel::storeUrl)
            .Field("Priority", &PromotionModel::priority)
            .Field("CampainId", &PromotionModel::campainId)
            .Field("CampaignName", &PromotionModel::campaignName)
            .Field("PromotionId", &PromotionModel::promotionId)
            .Field("PromotionName", &PromotionModel::promotionName)
            .Field("AfClickLookback", &PromotionModel::clickLookbackPeriod)
            .Field("AfViewthroughLookback", &PromotionModel::viewthroughLookbackPeriod)
            .Field("MediaSource", &PromotionModel::mediaSource)
            .Field("CurrentAppId", &PromotionModel::currentAppId)
            .Field("Arts", &PromotionModel::arts);
    }
};

struct AdSourcesConfigurationModel {
    std::vector<PromotionModel> interstitials;
    std::vector<PromotionModel> windows;

    static void Describe(TypeBuilder<AdSourcesConfigurationModel>& type) {
        type.Field("xPromo_Inter", &AdSourcesConfigurationModel::interstitials)
            .Field("xPromo_Window", &AdSourcesConfigurationModel::windows);
    }
};

// Gives the first art of that type, or null. The pointer leads into the promotion's own `arts` and
// is valid only as long as they are.
const ArtItemModel* FindArt(std::span<const ArtItemModel> arts, std::string_view contentType) {
    const auto found = std::ranges::find(arts, contentType, &ArtItemModel::contentType);
    return found == arts.end() ? nullptr : &*found;
}

/// Nothing for a promotion without a video. For the in-game widget only the first art counts.
std::optional<CrossPromoAdData> ToAdData(const PromotionModel& promotion, AdType type) {
    if (!promotion.arts)
        throw JsonError("A promotion has no \"Arts\".");
    std::span<const ArtItemModel> arts = *promotion.arts;
    // A promotion whose first art is not a video is therefore left out for the widget, even if a
    // video follows.
    if (type == AdType::InGameVideo && !arts.empty())
        arts = arts.first(1);
    const ArtItemModel* video = FindArt(arts, Constants::Video);
    if (!video)
        return std::nullopt;

    // Copies the base part alone, so the URLs are filled in without touching the model, and the
    // arts stay behind.
    auto data = static_cast<const CrossPromoAdData&>(promotion);
    data.portraitAdUrl = video->portraitUrl;
    data.landscapeAdUrl = video->landscapeUrl;
    data.portraitContentName = video->portraitContentName;
    data.landscapeContentName = video->landscapeContentName;
    if (type == AdType::Interstitial)
        data.appDescription = video->text;
    // The image is optional: without one the card's URLs are left as they are and the promotion
    // still counts.
    if (const ArtItemModel* image = FindArt(arts, Constants::Image)) {
        data.adCardPortraitUrl = image->portraitUrl;
        data.adCardLandscapeUrl = image->landscapeUrl;
    }
    return data;
}

// One URL serves both orientations of an in-game video, so it is read into a member of its own
// first.
struct TestAdData : CrossPromoAdData {
    std::string adUrl;

    static void Describe(TypeBuilder<TestAdData>& type) {
        type.Base<CrossPromoAdData>().Field("AdUrl", &TestAdData::adUrl);
    }
};

} // namespace

AdSourcesConfiguration::AdSourcesConfiguration(std::string_view json) {
    const auto add = [&](AdType type, std::vector<PromotionModel> models) {
        // Lower numbers come first and equal ones keep their order in the JSON: priorities 2, 1, 1
        // give the second, the third, then the first. The list is sorted in the lambda's own copy,
        // as the model is const.
        std::ranges::stable_sort(models, {}, &PromotionModel::priority);
        for (const PromotionModel& model : models)
            if (auto data = ToAdData(model, type))
                promotions[type].push_back(std::move(*data));
    };
    try {
        const auto model = FromJson<AdSourcesConfigurationModel>(JsonValue::Parse(json));
        add(AdType::Interstitial, model.interstitials);
        add(AdType::InGameVideo, model.windows);
    } catch (const Error&) {
        CrossPromoDebug::Log(std::current_exception());
        // All or nothing: an error in the windows also discards the interstitials that were
        // already added.
        promotions.clear();
    }
}

AdSourcesTestConfiguration::AdSourcesTestConfiguration(std::string_view json) {
    try {
        const JsonValue sources = JsonValue::Parse(json).Get("adSources");
        for (const auto& [type, name] :
             {std::pair(AdType::Interstitial, "interstitial"), {AdType::InGameVideo, "inGameVideo"}}) {
            for (TestAdData& item :
                 FromJson<std::vector<TestAdData>>(sources.Get(name).Get("waterfall").Get("items"))) {
                // The waterfall looks for an installed game by `deepLink`, so the application's id
                // has to be there.
                item.deepLink = item.appId;
                if (type == AdType::InGameVideo)
                    item.portraitAdUrl = item.landscapeAdUrl = item.adUrl;
                // Only the `CrossPromoAdData` part is stored, which drops `adUrl`; it must have
                // been copied into the other URLs by now.
                promotions[type].push_back(item);
            }
        }
    } catch (const Error&) {
        CrossPromoDebug::Log(std::current_exception());
    }
}

std::vector<AdType> AdSourcesConfiguration::AffectedAdTypes() const {
    std::vector<AdType> types;
    types.reserve(promotions.size());
    for (const auto& entry : promotions)
        types.push_back(entry.first);
    return types;
}

std::optional<AdImpressionWaterfall> AdSourcesConfiguration::CreateAdImpressionQueue(AdType type) const {
    const auto found = promotions.find(type);
    // The waterfall gets its own copy of the list and starts before its first item, so sources do
    // not share a place in it.
    return found == promotions.end() ? std::nullopt : std::optional(AdImpressionWaterfall(found->second));
}

} // namespace brisklane::ads
