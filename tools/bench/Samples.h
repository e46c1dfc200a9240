#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace brisklane::tools {

/// Repeated measurements of one thing.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }

    /// `share` is 0..1; 1 gives the largest.
    [[nodiscard]] double Percentile(double share) const {
        return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
    }
    [[nodiscard]] double Median() const { return Percentile(0.5); }

private:
    std::vector<double> values;
};

template <class F>
[[nodiscard]] double MillisecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The milliseconds of each run, after a tenth as many that warm up.
template <class F>
[[nodiscard]] Samples TimeRuns(int runs, F&& work) {
    for (int run = 0; run <= runs / 10; ++run)
        work();
    Samples samples;
    for (int run = 0; run < runs; ++run)
        samples.Add(MillisecondsOf(work));
    return samples;
}

} // namespace brisklane::tools
