#pragma once

#include "base/Lifetime.h"
#include "engine/java/JavaValue.h"

#include <mutex>

namespace brisklane::tests {

/// Remembers the calls to the Java side from its construction on.
class JavaCallLog final : public Trackable {
public:
    JavaCallLog();

    /// The arguments of each call of the method, oldest first.
    [[nodiscard]] std::vector<JavaArguments> Of(std::string_view method) const;
    [[nodiscard]] std::vector<std::string> Methods() const;
    /// The events that reached the attribution SDK, each as "name key=value key=value". It waits for those under way.
    [[nodiscard]] std::vector<std::string> AnalyticsEvents() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, JavaArguments>> calls;
};

} // namespace brisklane::tests
