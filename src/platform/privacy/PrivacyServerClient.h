#pragma once

#include "base/Task.h"

#include <string>

namespace brisklane::platform {

/// Keeps this install's record on the privacy server, and what `PrivacyPrefs` remembers of it. Main thread only.
///
/// A failed upload is sent again, built anew, until the server takes it; meanwhile another of its kind starts nothing.
class PrivacyServerClient final : public Trackable {
public:
    /// `onConsentChanged` hears when the server holds another decision than the device.
    explicit PrivacyServerClient(Action<bool> onConsentChanged) : onConsentChanged(std::move(onConsentChanged)) {}

    /// Stores what the server says of deletion and consent. The callback runs once: at the reply or, when the time is
    /// limited, after half a second at the latest. Without a user id it runs at once.
    void CheckUserStatus(Action<> callback, bool isResponseTimeLimited);

    void SendAgreementMessage();
    void SendAddUserIdfaMessage();
    void SendAddUserFirebaseIdMessage();

    void GetTermsAndPolicyURI(Action<bool, const std::string&> callback);

    /// What the uploads carry.
    std::string idfa;
    std::string firebaseId;

private:
    /// One attempt, which tells whether the upload is over.
    using Attempt = Task<bool> (PrivacyServerClient::*)();

    Task<> ReadUserStatus(Action<> callback);
    Task<> Upload(Attempt attempt, bool* isScheduled);
    Task<bool> TrySendAgreement();
    Task<bool> TrySendIdfa();
    Task<bool> TrySendFirebaseId();
    Task<> FetchTermsAddress(Action<bool, const std::string&> callback);

    Action<bool> onConsentChanged;
    bool isAgreementSendScheduled = false;
    bool isAddUserIDFASendScheduled = false;
    bool isAddFirebaseIdSendScheduled = false;
};

} // namespace brisklane::platform
