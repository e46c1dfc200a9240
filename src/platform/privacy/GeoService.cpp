/*
 * Finds the player's country at the start and stores it in the statistics manager. Register asks
 * for the lookup and binds the service only when it succeeds; Initialize skips the network when
 * the country is known or the device is offline. Otherwise LookUp sends one request under a time
 * limit and reports through the callback.
 */
#include "platform/privacy/GeoService.h"

#include "engine/app/Application.h"
#include "engine/json/JsonMapper.h"
#include "platform/bridge/QvActivity.h"
#include "platform/bridge/ReachabilityHandler.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::platform {

using namespace core;

namespace {

constexpr auto GeoUrl = "/geo";

/// The lookup holds up the start, also when a server sends its answer a byte at a time.
constexpr int TimeLimitMilliseconds = 2800;

enum class Status { NOT_FOUND, SUCCESS, FAILED };

/// The reply's records, with the members that are used.
struct Address {
    static void Describe(TypeBuilder<Address>& type) { type.Field("country_code", &Address::countryCode); }
    std::string countryCode;
};

struct Place {
    static void Describe(TypeBuilder<Place>& type) { type.Field("address", &Place::address); }
    std::optional<Address> address;
};

struct PlaceResponse {
    static void Describe(TypeBuilder<PlaceResponse>& type) {
        type.Field("place", &PlaceResponse::place).Field("status", &PlaceResponse::status);
    }
    std::optional<Place> place;
    // A reply without a status keeps this value and so counts as an unknown country.
    Status status = Status::NOT_FOUND;
};

bool StoreCountry(const HttpGetResponse& response, IStatisticsManager& statistics) {
    if (response.responseCode != HttpResponseCode::Ok)
        return false;
    // An Error raised while reading the body ends in LookUp's catch and counts as a failed lookup.
    const auto reply = FromJson<PlaceResponse>(JsonValue::Parse(response.body));
    if (reply.status != Status::SUCCESS)
        return true;
    // Success without an address is a failure, as there is no country to store.
    if (!reply.place || !reply.place->address)
        return false;
    statistics.SetCountryCode(reply.place->address->countryCode);
    return true;
}

} // namespace

void GeoService::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) {
    const auto statistics = container.GetService<IStatisticsManager>();
    if (!statistics) {
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    // The callback may run before Initialize returns, or later from the lookup. It holds this
    // object and the container by address, so both must live until then.
    Initialize(statistics, [this, &container, onCompleteCallback, onErrorCallback](bool succeeded) {
        if (!succeeded) {
            onErrorCallback(*this, InitializationStatus::Warning);
            return;
        }
        // Bound before the completion callback, so that whatever runs next can already find the
        // service.
        container.CreateService<GeoService>(*this).BindTo<IGeoService>().AsSingleton();
        onCompleteCallback();
    });
}

void GeoService::Initialize(std::shared_ptr<IStatisticsManager> statisticsManager, Action<bool> onComplete) {
    if (!statisticsManager->CountryCode().empty())
        onComplete(true);
    else if (ReachabilityHandler::Instance().NetworkStatus() == NetworkStatus::NotReachable)
        onComplete(false);
    else
        LookUp(std::move(statisticsManager), std::move(onComplete));
}

Task<> GeoService::LookUp(std::shared_ptr<IStatisticsManager> statisticsManager, Action<bool> onComplete) {
    const auto& settings = OnlineServiceSettings::Instance();
    // With the base "host" and the endpoint "/location", the request goes to "host/location/geo".
    const auto client = std::make_shared<EngineHttpClient>(OnlineServiceSettings::Resolve(settings.geoEndpoint));
    // This must come before Get, which copies the client's headers into the request when it makes
    // it.
    client->SetBasicAuthorizationToken(settings.geoAuthKey);
    const CancellationSource timeLimit;
    // The limit covers the whole exchange; when it runs out, the cancelled send throws and lands
    // in the catch below.
    timeLimit.CancelAfter(TimeLimitMilliseconds);

    bool succeeded = false;
    try {
        const HttpGetResponse response = co_await client->Get(GeoUrl)->SendAsync(timeLimit.Token());
        succeeded = StoreCountry(response, *statisticsManager);
    } catch (const Error&) {
        succeeded = false;
    }
    // Called outside the try, so an error thrown by the callback is not taken for a failed lookup
    // and the callback is not called twice.
    onComplete(succeeded);
}

bool QvApplicationVersionComparator::IsCurrentGameVersionLatest() {
    return !QvActivity::IsNeedUpdate();
}

void QvApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string&) {
    Application::OpenUrl(url);
}

} // namespace brisklane::platform
