/*
 * Runs ContentProvider against a scripted server and checks what it downloads, revalidates, keeps
 * and deletes. The fixture connects an ApiClient, serves a tiny video at /film and opens a
 * provider on a cache folder. Tests advance Clock instead of waiting, and call Open() to stand for
 * the next start of the app, which reads context.json back. The count of requests for /film tells
 * whether a file came from the cache.
 */
#include "ads/crosspromo/ContentProvider.h"

#include "ads/crosspromo/AdContent.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/json/JsonValue.h"
#include "engine/render/Picture.h"
#include "tests/platform/support/PhoneTest.h"
#include "tools/video/VideoEncoder.h"

namespace brisklane::ads {
namespace {

namespace fs = std::filesystem;
constexpr double Day = 86'400;
/// The wait after an address's first failure, in seconds.
constexpr double FirstRetryPause = 0.5;

/// The bytes of a tiny video of one grey; each shade is another file.
std::string Video(int shade, const fs::path& folder) {
    tools::VideoSource source{.width = 16, .height = 16, .frameRate = 10, .frameCount = 2};
    source.draw = [shade](int, std::span<std::uint8_t> pixels) { std::ranges::fill(pixels, shade); };
    // The shade is part of the name, so the fixture's three videos can share a folder.
    const fs::path file = folder / fmt::format("video-{}.mp4", shade);
    tools::EncodeVideo(source, file);
    return ReadFile(file).value();
}

std::string Jpeg() {
    return engine::Picture(8, 8, {200, 40, 40, 255}).EncodeJpeg(90);
}

// The constructor body uses the client, the first video and the root, all of which are initialised
// before it runs.
struct ContentProviderTest : tests::PhoneTest {
    ContentProviderTest() {
        // Connecting takes several steps, so it is finished here, before a test asks for its first
        // file.
        client->Connect();
        EXPECT_TRUE(StepUntil([&] { return client->IsReady(); }));
        Serve(first);
        Open();
    }

    /// The file's ETag is a hash of it.
    void Serve(const std::string& body) {
        // The reply is 304 without a body if the request names the current ETag, otherwise 200
        // with the whole file. Serving another body changes the hash, so a tag from the earlier
        // one no longer matches. The body is captured by value because the script outlives this
        // call.
        server.Script("/film", [body, eTag = fmt::format("\"{}\"", std::hash<std::string>()(body))](
                                   const tools::ServedRequest& request) {
            const bool isKnown = request.headers.At("if-none-match") == eTag;
            return tools::ServedReply{isKnown ? 304 : 200, isKnown ? "" : body, {{"ETag", eTag}}};
        });
    }
    // emplace destroys the earlier provider before it constructs the new one, so two never work on
    // the cache at once. Files that a test still holds live on across the restart.
    void Open(const fs::path& folder) { provider.emplace(folder, client); }
    void Open() { Open(root); }
    /// Each query is an address of its own, with a wait of its own after a failure.
    Task<ContentFile> Request(const char* extension = "mp4", const std::string& query = "") {
        return provider->RequestFileAsync(server.Url() + "/film" + query, extension, "Interstitial");
    }
    // Counts requests of every outcome, including 304 replies and failures, whatever their query.
    [[nodiscard]] size_t Downloads() const { return server.Requests("/film").size(); }
    // The folder must exist, since the iterator throws otherwise.
    [[nodiscard]] static size_t FilesIn(const fs::path& folder) {
        return std::ranges::count_if(fs::recursive_directory_iterator(folder),
                                     [](const auto& entry) { return entry.is_regular_file(); });
    }

