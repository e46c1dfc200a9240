#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisklane::tools {

/// A value somewhere in a JSON source. It knows its place, so every error names the field ("pieces[2].size").
/// Copies are cheap and share the document; one thread uses a document at a time.
class Recipe {
public:
    /// Comments are allowed. `origin` precedes the field in errors; the job's own source needs none.
    [[nodiscard]] static Recipe Parse(std::string_view text, std::string origin = {});

    /// A member that must be there.
    [[nodiscard]] Recipe operator[](std::string_view name) const;
    [[nodiscard]] std::optional<Recipe> Find(std::string_view name) const;
    [[nodiscard]] std::vector<Recipe> Items() const;
    /// The members of an object, in the file's order.
    [[nodiscard]] std::vector<std::pair<std::string, Recipe>> Members() const;

    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsText() const;
    [[nodiscard]] bool IsList() const;
    [[nodiscard]] bool IsObject() const;

    /// Reads a bool, int, float, std::string, glm::vec2, glm::vec3 or glm::vec4. One number fills a whole vector.
    template <class T>
    [[nodiscard]] T As() const;
    template <class T>
    [[nodiscard]] T Get(std::string_view name) const {
        return (*this)[name].As<T>();
    }
    template <class T>
    [[nodiscard]] T Get(std::string_view name, T fallback) const {
        const auto member = Find(name);
        return member ? member->As<T>() : fallback;
    }
    [[nodiscard]] float Within(float least, float most) const;
    /// "#rrggbb" or "#rrggbbaa", each channel from 0 to 1 as displayed (not linear).
    [[nodiscard]] glm::vec4 Color() const;
    /// The index of this text among `names`.
    [[nodiscard]] std::size_t OneOf(std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails at the first member below this value that nobody has looked up, which is how misspellings are caught.
    void RejectUnread() const;

private:
    struct Document;

    Recipe(std::shared_ptr<Document> document, const void* value, std::string path);
    [[nodiscard]] Recipe Member(std::string_view name, const void* member) const;

    std::shared_ptr<Document> document;
    const void* value;
    std::string path;
};

template <>
bool Recipe::As() const;
template <>
int Recipe::As() const;
template <>
float Recipe::As() const;
template <>
std::string Recipe::As() const;
template <>
glm::vec2 Recipe::As() const;
template <>
glm::vec3 Recipe::As() const;
template <>
glm::vec4 Recipe::As() const;

} // namespace brisklane::tools
