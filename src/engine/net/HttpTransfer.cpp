/*
 * Runs one HTTP request to its end on the calling thread, through a libcurl that is opened at run
 * time. A transfer sets its options, opens the output file if one is wanted, then alternates
 * between letting libcurl work and waiting for the network. Meanwhile libcurl hands headers and
 * body to callbacks, which do not throw but leave a refusal text that the loop turns into the
 * error. Failures travel as exceptions to the entry point, which removes the output file and
 * returns the message in an otherwise empty response.
 */
#include "engine/net/HttpTransfer.h"

#include "base/Text.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace brisklane::engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t MaxBodyInMemory = size_t{8} << 20;
constexpr size_t MaxBodyInFile = size_t{256} << 20;
constexpr size_t MaxHeaderBytes = size_t{256} << 10;
constexpr long MaxRedirects = 10;
/// libcurl waits for at most an int of milliseconds, so a longer wait is made of several.
constexpr std::int64_t MaxPollMilliseconds = 1000;
constexpr const char* AllowedProtocols = "http,https";

/// libcurl and its thirty dependencies take longer to load than the first frame takes to draw, so the first worker
/// that needs them opens them.
class Curl {
    static void* Open() {
        if (void* opened = dlopen("libcurl.so.4", RTLD_LAZY))
            return opened;
        throw IoError("libcurl is not installed");
    }
    // Must stay above the function pointers: members are initialized in order of declaration, and
    // each pointer's initializer reads this handle.
    void* const library = Open();

public:
    static const Curl& Instance() {
        // Threads that arrive together wait here for one initialization, so the global setup runs
        // once. If opening throws, the static stays uninitialized and the next request tries
        // again.
        static const Curl curl;
        return curl;
    }

// The type comes from libcurl's header and the address from the opened library, so a call is
// type-checked without linking to libcurl.
#define BRISKLANE_CURL_FUNCTION(name, symbol)                                                                          \
    decltype(&symbol) name = reinterpret_cast<decltype(&symbol)>(dlsym(library, #symbol))
    BRISKLANE_CURL_FUNCTION(globalInit, curl_global_init);
    BRISKLANE_CURL_FUNCTION(easyInit, curl_easy_init);
    BRISKLANE_CURL_FUNCTION(easySetOption, curl_easy_setopt);
    BRISKLANE_CURL_FUNCTION(easyGetInfo, curl_easy_getinfo);
    BRISKLANE_CURL_FUNCTION(easyErrorText, curl_easy_strerror);
    BRISKLANE_CURL_FUNCTION(easyCleanup, curl_easy_cleanup);
    BRISKLANE_CURL_FUNCTION(multiInit, curl_multi_init);
    BRISKLANE_CURL_FUNCTION(multiAdd, curl_multi_add_handle);
    BRISKLANE_CURL_FUNCTION(multiPerform, curl_multi_perform);
    BRISKLANE_CURL_FUNCTION(multiPoll, curl_multi_poll);
    BRISKLANE_CURL_FUNCTION(multiWakeUp, curl_multi_wakeup);
    BRISKLANE_CURL_FUNCTION(multiReadInfo, curl_multi_info_read);
    BRISKLANE_CURL_FUNCTION(multiCleanup, curl_multi_cleanup);
    BRISKLANE_CURL_FUNCTION(listAppend, curl_slist_append);
    BRISKLANE_CURL_FUNCTION(listFree, curl_slist_free_all);
#undef BRISKLANE_CURL_FUNCTION

private:
    Curl() {
        globalInit(CURL_GLOBAL_DEFAULT);
    }
};

/// The hosts that the user exempts from a proxy, and the loopback ones.
std::string DirectHosts() {
    const char* own = std::getenv("no_proxy");
    if (!own)
        own = std::getenv("NO_PROXY");
    const std::string hosts = own ? own : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// The length that a Content-Length value gives; one too large for the type is the largest. None for what is not a
/// length, which libcurl itself refuses.
std::optional<std::uintmax_t> DeclaredLength(std::string_view value) {
    // With everything but digits ruled out, a failed parse is taken to mean overflow, and the
    // largest value then exceeds any smaller bound.
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ParseNumber<std::uintmax_t>(value).value_or(std::numeric_limits<std::uintmax_t>::max());
}

// One request with its libcurl handles. Libcurl keeps a pointer to this object for the callbacks,
// so it must not change address, and it is good for one run because the response is moved out at
// the end.
class Transfer {
public:
    explicit Transfer(const WebRequestOptions& options) : options(options) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        // The easy handle points to this list and does not copy it, so the list is freed after the
        // handle.
        curl.listFree(headerList);
    }

    WebResponse Run(const std::stop_token& stop) {
        Configure();
        if (ToFile())
            OpenFile();
        Perform(stop);
        // The stream buffers, so a failed write may show only at this flush; without it a full
        // disk could pass for success.
        if (ToFile() && !file.flush())
            throw IoError("The file cannot be written");
        long code = 0;
        curl.easyGetInfo(easy, CURLINFO_RESPONSE_CODE, &code);
        response.code = static_cast<int>(code);
        return std::move(response);
    }

private:
    [[nodiscard]] bool ToFile() const { return !options.outputPath.empty(); }

    // The option goes through a variadic call, which converts nothing to the type libcurl reads.
    // The caller must pass the exact one, hence `1L` and the cast to `curl_off_t`.
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode result = curl.easySetOption(easy, option, value); result != CURLE_OK)
            throw IoError(curl.easyErrorText(result));
    }

