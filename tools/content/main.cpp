/*
 * Runs one content build from the command line, with errors sent to stderr and the count of built
 * files to stdout.
 */
#include "tools/content/ContentBuilder.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int count, char** arguments) try {
    using namespace brisklane::tools;
    if (count < 3) {
        fmt::print(stderr, "Usage: brisklane-content SOURCE_FOLDER OUTPUT_FOLDER [FONT_FILE...]\n");
        return EXIT_FAILURE;
    }

    // With no third argument the font list is empty.
    const BuildSettings settings{
        arguments[1], arguments[2], {arguments + 3, arguments + count}, Fingerprint("/proc/self/exe")};
    const auto report = BuildContent(settings);
    for (const auto& error : report.errors)
        fmt::print(stderr, "error: {}\n", (settings.sourceFolder / error).string());
    if (!report.built.empty())
        fmt::print("Built {} content file(s)\n", report.built.size());
    // One error is enough for a failing exit code, even if other files were built.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
