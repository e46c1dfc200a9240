/*
 * Presents a parsed JSON tree as small handles, which hold a shared document, a pointer into its
 * tree and the path that led there. Looking up a member notes its address in the document, and
 * RejectUnread later walks the tree for members whose address was not noted. This works because
 * the tree is not changed after Parse, so addresses stay put. Failures found here go through Fail,
 * which puts the origin and path before the problem.
 */
#include "tools/content/Recipe.h"

#include "tools/content/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace brisklane::tools {
namespace {

using Json = nlohmann::ordered_json;

// The handle keeps an untyped pointer, so the header needs no JSON type.
const Json& JsonAt(const void* value) {
    return *static_cast<const Json*>(value);
}

// List items are read through their own handles, so a bad one is reported by its index, such as
// "at[1]".
template <int Length>
glm::vec<Length, float> ReadVector(const Recipe& recipe) {
    if (recipe.IsNumber())
        return glm::vec<Length, float>(recipe.As<float>());
    if (!recipe.IsList() || recipe.Items().size() != Length)
        recipe.Fail(fmt::format("expected a list of {} numbers", Length));
    glm::vec<Length, float> vector;
    for (int index = 0; const auto& item : recipe.Items())
        vector[index++] = item.As<float>();
    return vector;
}

} // namespace

struct Recipe::Document {
    Json root;
    std::string origin;
    // Addresses of object members handed out by Find or Members. List items are not entered, since
    // they have no name to misspell.
    std::unordered_set<const void*> read;
};

Recipe::Recipe(std::shared_ptr<Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

Recipe Recipe::Parse(std::string_view text, std::string origin) {
    auto document = std::make_shared<Document>();
    document->origin = std::move(origin);
    // Made before parsing so that a syntax error can be reported with the origin. Its pointer
    // stays good because the parsed value is assigned into the same root.
    Recipe recipe(document, &document->root, {});
    try {
        document->root = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        // The library starts its messages with a bracketed tag; the text after the first space is
        // kept. Without a space, npos + 1 is 0 and the whole message stays.
        const std::string_view message = error.what();
        recipe.Fail(message.substr(message.find(' ') + 1));
    }
    return recipe;
}

Recipe Recipe::Member(std::string_view name, const void* member) const {
    return {document, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", name)};
}

// For a missing member the handle borrows the parent's value, which Fail does not look at, just to
// get the member's path into the error.
Recipe Recipe::operator[](std::string_view name) const {
    auto member = Find(name);
    if (!member)
        Member(name, value).Fail("is missing");
    return *std::move(member);
}

std::optional<Recipe> Recipe::Find(std::string_view name) const {
    if (!IsObject())
        Fail("expected an object");
    const auto found = JsonAt(value).find(std::string(name));
    if (found == JsonAt(value).end())
        return std::nullopt;
    document->read.insert(&*found);
    return Member(name, &*found);
}

std::vector<Recipe> Recipe::Items() const {
    if (!IsList())
        Fail("expected a list");
    std::vector<Recipe> items;
    for (const auto& item : JsonAt(value))
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, Recipe>> members;
    // The names and values are bound by reference, so the address noted here is the one that
    // RejectUnread compares.
    for (const auto& [name, member] : JsonAt(value).get_ref<const Json::object_t&>()) {
        document->read.insert(&member);
        members.emplace_back(name, Member(name, &member));
    }
    return members;
}

bool Recipe::IsNumber() const {
    return JsonAt(value).is_number();
}

bool Recipe::IsText() const {
    return JsonAt(value).is_string();
}

bool Recipe::IsList() const {
    return JsonAt(value).is_array();
}

bool Recipe::IsObject() const {
    return JsonAt(value).is_object();
}

template <>
bool Recipe::As() const {
    if (!JsonAt(value).is_boolean())
        Fail("expected true or false");
    return JsonAt(value).get<bool>();
}

// A number written as 3.0 is refused too, because the library stores it as floating point.
template <>
int Recipe::As() const {
    if (!JsonAt(value).is_number_integer())
        Fail("expected a whole number");
    return JsonAt(value).get<int>();
}

template <>
float Recipe::As() const {
    if (!IsNumber())
        Fail("expected a number");
    return JsonAt(value).get<float>();
}

template <>
std::string Recipe::As() const {
    if (!IsText())
        Fail("expected a text");
    return JsonAt(value).get<std::string>();
}

template <>
glm::vec2 Recipe::As() const {
    return ReadVector<2>(*this);
}

template <>
glm::vec3 Recipe::As() const {
    return ReadVector<3>(*this);
}

template <>
glm::vec4 Recipe::As() const {
    return ReadVector<4>(*this);
}

float Recipe::Within(float least, float most) const {
    const auto number = As<float>();
    if (number < least || number > most)
        Fail(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

glm::vec4 Recipe::Color() const {
    auto text = As<std::string>();
    if (text.size() == 7)
        text += "ff";
    // "#ff8000" becomes "#ff8000ff" and bits 0xff8000ff, which gives 1, 0.502, 0, 1. The length is
    // tested first, so front() is not called on empty text, and eight hex digits fit the 32 bits.
    // Parsing must stop exactly at the end, or a stray character was found.
    unsigned bits = 0;
    const auto* end = text.data() + text.size();
    if (text.size() != 9 || text.front() != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Fail("expected a colour, #rrggbb or #rrggbbaa");
    return glm::vec4(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.0f;
}

std::size_t Recipe::OneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end())
        Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(found - names.begin());
}

void Recipe::Fail(std::string_view problem) const {
    std::string message;
    for (const auto& place : {document->origin, path})
        if (!place.empty())
            message += place + ": ";
    throw ContentError(message.append(problem));
}

void Recipe::RejectUnread() const {
    if (IsList())
        for (const auto& item : Items())
            item.RejectUnread();
    if (!IsObject())
        return;
    // Goes through Member rather than Find, so that the check itself marks nothing as read.
    // Reading an object does not cover its members; they need their own lookups.
    for (const auto& [name, member] : JsonAt(value).get_ref<const Json::object_t&>()) {
        if (!document->read.contains(&member))
            Member(name, &member).Fail("unknown field");
        Member(name, &member).RejectUnread();
    }
}

} // namespace brisklane::tools
