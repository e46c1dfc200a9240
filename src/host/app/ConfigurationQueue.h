#pragma once

#include "base/Task.h"

#include <deque>

namespace brisklane::host {

/// Steps that adjust a configuration, each run once and in order. Main thread only.
template <class T>
class ConfigurationQueue : public Trackable {
public:
    /// The step takes a `T` and returns a task or nothing.
    template <std::invocable<T> Step>
    void Add(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step&, T>>) {
            Add([action = std::move(step)](T config) mutable {
                action(config);
                return Task<>();
            });
        } else {
            queue.emplace_back(std::move(step));
        }
    }

    /// Also runs the steps that are added meanwhile. It fails with the first step that does, and the rest stay queued.
    Task<> Process(T config) {
        while (!queue.empty()) {
            const auto step = std::move(queue.front());
            queue.pop_front();
            co_await step(config);
        }
    }

private:
    std::deque<Delegate<Task<>(T)>> queue;
};

} // namespace brisklane::host
