/*
 * Carries HTTP requests over the engine's WebRequest. The client turns a URL into a request object
 * that keeps the client alive, and each send builds fresh options from that object and hands them
 * to a coroutine that polls the engine until the answer is in. A missing response becomes a
 * NetworkError, while an error status comes back as an ordinary response. A download also removes
 * its output file after a 304, an error status or an exception.
 */
#include "platform/http/EngineHttpClient.h"

#include "base/Text.h"
#include "engine/net/WebRequest.h"

namespace brisklane::platform {
namespace {

constexpr int PollMilliseconds = 100;

std::string_view TrimEnd(std::string_view text, char trimmed) {
    // For text made only of the trimmed character the search gives npos, and npos + 1 wraps to 0,
    // so the result is empty.
    return text.substr(0, text.find_last_not_of(trimmed) + 1);
}

/// A failure or a cancellation aborts the request by destroying it.
Task<WebResponse> SendWebRequestAsync(WebRequestOptions options, CancellationToken cancellationToken) {
    const WebRequest request(std::move(options));
    // Waiting before the first look keeps a quick answer from arriving in different frames on different runs.
    do {
        // An answer that takes 30 ms is seen after about 100 ms, and one that takes 250 ms after
        // about 300.
        co_await Delay(PollMilliseconds, cancellationToken);
    } while (!request.IsDone());

    WebResponse response = request.Response();
    if (response.IsNetworkError())
        throw NetworkError();
    co_return response;
}

// Strips the quotes from an ETag, "abc" to abc, because IfNonMatch puts them back when the tag is
// sent again.
HttpResponse ReadHead(const WebResponse& response) {
    HttpResponse head{response.code, response.headers};
    for (auto& [name, value] : head.headers)
        if (EqualsIgnoreCase(name, "ETag"))
            value = std::string(TrimEnd(value.erase(0, value.find_first_not_of('"')), '"'));
    return head;
}

Task<HttpGetResponse> GetAsync(WebRequestOptions options, CancellationToken cancellationToken) {
    WebResponse response = co_await SendWebRequestAsync(std::move(options), cancellationToken);
    co_return HttpGetResponse{ReadHead(response), std::move(response.body)};
}

void DeleteFile(const std::filesystem::path& path) {
    // The overload with an error code does not throw when the removal fails; an exception here
    // would replace the one DownloadAsync is passing on.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

Task<HttpDownloadFileResponse> DownloadAsync(WebRequestOptions options, CancellationToken cancellationToken) {
    // Copied before options is moved away, since the clean-up and the answer both need it.
    const std::filesystem::path path = options.outputPath;
    try {
        const WebResponse response = co_await SendWebRequestAsync(std::move(options), cancellationToken);
        // This removes even a file that lay there before the send, so a copy to be kept across a
        // 304 must have another path.
        if (response.code == HttpResponseCode::NotModified || response.code >= HttpResponseCode::BadRequest)
            DeleteFile(path);
        co_return HttpDownloadFileResponse{ReadHead(response), path};
    } catch (...) {
        DeleteFile(path);
        throw;
    }
}

/// What every send of the request asks of the engine; the client's settings are read at the send.
WebRequestOptions Options(const HttpRequest& request) {
    // The cast holds because only MakeRequest creates these request classes, and it passes its own
    // client.
    return {.url = request.BuildUrl(),
            .headers = request.Headers(),
            .timeout = static_cast<const EngineHttpClient&>(*request.HttpClient()).Timeout()};
}

class HttpGetRequest final : public IHttpGetRequest {
public:
    using IHttpGetRequest::IHttpGetRequest;

    Task<HttpGetResponse> SendAsync(CancellationToken cancellationToken) override {
        // The options are built at the call and passed by value, so changing the request
        // afterwards does not affect this send.
        return GetAsync(Options(*this), std::move(cancellationToken));
    }
};

class HttpDownloadFileRequest final : public IHttpDownloadFileRequest {
public:
    HttpDownloadFileRequest(std::shared_ptr<IHttpClient> client, std::string url, std::filesystem::path outputPath)
        : IHttpDownloadFileRequest(std::move(client), std::move(url)), outputPath(std::move(outputPath)) {}

    [[nodiscard]] const std::filesystem::path& OutputPath() const override { return outputPath; }

    Task<HttpDownloadFileResponse> SendAsync(CancellationToken cancellationToken) override {
        WebRequestOptions options = Options(*this);
        options.outputPath = outputPath;
        options.maxBodyBytes = MaxBodyBytes();
        return DownloadAsync(std::move(options), std::move(cancellationToken));
    }

private:
    std::filesystem::path outputPath;
};

} // namespace

EngineHttpClient::EngineHttpClient(std::string_view endpoint) : endpoint(TrimEnd(endpoint, '/')) {}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    return MakeRequest<HttpGetRequest>(url);
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         std::filesystem::path outputPath) {
    return MakeRequest<HttpDownloadFileRequest>(url, std::move(outputPath));
}

template <class Request, class... Args>
std::shared_ptr<Request> EngineHttpClient::MakeRequest(const std::string& url, Args... args) {
    const bool isRelative = url.starts_with('/');
    // With the endpoint "host/api", "/geo" becomes "host/api/geo". The constructor has trimmed the
    // endpoint's slashes, so none is doubled.
    auto request = std::make_shared<Request>(shared_from_this(), isRelative ? endpoint + url : url, std::move(args)...);
    if (isRelative)
        for (const auto& [key, value] : headers)
            request->SetHeader(key, value);
    return request;
}

} // namespace brisklane::platform
