/*
 * Works through the orders in a single coroutine, which `Enqueue` starts when none is running and
 * which ends when the queue is empty. Each outcome, be it a response or an exception, goes to its
 * own order, so a failure does not hold up the orders behind it.
 */
#include "platform/http/DownloadingQueue.h"

#include "platform/http/HttpPolicies.h"

namespace brisklane::platform {
namespace {

// An error status is still a result, carrying only its code. For `NotModified` there is no path,
// because the copy that the caller holds is still current.
DownloadFileResponse ToOutcome(const HttpDownloadFileResponse& response) {
    switch (response.responseCode) {
    case HttpResponseCode::Ok: return {response.responseCode, response.outputPath, response.ETag()};
    case HttpResponseCode::NotModified: return {response.responseCode, std::nullopt, response.ETag()};
    default: return {response.responseCode};
    }
}

} // namespace

DownloadFileRequest::DownloadFileRequest(std::string url, std::filesystem::path path, std::optional<std::string> eTag,
                                         CancellationToken cancellationToken, std::optional<size_t> maxBodyBytes)
    : url(std::move(url)), path(std::move(path)), eTag(std::move(eTag)), cancellationToken(cancellationToken),
      maxBodyBytes(maxBodyBytes),
      registration(cancellationToken.Register([source = TaskCompletionSource(*this)] { source.TrySetCancelled(); })) {}

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue.push_back(std::move(request));
    // A running execution picks up the new order in its own loop.
    if (!inProgress)
        ExecuteAsync(executionCancellationToken);
}

void DownloadingQueue::SetExecutionCancellationToken(CancellationToken cancellationToken) {
    executionCancellationToken = std::move(cancellationToken);
}

Task<> DownloadingQueue::ExecuteAsync(CancellationToken cancellationToken) {
    const Handle<DownloadingQueue> self = this;
    inProgress = true;
    while (!queue.empty()) {
        // This local keeps the order alive across the await, after it has left the queue.
        const auto order = std::move(queue.front());
        queue.pop_front();
        try {
            // Thrown inside the `try`, so after a cancellation each waiting order fails in turn
            // and the queue still drains.
            cancellationToken.ThrowIfCancellationRequested();
            const auto request = httpClient->DownloadFile(order->url, order->path);
            request->IfNonMatch(order->eTag);
            request->SetMaxBodyBytes(order->maxBodyBytes);
            const auto response = co_await AddUniformRepeater(request)->SendAsync(cancellationToken);
            order->TrySetResult(ToOutcome(response));
        } catch (...) {
            order->TrySetError(std::current_exception());
        }
        // Whoever awaited the order has just run, and may have destroyed the queue.
        if (!self)
            co_return;
    }
    inProgress = false;
}

} // namespace brisklane::platform
