/*
 * Runs cross-promotion from start to shutdown. Initialize stores what the game supplies, creates
 * the client, the content provider and one director for each ad type, and connects once the
 * tracker knows the campaign. A configuration that arrives is given to the sources, whose
 * directors then start loading content; a disconnect saves the context and stops them. Showing
 * goes straight to the source of the type asked for, and the sources report back through the Raise
 * methods.
 */
#include "ads/crosspromo/CrossPromoService.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/InGameVideoViewController.h"
#include "ads/crosspromo/InterstitialViewController.h"
#include "ads/crosspromo/PlatformButton.h"
#include "ads/crosspromo/PostEvent.h"
#include "core/services/Services.h"
#include "engine/app/Application.h"

namespace brisklane::ads {
namespace {

struct StoredService {
    std::shared_ptr<CrossPromoService> instance = core::Services::GetService<CrossPromoService>();
};

// Raises the error before the caller's assignment takes place, so a field keeps its former value
// when its argument is null.
template <class T>
std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* message) {
    if (!value)
        throw NullReferenceError(message);
    return value;
}

} // namespace

CrossPromoService& CrossPromoService::Instance() {
    // A reference to the stored pointer, so that the service created below is kept. With a copy,
    // each call without a bound service would make a new one.
    auto& instance = Global<StoredService>().instance;
    if (!instance)
        instance = std::make_shared<CrossPromoService>();
    return *instance;
}

std::filesystem::path CrossPromoService::GetCachePath() {
    return Application::PersistentDataPath() / "xpromo-cache";
}

void CrossPromoService::Initialize(const ICrossPromoSettings& settings,
                                   std::shared_ptr<core::IAdvertisingNecessaryInfo> newGameData,
                                   std::shared_ptr<CrossPromoAbTestData> newAbTestData,
                                   std::shared_ptr<core::ICrossPromoTracker> crossPromoTracker) {
    if (IsInitialized()) {
        CrossPromoDebug::Log("Cross-promo service is already initialized.");
        return;
    }
    gameData = Require(std::move(newGameData),
                       "Failed to initialize cross-promo service due to IAdvertisingNecessaryInfo is null.");
    abTestData = Require(std::move(newAbTestData),
                         "Failed to initialize cross-promo service due to ICrossPromoAbTestData is null.");
    tracker = Require(std::move(crossPromoTracker),
                      "Failed to initialize cross-promo service due to CrossPromoTracker is null.");
    tracker->Initialize();

    // IsInitialized turns true with this assignment. An error here or earlier leaves the service
    // uninitialized, and a later call may try again.
    apiClient = Require(settings.CreateApiClient(), "Failed to initialize cross-promo service due ApiClient is null.");
    apiClient->AdSourcesConfigurationReceived.Subscribe(this, &CrossPromoService::OnAdSourcesConfigurationReceived);
    apiClient->Disconnecting.Subscribe(this, &CrossPromoService::OnDisconnecting);
    contentProvider = std::make_shared<ContentProvider>(GetCachePath(), apiClient);
    // The directors have to exist before Connect, because a received configuration looks them up
    // by ad type and skips the types it does not find.
    adSourceDirectors.push_back(std::make_unique<AdSourceDirector>(std::make_unique<InterstitialAdSource>()));
    adSourceDirectors.push_back(std::make_unique<AdSourceDirector>(std::make_unique<InGameVideoAdSource>()));

    // Subscribed before the name is read, since another thread may report between the two.
    tracker->OnConversionDataReceived.Subscribe(this, &CrossPromoService::OnConversionDataReceived);
    if (!tracker->CampaignName().empty()) {
        tracker->OnConversionDataReceived.Unsubscribe(this, &CrossPromoService::OnConversionDataReceived);
        Connect();
    }
}

// May run on another thread, so it does no more than end the subscription and post Connect to the
// main thread, where the service has to be used.
void CrossPromoService::OnConversionDataReceived() {
    tracker->OnConversionDataReceived.Unsubscribe(this, &CrossPromoService::OnConversionDataReceived);
    MainThread::Post({this, &CrossPromoService::Connect});
}

