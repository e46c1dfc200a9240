/*
 * Sets up the JSON reading of the A/B module and cleans project names. A serializer looks in its
 * settings for a reader of the requested type and falls back to the general one; the advanced
 * settings add readers for the two colour types.
 */
#include "platform/abtest/AbTestServiceUtils.h"

#include "core/util/ValueExtensions.h"

namespace brisklane::platform {
namespace {

// The part type comes from the colour's own "r" member, so one template serves both colour types.
template <class C>
void ReadColor(const JsonValue& json, void* target) {
    using Part = decltype(C::r);
    const auto part = [&](std::string_view name) { return json.IsNull() ? Part() : FromJson<Part>(json.Get(name)); };
    *static_cast<C*>(target) = C{part("r"), part("g"), part("b"), part("a")};
}

} // namespace

// The lookup compares Type addresses, so a reader must be registered under the address that TypeOf
// gives.
void JsonSerializer::ReadValue(const JsonValue& json, const Type& type, void* target) {
    if (const auto* read = settings.readers.Find(&type))
        (*read)(json, target);
    else
        JsonReader::ReadValue(json, type, target);
}

JsonSerializerSettings AbTestServiceUtils::CreateDefaultJsonSerializerSettings() {
    return {};
}

JsonSerializerSettings AbTestServiceUtils::CreateAdvancedJsonSerializerSettings() {
    JsonSerializerSettings settings = CreateDefaultJsonSerializerSettings();
    settings.readers[&TypeOf<Color>()] = &ReadColor<Color>;
    settings.readers[&TypeOf<core::Color32>()] = &ReadColor<core::Color32>;
    return settings;
}

JsonSerializer AbTestServiceUtils::CreateDefaultJsonSerializer(JsonSerializerSettings settings) {
    return JsonSerializer(std::move(settings));
}

// Continuation bytes must go before the replacement, or each would become an underscore too. "Café
// 2" loses the second byte of "é" and ends as "Caf__2".
std::string AbTestServiceUtils::FormatProjectName(std::string projectName) {
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    // A character of several bytes becomes one underscore.
    std::erase_if(projectName, [](char c) { return (c & 0xC0) == 0x80; });
    std::ranges::replace_if(
        projectName, [&](char c) { return Allowed.find(c) == std::string_view::npos; }, '_');
    return projectName;
}

// Valid means that formatting changes nothing, so an empty name passes.
bool AbTestServiceUtils::IsValidProjectName(const std::string& projectName) {
    return projectName == FormatProjectName(projectName);
}

} // namespace brisklane::platform
