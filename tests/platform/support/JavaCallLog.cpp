/*
 * Records calls to Java through one subscription made at construction, and answers queries with
 * copies. The list is touched only under the mutex, as a call may be logged while a test is
 * reading.
 */
#include "tests/platform/support/JavaCallLog.h"

#include "base/MainThread.h"
#include "engine/java/JavaVm.h"

namespace brisklane::tests {

JavaCallLog::JavaCallLog() {
    // The first, unnamed argument is dropped, so calls are told apart by method name alone.
    JavaVm::Calling().Subscribe(this,
                                [this](std::string_view, std::string_view method, const JavaArguments& arguments) {
                                    const std::scoped_lock lock(mutex);
                                    // The stored std::string copies the name, whose view need not
                                    // outlive the call.
                                    calls.emplace_back(method, arguments);
                                });
}

std::vector<JavaArguments> JavaCallLog::Of(std::string_view method) const {
    const std::scoped_lock lock(mutex);
    std::vector<JavaArguments> matching;
    for (const auto& [name, arguments] : calls)
        if (name == method)
            matching.push_back(arguments);
    return matching;
}

std::vector<std::string> JavaCallLog::Methods() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> methods;
    for (const auto& call : calls)
        methods.push_back(call.first);
    return methods;
}

std::vector<std::string> JavaCallLog::AnalyticsEvents() const {
    // The wait comes before Of takes the lock, since work that is still logging a call needs the
    // mutex to finish.
    BackgroundWork::WaitForAll();
    std::vector<std::string> events;
    for (const JavaArguments& call : Of("QvAppsFlyerLogRichEvent")) {
        std::string& event = events.emplace_back(call[0].As<std::string>());
        const auto keys = call[2].As<std::vector<std::string>>();
        const auto values = call[3].As<std::vector<std::string>>();
        // Keys and values are parallel lists: keys {"a", "b"} with values {"1", "2"} append " a=1
        // b=2" to the event's name.
        for (size_t i = 0; i < keys.size(); ++i)
            event += " " + keys[i] + "=" + values[i];
    }
    return events;
}

void JavaCallLog::Clear() {
    const std::scoped_lock lock(mutex);
    calls.clear();
}

} // namespace brisklane::tests
