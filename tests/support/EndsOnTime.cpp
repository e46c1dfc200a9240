/*
 * Polls a set of requests until all are done or time runs out, notes when each was first seen
 * done, and then checks those times against their bounds.
 */
#include "tests/support/EndsOnTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace brisklane::tests {

bool ExpectEachEndsOnTime(std::chrono::steady_clock::time_point start,
                          std::span<const std::chrono::milliseconds> earliest,
                          const std::function<bool(size_t)>& isDone, const std::function<void()>& wait) {
    using std::chrono::steady_clock;
    std::vector<std::optional<std::chrono::milliseconds>> endedAfter(earliest.size());
    // 3000 + 5000 ms: polling ends 8 seconds after `start`.
    const auto giveUp = start + SlowServer::AnswerDelay + SlowServer::LateMargin;
    for (;;) {
        for (size_t i = 0; i < endedAfter.size(); ++i)
            if (!endedAfter[i] && isDone(i))
                endedAfter[i] = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
        // Tested after the look at the requests, so one that ended during the last `wait` is still
        // recorded.
        if (std::ranges::all_of(endedAfter, [](const auto& ended) { return ended.has_value(); }) ||
            steady_clock::now() >= giveUp)
            break;
        wait();
    }
    for (size_t i = 0; i < endedAfter.size(); ++i) {
        SCOPED_TRACE(i);
        if (!endedAfter[i]) {
            ADD_FAILURE() << "It has not ended.";
            continue;
        }
        // These expectations don't stop the loop, so each request gets its own verdict. With an
        // `earliest` of 3000, times from 3000 to 7999 ms pass.
        EXPECT_GE(*endedAfter[i], earliest[i]);
        EXPECT_LT(*endedAfter[i], earliest[i] + SlowServer::LateMargin);
    }
    return std::ranges::all_of(endedAfter, [](const auto& ended) { return ended.has_value(); });
}

} // namespace brisklane::tests
