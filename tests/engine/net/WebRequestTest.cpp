/*
 * Runs WebRequest against a local HTTP server whose paths each misbehave, or behave, in one
 * particular way. Fetch sends a request, lets the background work finish and pumps the main
 * thread, which delivers the response. Tests of time limits and aborting hold WebRequest objects
 * and poll or end them directly. Handlers that must stay silent wait on a latch that the fixture
 * opens only at its end, so its destructor has to follow a fixed order.
 */
#include "engine/net/WebRequest.h"

#include "base/Files.h"
#include "base/ProcessState.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <latch>

namespace brisklane {
namespace {

using namespace std::chrono_literals;

/// Longer than any fixed wait for an answer would be, shorter than the callers below allow.
constexpr std::chrono::milliseconds SlowAnswerDelay = 3s;
/// How late a request may end, generous for a loaded machine and the sanitizers.
constexpr std::chrono::milliseconds LateMargin = 5s;
/// Above the default bounds of a body, both in memory and in a file.
constexpr size_t DeclaredLength = size_t{1} << 30;

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        using httplib::Request, httplib::Response;
        // Sends back what arrived, so that a test can check the request by the response.
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_header("etag", "\"abc\"");
            response.set_content(fmt::format("{}|{}|{}", request.get_header_value("Authorization"),
                                             request.get_header_value("X-Test"), request.body),
                                 "text/plain");
        });
        server.Get("/data", [](const Request&, Response& response) { response.set_content("0123456789", "a/b"); });
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/data"); });
        // Leads from HTTP to a local file, which a request must not follow.
        server.Get("/local", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // Promises 100 bytes and sends 5. The next call comes with another offset than 0, so it
        // returns false and the connection ends early.
        server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "a/b", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("01234", 5);
            });
        });
        // Writes pieces of 64 KiB until the client is gone and a write fails. Only pieces that
        // were written count towards sent.
        server.Get("/endless", [this](const Request&, Response& response) {
            response.set_chunked_content_provider("a/b", [this](size_t, httplib::DataSink& sink) {
                const std::string piece(64 << 10, 'x');
                while (sink.write(piece.data(), piece.size()))
                    sent += piece.size();
                return false;
            });
        });
        // States a length of 1 GiB in the header and then sends no byte of it, so the client has
        // nothing but the header to judge by.
        server.Get("/declared", [this](const Request&, Response& response) {
            response.set_content_provider(DeclaredLength, "a/b", [this](size_t, size_t, httplib::DataSink&) {
                ended.wait();
                return false;
            });
        });
        // The redirect has a body of 100 bytes, longer than the 10 bytes at its target.
        server.Get("/moved-long", [](const Request&, Response& response) {
            response.set_redirect("/data");
            response.set_content(std::string(100, 'x'), "a/b");
        });
        server.Get("/slow", [](const Request&, Response& response) {
            std::this_thread::sleep_for(SlowAnswerDelay);
            response.set_content("late", "text/plain");
        });
        server.Get("/silent", [this](const Request&, Response&) {
            // The flag is raised before the wait, so a test can tell that its request has reached
            // the server.
            silentCalled.test_and_set();
            silentCalled.notify_all();
            ended.wait();
        });
        // A free port is taken, so that runs side by side do not collide. Binding before listening
        // makes the address known before the thread starts.
        base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        // The server has to be running before a test sends to it, and before the destructor may
        // stop it.
        while (!server.is_running())
            std::this_thread::yield();
        WebRequest::SetPatience(1min);
    }

    // The requests are ended first, while the server still keeps them waiting. Then the latch
    // frees the handlers: the server waits for its handlers when it stops, so a blocked one would
    // keep the listener from ending and its join would hang.
    ~WebRequestTest() override {
        ResetProcessState();
        ended.count_down();
        server.stop();
        std::filesystem::remove_all(file.parent_path());
    }

    // Takes a request through to its response on the calling thread. The task must still be open
    // right after Send, even for an address that fails at once, because completion is left to the
    // pump. The order matters: pumping before the background work has ended could find nothing to
    // deliver, and Result would be asked of an open task.
    static WebResponse Fetch(WebRequestOptions options) {
        const auto task = WebRequest::Send(std::move(options));
        EXPECT_FALSE(task.IsCompleted());
        BackgroundWork::WaitForAll();
        MainThread::Pump();
        return task.Result();
    }

    // The process id keeps runs apart. The folder is not created here, so a download has to do it.
    const std::filesystem::path file = fmt::format("{}brisklane-net-{}/body", testing::TempDir(), getpid());
    std::atomic_flag silentCalled;
    /// By the endless answer, into its socket.
    std::atomic<size_t> sent = 0;
    std::latch ended{1};
    httplib::Server server;
    std::string base;
    // Declared last and so destroyed first: it is joined while the server, the latch and the
    // counter that the handlers use still exist.
    std::jthread listener;
};

