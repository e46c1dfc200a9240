/*
 * Tests the HTTP client, its retry policies, the downloading queue and the URL helpers against a
 * local scripted server. Time moves with the frames that a test steps through, so retry schedules
 * compare exactly; one test changes to the real clock, because there the server itself is slow. A
 * policy wraps an operation and is sent in the same way, so FixedAnswer can stand at the bottom of
 * a chain and note when each attempt reaches it. The queue works through its orders one after
 * another, and each order carries its own task, on which the tests wait.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "platform/http/DownloadingQueue.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/HttpPolicies.h"
#include "platform/http/Url.h"
#include "tests/platform/support/PhoneTest.h"
#include "tests/support/EndsOnTime.h"

namespace brisklane::platform {
namespace {

using testing::ElementsAre;

class HttpTest : public tests::PhoneTest {
protected:
    // Enqueues a download of "/name" to a file of the same name in the data folder. The order
    // stays shared with the queue, so a test can still read its task and path once the queue has
    // finished with it.
    std::shared_ptr<DownloadFileRequest> Order(const std::string& name, std::optional<std::string> eTag = {},
                                               CancellationToken token = {}) {
        auto order = std::make_shared<DownloadFileRequest>("/" + name, DataFolder() / name, std::move(eTag), token);
        queue.Enqueue(order);
        return order;
    }

    // Lists the paths in the order the server received them. Repeats are kept, which makes retries
    // visible.
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
            paths.push_back(request.path);
        return paths;
    }

    // The address ends in two extra slashes, yet a request for "/a" arrives as "/a", so the tests
    // also cover how the two are joined. It has to be declared before `queue`, whose initializer
    // uses it.
    std::shared_ptr<EngineHttpClient> client = std::make_shared<EngineHttpClient>(server.Url() + "//");
    DownloadingQueue queue{client};
};

/// Answers at once with one status, and notes when it was sent.
struct FixedAnswer final : IHttpOperation<HttpResponse> {
    explicit FixedAnswer(int code) : code(code) {}

    Task<HttpResponse> SendAsync(CancellationToken) override {
        // Rounded to whole milliseconds since construction, because sums of frame lengths in
        // floating point need not equal 1000 or 3000 exactly.
        sentAt.push_back(static_cast<int>(std::lround((Clock::Seconds() - start) * 1000)));
        // The task is already complete, so the gaps between the noted times come only from the
        // policies around it.
        return Task<HttpResponse>::FromResult({code});
    }

    int code;
    double start = Clock::Seconds();
    std::vector<int> sentAt;
};

TEST(Url, EncodesOnceAndJoinsAnExistingQuery) {
    const HttpFields pairs{{"a b", "x&y=%"}, {"empty", ""}};
    // Reserved characters in a value are encoded, so "x&y=%" cannot be read as a second pair. A
    // pair with an empty value keeps its name and its equals sign.
    EXPECT_EQ(AppendQuery("http://h/p", pairs), "http://h/p?a%20b=x%26y%3D%25&empty=");
    // The %20 that is already there is not encoded again, and the new pair goes in before the
    // fragment, joined with & because a query exists.
    EXPECT_EQ(AppendQuery("http://h/p?k=%20#top", {{"a", "1"}}), "http://h/p?k=%20&a=1#top");
    EXPECT_EQ(AppendQuery("http://h/p", {}), "http://h/p");
    EXPECT_EQ(PathSegment("../a?b"), "/..%2Fa%3Fb");
    // Nothing in ".." needs escaping as a character, so its dots are encoded as a special case;
    // bare, the segment would mean the parent folder. In "../a?b" the escaped slash already makes
    // the dots part of a longer name.
    EXPECT_EQ(PathSegment(".."), "/%2E%2E");
}

TEST_F(HttpTest, OnlyRelativeRequestsCarryTheDefaultHeaders) {
    client->SetBasicAuthorizationToken("dG9rZW4=");
    client->SetHeader("X-Game", "brisklane");
    const auto relative = client->Get("/a");
    // A parameter without a value is left out altogether: "none" does not appear in the target.
    relative->SetParameter("n", 1).SetParameter("none", std::nullopt).SetParameter("c", "Summer & sun");
    const auto lent = client->Get(server.Url() + "/c");
    // An absolute address gets no default headers. This call lends it the authorization alone, so
    // X-Game is still missing from the third request.
    lent->UseAuthorizationHeader();
    // Nothing is scripted for these paths, hence the 404. The test is about the requests that the
    // server recorded.
    for (const auto& request : {relative, client->Get(server.Url() + "/b"), lent})
        EXPECT_EQ(Await(request->SendAsync()).responseCode, 404);

    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].target, "/a?n=1&c=Summer%20%26%20sun");
    EXPECT_EQ(sent[0].headers.At("x-game"), "brisklane");
    EXPECT_FALSE(sent[1].headers.Contains("authorization"));
    EXPECT_EQ(sent[2].headers.At("authorization"), "Basic dG9rZW4=");
    EXPECT_FALSE(sent[2].headers.Contains("x-game"));
}

TEST_F(HttpTest, AnETagLosesTheQuotesAtItsEnds) {
    // Only quotes at the very ends are removed. W/"abc" begins with W, so it loses its closing
    // quote and keeps the inner one.
    for (const auto& [sent, read] : {std::pair{R"("abc")", "abc"}, {R"(W/"abc")", R"(W/"abc)"}, {R"("")", ""}}) {
        server.Script("/", {.body = "text", .headers = {{"etag", sent}}});
        const HttpGetResponse response = Await(client->Get("/file")->SendAsync());
        EXPECT_EQ(response.ETag(), read);
        EXPECT_EQ(response.body, "text");
    }
}

TEST_F(HttpTest, ANetworkFailureIsNotRetried) {
    for (const char* endpoint : {tools::ServicesServer::RefusingUrl, ""}) {
        const auto request = std::make_shared<EngineHttpClient>(endpoint)->Get("/a");
        // The repeater acts on error statuses. A failure to reach the server passes straight
        // through it as an exception, without a retry in the log.
        EXPECT_THROW(Await(AddUniformRepeater(request)->SendAsync()), NetworkError);
    }
    EXPECT_FALSE(log.Contains("Retry"));
}

// Brings both kinds of response to a string so that they fit into one table: the body where the
// response has one, otherwise the content of the downloaded file. The task is taken by value and
// so lives in the coroutine for as long as it is awaited.
template <class Response>
Task<std::string> BodyOf(Task<Response> sending) {
    const Response response = co_await sending;
    if constexpr (requires { response.body; })
        co_return response.body;
    else
        co_return ReadFile(response.outputPath).value_or("no file");
}

// On the real clock, against a server that answers late and one that never does, all at once.
TEST_F(HttpTest, ASendEndsOnlyAtTheLimitThatItsClientOrItsCallerGives) {
    using namespace std::chrono_literals;
    using tests::SlowServer;
    // The server's handler sleeps in real time, so the limits have to run on the same clock.
    Clock::UseReal();
    server.Script("/slow", [&](const tools::ServedRequest&) {
        std::this_thread::sleep_for(SlowServer::AnswerDelay);
        return tools::ServedReply{.body = "late"};
    });
    server.Silence("/silent");
    const auto patient = std::make_shared<EngineHttpClient>(server.Url());
    patient->SetTimeout(5s);
    const auto hasty = std::make_shared<EngineHttpClient>(server.Url());
    hasty->SetTimeout(300ms);
    // Taken before any limit begins to run, so the time measured for a send is never shorter than
    // the time it really had.
    const auto start = std::chrono::steady_clock::now();
    const CancellationSource callerAllowsFive;
    callerAllowsFive.CancelAfter(5000);
    const CancellationSource callerAllowsOne;
    callerAllowsOne.CancelAfter(1000);

    struct Case {
        const char* name;
        Task<std::string> sending;
        TaskStatus outcome;
        std::chrono::milliseconds earliest;
    };
    // Filling the table starts all five sends, so their waits overlap. The late answer is tried
    // with limits that leave room for it, the silent path with limits that must run out. A
    // client's limit ends the send as Faulted with a NetworkError; a caller's token ends it as
    // Cancelled.
    const std::vector<Case> cases{
        {"client's limit", BodyOf(patient->Get("/slow")->SendAsync()), TaskStatus::Succeeded, SlowServer::AnswerDelay},
        {"caller's limit", BodyOf(client->Get("/slow")->SendAsync(callerAllowsFive.Token())), TaskStatus::Succeeded,
         SlowServer::AnswerDelay},
        {"download", BodyOf(client->DownloadFile("/slow", DataFolder() / "slow")->SendAsync()), TaskStatus::Succeeded,
         SlowServer::AnswerDelay},
        {"client's short limit", BodyOf(hasty->Get("/silent")->SendAsync()), TaskStatus::Faulted, 300ms},
        {"caller's short limit", BodyOf(client->Get("/silent")->SendAsync(callerAllowsOne.Token())),
         TaskStatus::Cancelled, 1s},
    };
    std::vector<std::chrono::milliseconds> earliest;
    for (const Case& testCase : cases)
        earliest.push_back(testCase.earliest);
    const auto frame = std::chrono::duration<double>(1.0 / Application::TargetFrameRate());
    ASSERT_TRUE(tests::ExpectEachEndsOnTime(
        start, earliest, [&](size_t i) { return cases[i].sending.IsCompleted(); },
        [&] {
            // Real time and frames advance together: one frame's length asleep, then one step, so
            // that work done in frames keeps pace with the limits.
            std::this_thread::sleep_for(frame);
            Step();
        }));

    for (const auto& [name, sending, outcome, _] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sending.Status(), outcome);
        if (outcome == TaskStatus::Succeeded) {
            EXPECT_EQ(sending.Result(), "late");
        } else if (outcome == TaskStatus::Faulted) {
            EXPECT_THROW(sending.Result(), NetworkError);
        }
    }
}

TEST_F(HttpTest, RepeatersRetryErrorStatusesOnTheirSchedules) {
    // Sends through a new FixedAnswer and returns the times of its attempts. The final response
    // still has the failing code, because the repeater hands on the last answer when its attempts
    // are used up.
    const auto schedule = [&](int code, auto addPolicy) {
        const auto answer = std::make_shared<FixedAnswer>(code);
        EXPECT_EQ(Await(addPolicy(answer)->SendAsync()).responseCode, code);
        return answer->sentAt;
    };
    const auto uniform = [](auto answer) { return AddUniformRepeater(answer); };
    const auto incremental = [](auto answer) { return AddIncrementalRepeater(answer); };
    const auto capped = [](auto answer) {
        auto repeater = AddIncrementalRepeater(answer);
        repeater->SetMaxDelay(1500).SetMaxAttempts(4);
        return repeater;
    };
    // 399 is the last status that is accepted as it is, and 400 the first that is repeated.
    EXPECT_THAT(schedule(399, uniform), ElementsAre(0));
    EXPECT_THAT(schedule(400, uniform), ElementsAre(0, 1000));
    EXPECT_EQ(log.Count("[BaseRepeater] Retry to perform operation in 1000 milliseconds."), 1);
    // The waits are 1000 and 2000 ms, so the sends fall at 0, 1000 and 3000. With a cap of 1500
    // and four attempts the waits are 1000, 1500 and 1500, giving 0, 1000, 2500 and 4000.
    EXPECT_THAT(schedule(500, incremental), ElementsAre(0, 1000, 3000));
    EXPECT_THAT(schedule(500, capped), ElementsAre(0, 1000, 2500, 4000));
}

TEST_F(HttpTest, AnEndlessRepeaterWaitsForTheNetworkAndEndsOnlyWhenCancelled) {
    phone->network.SetOnline(false);
    const auto answer = std::make_shared<FixedAnswer>(503);
    const auto repeater = AddUniformRepeater(answer);
    repeater->SetDelay(500).MakeInfinity();
    const CancellationSource cancellation;
    // The waiter is outermost, so it holds back the first attempt until there is a network; the
    // repeater inside it does not start counting before that.
    const auto sending = AddInternetReachabilityWaiter(repeater)->SendAsync(cancellation.Token());

    StepSeconds(1.5);
    phone->network.SetOnline(true);
    StepSeconds(2.2);
    cancellation.Cancel();
    EXPECT_THROW(Await(sending), CancelledError);
    // The network is back at 1.5 s, but the first send comes at 2 s, so the waiter finds out at a
    // later check and not at the change itself. Attempts then follow every 500 ms. The cancel at
    // 3.7 s comes after the one at 3.5 s and before the next.
    EXPECT_THAT(answer->sentAt, ElementsAre(2000, 2500, 3000, 3500));
}

TEST_F(HttpTest, TaskHelpersNeverFailADelayAndPostOnlyFromTheMainThread) {
    const CancellationSource cancellation;
    cancellation.Cancel();
    // The token is cancelled before the delay begins. The status is read with no frame in between,
    // so the delay ends at once, as a success and not as a cancellation.
    EXPECT_EQ(TaskExtensions::DelayWithoutException(1000, cancellation.Token()).Status(), TaskStatus::Succeeded);

    int received = 0;
    const Action<int> receive = [&](int value) { received = value; };
    TaskExtensions::PostToOnEngineThread(receive, 7);
    EXPECT_EQ(received, 0);
    // Posting from a worker throws there and queues nothing, which is why `received` is 7 and not
    // 8 after the step.
    EXPECT_THROW(Await(RunOnWorker([&] { TaskExtensions::PostToOnEngineThread(receive, 8); })), NullReferenceError);
    Step();
    EXPECT_EQ(received, 7);
}

TEST_F(HttpTest, TheQueueDownloadsInOrderAndOutlivesFailedOrders) {
    server.Script("/new", {.body = "fresh", .headers = {{"ETag", R"("v2")"}}});
    server.Script("/same", {.status = 304, .headers = {{"ETag", R"("v1")"}}});
    const CancellationSource impatience;
    const auto missing = Order("missing");
    // Built by hand because Order() makes only relative paths, and this order needs an address
    // that the client cannot send to.
    const auto broken = std::make_shared<DownloadFileRequest>("ftp://x/y", DataFolder() / "broken", std::nullopt);
    queue.Enqueue(broken);
    const auto abandoned = Order("abandoned", {}, impatience.Token());
    const auto same = Order("same", "v1");
    const auto fresh = Order("new", "v1");
    // Cancelling settles the order's own task at once but does not take the download out of the
    // queue: the server still receives both requests for /abandoned.
    impatience.Cancel();
    EXPECT_EQ(abandoned->GetTask().Status(), TaskStatus::Cancelled);

    // This order is last in the queue, so once it is done the others are too, and their results
    // can be read without waiting.
    const auto downloaded = Await(fresh->GetTask());
    EXPECT_EQ(downloaded.eTag, "v2");
    EXPECT_EQ(ReadFile(downloaded.path.value()), "fresh");
    EXPECT_EQ(same->GetTask().Result().eTag, "v1");
    // A 304 means that the copy already held is current, so the order gives no path, writes no
    // file and keeps the tag "v1".
    EXPECT_EQ(same->GetTask().Result().path, std::nullopt);
    EXPECT_EQ(missing->GetTask().Result().responseCode, 404);
    EXPECT_THROW(broken->GetTask().Result(), NetworkError);
    EXPECT_FALSE(exists(missing->path) || exists(same->path));
    // The unscripted paths answer 404 and are tried twice. The ftp order fails without reaching
    // the server, so it does not appear, and the orders behind it still run.
    EXPECT_THAT(RequestedPaths(), ElementsAre("/missing", "/missing", "/abandoned", "/abandoned", "/same", "/new"));
    // The order holds its tag without quotes; they are put back for the header.
    EXPECT_EQ(server.Requests("/same")[0].headers.At("if-none-match"), R"("v1")");
    EXPECT_FALSE(queue.InProgress());
}

TEST_F(HttpTest, CancellingTheQueueCancelsEveryOrderAndLeavesNoFile) {
    server.Silence("/");
    // Requests to a silent server stay open, so the fixture must not wait for them to finish.
    DoNotWaitForRequests();
    const CancellationSource connection;
    queue.SetExecutionCancellationToken(connection.Token());
    // A file is already at the target path. Its absence at the end therefore shows that cancelling
    // removes it, and not just that nothing was written.
    ReplaceFile(DataFolder() / "first", "half");
    const auto first = Order("first");
    const auto second = Order("second");
    Step(10);
    connection.Cancel();
    Step();

    // "later" is enqueued after the cancel and is checked without another step: the queue's token
    // settles new orders as soon as they arrive.
    for (const auto& order : {first, second, Order("later")})
        EXPECT_EQ(order->GetTask().Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(exists(first->path));
}

TEST_F(HttpTest, TheLocalServicesGuardTheirAccountsAndTheirFolder) {
    // The first three paths want an account, and the request carries none. The fourth, once
    // decoded, names a file one folder up and is answered as not found. The terms page is open to
    // all.
    for (const auto& [path, code] : {std::pair{"/geo/api/geo", 401},
                                     {"/privacy/api/user/1", 401},
                                     {"/promo/api/promotions/v2/grouped", 401},
                                     {"/ab/v2/..%2Faccounts.json", 404},
                                     {"/terms_and_policy", 200}})
        EXPECT_EQ(Await(client->Get(path)->SendAsync()).responseCode, code) << path;
}

} // namespace
} // namespace brisklane::platform
