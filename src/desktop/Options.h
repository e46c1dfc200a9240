#pragma once

#include "base/Namespace.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace brisklane::desktop {

struct Options {
    /// `$XDG_DATA_HOME/brisklane`.
    [[nodiscard]] static std::filesystem::path DefaultDataFolder();

    /// Declares the options that every program which runs the game takes; parsing then fills this object.
    void AddTo(CLI::App& commandLine);
    /// Only `--size`, for programs that open a window of the game's size but do not run the game.
    void AddSizeTo(CLI::App& commandLine);

    std::filesystem::path dataFolder = DefaultDataFolder();
    int width = 540;
    int height = 960;
    std::string scene = "Scenes/Game";
    bool offline = false;
    /// Empty for the address in the settings.
    std::string servicesUrl;
    std::filesystem::path traceFile;

    // The rest is set by the pilot and the tests, not from the command line.

    /// The same drawing with no window, sound device or browser, on the virtual clock.
    bool headless = false;
    std::optional<std::uint64_t> seed;
    /// Searched before the shipped content.
    std::vector<std::filesystem::path> extraContentRoots;
};

} // namespace brisklane::desktop
