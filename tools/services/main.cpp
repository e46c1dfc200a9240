#include "base/Text.h"
#include "tools/services/ServicesServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) try {
    using namespace brisklane::tools;

    CLI::App commandLine("Answers on the loopback interface as Brisklane's online services do.", "brisklane-services");
    int port = ServicesServer::DefaultPort;
    std::string fixtures = ServicesServer::ShippedFixtures();
    commandLine.add_option("--port", port, "The port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--fixtures", fixtures, "The folder of the answers")->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    ServicesServer server(port, fixtures);
    server.SetObserver([](const ServedRequest& request, const ServedReply& reply) {
        fmt::print("{} {} {}\n", reply.status, request.method, request.target.substr(0, request.target.find('?')));
    });
    fmt::print("Serving {} at {}\n", fixtures, server.Url());
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisklane-services: {}\n", error.what());
    return 1;
}
