#pragma once

#include "engine/json/JsonMapper.h"

namespace brisklane::platform {

struct JsonSerializerSettings {
    /// The types that are read in a form of their own.
    OrderedMap<const Type*, void (*)(const JsonValue& json, void* target)> readers;
};

/// Reads the A/B module's JSON: a list or a map that is read replaces the old one. Raises `JsonError`.
class JsonSerializer final : public JsonReader {
public:
    explicit JsonSerializer(JsonSerializerSettings settings) : settings(std::move(settings)) {}

    template <class T>
    [[nodiscard]] T Deserialize(const JsonValue& json) {
        T value{};
        Read(json, TypeOf<T>(), &value);
        return value;
    }

private:
    void ReadValue(const JsonValue& json, const Type& type, void* target) override;

    JsonSerializerSettings settings;
};

namespace AbTestServiceUtils {

[[nodiscard]] JsonSerializerSettings CreateDefaultJsonSerializerSettings();
/// Also reads colours as the A/B service writes them: objects of "r", "g", "b" and "a", or null for all zero.
[[nodiscard]] JsonSerializerSettings CreateAdvancedJsonSerializerSettings();
[[nodiscard]] JsonSerializer
CreateDefaultJsonSerializer(JsonSerializerSettings settings = CreateDefaultJsonSerializerSettings());

/// Replaces all but letters, digits, '_' and '-' by '_'.
[[nodiscard]] std::string FormatProjectName(std::string projectName);
[[nodiscard]] bool IsValidProjectName(const std::string& projectName);

} // namespace AbTestServiceUtils
} // namespace brisklane::platform
