/*
 * Checks how command-line text becomes an Options value: good arguments fill its fields, bad ones
 * throw a parse error, and the default data folder comes from the environment. The tests go
 * through Parse, which binds a fresh Options to a fresh CLI11 parser, so no state passes between
 * calls except environment variables.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace brisklane::desktop {
namespace {

// CLI11 splits the string itself and honours quotes, so 'my data' arrives as one argument. No
// program name is expected in front.
Options Parse(const std::string& arguments) {
    Options options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    commandLine.parse(arguments);
    return options;
}

TEST(Options, AreReadFromTheCommandLine) {
    const Options options =
        Parse("--data-dir 'my data' --size 720x1280 --scene Scenes/X --offline --services http://h:1 --trace t.jsonl");
    EXPECT_EQ(options.dataFolder, "my data");
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(720, 1280));
    EXPECT_EQ(options.scene, "Scenes/X");
    EXPECT_TRUE(options.offline);
    EXPECT_EQ(options.servicesUrl, "http://h:1");
    EXPECT_EQ(options.traceFile, "t.jsonl");
}

TEST(Options, BadOnesAreRefused) {
    // In order: no height, a zero width, a height out of range, a third dimension, a width that is
    // no number, a URL of another scheme, and an unknown option.
    for (const char* arguments : {"--size 540", "--size 0x960", "--size 540x99999", "--size 540x960x2", "--size ax960",
                                  "--services file:///etc", "--unknown"})
        EXPECT_THROW(Parse(arguments), CLI::ParseError) << arguments;
}

TEST(Options, TheDataFolderFollowsOnlyAnAbsoluteDataHome) {
    const auto folderWith = [](const char* dataHome) {
        // Must be set before Parse, since the default folder is worked out while the options are
        // built or parsed.
        setenv("XDG_DATA_HOME", dataHome, 1);
        return Parse("").dataFolder.string();
    };
    EXPECT_EQ(folderWith("/data"), "/data/brisklane");
    EXPECT_TRUE(folderWith("relative").ends_with(".local/share/brisklane"));
}

} // namespace
} // namespace brisklane::desktop
