/*
 * Builds the parameters for a promotion's impressions, clicks and shows and sends them through
 * `QvAppsFlyerManager`. All three pass through `Track`, which waits for the advertising
 * identifier, adds it and then sends. A click also opens the store as its follow-up. Conversion
 * news takes a separate path: `Initialize` subscribes, and the handler relays it.
 */
#include "platform/attribution/AppsFlyerCrossPromoTracker.h"

#include "engine/app/Application.h"
#include "platform/attribution/QvAppsFlyerManager.h"
#include "platform/bridge/AdvertisingIdentifierLookup.h"
#include "platform/http/Url.h"

namespace brisklane::platform {

using core::ICrossPromoAdData;
using Tracker = AppsFlyerCrossPromoTracker;

namespace {

/// Sends the parameters once the advertising identifier is among them; `then` runs with or without one.
void Track(HttpFields parameters, Action<const HttpFields&> send, Action<> then = {}) {
    // The second callback is bare `then`: without an identifier `send` is skipped but the
    // follow-up still runs. `then` is copied rather than moved because both callbacks need it.
    AdvertisingIdentifierLookup::Instance().GetAdvertisingIdentifier(
        [parameters = std::move(parameters), send = std::move(send), then](const std::string& identifier) mutable {
            parameters[Tracker::AdIdentifierKey] = identifier;
            send(parameters);
            then();
        },
        then);
}

} // namespace

std::string Tracker::CampaignName() const {
    return QvAppsFlyerManager::GetCampaignName();
}

void Tracker::Initialize() {
    QvAppsFlyerManager::OnConversionDataReceived().Subscribe(this,
                                                             &Tracker::QvAppsFlyerManager_OnConversionDataReceived);
    QvAppsFlyerManager::Initialize();
}

void Tracker::QvAppsFlyerManager_OnConversionDataReceived() {
    // Dropped before raising, so later conversion reports are not relayed unless `Initialize`
    // subscribes again.
    QvAppsFlyerManager::OnConversionDataReceived().Unsubscribe(this,
                                                               &Tracker::QvAppsFlyerManager_OnConversionDataReceived);
    OnConversionDataReceived.Raise();
}

void Tracker::TrackImpression(const ICrossPromoAdData& data, const std::string& placement, const std::string& version) {
    // The store id and parameters are read out now and owned by the callback, which therefore does
    // not depend on `data` still existing when the identifier arrives.
    Track(GetData(data, placement, version), [storeId = data.StoreId()](const HttpFields& parameters) {
        QvAppsFlyerManager::TrackCrossPromoImpression(storeId, parameters);
    });
}

void Tracker::TrackClickAndOpenStore(const ICrossPromoAdData& data, const std::string& placement,
                                     const std::string& version) {
    const std::string storeId = data.StoreId();
    // The store opens after the click has been handed over, or without any report when there is no
    // identifier, so the player gets there either way.
    Track(
        GetData(data, placement, version),
        [storeId](const HttpFields& parameters) { QvAppsFlyerManager::TrackCrossPromoClick(storeId, parameters); },
        [storeId] {
            Application::OpenUrl(AppendQuery("market://details", {{"id", storeId}}));
        });
}

void Tracker::TrackAdShow(const std::string& eventName, const std::string& status, const ICrossPromoAdData& data,
                          const std::string& isWatched) {
    HttpFields parameters{{"pid", "af_cross_promotion"},
                          {"status", status},
                          {"ad", data.PromotionName()},
                          {AdIdentifierKey, ""},
                          {"appname", data.AppId()}};
    if (!isWatched.empty())
        parameters["is_watched"] = isWatched;
    Track(std::move(parameters),
          [eventName](const HttpFields& complete) { QvAppsFlyerManager::LogRichEvent(eventName, complete); });
}

// Version and placement are set even when empty, while an empty promotion value leaves its key
// out. With no campaign name and no placement, "c" is absent but "af_sub2" is there, empty. The
// current app id goes under two keys, "af_siteid" and "af_sub5".
HttpFields Tracker::GetData(const ICrossPromoAdData& data, const std::string& placement, const std::string& version) {
    HttpFields parameters;
    const auto addIfKnown = [&](const std::string& key, const std::string& value) {
        if (!value.empty())
            parameters[key] = value;
    };
    addIfKnown("pid", data.MediaSource());
    addIfKnown("c", data.CampaignName());
    addIfKnown("af_c_id", data.CampainId());
    addIfKnown("af_ad", data.PromotionName());
    addIfKnown("af_siteid", data.CurrentAppId());
    parameters["af_sub1"] = version;
    parameters["af_sub2"] = placement;
    addIfKnown("af_sub5", data.CurrentAppId());
    addIfKnown("af_click_lookback", data.ClickLookbackPeriod());
    addIfKnown("af_viewthrough_lookback", data.ViewthroughLookbackPeriod());
    return parameters;
}

// Only the store id goes through `PathSegment`; `baseUrl` is used as given, with no separator
// added here.
std::string Tracker::BuildUrl(const std::string& baseUrl, const std::string& storeId, const HttpFields& parameters) {
    return AppendQuery(baseUrl + PathSegment(storeId), parameters);
}

} // namespace brisklane::platform
