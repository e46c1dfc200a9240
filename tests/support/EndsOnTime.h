#pragma once

#include <chrono>
#include <functional>
#include <span>

namespace brisklane::tests {

/// For tests on the real clock against a server that answers late or never.
struct SlowServer {
    /// Longer than any fixed wait for an answer would be, shorter than the limits that the tests' callers give.
    static constexpr std::chrono::milliseconds AnswerDelay{3000};
    /// How late a request may end, generous for a loaded machine and the sanitizers.
    static constexpr std::chrono::milliseconds LateMargin{5000};
};

/// Looks, between calls of `wait`, at when each request is done (`isDone(i)` for request i), for as long as a slow
/// answer and the margin take from `start`. Expects each to have ended no sooner than its `earliest` after `start`, and
/// less than `SlowServer::LateMargin` later than that. False when one has not ended at all.
[[nodiscard]] bool ExpectEachEndsOnTime(std::chrono::steady_clock::time_point start,
                                        std::span<const std::chrono::milliseconds> earliest,
                                        const std::function<bool(size_t)>& isDone, const std::function<void()>& wait);

} // namespace brisklane::tests