    const fs::path root = DataFolder() / "cache";
    const std::string first = Video(40, folder.Path());
    const std::string second = Video(120, folder.Path());
    const std::string third = Video(200, folder.Path());
    std::shared_ptr<ApiClient> client =
        std::make_shared<ApiClient>(server.Url() + "/promo/api", "com.velspar.brisklane", "placeholder-promotions-key");
    std::optional<ContentProvider> provider;
};

TEST_F(ContentProviderTest, AFileIsDownloadedOnceRevalidatedAfterTwoDaysAndDroppedAfterFiveUnused) {
    // The second request is made before the first has been awaited. Both must end with the same
    // file, and the count of one further down shows that they shared a download.
    const auto twin = Request();
    const ContentFile file = Await(Request());
    EXPECT_EQ(twin.Result(), file);
    EXPECT_EQ(file->Path().parent_path(), root / "data/Interstitial/mp4");
    EXPECT_EQ(ReadFile(file->Path()), first);
    // The client has a key, but it is not sent along with a media request.
    EXPECT_FALSE(server.Requests("/film")[0].headers.Contains("authorization"));

    Open();
    EXPECT_EQ(Await(Request())->Path(), file->Path());
    EXPECT_EQ(Downloads(), 1u);
    // On day 3 the file is past its two days, so the server is asked and answers 304. That renews
    // the file, and the request on day 4 is a plain hit: two requests in total.
    Clock::Advance(3 * Day);
    EXPECT_EQ(Await(Request())->Path(), file->Path());
    Clock::Advance(Day);
    Await(Request());
    EXPECT_EQ(Downloads(), 2u);

    // The last use was on day 4 and this is day 10, beyond the five days. The file goes when the
    // provider opens, even though the test still holds it.
    Clock::Advance(6 * Day);
    Open();
    EXPECT_FALSE(fs::exists(file->Path()));
}

TEST_F(ContentProviderTest, AReplacedFileStaysUntilItsLastUserOrTheNextStart) {
    // The first round ends with the last user's release, the second with a restart while that user
    // still holds the old file.
    for (const bool endsTheRunFirst : {false, true}) {
        AdContent onScreen({}, Await(Request()));
        const fs::path old = onScreen.VideoFile()->Path();
        // The second round needs a body not served before: the second video again would match its
        // ETag, get a 304 and replace nothing.
        Serve(endsTheRunFirst ? third : second);
        Clock::Advance(3 * Day);
        const fs::path fresh = Await(Request())->Path();
        EXPECT_TRUE(fs::exists(old));
        endsTheRunFirst ? Open() : onScreen.Dispose();
        EXPECT_FALSE(fs::exists(old));
        EXPECT_TRUE(fs::exists(fresh));
    }
}

TEST_F(ContentProviderTest, AKnownAddressCanBeDownloadedAfterItsFolderHasGone) {
    // The 404 makes the address known without giving it a file. With the whole root removed, the
    // next download has to create its folders again.
    server.Script("/film", {.status = 404});
    EXPECT_EQ(Await(Request()), nullptr);
    fs::remove_all(root);
    Serve(first);
    // A failed address is left alone for this long; without the advance the request would not
    // reach the server.
    Clock::Advance(FirstRetryPause);
    EXPECT_EQ(ReadFile(Await(Request())->Path()), first);
}

TEST_F(ContentProviderTest, OnlyWebAddressesAreFetchedAndNoneChoosesAPath) {
    // The file really exists, so the refusal below is due to the scheme and not to a missing file.
    WriteContent("secret", "secret");
    EXPECT_THROW(Await(provider->RequestFileAsync("file://" + (ContentFolder() / "secret").string(), "mp4", "X")),
                 IoError);
    // The folder comes from the type and the extension passed in; the dots in the query have no
    // part in it.
    const auto file = Await(provider->RequestFileAsync(server.Url() + "/film?/../../../out", "mp4", "X"));
    EXPECT_EQ(file->Path().parent_path(), root / "data/X/mp4");
    EXPECT_TRUE(fs::is_empty(root / "temp"));
}

TEST_F(ContentProviderTest, TheStateFileCannotMakeItDeleteOrServeWhatLiesOutside) {
    const fs::path victim = DataFolder() / "cache-neighbour";
    ReplaceFile(victim, "mine");
    fs::create_directory_symlink(DataFolder(), root / "link");
    // Four ways to name the same neighbour: directly, by climbing out of data, through a link
    // inside the root, and with an embedded null. The last ends at the neighbour for a C call, yet
    // normalises to a path inside the cache.
    const std::string paths[] = {victim, root / "data/../../cache-neighbour", root / "link/cache-neighbour",
                                 victim.string() + '\0' + "/../cache/data/x"};
    for (const std::string& path : paths) {
        // Each path is entered in three roles: as junk to delete, as an item that expired in 2001
        // and is due for removal, and as a fresh item under the film's address that would be
        // served without a request.
        JsonValue context = JsonValue::Object{{"JunkFiles", JsonValue::Array{path}}};
        for (const auto& [url, date] : {std::pair<std::string, const char*>("old", "2001-01-01T00:00:00Z"),
                                        {server.Url() + "/film", "2999-01-01T00:00:00Z"}})
            context["CachedItems"][url] = JsonValue::Object{
                {"FileDescriptor", JsonValue::Object{{"Path", path}}}, {"ExpirationDate", date}, {"LastUseTime", date}};
        ReplaceFile(root / "context.json", context.ToString());
        Open();
        EXPECT_EQ(ReadFile(victim), "mine") << path;
        EXPECT_EQ(ReadFile(Await(Request())->Path()), first) << path;
    }
    // A damaged state file empties the cache, and then the checks above would hold without the
    // paths having been judged one by one.
    EXPECT_TRUE(fs::is_symlink(root / "link")) << "the state file was taken for damaged";
}

TEST_F(ContentProviderTest, ADamagedStateFileIsLoggedAndEmptiesTheCache) {
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty()) << "a first start has no state file to miss";
    // In turn: nothing at all, JSON that breaks off, the wrong outermost type, and valid JSON with
    // an item of the wrong type.
    for (const char* damaged : {"", "{\"Version\":", "[]", R"({"CachedItems": {"a": 1}, "JunkFiles": []})"}) {
        const fs::path file = Await(Request())->Path();
        ReplaceFile(root / "context.json", damaged);
        // Cleared right before the restart, so the one warning expected below belongs to that
        // start.
        log.Clear();
        Open();
        EXPECT_FALSE(fs::exists(file)) << damaged;
        EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre(testing::HasSubstr("context.json is damaged")))
            << damaged;
    }
}

