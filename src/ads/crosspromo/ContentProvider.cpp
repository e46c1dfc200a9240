/*
 * Caches promotion media in a folder whose state file maps each address to a file, its ETag and
 * its dates. A request returns a ready file at once, joins a running download or starts
 * `FetchAsync`, which checks a held file, respects the pause after failures and then calls
 * `DownloadAsync`. New content goes to the temporary folder, is decoded there, and only then moves
 * into the data folder. Coroutines look their item up again after a wait, because the shared
 * context may have changed meanwhile.
 */
#include "ads/crosspromo/ContentProvider.h"

#include "ads/crosspromo/Constants.h"
#include "ads/crosspromo/CrossPromoDebug.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "engine/json/JsonMapper.h"
#include "engine/render/Picture.h"
#include "engine/video/VideoPlayer.h"

#include <cmath>

namespace brisklane::ads {
namespace {

namespace fs = std::filesystem;

constexpr TimeSpan FileExpirationTime = TimeSpan::FromDays(2);
constexpr TimeSpan FileInUseTimeThreshold = TimeSpan::FromDays(5);
constexpr TimeSpan AutosaveInterval = TimeSpan::FromSeconds(5 * 60);

/// Far above any promotion's media, and far below what would fill a phone.
constexpr size_t MaxVideoBytes = size_t{64} << 20;
constexpr size_t MaxPictureBytes = size_t{16} << 20;

/// The wait after the first failure of an address in a row, in seconds; each further failure makes it three times as
/// long, up to the longest: 0.5, 1.5, 4.5, 13.5, 40.5 s, 2 min, 6 min, 18 min, 55 min, and then an hour. The first two
/// are shorter than the pauses between an ad source's attempts, so that those still ask.
constexpr double FirstRetryPause = 0.5;
constexpr double RetryPauseGrowth = 3;
constexpr double LongestRetryPause = 60 * 60;

constexpr auto ContextFile = "context.json";
constexpr auto DataFolder = "data";
constexpr auto TempFolder = "temp";
constexpr auto LogTag = CrossPromoDebug::ContentProvider;

/// What cannot be deleted only wastes space.
void Delete(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A local time is converted, while a time of any other kind keeps its digits and is labelled UTC:
// 12:00 without a zone becomes 12:00 UTC.
DateTime ReadUtc(const JsonValue& json) {
    const auto date = FromJson<DateTime>(json);
    return date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : DateTime(date.Ticks(), DateTimeKind::Utc);
}

// The match is exact, so "jpeg", "JPG" or an empty extension gets the bound for videos.
// `CheckMedia` divides the kinds in the same way.
size_t MaxBytesOf(const std::string& extension) {
    return extension == Constants::ImageFileDefaultExtension ? MaxPictureBytes : MaxVideoBytes;
}

/// Raises unless the file is a picture (for the picture extension) or a video that the engine can show.
void CheckMedia(const fs::path& file, const std::string& extension) {
    const bool isPicture = extension == Constants::ImageFileDefaultExtension;
    const std::uintmax_t size = fs::file_size(file);
    // The bound is tested here as well as during the download, because files kept from an earlier
    // run pass through this check too. A size equal to the bound is accepted.
    if (size == 0 || size > MaxBytesOf(extension))
        throw FormatError(fmt::format("it has {} bytes", size));
    if (isPicture)
        static_cast<void>(Picture::Decode(ReadFile(file).value_or("")));
    else
        static_cast<void>(ProbeVideo(file));
}

/// What is wrong with the file, or none. Decoding runs on a worker.
Task<std::optional<std::string>> FindFaultAsync(fs::path file, std::string extension) {
    // The lambda owns its strings, so the worker does not depend on the caller's variables. Errors
    // become text here, and callers see a fault as a value rather than an exception.
    return RunOnWorker([file = std::move(file), extension = std::move(extension)]() -> std::optional<std::string> {
        try {
            CheckMedia(file, extension);
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    });
}

} // namespace

// The count starts at 1 for the cache. With one promotion it is 2; replacing the file brings it to
// 1 and the file stays, and the promotion's release brings it to 0 and deletes it. Emptying the
// path marks the descriptor as deleted, which `ReplaceFileOf` relies on.
void ContentFileDescriptor::ReleaseReference() {
    if (--referenceCount <= 0)
        Delete(std::exchange(path, {}));
}

// A running download hides everything else, so an expired file that is being refreshed reports
// `Downloading`, and further requests join in.
ContentProviderItemStatus ContentProviderItem::Status() const {
    using enum ContentProviderItemStatus;
    if (IsDownloading())
        return Downloading;
    return !file ? Empty : IsExpired() ? Expired : Ready;
}

ContentProvider::ContentProvider(fs::path root, std::shared_ptr<IApiClient> apiClient)
    : rootPath(fs::absolute(root)), apiClient(std::move(apiClient)) {
    // A folder that cannot be made or cleared fails a download later, not the game's start now.
    std::error_code ignored;
    const fs::path contextPath = rootPath / ContextFile;
    try {
        // Without a state file nothing tells which address a stored file belongs to, so the whole
        // folder is cleared.
        if (const auto text = ReadFile(contextPath))
            ReadContext(JsonValue::Parse(*text));
        else
            fs::remove_all(rootPath, ignored);
    } catch (const Error& error) {
        Log::Warning(fmt::format("{} is damaged, so the promotions' cache starts empty: {}", contextPath.string(),
                                 error.what()));
        // `ReadContext` may have filled some entries before it raised; they must go, as their
        // files are deleted next.
        context = {};
        fs::remove_all(rootPath, ignored);
    }
    // Files in the temporary folder are unfinished downloads of an earlier run, and no cached item
    // refers to them.
    fs::remove_all(rootPath / TempFolder, ignored);
    RemoveStaleFiles();
    fs::create_directories(rootPath / DataFolder, ignored);
    fs::create_directories(rootPath / TempFolder, ignored);
}

void ContentProvider::ReadContext(const JsonValue& json) {
    for (const auto& [url, stored] : json.Get("CachedItems").AsObject()) {
        ContentProviderItem item{nullptr, ReadUtc(stored.Get("ExpirationDate")), ReadUtc(stored.Get("LastUseTime"))};
        // An entry without a file is kept with its dates, whereas one whose path is refused is
        // dropped whole, and its address starts anew at the next request.
        if (const JsonValue& file = stored.Get("FileDescriptor"); !file.IsNull()) {
            const auto path = FindStoredFile(FromJson<std::string>(file.Get("Path")));
            if (!path)
                continue;
            item.file =
                std::make_shared<ContentFileDescriptor>(*path, FromJson<std::optional<std::string>>(file.Get("ETag")));
        }
        context.cachedItems[url] = item;
    }
    for (const std::string& stored : FromJson<std::vector<std::string>>(json.Get("JunkFiles")))
        if (const auto path = FindStoredFile(stored))
            context.junkFiles.insert(*path);
}

std::optional<fs::path> ContentProvider::FindStoredFile(const std::string& stored) const {
    // The system would read a path only up to a zero byte, and so see another one than was checked.
    if (stored.find('\0') != std::string::npos)
        return std::nullopt;
    fs::path path = stored;
    if (path.is_relative()) {
        path = rootPath / path;
    } else if (!IsInsideCache(path)) {
        // Older state files hold whole paths, which lead nowhere once the data folder has moved; the file is then
        // where the same place in the cache's layout is now.
        const std::vector<fs::path> parts(path.begin(), path.end());
        // At least five parts are needed for a root, the data folder, two folders and a name.
        // "/old/cache/data/a/jpg/x.jpg" has "data" fourth from the end and becomes
        // "data/a/jpg/x.jpg" under the present root.
        if (parts.size() < 5 || parts[parts.size() - 4] != DataFolder)
            return std::nullopt;
        path = rootPath / DataFolder / parts[parts.size() - 3] / parts[parts.size() - 2] / parts.back();
    }
    // Checked for relative and rebuilt paths as well, since ".." or a symbolic link in them could
    // still lead out of the cache.
    if (!IsInsideCache(path))
        return std::nullopt;
    return path;
}

bool ContentProvider::IsInsideCache(const fs::path& path) const {
    if (!path.is_absolute())
        return false;
    std::error_code rootError;
    std::error_code pathError;
    // Both paths are resolved, links and ".." included, even if their last parts do not exist. An
    // error on either side counts as outside.
    const std::string root = fs::weakly_canonical(rootPath, rootError);
    const std::string resolved = fs::weakly_canonical(path, pathError);
    // The added slash keeps neighbours out: with the root "/a/cache", the path "/a/cache2/x"
    // shares the prefix but not "/a/cache/". The root itself does not count as inside.
    return !rootError && !pathError && resolved.starts_with(root + '/');
}

void ContentProvider::RemoveStaleFiles() {
    for (const fs::path& path : context.junkFiles)
        Delete(path);
    const DateTime oldestUse = DateTime::UtcNow() - FileInUseTimeThreshold;
    // The loop runs over a copy because it removes entries from the original map.
    for (const auto& [url, item] : OrderedMap(context.cachedItems)) {
        std::error_code ignored;
        // An entry whose file has vanished goes whatever its age. One that never had a file is not
        // lost and goes only by its last use.
        const bool isLost = item.file && !fs::is_regular_file(item.file->Path(), ignored);
        if (!isLost && item.lastUseTime >= oldestUse)
            continue;
        // At the start no promotion holds a reference yet, so this release takes the count from 1
        // to 0 and deletes the file.
        if (item.file)
            item.file->ReleaseReference();
        context.cachedItems.Remove(url);
    }
}

void ContentProvider::SaveContext(bool force) {
    if (!force && DateTime::UtcNow() - lastSaveTime < AutosaveInterval)
        return;
    JsonValue::Object items;
    for (const auto& [url, item] : context.cachedItems) {
        JsonValue file;
        // Paths are stored relative to the root, so the entries still hold after the data folder
        // has moved.
        if (item.file)
            file = JsonValue::Object{{"Path", item.file->Path().lexically_relative(rootPath).string()},
                                     {"ETag", ToJson(item.file->ETag())}};
        items[url] = JsonValue::Object{{"FileDescriptor", file},
                                       {"ExpirationDate", ToJson(item.expirationDate)},
                                       {"LastUseTime", ToJson(item.lastUseTime)}};
    }
    JsonValue::Array junk;
    for (const fs::path& path : context.junkFiles)
        junk.emplace_back(path.lexically_relative(rootPath).string());

    const JsonValue json =
        JsonValue::Object{{"Version", ContentProviderContext::Version}, {"CachedItems", items}, {"JunkFiles", junk}};
    ReplaceFile(rootPath / ContextFile, json.ToString());
    // Set only after the write succeeded, so a failed save does not delay the next attempt.
    lastSaveTime = DateTime::UtcNow();
}

Task<ContentFile> ContentProvider::RequestFileAsync(std::string url, std::string extension, std::string promoType,
                                                    CancellationToken cancellationToken) {
    const DateTime now = DateTime::UtcNow();
    // The expiration date of a new entry has no effect yet: without a file the item is `Empty`,
    // not `Expired`.
    if (!context.cachedItems.Contains(url))
        context.cachedItems[url] = {nullptr, now + FileExpirationTime, now};
    ContentProviderItem& item = context.cachedItems.At(url);
    const ContentProviderItemStatus status = item.Status();
    const bool needsDownload =
        status == ContentProviderItemStatus::Empty || status == ContentProviderItemStatus::Expired;
    CrossPromoDebug::Log(LogTag, "{0}{1} requested cache item with status: {2}", needsDownload ? "URL: " : "", url,
                         EnumName(status));

    if (status == ContentProviderItemStatus::Ready) {
        item.lastUseTime = now;
        SaveContext(false);
        // A ready file that has not been decoded in this run goes on to `FetchAsync`, which may
        // return it without any download.
        if (item.file->IsChecked())
            co_return item.file;
    }
    // When a download is already running, its task is reused with the extension, folder and
    // cancellation token of the request that started it.
    if (status != ContentProviderItemStatus::Downloading) {
        // A new name for each fetch keeps a fresh version from overwriting a file that a promotion
        // still uses.
        const std::string name = Guid::New().ToString() + (extension.empty() ? "" : "." + extension);
        item.download =
            FetchAsync(url, extension, rootPath / DataFolder / promoType / extension / name, cancellationToken);
    }
    // The coroutine waits on its own copy of the task, as a later request may assign another one
    // to the item.
    const Task<ContentFile> download = item.download;
    co_return co_await download;
}

Task<ContentFile> ContentProvider::FetchAsync(std::string url, std::string extension, fs::path target,
                                              CancellationToken cancellationToken) {
    if (const ContentFile held = context.cachedItems.At(url).file; held && !held->IsChecked()) {
        const auto fault = co_await FindFaultAsync(held->Path(), extension);
        // The check ran on a worker while other code could change the map, so the item is looked
        // up anew and the file is dropped only if it is still the one checked.
        ContentProviderItem& item = context.cachedItems.At(url);
        if (!fault) {
            held->SetIsChecked(true);
            // A file that decodes but has expired continues to the download, where its ETag lets
            // the server confirm it.
            if (!item.IsExpired())
                co_return held;
        } else if (item.file == held) {
            // Without the file's ETag the server sends it whole.
            CrossPromoDebug::Log(LogTag, "URL: '{0}' cached file is dropped: {1}", url, *fault);
            ReplaceFileOf(item, nullptr);
        }
    }
    if (const auto found = failures.find(url); found != failures.end() && Clock::Seconds() < found->second.retryTime) {
        CrossPromoDebug::Log(LogTag, "URL: '{0}' failed {1} times in a row and is not asked for again yet", url,
                             found->second.count);
        // During the pause the caller gets what is left: an expired file if there is one,
        // otherwise null.
        co_return context.cachedItems.At(url).file;
    }
    co_return co_await DownloadAsync(url, extension, target, cancellationToken);
}

Task<ContentFile> ContentProvider::DownloadAsync(std::string url, std::string extension, fs::path target,
                                                 CancellationToken cancellationToken) {
    const fs::path temporary = rootPath / TempFolder / target.filename();
    try {
        // The constructor ignores a folder it could not make, so it is made again here, where a
        // failure reaches the caller.
        fs::create_directories(temporary.parent_path());
        const ContentFile earlier = context.cachedItems.At(url).file;
        const auto eTag = earlier ? earlier->ETag() : std::nullopt;
        const auto response =
            co_await apiClient->DownloadFileAsync(url, temporary, eTag, MaxBytesOf(extension), cancellationToken);
        CrossPromoDebug::Log(LogTag, "URL: '{0}' downloading complete with code {1}", url, response.responseCode);

        bool isNew = response.responseCode == platform::HttpResponseCode::Ok;
        // A 200 with unusable content is treated like a refusal: the earlier file stays, its date
        // does not move and the failure is counted.
        if (isNew)
            if (const auto fault = co_await FindFaultAsync(temporary, extension)) {
                CrossPromoDebug::Log(LogTag, "URL: '{0}' download is not kept: {1}", url, *fault);
                Delete(temporary);
                isNew = false;
            }
        ContentProviderItem& item = context.cachedItems.At(url);
        if (isNew) {
            fs::create_directories(target.parent_path());
            // The move comes after the check, so the data folder receives only files that decoded.
            // The old file is replaced after the new one is in place.
            fs::rename(temporary, target);
            auto file = std::make_shared<ContentFileDescriptor>(target, response.eTag);
            file->SetIsChecked(true);
            ReplaceFileOf(item, std::move(file));
        }
        const bool isCurrent = isNew || response.responseCode == platform::HttpResponseCode::NotModified;
        // A 304 moves only the date, keeping the file and its ETag. After a refusal the date
        // stays, so the next request outside the pause asks again.
        if (isCurrent)
            item.expirationDate = DateTime::UtcNow() + FileExpirationTime;
        NoteOutcome(url, !isCurrent);
        item.lastUseTime = DateTime::UtcNow();
        SaveContext(true);
        co_return item.file;
    } catch (const std::exception& error) {
        const bool isCancelled = dynamic_cast<const CancelledError*>(&error) != nullptr;
        CrossPromoDebug::Log(LogTag, "URL: '{0}' downloading {1}.", url, isCancelled ? "canceled" : "aborted");
        Delete(temporary);
        // A cancellation says nothing about the address, so it brings no pause.
        if (!isCancelled)
            NoteOutcome(url, true);
        // Rethrown so that every request waiting on the shared task learns of the failure.
        throw;
    }
}

void ContentProvider::NoteOutcome(const std::string& url, bool isFailure) {
    if (!isFailure) {
        failures.erase(url);
        return;
    }
    Failures& failed = failures[url];
    // The count before this failure is the exponent: 0 gives 0.5 s, 2 gives 4.5 s, 8 gives 3280.5
    // s, and 9 would give 9841.5 s but is cut to 3600. Limiting the exponent to 16 keeps the power
    // small without changing the result.
    const double pause =
        std::min(FirstRetryPause * std::pow(RetryPauseGrowth, std::min(failed.count, 16)), LongestRetryPause);
    failed.count += 1;
    failed.retryTime = Clock::Seconds() + pause;
}

void ContentProvider::ReplaceFileOf(ContentProviderItem& item, ContentFile file) {
    const ContentFile replaced = std::exchange(item.file, std::move(file));
    if (!replaced)
        return;
    replaced->ReleaseReference();
    // A path that survives the release means a promotion still uses the file. It is noted so that
    // the next start deletes it even if that promotion never releases it.
    if (!replaced->Path().empty())
        context.junkFiles.insert(replaced->Path());
}

} // namespace brisklane::ads
