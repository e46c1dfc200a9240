/*
 * Reads and writes each setting or counter directly through `CustomPlayerPrefs`, under a fixed
 * key. Getters supply the fallback for a value that was not stored, so defaults live here and not
 * in the saved data. The setters of the level, the keys and the currency compare with the getter
 * first and skip an equal value, and a new level is also announced through an event. `Register`
 * makes the object available to other services under its interface.
 */
#include "core/storage/StatisticsManager.h"

#include "core/storage/CustomPlayerPrefs.h"

namespace brisklane::core {
namespace {

// These names are the link to data already saved on players' devices. A renamed key no longer
// finds its old value, and the player falls back to the default.
constexpr auto SettingsVibrationState = "settings_vibration_state";
constexpr auto SettingsMusicState = "settings_music_state";
constexpr auto SettingsSoundState = "settings_sound_state";
constexpr auto CurrentLevelNumberKey = "current_level_number";
constexpr auto CurrentKeysCountKey = "current_keys_count";
constexpr auto SoftCurrencyKey = "soft_currency";
constexpr auto WasGameRatedKey = "was_game_rated";
constexpr auto WasRateUsShownKey = "was_rate_us_shown";
constexpr auto CountryCodeKey = "country_code";

// Changing a default also changes what players see who have no stored value for that key.
constexpr bool IsVibrationEnabledByDefault = true;
constexpr bool IsMusicEnabledByDefault = true;
constexpr bool IsSoundEnabledByDefault = true;
constexpr int CurrentLevelNumberByDefault = 1;
constexpr int CurrentKeysCountByDefault = 0;
constexpr int SoftCurrencyDefault = 0;
constexpr auto ChinaCountryCode = "ch";

} // namespace

bool StatisticsManager::IsVibrationEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsVibrationState, IsVibrationEnabledByDefault);
}

void StatisticsManager::SetIsVibrationEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsVibrationState, value);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsMusicState, IsMusicEnabledByDefault);
}

void StatisticsManager::SetIsMusicEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsMusicState, value);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsSoundState, IsSoundEnabledByDefault);
}

void StatisticsManager::SetIsSoundEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsSoundState, value);
}

int StatisticsManager::CurrentLevelNumber() const {
    return CustomPlayerPrefs::GetInt(CurrentLevelNumberKey, CurrentLevelNumberByDefault);
}

void StatisticsManager::SetCurrentLevelNumber(int value) {
    // The comparison includes the default: with nothing stored, setting level 1 writes nothing and
    // raises no event, while setting 2 does both.
    if (value == CurrentLevelNumber())
        return;
    CustomPlayerPrefs::SetInt(CurrentLevelNumberKey, value);
    // Raised after the write, so that a handler that calls `CurrentLevelNumber` reads the new
    // number.
    OnCurrentLevelChanged.Raise(value);
}

int StatisticsManager::CurrentKeysCount() const {
    return CustomPlayerPrefs::GetInt(CurrentKeysCountKey, CurrentKeysCountByDefault);
}

void StatisticsManager::SetCurrentKeysCount(int value) {
    // Setting 0 while nothing is stored leaves the key absent, because the getter already gives 0.
    if (value != CurrentKeysCount())
        CustomPlayerPrefs::SetInt(CurrentKeysCountKey, value);
}

int StatisticsManager::SoftCurrency() const {
    return CustomPlayerPrefs::GetInt(SoftCurrencyKey, SoftCurrencyDefault);
}

void StatisticsManager::SetSoftCurrency(int value) {
    if (value != SoftCurrency())
        CustomPlayerPrefs::SetInt(SoftCurrencyKey, value);
}

bool StatisticsManager::WasGameRated() const {
    // No default is passed here, so the one built into `GetBool` applies.
    return CustomPlayerPrefs::GetBool(WasGameRatedKey);
}

void StatisticsManager::SetWasGameRated(bool value) {
    CustomPlayerPrefs::SetBool(WasGameRatedKey, value);
}

bool StatisticsManager::WasGameRateShown() const {
    return CustomPlayerPrefs::GetBool(WasRateUsShownKey);
}

void StatisticsManager::SetWasGameRateShown(bool value) {
    CustomPlayerPrefs::SetBool(WasRateUsShownKey, value);
}

std::string StatisticsManager::CountryCode() const {
    return CustomPlayerPrefs::GetString(CountryCodeKey);
}

void StatisticsManager::SetCountryCode(const std::string& value) {
    CustomPlayerPrefs::SetString(CountryCodeKey, value);
}

bool StatisticsManager::IsLocatedInChina() const {
    return CountryCode() == ChinaCountryCode;
}

void StatisticsManager::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback) {
    // The binding must be in place before completion is reported, as the callback may lead to code
    // that asks for the service. The callback runs before `Register` returns, and the error
    // callback is left unnamed because it is not called.
    container.CreateService<StatisticsManager>(*this).BindTo<IStatisticsManager>().AsSingleton();
    onCompleteCallback();
}

} // namespace brisklane::core
