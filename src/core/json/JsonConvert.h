#pragma once

#include "core/json/JsonAny.h"
#include "core/util/CustomDebug.h"

namespace brisklane::core {

/// The framework's JSON dialect, for values described to the type layer and for `JsonAny`. Safe on any thread.
///
/// The reader is lenient: commas are optional, text after the first value is ignored, and members that have no field,
/// or do not suit theirs, are dropped. Malformed text gives nothing. A broken escape, an unknown enumerator, or an
/// element, key or whole document of the wrong kind raises an `Error`.
namespace Json {

inline constexpr int MaxDepth = 512;

/// Fills a default-constructed `target`, and tells whether the text held a value.
bool Deserialize(std::string_view json, const Type& type, void* target);
[[nodiscard]] ObjectRef Deserialize(std::string_view json, const Type& type);

template <class T>
[[nodiscard]] std::optional<T> Deserialize(std::string_view json) {
    std::optional<T> value = T();
    if (!Deserialize(json, TypeOf<T>(), &*value))
        value.reset();
    return value;
}

/// Compact ASCII text. Fields without a value are left out, and a map's number keys are written bare.
[[nodiscard]] std::string Serialize(const Type& type, const void* source, bool serializeEnumAsString = false);

template <class T>
[[nodiscard]] std::string Serialize(const T& value, bool serializeEnumAsString = false) {
    return Serialize(TypeOf<T>(), &value, serializeEnumAsString);
}

/// Logs how a value survives being written and read back.
template <class T>
void SerializeTest(const T& value) {
    const std::string text = Serialize(value);
    CustomDebug::LogFormat("{0}\n{1}: {2}", text, TypeOf<T>().FullName(), Serialize(Deserialize<T>(text)));
}

} // namespace Json

/// The same operations under the names that the modules use.
namespace JsonConvert {

template <class T>
[[nodiscard]] std::string SerializeObject(const T& value) {
    return Json::Serialize(value);
}

template <class T>
[[nodiscard]] std::optional<T> DeserializeObject(std::string_view json) {
    return Json::Deserialize<T>(json);
}

[[nodiscard]] inline ObjectRef DeserializeObject(std::string_view json, const Type& type) {
    return Json::Deserialize(json, type);
}

} // namespace JsonConvert
} // namespace brisklane::core