TEST_F(ContentProviderTest, OnlyAPictureOrVideoThatDecodesAndFitsIsKept) {
    // The padded file still begins with a whole JPEG, so its 17 MiB are the reason for the
    // refusal.
    std::string padded = Jpeg();
    padded.resize(size_t{17} << 20);
    const std::string html = "<!DOCTYPE html><html><body>Sign in to the hotel's network</body></html>";
    // The last four bytes include the JPEG's end marker.
    const std::string cutJpeg = Jpeg().substr(0, Jpeg().size() - 4);
    const std::pair<std::string, const char*> refused[] = {
        {"\x1f\x8b\x08\x01 random bytes \x93\x02", "mp4"}, {"", "mp4"},     {html, "mp4"},  {html, "jpg"},
        {first.substr(0, first.size() / 2), "mp4"},        {Jpeg(), "mp4"}, {first, "jpg"}, {cutJpeg, "jpg"}};
    for (const auto& [body, extension] : refused) {
        Serve(body);
        // The number of requests so far gives each body a new address, "?0", then "?1" and so on.
        // With a shared address, the wait after one refusal would keep the next body from being
        // fetched.
        const std::string query = fmt::format("?{}", Downloads());
        EXPECT_EQ(Await(Request(extension, query)), nullptr) << extension << " of " << body.size() << " bytes";
        EXPECT_EQ(FilesIn(root / "data") + FilesIn(root / "temp"), 0u) << extension << " of " << body.size();
    }
    // Too long a body fails its download before it is all there.
    Serve(padded);
    EXPECT_THROW(Await(Request("jpg", "?padded")), IoError);
    EXPECT_EQ(FilesIn(root / "data") + FilesIn(root / "temp"), 0u);
    // The picture itself is good here; the status alone rules it out.
    server.Script("/film", {.status = 500, .body = Jpeg()});
    EXPECT_EQ(Await(Request("jpg", "?500")), nullptr);

    Serve(Jpeg());
    const ContentFile picture = Await(Request("jpg"));
    EXPECT_EQ(ReadFile(picture->Path()), Jpeg());
    // After two days a refused body keeps the earlier file.
    Clock::Advance(3 * Day);
    Serve(html);
    EXPECT_EQ(Await(Request("jpg")), picture);
    EXPECT_EQ(ReadFile(picture->Path()), Jpeg());
}

TEST_F(ContentProviderTest, AFailingAddressIsAskedForLessAndLessOftenUntilItServesAgain) {
    // An error status, a whole body that does not decode, and a body that breaks off.
    const tools::ServedReply failures[] = {{.status = 503}, {.body = "<html>"}, {.body = "half", .isCutShort = true}};
    for (size_t kind = 0; kind < std::size(failures); ++kind) {
        SCOPED_TRACE(kind);
        server.Script("/film", failures[kind]);
        const std::string query = fmt::format("?{}", kind);
        // Tells whether a request went out after the wait. A failure may come back as null or as
        // an IoError, and both count alike.
        const auto asks = [&](double wait) {
            Clock::Advance(wait);
            const size_t before = Downloads();
            try {
                static_cast<void>(Await(Request("mp4", query)));
            } catch (const IoError&) {
            }
            return Downloads() > before;
        };
        // Each address has waits of its own, here short of 0.5, 1.5 and 4.5 s and then past them.
        std::vector<bool> asked;
        // The asks fall at 0, 0, 0.3, 0.7, 1.9, 2.4, 6.6 and 7.1 s. The failure at 0 blocks until
        // 0.5, the one at 0.7 until 2.2, and the one at 2.4 until 6.9. An ask that is held back
        // does not lengthen the wait.
        for (const double wait : {0.0, 0.0, 0.3, 0.4, 1.2, 0.5, 4.2, 0.5})
            asked.push_back(asks(wait));
        EXPECT_THAT(asked, testing::ElementsAre(true, false, false, true, false, true, false, true));

        // A success ends the series, and a failure of a held file's revalidation keeps the file.
        Serve(first);
        // The fourth wait is three times 4.5, so 13.5 s, and this just passes it.
        EXPECT_TRUE(asks(13.6));
        const ContentFile held = Await(Request("mp4", query));
        ASSERT_NE(held, nullptr);
        server.Script("/film", failures[kind]);
        // The file is past its two days, so the failing server is asked. The next ask goes out 0.7
        // s later, which shows that the waits began again at 0.5 s.
        EXPECT_TRUE(asks(3 * Day));
        EXPECT_FALSE(asks(0.3));
        EXPECT_TRUE(asks(0.4));
        EXPECT_EQ(Await(Request("mp4", query)), held);
    }
}

