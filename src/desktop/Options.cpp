#include "desktop/Options.h"

#include "base/Text.h"
#include "engine/app/Application.h"

#include <CLI/CLI.hpp>

namespace brisklane::desktop {
namespace {

constexpr int MinSide = 64;
constexpr int MaxSide = 8192;

std::filesystem::path AbsolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

void ParseSize(const std::string& text, Options& options) {
    const auto sides = Split(ToLower(text), 'x');
    const auto side = [&](size_t index) {
        const auto pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]) : std::nullopt;
        if (!pixels || *pixels < MinSide || *pixels > MaxSide)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", MinSide, MaxSide));
        return *pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

std::string CheckWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

std::string CheckNotEmpty(const std::string& text) {
    return text.empty() ? "expected a path" : "";
}

} // namespace

std::filesystem::path Options::DefaultDataFolder() {
    const auto dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? AbsolutePathFromEnvironment("HOME") / ".local/share" : dataHome) / "brisklane";
}

void Options::AddTo(CLI::App& commandLine) {
    const auto addPath = [&](const char* name, std::filesystem::path& path, const char* description) {
        return commandLine
            .add_option_function<std::string>(
                name, [&path](const std::string& text) { path = text; }, description)
            ->check(CheckNotEmpty);
    };
    addPath("--data-dir", dataFolder, "Where progress and settings are kept [$XDG_DATA_HOME/brisklane]")
        ->type_name("DIR");
    AddSizeTo(commandLine);
    commandLine.add_option("--scene", scene, fmt::format("The scene to start, by resource path [{}]", scene))
        ->type_name("PATH");
    commandLine.add_flag("--offline", offline, "Play as a phone without a network does");
    commandLine.add_option("--services", servicesUrl, "The base of every online service's address")
        ->type_name("URL")
        ->check(CheckWebAddress);
    addPath("--trace", traceFile, "Write a JSON line for each call to the Java side, with keys masked")
        ->type_name("FILE");
    commandLine.set_version_flag("--version", fmt::format("{} {}", commandLine.get_name(), Application::Version()));
}

void Options::AddSizeTo(CLI::App& commandLine) {
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ParseSize(text, *this); },
            fmt::format("The window's size [{}x{}]", width, height))
        ->type_name("WxH");
}

} // namespace brisklane::desktop
