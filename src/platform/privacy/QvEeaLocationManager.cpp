/*
 * Shares one Java location request among the callers who ask while it is outstanding.
 * RequestIsEeaLocation queues each callback and calls Java only for the first; LocationReceived
 * then runs the queue on the Java thread. Both threads reach the queue and its flag, so one mutex
 * guards them, and it is released while a callback runs.
 */
#include "platform/privacy/QvEeaLocationManager.h"

#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"
#include "platform/privacy/QvPrivacySettings.h"

#include <deque>

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<QvEeaLocationManager>;
using Callback = QvAndroidJavaCallback;

constexpr auto METHOD_REQUEST_LOCATION = "QvEEALocationManagerRequestLocation";
constexpr auto METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN = "QvEEALocationManagerIsLocationInEEAOrUknown";
constexpr auto METHOD_IS_LOCATION_RECEIVED = "QvEEALocationManagerIsLocationReceived";

struct Askers {
    std::mutex mutex;
    std::deque<Action<bool>> requestCallbacks;
    // False from the first ask until the queue has been drained or the Java call has thrown.
    bool isRequestAvailable = true;
};

void LocationReceived(bool result) {
    auto& askers = Global<Askers>();
    std::unique_lock lock(askers.mutex);
    while (!askers.requestCallbacks.empty()) {
        const Action<bool> callback = std::move(askers.requestCallbacks.front());
        askers.requestCallbacks.pop_front();
        // Unlocked so that the callback may ask again itself; a caller who queues now is served by
        // this same loop, with the same result.
        lock.unlock();
        Guarded([&] { callback(result); });
        lock.lock();
    }
    // Set under the lock that saw the queue empty, so no callback can slip in between and be left
    // waiting.
    askers.isRequestAvailable = true;
}

} // namespace

void QvEeaLocationManager::RequestIsEeaLocation(Action<bool> callback) {
    auto& askers = Global<Askers>();
    {
        const std::scoped_lock lock(askers.mutex);
        askers.requestCallbacks.push_back(std::move(callback));
        if (!std::exchange(askers.isRequestAvailable, false))
            return;
    }
    try {
        const auto& settings = QvPrivacySettings::Instance();
        Java::CallStatic(METHOD_REQUEST_LOCATION, {settings.publisherID, settings.maxSecondsBeforeEeaLocationResponse,
                                                   Callback::ProxyCallback(&LocationReceived, Callback::OnJavaThread)});
    } catch (...) {
        // The caller gets the exception in place of an answer: the queue is dropped uncalled, and
        // the next ask starts a new request.
        const std::scoped_lock lock(askers.mutex);
        askers.requestCallbacks.clear();
        askers.isRequestAvailable = true;
        throw;
    }
}

bool QvEeaLocationManager::IsLocationInEeaOrUnknown() {
    return Java::CallStatic<bool>(METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN);
}

bool QvEeaLocationManager::IsLocationReceived() {
    return Java::CallStatic<bool>(METHOD_IS_LOCATION_RECEIVED);
}

} // namespace brisklane::platform