TEST_F(WebRequestTest, PostCarriesHeadersCredentialsAndBody) {
    const auto response = Fetch({.url = base + "/echo",
                                 .headers = {{"X-Test", "yes"}},
                                 .postBody = "{}",
                                 .credentials = BasicCredentials{"user", "pass"}});
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "Basic dXNlcjpwYXNz|yes|{}");
    // The server sends the name as "etag", so the lookup must ignore case.
    EXPECT_EQ(response.Header("ETag"), "\"abc\"");
}

TEST_F(WebRequestTest, DownloadFollowsRedirectsIntoANewFolder) {
    const auto response = Fetch({.url = base + "/moved", .outputPath = file});
    EXPECT_EQ(response.code, 200);
    // The headers are those of the last answer; nothing of the redirect is left among them.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_EQ(ReadFile(file), "0123456789");
}

TEST_F(WebRequestTest, ErrorStatusIsAResponse) {
    const auto response = Fetch({.url = base + "/missing"});
    // The server did answer, so a 404 is reported by its code and not as a network error.
    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_EQ(response.code, 404);
}

TEST_F(WebRequestTest, NetworkErrorsLeaveNoCodeAndNoFile) {
    // They fail at different stages: before connecting, while connecting, at a redirect, in the
    // middle of the body, or at a limit. The body of /data has 10 bytes, one more than the 9
    // allowed. In the last two cases either limit must work alone, so the hour given to the answer
    // does not extend the 20 ms of the whole request.
    const std::vector<WebRequestOptions> cases{
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = "http://127.0.0.1:1/"},
        {.url = base + "/local"},
        {.url = base + "/cut"},
        {.url = base + "/data", .headers = {{"X-Test", "a\r\nX-Other: b"}}},
        {.url = base + "/data", .maxBodyBytes = 9},
        {.url = base + "/silent", .answerTimeout = 20ms},
        {.url = base + "/silent", .timeout = 20ms, .answerTimeout = 1h},
    };
    for (auto options : cases) {
        SCOPED_TRACE(options.url);
        // With a file as the target, the check below also covers one that was begun and then given
        // up, as with /cut.
        options.outputPath = file;
        const auto response = Fetch(options);
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_EQ(response.code, 0);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The same address answers in other tests, so the error comes from the setting.
    WebRequest::SetOffline(true);
    EXPECT_TRUE(Fetch({.url = base + "/data"}).IsNetworkError());
}