TEST_F(ContentProviderTest, ACachedFileThatNoLongerDecodesIsFetchedWhole) {
    // Once while the file is still fresh and once when it is due for revalidation.
    for (const double age : {0.0, 3 * Day}) {
        const fs::path damaged = Await(Request())->Path();
        ReplaceFile(damaged, first.substr(0, 100));
        // The restart matters: the new provider has not yet found this file sound and must decode
        // it before use.
        Open();
        Clock::Advance(age);
        const ContentFile fetched = Await(Request());
        ASSERT_NE(fetched, nullptr) << age;
        EXPECT_EQ(ReadFile(fetched->Path()), first) << age;
        // The stored tag must not be sent. The server would recognise it and reply 304 without a
        // body, and nothing would replace the damaged file.
        EXPECT_EQ(server.Requests("/film").back().headers.At("if-none-match"), R"("")") << age;
        EXPECT_FALSE(fs::exists(damaged)) << age;

        // Once it has been found sound, a hit costs no request.
        const size_t downloads = Downloads();
        EXPECT_EQ(Await(Request()), fetched);
        EXPECT_EQ(Downloads(), downloads);
    }
}

TEST_F(ContentProviderTest, AMovedCacheKeepsItsFilesAndStillReadsWholePaths) {
    const std::string name = Await(Request())->Path().filename();
    // The state is on disk as soon as the request has finished, without the provider being closed.
    const JsonValue stored = JsonValue::Parse(ReadFile(root / "context.json").value());
    EXPECT_EQ(stored.Get("CachedItems").Get(server.Url() + "/film").Get("FileDescriptor").Get("Path").AsString(),
              "data/Interstitial/mp4/" + name);

    // Each way round: the state written now, and that of earlier versions, which named the file whole.
    const fs::path moved = folder.Path() / "elsewhere/cache";
    for (const bool isWhole : {false, true}) {
        // The opening quote in the pattern limits the change to strings that begin with data/. The
        // paths then name the old root, which no longer exists after the move.
        if (isWhole)
            ReplaceFile(root / "context.json", ReplaceAll(*ReadFile(root / "context.json"), "\"data/",
                                                          fmt::format("\"{}/data/", root.string())));
        fs::create_directories(moved.parent_path());
        fs::rename(root, moved);
        Open(moved);
        const ContentFile file = Await(Request());
        EXPECT_EQ(file->Path(), moved / "data/Interstitial/mp4" / name) << isWhole;
        EXPECT_EQ(Downloads(), 1u) << isWhole;
        // Moved back so that the second round starts from the same place.
        fs::rename(moved, root);
        Open();
    }
    // Clean-up must also find the files at the new place.
    Clock::Advance(6 * Day);
    fs::rename(root, moved);
    Open(moved);
    EXPECT_EQ(FilesIn(moved / "data"), 0u);
}

TEST_F(ContentProviderTest, ACacheGivenByARelativePathIsReusedAtTheNextStart) {
    Open(fs::relative(root));
    const ContentFile file = Await(Request());
    EXPECT_TRUE(file->Path().is_absolute());
    // Compared as folders on disk, because a path resolved from a relative one may be spelled
    // differently.
    EXPECT_TRUE(fs::equivalent(file->Path().parent_path(), root / "data/Interstitial/mp4"));
    // The second start reads a state that was itself left behind by a start with a relative path.
    for (int start = 0; start < 2; ++start) {
        Open(fs::relative(root));
        EXPECT_EQ(Await(Request())->Path(), file->Path());
    }
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(FilesIn(root / "data"), 1u);
}

} // namespace
} // namespace brisklane::ads
