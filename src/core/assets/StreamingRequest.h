#pragma once

#include "base/Task.h"

#include <string>

namespace brisklane::core {

/// The reading of one local file, named by its path or by a "jar:file://" address. Copies share the result.
class StreamingRequest {
public:
    /// Done when it returns.
    static StreamingRequest Read(std::string_view address);
    /// Reads on a worker.
    static StreamingRequest Start(std::string_view address);

    [[nodiscard]] bool IsDone() const { return result.IsCompleted(); }
    /// Both are empty until it is done, and one of them afterwards.
    [[nodiscard]] std::string ErrorText() const { return IsDone() ? result.Result()->error : ""; }
    [[nodiscard]] std::string Bytes() const { return IsDone() ? result.Result()->bytes : ""; }

private:
    struct Result {
        std::string bytes;
        std::string error;
    };

    explicit StreamingRequest(Task<std::shared_ptr<Result>> result) : result(std::move(result)) {}
    static std::shared_ptr<Result> Fetch(std::string_view address);

    Task<std::shared_ptr<Result>> result;
};

} // namespace brisklane::core
