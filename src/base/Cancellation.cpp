/*
 * Lets a source tell its tokens to stop, through one state that they share. Register adds
 * callbacks to that state, and Cancel runs them once; a child source is simply a callback
 * registered with its parent.
 */
#include "base/Cancellation.h"

#include "base/Event.h"
#include "base/MainThread.h"

namespace brisklane::base {

struct detail::CancellationState {
    std::mutex mutex;
    std::atomic<bool> cancelled{false};
    Event<> callbacks;
    CancellationRegistration parentLink;

    void Cancel() {
        {
            // The flag changes under the lock that Register holds, so a callback is either
            // subscribed before the raise or sees the flag and runs at once.
            const std::scoped_lock lock(mutex);
            if (cancelled.exchange(true))
                return;
        }
        // Raised without the lock, so a callback may itself register or cancel.
        callbacks.RaiseGuarded();
        callbacks.Clear();
    }
};

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    // The old registration moves into other and is unsubscribed when that is destroyed.
    std::swap(state, other.state);
    std::swap(callback, other.callback);
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    if (const auto alive = state.lock())
        alive->callbacks.Unsubscribe(callback);
}

bool CancellationToken::IsCancellationRequested() const {
    return state && state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw CancelledError();
}

CancellationRegistration CancellationToken::Register(Action<> callback) const {
    CancellationRegistration registration;
    // A token without a source can never be cancelled, so the callback is dropped.
    if (!state)
        return registration;
    std::unique_lock lock(state->mutex);
    if (state->cancelled) {
        // Released first, as the callback may use this token again.
        lock.unlock();
        callback();
    } else {
        state->callbacks.Subscribe(callback);
        registration.state = state;
        registration.callback = std::move(callback);
    }
    return registration;
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<detail::CancellationState>();
}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
    // If the parent is already cancelled, Register calls back at once and this source starts out
    // cancelled.
    token.state->parentLink = parent.Register({token.state, &detail::CancellationState::Cancel});
}

void CancellationSource::Cancel() const {
    // The copy survives a callback that destroys this source.
    std::shared_ptr(token.state)->Cancel();
}

void CancellationSource::CancelAfter(int milliseconds) const {
    // Dividing by 1000.0 keeps fractions: 1500 becomes 1.5 seconds. If Cancel came earlier, the
    // late call does nothing.
    MainThread::PostAfter(milliseconds / 1000.0, {token.state, &detail::CancellationState::Cancel});
}

} // namespace brisklane::base
