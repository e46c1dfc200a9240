#pragma once

#include "tools/content/Recipe.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brisklane::tools {

/// The building of one source file. A stage reads and writes only through its job, which is how the builder learns
/// what to rebuild and what to delete. Jobs run in parallel, and the same inputs must give the same bytes.
class Job {
public:
    Job(std::filesystem::path sourceFolder, std::filesystem::path outputFolder, std::string source,
        std::string_view suffix);

    /// The source's path without its suffix: "Models/Cup" for "Models/Cup.mesh.json".
    [[nodiscard]] const std::string& ResourcePath() const { return resourcePath; }

    [[nodiscard]] std::string ReadSource() { return Read(source); }
    /// The source as JSON. A field that the stage has not looked up by its end is an error.
    [[nodiscard]] const Recipe& SourceRecipe();
    /// Another file, by its path below the content folder.
    [[nodiscard]] std::string Read(const std::string& path);
    /// Whether there is such a file below the content folder.
    [[nodiscard]] bool Exists(const std::string& path);
    /// Another JSON file, whose path is the text of `field`.
    [[nodiscard]] Recipe ReadRecipe(const Recipe& field);

    /// Writes the resource path plus `ending`, such as ".png" or "_normal.png".
    void Write(std::string_view ending, std::string_view bytes);
    /// Writes a file whose path the game dictates.
    void WriteAt(const std::string& path, std::string_view bytes);

    void RejectUnreadFields() const;
    [[nodiscard]] const std::set<std::string>& Inputs() const { return inputs; }
    [[nodiscard]] const std::set<std::string>& Outputs() const { return outputs; }

private:
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    std::string source;
    std::string resourcePath;
    std::optional<Recipe> recipe;
    std::set<std::string> inputs;
    std::set<std::string> outputs;
};

} // namespace brisklane::tools
