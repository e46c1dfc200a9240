/*
 * Answers from the stored identifier when there is one, and otherwise asks the engine and stores
 * what comes back. The coroutine form is built on the callback form and polls until either
 * callback has run.
 */
#include "platform/bridge/AdvertisingIdentifierLookup.h"

#include "base/Global.h"
#include "engine/app/Application.h"

namespace brisklane::platform {

AdvertisingIdentifierLookup& AdvertisingIdentifierLookup::Instance() {
    return Global<AdvertisingIdentifierLookup>();
}

void AdvertisingIdentifierLookup::GetAdvertisingIdentifier(Action<const std::string&> callback,
                                                           Action<> onUnavailable) {
    if (advertisingIdentifier) {
        callback(*advertisingIdentifier);
        return;
    }
    // The callbacks are captured by copy, since the answer may come after this method has
    // returned.
    const auto onAnswer = [=, this](const std::string& identifier, bool /*isTracking*/, const std::string& /*error*/) {
        // Nothing is stored for an empty identifier, so the next call asks the platform again.
        if (identifier.empty()) {
            onUnavailable();
            return;
        }
        advertisingIdentifier = identifier;
        callback(identifier);
    };
    Application::RequestAdvertisingIdentifier({this, onAnswer});
}

Task<std::optional<std::string>> AdvertisingIdentifierLookup::GetAdvertisingIdentifierAsync(int delay) {
    const TaskCompletionSource<> answered;
    GetAdvertisingIdentifier([answered](const std::string&) { answered.TrySetResult(); },
                             [answered] { answered.TrySetResult(); });
    // A known identifier completes the source inside the call above, so the loop is skipped.
    // Otherwise, with a delay of 100, an answer after 250 ms is noticed at about 300 ms.
    while (!answered.GetTask().IsCompleted())
        co_await Delay(delay);
    // Both callbacks merely end the wait; the result is read from the field, which is still empty
    // if no identifier was found.
    co_return advertisingIdentifier;
}

} // namespace brisklane::platform
