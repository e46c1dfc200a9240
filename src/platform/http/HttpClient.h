#pragma once

#include "base/OrderedMap.h"
#include "base/Task.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brisklane::platform {

/// Headers or query parameters, in the order in which they were first set.
using HttpFields = OrderedMap<std::string, std::string>;

namespace HttpResponseCode {
inline constexpr int Ok = 200;
inline constexpr int NotModified = 304;
inline constexpr int BadRequest = 400;
} // namespace HttpResponseCode

/// No response arrived. An error status is a response like any other.
struct NetworkError : IoError {
    NetworkError() : IoError("Network or http exception") {}
};

struct HttpResponse {
    int responseCode = 0;
    HttpFields headers;

    /// The name's case does not matter.
    [[nodiscard]] std::optional<std::string> GetHeader(std::string_view name) const;
    /// Without its quotes.
    [[nodiscard]] std::optional<std::string> ETag() const { return GetHeader("ETag"); }
};

struct HttpGetResponse : HttpResponse {
    std::string body;
};

struct HttpDownloadFileResponse : HttpResponse {
    /// No file is left there after a 304 or an error status.
    std::filesystem::path outputPath;
};

/// A request, or a policy around one. It lives in a `shared_ptr`, and a send keeps it alive.
template <class T>
class IHttpOperation : public std::enable_shared_from_this<IHttpOperation<T>> {
public:
    using Response = T;

    virtual ~IHttpOperation() = default;
    virtual Task<T> SendAsync(CancellationToken cancellationToken = {}) = 0;
};

class IHttpClient;

/// What a request sends. The setters chain, and a value of none changes nothing.
class HttpRequest {
public:
    HttpRequest(std::shared_ptr<IHttpClient> client, std::string url)
        : client(std::move(client)), url(std::move(url)) {}

    [[nodiscard]] const std::shared_ptr<IHttpClient>& HttpClient() const { return client; }
    [[nodiscard]] const std::string& Url() const { return url; }
    [[nodiscard]] const HttpFields& Headers() const { return headers; }
    [[nodiscard]] const HttpFields& Parameters() const { return parameters; }

    [[nodiscard]] std::optional<std::string> GetHeader(std::string_view key) const;
    HttpRequest& SetHeader(const std::string& key, std::optional<std::string> value);
    [[nodiscard]] std::optional<std::string> GetParameter(std::string_view key) const;
    /// Pass key and value plain: `BuildUrl` encodes them.
    HttpRequest& SetParameter(const std::string& key, std::optional<std::string> value);
    HttpRequest& SetParameter(const std::string& key, int value);
    /// Lends the client's credentials to a request for an absolute address, which gets no default headers.
    HttpRequest& UseAuthorizationHeader();
    /// Without an ETag it sends the empty tag.
    HttpRequest& IfNonMatch(const std::optional<std::string>& eTag);

    /// The address with its query.
    [[nodiscard]] std::string BuildUrl() const;

private:
    std::shared_ptr<IHttpClient> client;
    std::string url;
    HttpFields headers;
    HttpFields parameters;
};

/// It may be sent any number of times. A send fails with `NetworkError`, or ends cancelled with its token.
template <class T>
class IHttpRequest : public HttpRequest, public IHttpOperation<T> {
public:
    using HttpRequest::HttpRequest;
};

using IHttpGetRequest = IHttpRequest<HttpGetResponse>;

class IHttpDownloadFileRequest : public IHttpRequest<HttpDownloadFileResponse> {
public:
    using IHttpRequest::IHttpRequest;
    [[nodiscard]] virtual const std::filesystem::path& OutputPath() const = 0;

    /// A longer body fails the send with `NetworkError` as soon as it is known to be longer. Without it, the engine's
    /// bound for a file holds.
    [[nodiscard]] std::optional<size_t> MaxBodyBytes() const { return maxBodyBytes; }
    IHttpDownloadFileRequest& SetMaxBodyBytes(std::optional<size_t> bytes) {
        maxBodyBytes = bytes;
        return *this;
    }

private:
    std::optional<size_t> maxBodyBytes;
};

/// Makes requests, on the main thread. A URL that starts with '/' is relative to the client's endpoint, and its
/// request starts with a copy of the default headers.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    [[nodiscard]] virtual HttpFields& Headers() = 0;
    [[nodiscard]] virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    [[nodiscard]] virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                                                 std::filesystem::path outputPath) = 0;

    [[nodiscard]] std::optional<std::string> GetHeader(std::string_view key);
    void SetHeader(const std::string& key, std::string value);
    void SetBasicAuthorizationToken(std::string_view token);
};

} // namespace brisklane::platform
