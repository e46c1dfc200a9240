#pragma once

#include "platform/http/HttpClient.h"

#include <chrono>

namespace brisklane::platform {

/// The client over the engine's web requests. Make it with `make_shared`: its requests keep it alive.
class EngineHttpClient final : public IHttpClient, public std::enable_shared_from_this<EngineHttpClient> {
public:
    explicit EngineHttpClient(std::string_view endpoint);

    /// Without trailing slashes. With an empty one, relative requests fail as the network does.
    [[nodiscard]] const std::string& Endpoint() const { return endpoint; }

    /// How long each of its requests may take, in real time, whatever the server does. Without it a request to a
    /// silent server fails after the engine's limits (`WebRequestOptions`), unless the caller's token ends it sooner.
    [[nodiscard]] std::optional<std::chrono::milliseconds> Timeout() const { return timeout; }
    void SetTimeout(std::optional<std::chrono::milliseconds> value) { timeout = value; }

    [[nodiscard]] HttpFields& Headers() override { return headers; }
    [[nodiscard]] std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    [[nodiscard]] std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                                         std::filesystem::path outputPath) override;

private:
    template <class Request, class... Args>
    std::shared_ptr<Request> MakeRequest(const std::string& url, Args... args);

    std::string endpoint;
    HttpFields headers;
    std::optional<std::chrono::milliseconds> timeout;
};

} // namespace brisklane::platform
