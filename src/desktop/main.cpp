#include "base/Text.h"
#include "desktop/DesktopApplication.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace brisklane::desktop;

    CLI::App commandLine("A casual game about ironing clothes.", "brisklane");
    commandLine.footer("The left mouse button is a finger. F4 taps with four fingers, which opens a developer menu\n"
                       "in a scene that has one.");
    Options options;
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    DesktopApplication application(options);
    application.LoadScene();
    application.Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisklane: {}\n", error.what());
    return 1;
}
