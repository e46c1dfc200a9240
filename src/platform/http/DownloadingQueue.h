#pragma once

#include "platform/http/HttpClient.h"

#include <deque>

namespace brisklane::platform {

struct DownloadFileResponse {
    int responseCode = 0;
    /// Only with 200.
    std::optional<std::filesystem::path> path;
    /// Only with 200 and 304.
    std::optional<std::string> eTag;
};

/// One order for a `DownloadingQueue`. Its token cancels its task at once, but does not stop its download.
class DownloadFileRequest : public TaskCompletionSource<DownloadFileResponse> {
public:
    /// `eTag` is that of the copy that the caller already holds. A body longer than `maxBodyBytes` fails the order.
    DownloadFileRequest(std::string url, std::filesystem::path path, std::optional<std::string> eTag,
                        CancellationToken cancellationToken = {}, std::optional<size_t> maxBodyBytes = {});

    const std::string url;
    const std::filesystem::path path;
    const std::optional<std::string> eTag;
    const CancellationToken cancellationToken;
    const std::optional<size_t> maxBodyBytes;

private:
    CancellationRegistration registration;
};

/// Downloads files one at a time, in the order asked, trying an error status twice. Main thread only.
class DownloadingQueue final : public Trackable {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : httpClient(std::move(httpClient)) {}

    [[nodiscard]] bool InProgress() const { return inProgress; }
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    /// Cancelling it cancels the order in flight and all that wait. A running execution keeps the token that it had.
    void SetExecutionCancellationToken(CancellationToken cancellationToken);

private:
    Task<> ExecuteAsync(CancellationToken cancellationToken);

    std::shared_ptr<IHttpClient> httpClient;
    std::deque<std::shared_ptr<DownloadFileRequest>> queue;
    CancellationToken executionCancellationToken;
    bool inProgress = false;
};

} // namespace brisklane::platform
