/*
 * Adapts `QvAppsFlyerManager` to the analytics service interface. `SendEvent` queues under a lock
 * and starts a worker only when none is active; the worker takes the queue in batches until it
 * finds it empty. The remaining calls go straight to the manager.
 */
#include "platform/attribution/AppsFlyerAnalyticsServiceImplementor.h"

#include "base/Text.h"

namespace brisklane::platform {

using Backend = AppsFlyerAnalyticsServiceImplementor;

struct Backend::Outbox {
    using Events = std::vector<std::pair<std::string, core::EventParameters>>;

    // Sends outside the lock, so callers of `SendEvent` do not wait for the SDK.
    void Drain() {
        for (Events batch = Take(); !batch.empty(); batch = Take()) {
            for (const auto& [name, parameters] : batch) {
                // Caught per event, so one that fails with `Error` does not cost the rest of the
                // batch.
                try {
                    QvAppsFlyerManager::LogRichEvent(name,
                                                     parameters.empty() ? std::nullopt : std::optional(parameters));
                } catch (const Error& error) {
                    Log::Warning(fmt::format("The event \"{}\" was not sent: {}", name, error.what()));
                }
            }
        }
    }

    Events Take() {
        const std::scoped_lock lock(mutex);
        // Cleared under the same lock that sees the queue empty. Otherwise an event could slip in
        // between, find a worker still marked active, and lie unsent until a later one.
        hasWorker = !events.empty();
        return std::exchange(events, {});
    }

    std::mutex mutex;
    Events events;
    bool hasWorker = false;
};

Backend::AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings)
    : appsFlyerSettings(std::move(settings)), outbox(std::make_shared<Outbox>()) {}

void Backend::SetUserConsent(bool isConsentAvailable) {
    QvAppsFlyerManager::SetUserConsent(isConsentAvailable);
}

void Backend::Initialize() {
    // Subscribed before the call, so that a report raised during it is not missed.
    QvAppsFlyerManager::OnAppsFlyerInit().Subscribe(this, &Backend::QvAppsFlyerManagerOnAppsFlyerInit);
    QvAppsFlyerManager::Initialize(appsFlyerSettings);
}

void Backend::QvAppsFlyerManagerOnAppsFlyerInit(QvAppsFlyerManager::InitializationStatus) {
    QvAppsFlyerManager::OnAppsFlyerInit().Unsubscribe(this, &Backend::QvAppsFlyerManagerOnAppsFlyerInit);
    OnServiceInitialized.Raise(*this, core::InitializationStatus::Success);
}

void Backend::SendEvent(const std::string& eventName, const core::EventParameters& parameters) {
    const std::scoped_lock lock(outbox->mutex);
    outbox->events.emplace_back(eventName, parameters);
    // Of two quick sends, the first flips the flag and starts the worker, the second only queues.
    // The worker shares ownership of the outbox, which therefore outlives this object if need be.
    if (!std::exchange(outbox->hasWorker, true))
        RunOnWorker([outbox = outbox] { outbox->Drain(); });
}

std::string Backend::QvAppsFlyerGetAppsFlyerUID() const {
    return QvAppsFlyerManager::QvAppsFlyerGetAppsFlyerUID();
}

void Backend::TrackCrossPromoImpression(const std::string& appId, const HttpFields& parameters,
                                        Action<bool> callback) const {
    QvAppsFlyerManager::TrackCrossPromoImpression(appId, parameters, std::move(callback));
}

void Backend::TrackCrossPromoClick(const std::string& appId, const HttpFields& parameters) const {
    QvAppsFlyerManager::TrackCrossPromoClick(appId, parameters);
}

} // namespace brisklane::platform
