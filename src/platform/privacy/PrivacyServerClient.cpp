/*
 * Keeps the privacy server and the stored privacy flags in step. The agreement upload obtains the
 * user id on which the other calls depend: without it the status check and the two id uploads send
 * nothing. Each upload runs in a loop that tries again after a pause until its attempt reports
 * that it is over. The status check and the terms address are asked once and answer through a
 * callback.
 */
#include "platform/privacy/PrivacyServerClient.h"

#include "core/json/JsonConvert.h"
#include "core/scheduling/Scheduler.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "platform/privacy/QvPrivacySettings.h"

namespace brisklane::platform {

using namespace core;
using namespace PrivacyPrefs;

namespace {

// In seconds, the unit in which the scheduler takes its delays.
constexpr float StatusTimeLimit = 0.5f;
constexpr std::chrono::seconds TokenTimeout{2};

struct AcceptMessage {
    static void Describe(TypeBuilder<AcceptMessage>& type) {
        type.Field("appId", &AcceptMessage::appId)
            .Field("idfa", &AcceptMessage::idfa)
            .Field("idfv", &AcceptMessage::idfv)
            .Field("osType", &AcceptMessage::osType)
            .Field("targeting", &AcceptMessage::targeting);
    }

    std::string appId;
    std::string idfa;
    std::string idfv;
    std::string osType;
    bool targeting = false;
};

/// The reply also repeats the request, which is not read.
struct AcceptResponseMessage {
    static void Describe(TypeBuilder<AcceptResponseMessage>& type) { type.Field("id", &AcceptResponseMessage::id); }

    std::string id;
};

struct AddIDFAMessage {
    static void Describe(TypeBuilder<AddIDFAMessage>& type) {
        type.Field("appId", &AddIDFAMessage::appId)
            .Field("idfa", &AddIDFAMessage::idfa)
            .Field("userId", &AddIDFAMessage::userId);
    }

    std::string appId;
    std::string idfa;
    std::string userId;
};

struct AddFirebaseIdMessage {
    static void Describe(TypeBuilder<AddFirebaseIdMessage>& type) {
        type.Field("firebaseId", &AddFirebaseIdMessage::firebaseId).Field("userId", &AddFirebaseIdMessage::userId);
    }

    std::string firebaseId;
    std::string userId;
};

struct CheckUserStateResponseMessage {
    static void Describe(TypeBuilder<CheckUserStateResponseMessage>& type) {
        type.Field("targeting", &CheckUserStateResponseMessage::targeting)
            .Field("userStatus", &CheckUserStateResponseMessage::userStatus);
    }

