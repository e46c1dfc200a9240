/*
 * Forwards each typed call to the static CustomPlayerPrefs store. The class holds no state, so
 * separate instances work on the same values.
 */
#include "game/data/PrefsService.h"

#include "core/storage/CustomPlayerPrefs.h"

namespace brisklane::game {

int CustomPlayerPrefsService::GetInt(const std::string& key, int defaultValue, int minimum, int maximum) const {
    // The bounds are checked by the store. The overload without bounds also ends here with the
    // full int range, so that no stored number is out of range for it.
    return core::CustomPlayerPrefs::GetInt(key, defaultValue, minimum, maximum);
}

void CustomPlayerPrefsService::SetInt(const std::string& key, int value) {
    // The false leaves the time of saving to the store, as in the other setters.
    core::CustomPlayerPrefs::SetInt(key, value, false);
}

float CustomPlayerPrefsService::GetFloat(const std::string& key, float defaultValue) const {
    return core::CustomPlayerPrefs::GetFloat(key, defaultValue);
}

void CustomPlayerPrefsService::SetFloat(const std::string& key, float value) {
    core::CustomPlayerPrefs::SetFloat(key, value, false);
}

bool CustomPlayerPrefsService::GetBool(const std::string& key, bool defaultValue) const {
    return core::CustomPlayerPrefs::GetBool(key, defaultValue);
}

void CustomPlayerPrefsService::SetBool(const std::string& key, bool value) {
    core::CustomPlayerPrefs::SetBool(key, value, false);
}

void CustomPlayerPrefsService::DeleteKey(const std::string& key) {
    core::CustomPlayerPrefs::DeleteKey(key);
}

void CustomPlayerPrefsService::DeleteAll() {
    core::CustomPlayerPrefs::DeleteAll();
}

} // namespace brisklane::game
