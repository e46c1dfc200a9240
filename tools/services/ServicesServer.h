#pragma once

#include "tools/services/ServedRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace brisklane::tools {

/// Answers on the loopback interface as the game's online services do; `fixtures/README.md` lists the addresses.
/// It listens from construction to destruction on threads of its own, and may be scripted from any thread.
class ServicesServer {
public:
    /// Where the shipped settings look for the services.
    static constexpr int DefaultPort = 8470;
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    /// Port 0 takes any free one. Raises `IoError` when the port is taken or the folder is missing.
    explicit ServicesServer(int port = 0, const std::filesystem::path& fixtures = ShippedFixtures());
    ~ServicesServer();

    [[nodiscard]] static std::filesystem::path ShippedFixtures();
    /// An address at which connections are refused at once.
    static constexpr const char* RefusingUrl = "http://127.0.0.1:1";

    /// The value for `--services`, without a trailing slash.
    [[nodiscard]] std::string Url() const;

    /// Replaces the answer to every path that starts with `pathPrefix`. The latest matching script wins.
    void Script(std::string pathPrefix, Handler handler);
    void Script(std::string pathPrefix, ServedReply reply);
    /// Accepts such requests and holds them unanswered until `ClearScripts`.
    void Silence(std::string pathPrefix);
    void ClearScripts();

    /// What has been asked, oldest first.
    [[nodiscard]] std::vector<ServedRequest> Requests(std::string_view pathPrefix = {}) const;
    /// Called on a server thread after each answer.
    void SetObserver(std::function<void(const ServedRequest&, const ServedReply&)> observer);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace brisklane::tools
