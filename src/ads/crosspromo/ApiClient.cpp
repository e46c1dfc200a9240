/*
 * Holds the connection to the promotions service, which amounts to one fetched catalogue plus a
 * queue for file downloads. `Connect` starts a main cycle that retries until the catalogue
 * arrives, then reports `Connected` and hands the catalogue out. `Disconnect` cancels the cycle's
 * token, but `Disconnected` is reported only when no fetch is running. `status` and `isFetching`
 * together carry that state, and a subclass supplies the single request.
 */
#include "ads/crosspromo/ApiClient.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "base/Base64.h"
#include "base/MainThread.h"
#include "engine/input/Screen.h"
#include "platform/bridge/AdvertisingIdentifierLookup.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/TaskExtensions.h"

namespace brisklane::ads {
namespace {

/// In milliseconds.
constexpr int FirstRetryPause = 1000;
constexpr int LongestRetryPause = 60'000;
constexpr int IdentifierPollDelay = 250;

constexpr auto IdKey = "advertising_id";
constexpr auto LogTag = CrossPromoDebug::ApiClient;

} // namespace

// The credentials take the form "id:key" in Base64, as Basic authorization requires, and are set
// only when both parts are given. The queue shares the same HTTP client.
BaseApiClient::BaseApiClient(std::string_view endpoint, const std::string& appId, const std::string& secretKey)
    : httpClient(std::make_shared<platform::EngineHttpClient>(endpoint)), downloadingQueue(httpClient) {
    if (!appId.empty() && !secretKey.empty())
        httpClient->SetBasicAuthorizationToken(ToBase64(appId + ":" + secretKey));
}

// The status changes before the event, so a handler that asks for `Status` sees the new one.
void BaseApiClient::MoveTo(ConnectionStatus next, const Event<IApiClient&>& event) {
    status = next;
    event.RaiseGuarded(*this);
}

void BaseApiClient::Connect() {
    if (status == ConnectionStatus::Disconnecting)
        CrossPromoDebug::Log(LogTag, "Cannot perform connect while disconnecting.");
    if (status != ConnectionStatus::Disconnected)
        return;
    // A cancelled source stays cancelled, so each connection takes a new one. `isFetching` is set
    // before `Connecting` is raised: a handler that disconnects right there then leaves the ending
    // to the cycle, which starts with a cancelled token and finishes through `EndCancelledCycle`.
    mainCycleCancellation = {};
    isFetching = true;
    MoveTo(ConnectionStatus::Connecting, Connecting);
    RunMainCycleAsync(mainCycleCancellation.Token());
}

// During a fetch this takes two passes: the first cancels, the second comes from
// `EndCancelledCycle` and raises `Disconnected`. When already connected, no fetch is running and
// one call raises both events.
void BaseApiClient::Disconnect() {
    if (status == ConnectionStatus::Connecting || status == ConnectionStatus::Connected) {
        status = ConnectionStatus::Disconnecting;
        mainCycleCancellation.Cancel();
        Disconnecting.RaiseGuarded(*this);
    }
    // The status is read again because a handler of `Disconnecting` may have called `Disconnect`
    // and finished the job; `Disconnected` is then not raised twice.
    if (status == ConnectionStatus::Disconnecting && !isFetching)
        MoveTo(ConnectionStatus::Disconnected, Disconnected);
}

void BaseApiClient::EndCancelledCycle() {
    isFetching = false;
    Disconnect();
}

Task<> BaseApiClient::RunMainCycleAsync(CancellationToken cancellationToken) {
    downloadingQueue.SetExecutionCancellationToken(cancellationToken);
    std::optional<AdSourcesConfiguration> configuration;
    try {
        configuration = co_await FetchWithRetriesAsync(cancellationToken);
    } catch (const CancelledError&) {
        configuration.reset();
    }
    // The token is checked even when a catalogue came, since it may arrive after a cancellation;
    // going on would turn `Disconnecting` back into `Connected`.
    if (!configuration || cancellationToken.IsCancellationRequested()) {
        // This may be inside `Disconnect`, which has yet to raise its event.
        MainThread::Post({this, &BaseApiClient::EndCancelledCycle});
        co_return;
    }
    isFetching = false;
    // `Connected` comes before the catalogue, so its receivers find the client ready for
    // downloads. They get a reference to a local of this coroutine and must copy what they keep.
    MoveTo(ConnectionStatus::Connected, Connected);
    AdSourcesConfigurationReceived.RaiseGuarded(*configuration);
}

Task<AdSourcesConfiguration> BaseApiClient::FetchWithRetriesAsync(CancellationToken cancellationToken) {
    // The pauses run 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to the longest.
    for (int pause = FirstRetryPause;; pause = std::min(2 * pause, LongestRetryPause)) {
        co_await platform::TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        try {
            if (auto configuration = co_await GetAdSourcesConfigurationAsync(cancellationToken))
                co_return std::move(*configuration);
        } catch (const std::exception&) {
            // A cancellation also lands in this handler and has to leave the loop, not count as a
            // failed attempt. The pause stands after the handler because C++ allows no `co_await`
            // inside one.
            cancellationToken.ThrowIfCancellationRequested();
        }
        CrossPromoDebug::Log(LogTag, "Failed to get cross-promo promotion data.");
        co_await Delay(pause, cancellationToken);
    }
}

Task<platform::DownloadFileResponse> BaseApiClient::DownloadFileAsync(std::string url, std::filesystem::path path,
                                                                      std::optional<std::string> eTag,
                                                                      size_t maxBodyBytes,
                                                                      CancellationToken cancellationToken) {
    if (!IsReady())
        throw InvalidOperationError("Connection is not ready.");
    // The request ends when either the caller cancels or the connection is closed. `link` stays in
    // the coroutine's frame until the request is done.
    const CancellationSource either(cancellationToken);
    const auto link = mainCycleCancellation.Token().Register([either] { either.Cancel(); });
    const auto request = std::make_shared<platform::DownloadFileRequest>(url, path, eTag, either.Token(), maxBodyBytes);
    downloadingQueue.Enqueue(request);
    co_return co_await request->GetTask();
}

Task<std::optional<AdSourcesConfiguration>>
ApiClient::GetAdSourcesConfigurationAsync(CancellationToken cancellationToken) {
    const auto& tracker = CrossPromoService::Instance().Tracker();
    const std::string campaignName = tracker ? tracker->CampaignName() : "";
    const auto request = HttpClient().Get("/promotions/v2/grouped");
    request->SetParameter("countryCode", "US")
        .SetParameter("width", Screen::Width())
        .SetParameter("height", Screen::Height())
        .SetParameter("uaCampaignName", campaignName)
        .SetParameter("idfv", "")
        .SetParameter("idKey", IdKey);
    CrossPromoDebug::Log(LogTag, "Campaign Name: {0}", campaignName);
    CrossPromoDebug::Log(LogTag, "IDFV: ");
    CrossPromoDebug::Log(LogTag, "Id key: {0}", IdKey);

    const auto identifier =
        co_await platform::AdvertisingIdentifierLookup::Instance().GetAdvertisingIdentifierAsync(IdentifierPollDelay);
    request->SetParameter("idValue", identifier.value_or(""));
    CrossPromoDebug::Log(LogTag, "Advertising id: {0}", identifier.value_or(""));

    const auto response = co_await request->SendAsync(cancellationToken);
    CrossPromoDebug::Log(LogTag, "GetAdSourcesConfigurationAsync: rc = {0}; body = {1}", response.responseCode,
                         response.body);
    // An answer other than 200 makes the caller's loop try again. A 200 with a faulty body does
    // not: it yields a catalogue that affects no ad type, and the client counts as connected.
    if (response.responseCode != platform::HttpResponseCode::Ok)
        co_return std::nullopt;
    co_return AdSourcesConfiguration(response.body);
}

} // namespace brisklane::ads
