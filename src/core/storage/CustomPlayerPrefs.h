#pragma once

#include "base/DateTime.h"
#include "core/json/JsonConvert.h"

#include <limits>

/// Typed values in the preferences. A write reaches the disk at the store's next save unless it asks for one at once.
namespace brisklane::core::CustomPlayerPrefs {

void SetBool(const std::string& key, bool value, bool isSaveImmediately = false);
void SetInt(const std::string& key, int value, bool isSaveImmediately = false);
void SetFloat(const std::string& key, float value, bool isSaveImmediately = false);
void SetDouble(const std::string& key, double value, bool isSaveImmediately = false);
void SetDateTime(const std::string& key, DateTime value, bool isSaveImmediately = false);
void SetString(const std::string& key, std::string value, bool isSaveImmediately = false);

/// Only a stored 1 is true.
[[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false);
/// A stored integer outside `minimum`..`maximum` is damaged, and reads as the backup's or as missing.
[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0, int minimum = std::numeric_limits<int>::min(),
                         int maximum = std::numeric_limits<int>::max());
[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0);
[[nodiscard]] double GetDouble(std::string_view key, double defaultValue = 0);
/// A stored text that is no date raises `FormatError` or `ArgumentError`.
[[nodiscard]] DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
[[nodiscard]] std::string GetString(std::string_view key, std::string defaultValue = {});

/// An enumerator is stored as its number.
template <class E>
requires std::is_enum_v<E>
void SetEnumValue(const std::string& key, E value, bool isSaveImmediately = false) {
    SetInt(key, static_cast<int>(value), isSaveImmediately);
}
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] E GetEnumValue(std::string_view key, E defaultValue = {}) {
    return static_cast<E>(GetInt(key, static_cast<int>(defaultValue)));
}

/// Stores a record as JSON, and an empty optional or pointer as the empty text.
template <class T>
void SetObjectValue(const std::string& key, const T& value, bool saveImmediately = false) {
    const std::string json = JsonConvert::SerializeObject(value);
    SetString(key, json == "null" ? "" : json, saveImmediately);
}

template <class T>
[[nodiscard]] std::optional<T> GetObjectValue(std::string_view key) {
    return JsonConvert::DeserializeObject<T>(GetString(key));
}

[[nodiscard]] bool HasKey(std::string_view key);
/// Deleting saves at once.
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace brisklane::core::CustomPlayerPrefs
