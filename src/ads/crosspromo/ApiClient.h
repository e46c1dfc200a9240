#pragma once

#include "ads/crosspromo/AdSourcesConfiguration.h"
#include "platform/http/DownloadingQueue.h"

namespace brisklane::ads {

enum class ConnectionStatus { Disconnected, Connecting, Connected, Disconnecting };

/// The link to the promotions service. Main thread only.
class IApiClient {
public:
    virtual ~IApiClient() = default;

    Event<const AdSourcesConfiguration&> AdSourcesConfigurationReceived;
    Event<IApiClient&> Connecting;
    Event<IApiClient&> Connected;
    Event<IApiClient&> Disconnecting;
    Event<IApiClient&> Disconnected;

    [[nodiscard]] virtual ConnectionStatus Status() const = 0;
    [[nodiscard]] bool IsReady() const { return Status() == ConnectionStatus::Connected; }
    /// Asks for the catalogue, with growing pauses, until it arrives; that is what being connected means.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;

    /// Downloads run one at a time; a body longer than `maxBodyBytes` fails at once. Raises `InvalidOperationError`
    /// unless the client is ready.
    virtual Task<platform::DownloadFileResponse> DownloadFileAsync(std::string url, std::filesystem::path path,
                                                                   std::optional<std::string> eTag, size_t maxBodyBytes,
                                                                   CancellationToken cancellationToken) = 0;
    /// One request. It gives nothing for an answer other than 200.
    virtual Task<std::optional<AdSourcesConfiguration>>
    GetAdSourcesConfigurationAsync(CancellationToken cancellationToken) = 0;
};

/// The connection and the downloads, which every version of the protocol shares.
class BaseApiClient : public IApiClient, public Trackable {
public:
    BaseApiClient(std::string_view endpoint, const std::string& appId, const std::string& secretKey);

    ConnectionStatus Status() const override { return status; }
    void Connect() override;
    void Disconnect() override;
    Task<platform::DownloadFileResponse> DownloadFileAsync(std::string url, std::filesystem::path path,
                                                           std::optional<std::string> eTag, size_t maxBodyBytes,
                                                           CancellationToken cancellationToken) override;

protected:
    [[nodiscard]] platform::IHttpClient& HttpClient() const { return *httpClient; }

private:
    void MoveTo(ConnectionStatus next, const Event<IApiClient&>& event);
    void EndCancelledCycle();
    Task<> RunMainCycleAsync(CancellationToken cancellationToken);
    Task<AdSourcesConfiguration> FetchWithRetriesAsync(CancellationToken cancellationToken);

    std::shared_ptr<platform::IHttpClient> httpClient;
    platform::DownloadingQueue downloadingQueue;
    CancellationSource mainCycleCancellation;
    ConnectionStatus status = ConnectionStatus::Disconnected;
    bool isFetching = false;
};

/// The second version of the protocol.
class ApiClient final : public BaseApiClient {
public:
    using BaseApiClient::BaseApiClient;

    Task<std::optional<AdSourcesConfiguration>>
    GetAdSourcesConfigurationAsync(CancellationToken cancellationToken) override;
};

} // namespace brisklane::ads
