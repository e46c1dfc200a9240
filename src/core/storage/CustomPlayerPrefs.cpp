/*
 * Maps typed values onto the integers, floats and texts that the preferences store: a boolean
 * becomes an integer, a double or a date becomes text. Each getter has to undo exactly what its
 * setter wrote, so change the two together. Setters hand over the value first and save afterwards,
 * if asked.
 */
#include "core/storage/CustomPlayerPrefs.h"

#include "base/Text.h"
#include "engine/app/Preferences.h"

namespace brisklane::core::CustomPlayerPrefs {
namespace {

// These numbers are what stored preferences contain; changing them changes how existing data
// reads.
constexpr int BoolTrueIntValue = 1;
constexpr int BoolFalseIntValue = 0;

void SaveIf(bool isWanted) {
    if (isWanted)
        Save();
}

} // namespace

void SetBool(const std::string& key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? BoolTrueIntValue : BoolFalseIntValue, isSaveImmediately);
}

void SetInt(const std::string& key, int value, bool isSaveImmediately) {
    Preferences::Current().SetInt(key, value);
    SaveIf(isSaveImmediately);
}

void SetFloat(const std::string& key, float value, bool isSaveImmediately) {
    Preferences::Current().SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

void SetDouble(const std::string& key, double value, bool isSaveImmediately) {
    // Seventeen significant digits bring every finite double back exactly: 0.1 is stored as
    // 0.10000000000000001.
    SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);
}

void SetDateTime(const std::string& key, DateTime value, bool isSaveImmediately) {
    // Stored as decimal text, because the value is read back as 64 bits and `SetInt` takes an
    // `int`.
    SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

void SetString(const std::string& key, std::string value, bool isSaveImmediately) {
    Preferences::Current().SetString(key, std::move(value));
    SaveIf(isSaveImmediately);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same mapping as a stored value, so a missing key gives it back
    // unchanged. A stored 2 reads as false even when the default is true.
    return GetInt(key, defaultValue ? BoolTrueIntValue : BoolFalseIntValue) == BoolTrueIntValue;
}

int GetInt(std::string_view key, int defaultValue, int minimum, int maximum) {
    return Preferences::Current().GetInt(key, defaultValue, minimum, maximum);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Preferences::Current().GetFloat(key, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue) {
    // Text that does not parse gives the default without an error, unlike in `GetDateTime`.
    return ParseNumber<double>(GetString(key)).value_or(defaultValue);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    // Tested before parsing, so that a missing date gives the default instead of raising the error
    // below.
    if (text.empty())
        return defaultValue;
    const auto binary = ParseNumber<std::int64_t>(text);
    if (!binary)
        throw FormatError(fmt::format("The preference \"{}\" is not a date.", key));
    return DateTime::FromBinary(*binary);
}

std::string GetString(std::string_view key, std::string defaultValue) {
    return Preferences::Current().GetString(key, std::move(defaultValue));
}

bool HasKey(std::string_view key) {
    return Preferences::Current().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences::Current().DeleteKey(key);
    Save();
}

void DeleteAll() {
    Preferences::Current().DeleteAll();
    Save();
}

// Also carries out earlier writes that were left for the next save, whichever setter made them.
void Save() {
    Preferences::Current().Save();
}

} // namespace brisklane::core::CustomPlayerPrefs
