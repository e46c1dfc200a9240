#pragma once

#include "core/services/AnalyticsContracts.h"
#include "platform/abtest/AbTestManifest.h"
#include "platform/http/HttpClient.h"

#include <chrono>

namespace brisklane::platform::abtest {

class IApiClient {
public:
    virtual ~IApiClient() = default;

    /// Gives the stored manifest, brought up to date if the server answers, or else the default one. It does not fail
    /// for anything that the network or the server does. `serviceData` must outlive the task.
    virtual Task<AbTestManifest> RequestAbTestManifestAsync(AbTestServiceData* serviceData,
                                                            CancellationToken cancellationToken) = 0;
};

/// The group and the sampling decision are drawn once, at the first start; later manifests bring only the remote
/// configuration. A device whose first request fails therefore stays in the default group.
class ApiClient : public IApiClient, public Trackable {
public:
    /// The logger may be null.
    explicit ApiClient(std::shared_ptr<core::IEventLogger> eventLogger) : eventLogger(std::move(eventLogger)) {}

    Task<AbTestManifest> RequestAbTestManifestAsync(AbTestServiceData* serviceData,
                                                    CancellationToken cancellationToken) final;

    /// What the server sent, now or, after a 304, last time.
    [[nodiscard]] const std::optional<AbTestManifestModel>& RemoteManifestModel() const { return remoteManifestModel; }
    [[nodiscard]] static std::filesystem::path RemoteManifestPath();
    /// Both raise for a file that cannot be written or read; without the file, loading changes nothing.
    void SaveRemoteManifest() const;
    void LoadRemoteManifest();

    [[nodiscard]] const std::shared_ptr<core::IEventLogger>& EventLogger() const { return eventLogger; }

protected:
    struct Download {
        int responseCode = -1;
        /// Only with 200.
        std::optional<AbTestManifest> manifest;
        std::optional<std::string> eTag;
    };

    virtual Task<Download> DownloadManifestAsync(std::optional<std::string> eTag,
                                                 CancellationToken cancellationToken) = 0;
    /// Keeps the model and resolves it. Raises `JsonError`.
    AbTestManifest CreateManifestFromJson(const std::string& text);

private:
    void MergeManifests(std::optional<AbTestManifest>& local, const Download& download) const;
    /// None, after a log line, when the copy is missing, damaged or not a manifest.
    [[nodiscard]] static std::optional<AbTestManifestModel> ReadRemoteManifestCopy();
    void SaveRemoteManifestCopy() const;
    void SendTestJoinedEvent(const AbTestManifest& manifest, bool successfullyDownloaded) const;
    void SendEventSamplingJoinedEvent() const;
    void SendConfigChangedEvent(const AbTestManifest& manifest) const;
    void SendEvent(const std::string& eventName, const core::EventParameters& parameters) const;

    std::shared_ptr<core::IEventLogger> eventLogger;
    std::optional<AbTestManifestModel> remoteManifestModel;
};

class WebApiClient final : public ApiClient {
public:
    static constexpr const char* TestUrlPrefix = "test";

    /// `timeout` is the one after which the caller cancels a request; without it, the HTTP client's own limits end a
    /// request to a silent server.
    WebApiClient(std::shared_ptr<core::IEventLogger> eventLogger, const std::string& endpoint, std::string projectName,
                 std::optional<std::chrono::seconds> timeout);

private:
    Task<Download> DownloadManifestAsync(std::optional<std::string> eTag, CancellationToken cancellationToken) override;

    std::shared_ptr<IHttpClient> httpClient;
    std::string projectName;
};

/// Answers after a second with a manifest from the content.
class TestApiClient final : public ApiClient {
public:
    explicit TestApiClient(std::shared_ptr<core::IEventLogger> eventLogger, std::string assetPath = "ab_manifest_test")
        : ApiClient(std::move(eventLogger)), assetPath(std::move(assetPath)) {}

private:
    Task<Download> DownloadManifestAsync(std::optional<std::string> eTag, CancellationToken cancellationToken) override;

    std::string assetPath;
};

} // namespace brisklane::platform::abtest
