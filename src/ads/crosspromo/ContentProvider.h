#pragma once

#include "ads/crosspromo/ApiClient.h"
#include "base/DateTime.h"

#include <map>
#include <set>

namespace brisklane::engine {
class JsonValue;
}

namespace brisklane::ads {

/// A cached file. The cache holds one reference and each promotion that uses the file another; the last release deletes
/// it. The count is explicit because the cache's own reference must outlast the process.
class ContentFileDescriptor {
public:
    ContentFileDescriptor(std::filesystem::path path, std::optional<std::string> eTag)
        : path(std::move(path)), eTag(std::move(eTag)) {}

    /// Empty once the file has been deleted.
    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] const std::optional<std::string>& ETag() const { return eTag; }
    [[nodiscard]] int ReferenceCount() const { return referenceCount; }
    /// Whether the file has been found to decode in this run; it is not stored.
    [[nodiscard]] bool IsChecked() const { return isChecked; }
    void SetIsChecked(bool value) { isChecked = value; }

    void RetainReference() { ++referenceCount; }
    void ReleaseReference();

private:
    std::filesystem::path path;
    std::optional<std::string> eTag;
    int referenceCount = 1;
    bool isChecked = false;
};

using ContentFile = std::shared_ptr<ContentFileDescriptor>;

enum class ContentProviderItemStatus { Empty, Downloading, Ready, Expired };

/// One cached address. The times are UTC.
struct ContentProviderItem {
    [[nodiscard]] bool IsDownloading() const { return !download.IsCompleted(); }
    [[nodiscard]] bool IsExpired() const { return file && DateTime::UtcNow() > expirationDate; }
    [[nodiscard]] ContentProviderItemStatus Status() const;

    ContentFile file;
    DateTime expirationDate;
    DateTime lastUseTime;
    Task<ContentFile> download;
};

/// What the cache's state file holds.
struct ContentProviderContext {
    static constexpr int Version = 1;

    OrderedMap<std::string, ContentProviderItem> cachedItems;
    /// Replaced files that were still in use, to be deleted at the next start.
    std::set<std::filesystem::path> junkFiles;
};

/// Keeps the promotions' media on the device, by address. A file is checked against its ETag after two days, and goes
/// at the first start after five days without use. Only a picture or video that the engine can show, of a bounded
/// size, is kept; a kept file is decoded again at its first use in a run, and fetched anew if it no longer decodes.
/// An address whose download failed is left alone for a while, longer after each failure in a row, and is answered
/// meanwhile as a refused download is. Nothing outside its folder is ever touched. Main thread only.
class ContentProvider final : public Trackable {
public:
    /// Loads and tidies the cache. A damaged state file empties it. A relative root is taken from the working folder
    /// of now, since the state file's entries are checked against the root's whole path.
    ContentProvider(std::filesystem::path rootPath, std::shared_ptr<IApiClient> apiClient);

    /// The cached file, downloaded first if need be; null when the server refuses or sends what is not a picture
    /// ("jpg") or a video (any other extension), and there is no earlier one. A body over the bound of its kind fails
    /// the download. Requests for one address share one download.
    Task<ContentFile> RequestFileAsync(std::string url, std::string extension, std::string promoType,
                                       CancellationToken cancellationToken = {});
    /// Without `force` it writes at most every five minutes. Raises `IoError`.
    void SaveContext(bool force);

private:
    void ReadContext(const JsonValue& json);
    /// The state file names files relative to the cache; none for a path that would lead outside it.
    [[nodiscard]] std::optional<std::filesystem::path> FindStoredFile(const std::string& stored) const;
    void RemoveStaleFiles();
    [[nodiscard]] bool IsInsideCache(const std::filesystem::path& path) const;

    Task<ContentFile> FetchAsync(std::string url, std::string extension, std::filesystem::path target,
                                 CancellationToken cancellationToken);
    Task<ContentFile> DownloadAsync(std::string url, std::string extension, std::filesystem::path target,
                                    CancellationToken cancellationToken);
    void ReplaceFileOf(ContentProviderItem& item, ContentFile file);
    void NoteOutcome(const std::string& url, bool isFailure);

    /// Failures in a row of an address, and when it may be tried again, in `Clock::Seconds`. Kept for the run only: a
    /// new start tries every address once more, at the cost of one bound at most.
    struct Failures {
        int count = 0;
        double retryTime = 0;
    };

    std::filesystem::path rootPath;
    std::shared_ptr<IApiClient> apiClient;
    ContentProviderContext context;
    std::map<std::string, Failures> failures;
    DateTime lastSaveTime = DateTime::UtcNow();
};

} // namespace brisklane::ads