    bool targeting = false;
    std::string userStatus;
};

BasicCredentials DefaultCredentials() {
    return {QvPrivacySettings::AppId(), QvPrivacySettings::SecretKey()};
}

// Every call to the server starts from these options, so they all carry the app's credentials.
WebRequestOptions Request(const std::string& path) {
    return {.url = QvPrivacySettings::ServerUri() + path, .credentials = DefaultCredentials()};
}

Task<WebResponse> SendJson(const std::string& path, std::optional<std::string> postBody = {}) {
    WebRequestOptions options = Request(path);
    options.headers["Content-Type"] = "application/json";
    options.postBody = std::move(postBody);
    return WebRequest::Send(std::move(options));
}

/// A failed or unreadable reply gives the message with every member empty.
template <class Message>
Message Read(const WebResponse& response) {
    // Only 200 counts; even a 201 gives the empty message. Callers tell failure by an empty id or
    // status.
    if (response.code != HttpResponseCode::Ok)
        return {};
    try {
        return JsonConvert::DeserializeObject<Message>(response.body).value_or(Message());
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void PrivacyServerClient::CheckUserStatus(Action<> callback, bool isResponseTimeLimited) {
    // Before the agreement is accepted there is no user to ask about, so the caller goes on at
    // once.
    if (UserId.Get().empty()) {
        callback();
        return;
    }
    // The timer and the reply share this function. Whichever comes first takes the callback out
    // before running it, so the caller is released only once.
    const Action<> release = [pending = std::make_shared<Action<>>(std::move(callback))] {
        std::exchange(*pending, nullptr)();
    };
    // The limit frees only the caller. A reply that comes after half a second is still read, and
    // its flags are stored.
    if (isResponseTimeLimited)
        Scheduler::Instance().CallMethodWithDelay(this, release, StatusTimeLimit);
    ReadUserStatus(release);
}

Task<> PrivacyServerClient::ReadUserStatus(Action<> callback) {
    const auto sent = SendJson("/user" + PathSegment(UserId.Get()));
    const auto reply = Read<CheckUserStateResponseMessage>(co_await sent);
    // Deletion is for good, so only a reply that states a status counts: a captive portal also answers 200.
    if (!reply.userStatus.empty()) {
        // Any other status marks the data as deleted, and a later "ACTIVE" does not clear the
        // mark.
        if (reply.userStatus != "ACTIVE")
            WasPersonalDataDeleted.Set(true);
        if (reply.targeting != IsUserConsentAvailable.Get()) {
            // Stored before the event, so a listener that reads the preference sees the new value.
            // An unchanged answer raises no event.
            IsUserConsentAvailable.Set(reply.targeting);
            onConsentChanged(reply.targeting);
        }
    }
    // Reached after an unreadable reply too, with the flags left as they were.
    callback();
}

void PrivacyServerClient::SendAgreementMessage() {
    Upload(&PrivacyServerClient::TrySendAgreement, &isAgreementSendScheduled);
}

void PrivacyServerClient::SendAddUserIdfaMessage() {
    Upload(&PrivacyServerClient::TrySendIdfa, &isAddUserIDFASendScheduled);
}

void PrivacyServerClient::SendAddUserFirebaseIdMessage() {
    Upload(&PrivacyServerClient::TrySendFirebaseId, &isAddFirebaseIdSendScheduled);
}

Task<> PrivacyServerClient::Upload(Attempt attempt, bool* isScheduled) {
    // One loop for each kind of message: a second call while it runs returns at once. A loop that
    // is pausing picks up newer values, since each attempt builds its message afresh.
    if (std::exchange(*isScheduled, true))
        co_return;
    for (;;) {
        // True means sent or nothing to send, false means try again. The number of attempts has no
        // limit.
        const bool isOver = co_await (this->*attempt)();
        if (isOver)
            break;
        // Turns the scheduler's callback into something to await. Each round needs a new one, as a
        // source completes only once.
        const TaskCompletionSource<> pause;
        Scheduler::Instance().CallMethodWithDelay(
            this, [pause] { pause.TrySetResult(); }, QvPrivacySettings::Instance().secondsForSendDataOnServer);
        co_await pause.GetTask();
    }
    *isScheduled = false;
}

Task<bool> PrivacyServerClient::TrySendAgreement() {
    // The message is a snapshot: the idfa may change during the send, and what is saved below must
    // be the one the server received.
    const AcceptMessage message{QvPrivacySettings::AppId(), idfa, Application::SystemInfo().uniqueIdentifier, "ANDROID",
                                IsUserConsentAvailable.Get()};
    const auto sent = SendJson("/user", JsonConvert::SerializeObject(message));
    const auto reply = Read<AcceptResponseMessage>(co_await sent);
    // An empty id stands for any failed or unreadable reply, so nothing is stored and Upload tries
    // again.
    if (reply.id.empty())
        co_return false;
    SavedIdfa.Set(message.idfa);
    WasIdfaSavedOnServer.Set(true);
    UserId.Set(reply.id);
    co_return true;
}

Task<bool> PrivacyServerClient::TrySendIdfa() {
    const AddIDFAMessage message{QvPrivacySettings::AppId(), idfa, UserId.Get()};
    // Nothing to send ends the loop instead of waiting. An upload asked for before the agreement
    // has stored a user id must therefore be asked for again.
    if (message.idfa.empty() || message.userId.empty())
        co_return true;
    const auto sent = SendJson("/user/idfa", JsonConvert::SerializeObject(message));
    const WebResponse response = co_await sent;
    // Saved only after a 200, so the preference names the last idfa the server accepted. A 503,
    // for example, saves nothing and gives false, which brings another attempt after the pause.
    if (response.code == HttpResponseCode::Ok)
        SavedIdfa.Set(message.idfa);
    co_return response.code == HttpResponseCode::Ok;
}

Task<bool> PrivacyServerClient::TrySendFirebaseId() {
    const AddFirebaseIdMessage message{firebaseId, UserId.Get()};
    // The same rule as for the idfa: without both ids the upload counts as over.
    if (message.firebaseId.empty() || message.userId.empty())
        co_return true;
    const auto sent = SendJson("/user/firebase", JsonConvert::SerializeObject(message));
    const WebResponse response = co_await sent;
    if (response.code == HttpResponseCode::Ok)
        SavedFirebaseId.Set(message.firebaseId);
    co_return response.code == HttpResponseCode::Ok;
}

void PrivacyServerClient::GetTermsAndPolicyURI(Action<bool, const std::string&> callback) {
    // Without a user there is no token to fetch, and the plain address is already a success.
    if (UserId.Get().empty())
        callback(true, QvPrivacySettings::TermsOfUseUri());
    else
        FetchTermsAddress(std::move(callback));
}

Task<> PrivacyServerClient::FetchTermsAddress(Action<bool, const std::string&> callback) {
    WebRequestOptions options = Request("/user/token" + PathSegment(UserId.Get()));
    // Someone is waiting for the page, so this request gets a short timeout of its own and is not
    // repeated.
    options.timeout = TokenTimeout;
    const WebResponse response = co_await WebRequest::Send(options);
    if (response.code != HttpResponseCode::Ok) {
        // The address is empty on failure, so the callback must look at the flag first.
        callback(false, {});
        co_return;
    }
    HttpFields query;
    // The reply's body is the token itself, not JSON. For the body abc, "host/terms" becomes
    // "host/terms?token=abc", and a debug build adds "&dev=true".
    query["token"] = response.body;
    if (IsDebugBuild)
        query["dev"] = "true";
    callback(true, AppendQuery(QvPrivacySettings::TermsOfUseUri(), query));
}

} // namespace brisklane::platform
