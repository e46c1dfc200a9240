/*
 * Gives a stage its access to files and notes each path it touches, relative to the source or
 * output folder. The builder reads those notes after the build, or after its failure.
 */
#include "tools/content/Job.h"

#include "tools/content/Files.h"

#include <fmt/format.h>

namespace brisklane::tools {

// The source is an input from the start, so changing it triggers a rebuild even if the stage reads
// nothing. It must end with `suffix`.
Job::Job(std::filesystem::path sourceFolder, std::filesystem::path outputFolder, std::string source,
         std::string_view suffix)
    : sourceFolder(std::move(sourceFolder)), outputFolder(std::move(outputFolder)), source(source),
      resourcePath(source.substr(0, source.size() - suffix.size())), inputs{source} {}

const Recipe& Job::SourceRecipe() {
    // Parsed once and kept, since the recipe itself remembers which fields were looked up.
    if (!recipe)
        recipe = Recipe::Parse(ReadSource());
    return *recipe;
}

std::string Job::Read(const std::string& path) {
    inputs.insert(path);
    return ReadBytes(sourceFolder / path);
}

bool Job::Exists(const std::string& path) {
    // Noted even if the file is missing, so that its later arrival triggers a rebuild.
    inputs.insert(path);
    return std::filesystem::is_regular_file(sourceFolder / path);
}

Recipe Job::ReadRecipe(const Recipe& field) {
    const auto path = field.As<std::string>();
    if (!Exists(path))
        field.Fail(fmt::format("there is no file {}", path));
    return Recipe::Parse(Read(path), path);
}

void Job::Write(std::string_view ending, std::string_view bytes) {
    WriteAt(resourcePath + std::string(ending), bytes);
}

void Job::WriteAt(const std::string& path, std::string_view bytes) {
    // Noted before writing, so a failed write is still on record.
    outputs.insert(path);
    WriteBytes(outputFolder / path, bytes);
}

void Job::RejectUnreadFields() const {
    if (recipe)
        recipe->RejectUnread();
}

} // namespace brisklane::tools