    void Configure() {
        if (!ToLower(options.url).starts_with("http://") && !ToLower(options.url).starts_with("https://"))
            throw IoError("The address is not http or https");
        Set(CURLOPT_URL, options.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOPROXY, DirectHosts().c_str());
        // Keeps libcurl from using signals for its timeouts, which do not suit a process with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
        Set(CURLOPT_WRITEDATA, this);
        if (options.credentials) {
            Set(CURLOPT_USERNAME, options.credentials->user.c_str());
            Set(CURLOPT_PASSWORD, options.credentials->password.c_str());
        }
        if (options.postBody) {
            // The explicit size lets the body hold zero bytes, where libcurl would otherwise stop
            // measuring. The data itself is not copied, so the options must outlive the transfer.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postBody->size()));
            Set(CURLOPT_POSTFIELDS, options.postBody->data());
        }
        for (const auto& [name, value] : options.headers) {
            // A semicolon is how libcurl is told to send an empty value.
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            // A line break would end the header early: the value "a\r\nX: b" would go out as two
            // headers.
            if (line.find_first_of("\r\n") != std::string::npos)
                throw IoError("A request header holds a line break");
            headerList = curl.listAppend(headerList, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headerList);
    }

    void OpenFile() {
        if (options.outputPath.has_parent_path())
            std::filesystem::create_directories(options.outputPath.parent_path());
        file.open(options.outputPath, std::ios::binary);
        if (!file)
            throw IoError("The file cannot be created");
    }

    void Perform(const std::stop_token& stop) {
        const auto start = SteadyClock::now();
        // Without a timeout this is the far future, but then `silenceEnd` has a default, so at
        // least one of the two ends is finite.
        const auto end = options.timeout ? start + *options.timeout : SteadyClock::time_point::max();
        silenceEnd = SilenceEnd(options.answerTimeout, WebRequestOptions::DefaultAnswerTimeout);
        // A stop request would otherwise go unnoticed until the current poll ends. The callback is
        // unregistered when this method returns, before the destructor frees the handle it uses.
        const std::stop_callback wakeUp(stop, [this] { curl.multiWakeUp(multi); });
        curl.multiAdd(multi, easy);
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl.multiPerform(multi, &count) != CURLM_OK)
                throw IoError("The transfer failed");
            if (const CURLMsg* ended = curl.multiReadInfo(multi, &count)) {
                // A refusal comes first, since libcurl itself knows only that a callback failed.
                if (ended->data.result != CURLE_OK)
                    throw IoError(refusal ? refusal : curl.easyErrorText(ended->data.result));
                return;
            }
            // Rounded up, so 0.4 ms left still waits 1 ms and does not count as expired. With 2500
            // ms left and a silent server, the polls last 1000, 1000 and 500 ms.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(std::min(end, silenceEnd) - SteadyClock::now());
            if (left.count() <= 0)
                throw IoError("The request timed out");
            curl.multiPoll(multi, nullptr, 0,
                           static_cast<int>(std::min<std::int64_t>(left.count(), MaxPollMilliseconds)), nullptr);
        }
        throw IoError("The request was aborted");
    }

    /// A limit that the caller did not give is the default, unless the caller bounds the whole request instead.
    [[nodiscard]] SteadyClock::time_point SilenceEnd(std::optional<std::chrono::milliseconds> given,
                                                     std::chrono::milliseconds fallback) const {
        if (!given && options.timeout)
            return SteadyClock::time_point::max();
        return SteadyClock::now() + given.value_or(fallback);
    }

    [[nodiscard]] size_t BodyBound() const {
        return options.maxBodyBytes.value_or(ToFile() ? MaxBodyInFile : MaxBodyInMemory);
    }

    // Adapts a member function to libcurl's callback signature. Any piece, header or body,
    // restarts the silence limit, now with the stall timeout instead of the answer timeout.
    // Returning the error value makes libcurl end the transfer.
    template <void (Transfer::*Take)(std::string_view)>
    static size_t Receive(char* data, size_t /*one*/, size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        transfer.silenceEnd =
            transfer.SilenceEnd(transfer.options.stallTimeout, WebRequestOptions::DefaultStallTimeout);
        (transfer.*Take)({data, size});
        return transfer.refusal ? CURL_WRITEFUNC_ERROR : size;
    }

    // Gets one line at a time, including status lines and the blank line that ends the headers,
    // which has no colon and is skipped. The byte count is not reset between responses, so the
    // limit covers a whole chain of redirects.
    void TakeHeader(std::string_view line) {
        headerBytes += line.size();
        if (headerBytes > MaxHeaderBytes) {
            refusal = "The response's headers are too long";
        } else if (line.starts_with("HTTP/")) {
            // A status line begins a new response, so headers of a redirect or interim answer are
            // dropped. "HTTP/1.1 404 Not Found" gives 404 from the three characters after the
            // first space.
            response.headers.clear();
            const size_t space = line.find(' ');
            status = space == std::string_view::npos ? 0 : ParseNumber<int>(line.substr(space + 1, 3)).value_or(0);
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view name = line.substr(0, colon);
            const std::string_view value = Trim(line.substr(colon + 1));
            // A body that could not be kept is refused before it comes. An interim answer's or a redirect's length is
            // not that of the body that follows.
            const bool isFinal = status >= 200 && (status < 300 || status >= 400);
            // A missing length compares as less than any bound, so such a body is left to the
            // count in `TakeBody`.
            if (isFinal && EqualsIgnoreCase(name, "Content-Length") && DeclaredLength(value) > BodyBound())
                refusal = "The response's body is too long";
            // The first spelling of a name is kept: "Vary: a" followed by "vary: b" becomes "Vary"
            // with "a,b".
            const auto repeated = std::ranges::find_if(
                response.headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
            if (repeated != response.headers.end())
                repeated->second.append(",").append(value);
            else
                response.headers[std::string(name)] = value;
        }
    }

    // Counts before it stores, so no piece that passes the bound is kept; a body of exactly the
    // bound is accepted.
    void TakeBody(std::string_view bytes) {
        bodyBytes += bytes.size();
        if (bodyBytes > BodyBound())
            refusal = "The response's body is too long";
        else if (!ToFile())
            response.body += bytes;
        else if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            refusal = "The file cannot be written";
    }

    // Declared before the handles, whose initializers call through it.
    const Curl& curl = Curl::Instance();
    const WebRequestOptions& options;
    CURL* easy = curl.easyInit();
    CURLM* multi = curl.multiInit();
    curl_slist* headerList = nullptr;

    WebResponse response;
    std::ofstream file;
    size_t headerBytes = 0;
    size_t bodyBytes = 0;
    /// That of the response whose headers are arriving.
    int status = 0;
    SteadyClock::time_point silenceEnd;
    // Null until a callback refuses the transfer; it points only to string literals, so nothing
    // owns the text.
    const char* refusal = nullptr;
};

} // namespace

WebResponse RunHttpTransfer(const WebRequestOptions& options, const std::stop_token& stop) {
    try {
        return Transfer(options).Run(stop);
    } catch (const std::exception& error) {
        // The transfer is already destroyed here, so its file is closed. The check for a regular
        // file spares a folder or a device given as the path, and an empty path matches nothing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(options.outputPath, ignored))
            std::filesystem::remove(options.outputPath, ignored);
        return {.error = error.what()};
    }
}

} // namespace brisklane::engine
