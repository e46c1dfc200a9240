#pragma once

#include "core/storage/CustomPlayerPrefs.h"
#include "core/util/ValueExtensions.h"

#include <array>

/// What the privacy manager keeps in the preferences. A write does not force a save.
namespace brisklane::platform::PrivacyPrefs {

struct Flag {
    [[nodiscard]] bool Get() const { return core::CustomPlayerPrefs::GetBool(key, defaultValue); }
    void Set(bool value) const { core::CustomPlayerPrefs::SetBool(key, value); }

    const char* key;
    bool defaultValue;
};

struct Text {
    [[nodiscard]] std::string Get() const { return core::CustomPlayerPrefs::GetString(key); }
    void Set(const std::string& value) const { core::CustomPlayerPrefs::SetString(key, value); }

    const char* key;
};

/// Counts a dialog's event until analytics can take it. The key is also the event's name.
struct Counter {
    [[nodiscard]] int Get() const { return core::CustomPlayerPrefs::GetInt(key); }
    void Set(int value) const { core::CustomPlayerPrefs::SetInt(key, value); }
    void Increment() const { Set(core::NumericExtension::CountOneMore(Get())); }

    const char* key;
};

inline constexpr Flag WasPrivacyPopupsShown{"was_privacy_popups_shown", false};
inline constexpr Flag IsUserConsentAvailable{"is_user_consent_available", true};
inline constexpr Flag IsLastPositionInEurope{"is_last_position_in_europe", true};
inline constexpr Flag WasPersonalDataDeleted{"was_personal_data_deleted", false};
inline constexpr Flag WasIdfaSavedOnServer{"was_idfa_saved_on_server", false};
inline constexpr Text UserId{"user_id_gdpr"};
inline constexpr Text SavedIdfa{"saved_idfa"};
inline constexpr Text SavedFirebaseId{"saved_firebase_id"};

inline constexpr Counter TermsOfUsePopupShowCount{"terms_of_use_popup_show"};
inline constexpr Counter TermsOfUsePopupAcceptClickCount{"terms_of_use_popup_accept"};
inline constexpr Counter TermsOfUsePopupDetailsClickCount{"terms_of_use_popup_details"};
inline constexpr Counter ConsentPopupShowCount{"consent_popup_show"};
inline constexpr Counter ConsentPopupAcceptClickCount{"consent_popup_accept"};
inline constexpr Counter ConsentPopupDenyClickCount{"consent_popup_deny"};
inline constexpr std::array Counters{TermsOfUsePopupShowCount,         TermsOfUsePopupAcceptClickCount,
                                     TermsOfUsePopupDetailsClickCount, ConsentPopupShowCount,
                                     ConsentPopupAcceptClickCount,     ConsentPopupDenyClickCount};

/// Deletes every preference of every module but the flags and texts above, and saves.
void ClearPlayerPrefs();

} // namespace brisklane::platform::PrivacyPrefs
