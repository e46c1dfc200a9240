#pragma once

#include "base/OrderedMap.h"
#include "base/Task.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace brisklane::engine {

using HttpHeaders = OrderedMap<std::string, std::string>;

struct BasicCredentials {
    std::string user;
    std::string password;
};

struct WebRequestOptions {
    /// Only http and https are followed, also through redirects; anything else is a network error.
    std::string url;
    HttpHeaders headers;
    /// Makes the request a POST.
    std::optional<std::string> postBody;
    std::optional<BasicCredentials> credentials;
    /// When set, the body goes to this file, whose folder is made. A request that fails leaves no file.
    std::filesystem::path outputPath;
    /// A longer body is a network error, which ends the request as soon as its Content-Length or its bytes pass the
    /// bound. The default is 8 MiB in memory and 256 MiB in a file.
    std::optional<size_t> maxBodyBytes;

    /// The limits, in real time: of the whole request, until the answer begins, and between two pieces of it. A caller
    /// that gives `timeout` has the request end for slowness at that time only, unless it also gives the other two.
    /// Without it, a silent server fails the request after `DefaultAnswerTimeout`, or `DefaultStallTimeout` once the
    /// answer has begun.
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<std::chrono::milliseconds> answerTimeout;
    std::optional<std::chrono::milliseconds> stallTimeout;

    static constexpr std::chrono::milliseconds DefaultAnswerTimeout{30'000};
    static constexpr std::chrono::milliseconds DefaultStallTimeout{15'000};
};

struct WebResponse {
    /// No whole HTTP response arrived. An error status is not a network error.
    [[nodiscard]] bool IsNetworkError() const { return !error.empty(); }
    /// Names compare without regard to case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;

    /// What went wrong; it never holds the address or the credentials.
    std::string error;
    /// 0 after a network error.
    int code = 0;
    /// Those of the last response, with the values of a repeated name joined by commas.
    HttpHeaders headers;
    std::string body;
};

/// One HTTP request, which starts at construction and runs on a thread of its own, as `BackgroundWork`.
/// Destroying it aborts it.
class WebRequest {
public:
    explicit WebRequest(WebRequestOptions options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Sends a request that needs no handle. It is aborted when the process state is reset.
    [[nodiscard]] static Task<WebResponse> Send(WebRequestOptions options);

    [[nodiscard]] bool IsDone() const { return completion.IsCompleted(); }
    /// Never fails: whatever goes wrong is in `WebResponse::error`.
    [[nodiscard]] const Task<WebResponse>& Completion() const { return completion; }
    /// Raises until the request is done.
    [[nodiscard]] WebResponse Response() const { return completion.Result(); }

    /// On return the request is done, with a network error unless it had ended already, and its file is left alone.
    void Abort();

    /// While offline, every new request fails at once.
    static void SetOffline(bool isOffline);
    /// How long a run on the virtual clock waits for each new request before it lets frames pass. A test that holds an
    /// answer back makes this short.
    static void SetPatience(std::chrono::milliseconds patience);

private:
    Task<WebResponse> completion;
    std::jthread worker;
};

/// Percent-encodes everything but letters, digits and "-._~", for one query key, query value or path segment.
[[nodiscard]] std::string EscapeUrlComponent(std::string_view text);

} // namespace brisklane::engine
