/*
 * Runs a blocking transfer on a thread of its own and gives out the result as a task. Offline
 * requests get a finished task and no thread. The thread's stop token is what links aborting or
 * destroying a request to the transfer.
 */
#include "engine/net/WebRequest.h"

#include "base/Global.h"
#include "base/Text.h"
#include "engine/net/HttpTransfer.h"

namespace brisklane::engine {
namespace {

struct NetworkState {
    std::atomic<bool> isOffline{false};
    std::atomic<std::chrono::milliseconds> patience{std::chrono::seconds(5)};
};

} // namespace

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name))
            return value;
    return std::nullopt;
}

WebRequest::WebRequest(WebRequestOptions options) {
    const auto& network = Global<NetworkState>();
    if (network.isOffline) {
        completion = Task<WebResponse>::FromResult({.error = "The device is offline"});
        return;
    }
    const TaskCompletionSource<WebResponse> source;
    completion = source.GetTask();
    // The closure owns the options, because the transfer refers to them until it ends.
    worker = std::jthread([source, options = std::move(options), work = BackgroundWork(network.patience)](
                              const std::stop_token& stop) { source.TrySetResult(RunHttpTransfer(options, stop)); });
}

WebRequest::~WebRequest() = default;

Task<WebResponse> WebRequest::Send(WebRequestOptions options) {
    // Lives in the coroutine's frame, so destroying the frame aborts the request.
    const WebRequest request(std::move(options));
    // However quick the answer, it comes in a later frame, and in the same one on every run.
    co_await Yield();
    co_return co_await request.Completion();
}

void WebRequest::Abort() {
    // Assigning an empty thread requests a stop and joins the old one, so the result is set by the
    // time this returns. Without a thread it does nothing.
    worker = {};
}

void WebRequest::SetOffline(bool isOffline) {
    Global<NetworkState>().isOffline = isOffline;
}

void WebRequest::SetPatience(std::chrono::milliseconds patience) {
    Global<NetworkState>().patience = patience;
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace brisklane::engine
