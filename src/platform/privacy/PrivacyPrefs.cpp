#include "platform/privacy/PrivacyPrefs.h"

#include "engine/app/Preferences.h"

namespace brisklane::platform::PrivacyPrefs {
namespace {

/// The store is saved once, with the kept values in it: a kill in between must not lose the deletion flag.
template <class... Stored>
void DeleteAllBut(const Stored&... stored) {
    [&](const auto&... values) {
        Preferences::Current().DeleteAll();
        (stored.Set(values), ...);
    }(stored.Get()...);
    Preferences::Current().Save();
}

} // namespace

void ClearPlayerPrefs() {
    DeleteAllBut(UserId, SavedIdfa, SavedFirebaseId, WasPersonalDataDeleted, WasPrivacyPopupsShown,
                 IsUserConsentAvailable, WasIdfaSavedOnServer, IsLastPositionInEurope);
}

} // namespace brisklane::platform::PrivacyPrefs