void CrossPromoService::OnAdSourcesConfigurationReceived(const AdSourcesConfiguration& context) {
    CrossPromoDebug::Log("[CrossPromoService] Ad sources configuration data received.");
    // OnDisconnecting cancels this source. Without a new one, each reload after a reconnect would
    // get a cancelled token and drop its result.
    reloadCancellation = {};
    for (const AdType adType : context.AffectedAdTypes()) {
        AdSourceDirector* director = GetAdSourceDirector(adType);
        // An ad type without a director is logged and skipped, so the remaining types still get
        // their data.
        if (!director) {
            CrossPromoDebug::Log("Missing ad source with type '{0}'", EnumName(adType));
            continue;
        }
        CrossPromoDebug::Log("[CrossPromoService] Received data for ad source of type: {0}", EnumName(adType));
        // Configured first, so that the loading cycle starts from the new configuration and not
        // from the previous one.
        director->AdSource().Configure(context);
        director->StartLoadingCycle(contentProvider);
    }
}

void CrossPromoService::OnDisconnecting(IApiClient&) {
    CrossPromoDebug::Log("[CrossPromoService] Disconnecting.");
    // The context is saved while the loading cycles are still up; after that, pending reloads are
    // cancelled and the cycles shut down.
    Guarded([this] { contentProvider->SaveContext(true); });
    reloadCancellation.Cancel();
    for (const auto& director : adSourceDirectors)
        director->ShutdownLoadingCycle();
}

Task<> CrossPromoService::ReloadWaterfall() {
    if (!IsInitialized())
        co_return;
    CrossPromoDebug::Log("[CrossPromoService] ReloadWaterfall.");
    // Taken before the wait, because a configuration arriving meanwhile replaces
    // reloadCancellation. The token stays tied to the source that was current when the reload
    // began.
    const CancellationToken token = reloadCancellation.Token();
    try {
        const auto configuration = co_await apiClient->GetAdSourcesConfigurationAsync(token);
        // Tested again after the wait: a disconnect in between has shut the loading cycles down,
        // and a late answer must not start them again.
        if (!configuration || token.IsCancellationRequested())
            co_return;
        for (const auto& director : adSourceDirectors) {
            // Unlike a received configuration, which is applied with Configure to the affected
            // types, a reload calls Refresh on each source.
            director->AdSource().Refresh(*configuration);
            director->StartLoadingCycle(contentProvider);
        }
    } catch (const Error&) {
        CrossPromoDebug::Log(std::current_exception());
    }
}

bool CrossPromoService::IsAdAvailable(AdType adType) const {
    const IAdSource* source = GetAdSource(adType);
    return source && source->IsAdAvailable();
}

void CrossPromoService::ShowAd(AdType adType, const std::string& placement, ImpressionCallback callback) {
    if (IAdSource* source = GetAdSource(adType))
        source->ShowAd(placement, std::move(callback));
    else
        callback({AdImpressionStatus::NotSupported, placement});
}

// Null for a type that has no director, which before Initialize means any type.
IAdSource* CrossPromoService::GetAdSource(AdType adType) const {
    const AdSourceDirector* director = GetAdSourceDirector(adType);
    return director ? &director->AdSource() : nullptr;
}

// The overload for AdType passes the enumerator's name, so a source is found only if its
// Identifier equals that name, apart from case.
AdSourceDirector* CrossPromoService::GetAdSourceDirector(std::string_view identifier) const {
    for (const auto& director : adSourceDirectors)
        if (EqualsIgnoreCase(director->AdSource().Identifier(), identifier))
            return director.get();
    return nullptr;
}

void CrossPromoService::Connect() {
    // Does nothing before Initialize, when there is no client yet.
    if (apiClient)
        apiClient->Connect();
}

void CrossPromoService::Disconnect() {
    if (apiClient)
        apiClient->Disconnect();
}

ConnectionStatus CrossPromoService::ConnectionStatus() const {
    return apiClient ? apiClient->Status() : ConnectionStatus::Disconnected;
}

// Like the two methods below, posts the event instead of raising it directly, so a handler that
// calls back into the service does not run in the middle of the source's own work.
void CrossPromoService::RaiseAdAvailableEvent(AdType adType) {
    PostEvent(*this, AdAvailable, adType);
}

void CrossPromoService::RaiseAdStartedEvent(AdType adType) {
    PostEvent(*this, AdStarted, adType);
}

void CrossPromoService::RaiseAdClosedEvent(AdType adType, const AdImpressionResult& result) {
    PostEvent(*this, AdClosed, adType, result);
}

void RegisterCrossPromoTypes() {
    RegisterTypes<CrossPromoSettings, InternalSettings, AdVideoPlayer, InterstitialViewController,
                  InGameVideoViewController, PlatformButton>();
}

} // namespace brisklane::ads