// On the real clock, against a server that answers late and one that never does, all at once.
TEST_F(WebRequestTest, ASlowRequestEndsOnlyAtTheLimitThatItsCallerGives) {
    struct Case {
        WebRequestOptions options;
        bool isAnswered;
        std::chrono::milliseconds earliest;
    };
    // The answer comes after 3 s: without a limit or with 5 s it arrives, with 1500 ms it does
    // not. In the last case the hour for the whole request must not hide the shorter limit for the
    // answer.
    const std::vector<Case> cases{
        {{.url = base + "/slow"}, true, SlowAnswerDelay},
        {{.url = base + "/slow", .timeout = 5s}, true, SlowAnswerDelay},
        {{.url = base + "/slow", .timeout = 1500ms}, false, 1500ms},
        {{.url = base + "/silent", .timeout = 300ms}, false, 300ms},
        {{.url = base + "/silent", .timeout = 1h, .answerTimeout = 300ms}, false, 300ms},
    };
    // Taken before the requests are made, so a measured time can be too long but not too short,
    // and the check against earliest holds.
    const auto start = std::chrono::steady_clock::now();
    // They run side by side, so the test lasts about as long as the slowest, 3 s, and not the sum
    // of 8.1 s.
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (const auto& testCase : cases)
        requests.push_back(std::make_unique<WebRequest>(testCase.options));

    std::vector<std::optional<std::chrono::milliseconds>> endedAfter(cases.size());
    const auto giveUp = start + SlowAnswerDelay + LateMargin;
    // Ends when the requests are done or after 8 s, so one that hangs fails the test instead of
    // blocking it. The main thread is not pumped here: IsDone has to change without it.
    while (std::ranges::any_of(endedAfter, [](const auto& ended) { return !ended; }) &&
           std::chrono::steady_clock::now() < giveUp) {
        for (size_t i = 0; i < cases.size(); ++i)
            if (!endedAfter[i] && requests[i]->IsDone())
                endedAfter[i] =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(5ms);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Stops here if a request never ended, since the lines below read the time.
        ASSERT_TRUE(endedAfter[i]);
        EXPECT_GE(*endedAfter[i], cases[i].earliest);
        EXPECT_LT(*endedAfter[i], cases[i].earliest + LateMargin);
        const auto response = requests[i]->Response();
        EXPECT_EQ(response.IsNetworkError(), !cases[i].isAnswered) << response.error;
        EXPECT_EQ(response.body, cases[i].isAnswered ? "late" : "");
    }
}

// On the real clock: an answer that is never done sending and one that declares too long a body and then stays silent.
TEST_F(WebRequestTest, ABodyOverItsBoundEndsTheRequestAtOnce) {
    constexpr size_t Bound = size_t{16} << 20;
    constexpr size_t SocketBuffers = size_t{16} << 20;
    struct Case {
        const char* path;
        bool toFile;
        std::optional<size_t> bound;
    };
    // Without a bound of its own a request falls back on the default, which 1 GiB exceeds both in
    // memory and in a file. With /declared the refusal must come from the stated length, as
    // waiting for the bytes would take forever.
    const Case cases[] = {{"/endless", false, Bound},
                          {"/endless", true, Bound},
                          {"/declared", false, Bound},
                          {"/declared", true, std::nullopt},
                          {"/declared", false, std::nullopt}};
    for (const auto& [path, toFile, bound] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", path, toFile, bound.value_or(0)));
        sent = 0;
        const auto start = std::chrono::steady_clock::now();
        const auto response =
            Fetch({.url = base + path, .outputPath = toFile ? file : std::filesystem::path(), .maxBodyBytes = bound});
        EXPECT_LT(std::chrono::steady_clock::now() - start, LateMargin);
        EXPECT_EQ(response.error, "The response's body is too long");
        // What the two sockets may hold when the request ends.
        EXPECT_LE(sent, Bound + SocketBuffers);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // A redirect's own length is not that of the body that it leads to.
    EXPECT_EQ(Fetch({.url = base + "/moved-long", .maxBodyBytes = 10}).body, "0123456789");
}

TEST_F(WebRequestTest, AbortAndResetEndAWaitingRequest) {
    // Only the task is kept here, with no WebRequest to abort it by, so ending it is left to the
    // reset.
    const auto unowned = WebRequest::Send({.url = base + "/silent", .answerTimeout = 1h});
    WebRequest request({.url = base + "/silent", .outputPath = file, .answerTimeout = 1h});
    // Waits until a request has reached the server, so that what follows ends requests under way
    // and not ones that have yet to start.
    silentCalled.wait(false);
    EXPECT_FALSE(request.IsDone());

    request.Abort();
    // The response is there right after Abort, without a pump.
    EXPECT_TRUE(request.Response().IsNetworkError());
    EXPECT_FALSE(std::filesystem::exists(file));

    ResetProcessState();
    EXPECT_EQ(unowned.Status(), TaskStatus::Cancelled);
}

TEST(EscapeUrlComponent, KeepsOnlyUnreservedCharacters) {
    // é is escaped byte by byte in UTF-8, as %C3%A9, and a space becomes %20 and not a plus sign.
    EXPECT_EQ(EscapeUrlComponent("aZ9-._~ &/%é"), "aZ9-._~%20%26%2F%25%C3%A9");
}

} // namespace
} // namespace brisklane
