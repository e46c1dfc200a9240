/*
 * Reads a file into a shared result, either before returning or on a worker, with the same fetch
 * behind both.
 */
#include "core/assets/StreamingRequest.h"

#include "base/Files.h"
#include "core/util/PathUtils.h"

namespace brisklane::core {

StreamingRequest StreamingRequest::Read(std::string_view address) {
    return StreamingRequest(Task<std::shared_ptr<Result>>::FromResult(Fetch(address)));
}

StreamingRequest StreamingRequest::Start(std::string_view address) {
    // The address is copied, since the caller's view may be gone when the worker runs.
    return StreamingRequest(RunOnWorker([address = std::string(address)] { return Fetch(address); }));
}

std::shared_ptr<StreamingRequest::Result> StreamingRequest::Fetch(std::string_view address) {
    // The jar prefix stands outermost, so it must come off first for the file prefix to be found.
    for (const std::string_view prefix : {PathUtils::WwwJarPrefix, PathUtils::WwwFilePrefix})
        if (address.starts_with(prefix))
            address.remove_prefix(prefix.size());
    auto fetched = std::make_shared<Result>();
    try {
        if (auto bytes = ReadFile(address))
            fetched->bytes = std::move(*bytes);
        else
            fetched->error = "There is no file " + std::string(address);
    } catch (const IoError& error) {
        // Kept as text, so a failed read still completes the request.
        fetched->error = error.what();
    }
    return fetched;
}

} // namespace brisklane::core
