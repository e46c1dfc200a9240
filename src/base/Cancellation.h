#pragma once

#include "base/Delegate.h"

#include <cstdint>

namespace brisklane::base {
namespace detail {
struct CancellationState;
}

/// Keeps a cancellation callback registered for as long as it lives.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) = default;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

private:
    friend class CancellationToken;
    std::weak_ptr<detail::CancellationState> state;
    Action<> callback;
};

/// The listening end of a `CancellationSource`. A default token is never cancelled. Safe on any thread.
class CancellationToken {
public:
    [[nodiscard]] bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;
    /// The callback runs on the cancelling thread, or at once when the token is already cancelled.
    CancellationRegistration Register(Action<> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<detail::CancellationState> state;
};

/// Copies share one state; destroying a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled with `parent`.
    explicit CancellationSource(const CancellationToken& parent);

    [[nodiscard]] const CancellationToken& Token() const { return token; }
    [[nodiscard]] bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    void Cancel() const;
    /// Cancels on the main thread after that much `Clock` time.
    void CancelAfter(int milliseconds) const;

private:
    CancellationToken token;
};

} // namespace brisklane::base
