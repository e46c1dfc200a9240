/*
 * Adds up elapsed milliseconds per label: a scope object starts a clock, its destructor adds the
 * difference to a shared map, and a dump empties that map.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
namespace tmpprof {
inline std::map<std::string, double>& Totals() {
    static std::map<std::string, double> m;
    return m;
}
struct Scope {
    std::string name;
    std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    explicit Scope(std::string n) : name(std::move(n)) {}
    ~Scope() {
        Totals()[name] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
};
inline void Dump(bool print) {
    if (print)
        for (auto& [k, v] : Totals())
            if (v > 0.2)
                std::fprintf(stderr, "   %-40s %.2f\n", k.c_str(), v);
    Totals().clear();
}
} // namespace tmpprof
#define TMPPROF_CAT2(a, b) a##b
#define TMPPROF_CAT(a, b) TMPPROF_CAT2(a, b)
#define TIMEIT(n) ::tmpprof::Scope TMPPROF_CAT(tmpprof_, __LINE__)(n)
