/*
 * Turns the activity's visibility event into a background event, subscribing to the first when
 * somebody first asks for the second.
 */
#include "platform/bridge/QvApplicationStateRegister.h"

#include "base/Global.h"
#include "platform/bridge/QvActivity.h"

namespace brisklane::platform {
namespace {

struct ApplicationState {
    std::mutex eventSubscriberLock;
    bool isInitialized = false;
    Event<bool> onApplicationEnteredBackground;
};

void ApplicationChangedState(bool isVisible) {
    // The meaning is reversed: visible false is raised as background true. It runs on whichever
    // thread the activity's event uses.
    Global<ApplicationState>().onApplicationEnteredBackground.Raise(!isVisible);
}

} // namespace

Event<bool>& QvApplicationStateRegister::OnApplicationEnteredBackground() {
    auto& state = Global<ApplicationState>();
    // Keeps two first callers from both subscribing, which would raise each change twice.
    const std::scoped_lock lock(state.eventSubscriberLock);
    if (!state.isInitialized) {
        QvActivity::OnChangeVisibleState().Subscribe(&ApplicationChangedState);
        // Set after subscribing, so that if the subscription throws, the next call tries again.
        state.isInitialized = true;
    }
    return state.onApplicationEnteredBackground;
}

} // namespace brisklane::platform
