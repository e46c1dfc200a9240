/*
 * Fetches the A/B test manifest and reconciles it with the one stored on the device. The base
 * class reads the stored data, asks a subclass to download, merges the result, sends the join and
 * change events and keeps a copy of the server's answer on disk. The web client sends the stored
 * ETag to the server, while the test client reads a content file. The ETag in the service data and
 * the copy on disk belong together: the tag is sent only if the copy can be read.
 */
#include "platform/abtest/ApiClient.h"

#include "base/Files.h"
#include "core/util/CustomDebug.h"
#include "engine/app/Application.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Resources.h"
#include "platform/abtest/AbTestService.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/HttpPolicies.h"
#include "platform/http/Url.h"

namespace brisklane::platform::abtest {
namespace {

// Added to the caller's time-out: a limit of 3 seconds gives the HTTP client 4.
constexpr std::chrono::seconds TimeoutMargin{1};

void LogUnreadableManifest(const std::exception& error) {
    Log::Error(error.what());
    Log::Error("Failed to parse AB Test manifest. Return default manifest.");
}

// None means that nothing is stored. Unreadable data gives the default manifest instead, which the
// caller treats as a stored one: a download then updates its configuration but draws no new group
// and sends no join event.
std::optional<AbTestManifest> ReadStoredManifest(const JsonValue& json) {
    try {
        return AbTestServiceUtils::CreateDefaultJsonSerializer().Deserialize<std::optional<AbTestManifest>>(json);
    } catch (const JsonError& error) {
        LogUnreadableManifest(error);
        return AbTestManifest::CreateDefault();
    }
}

} // namespace

Task<AbTestManifest> ApiClient::RequestAbTestManifestAsync(AbTestServiceData* serviceData,
                                                           CancellationToken cancellationToken) {
    // Data of another format version is dropped whole before it is read, not converted, and its
    // replacement is marked as modified.
    if (serviceData->manifestVersion != AbTestManifest::FormatVersion)
        *serviceData = AbTestServiceData{.isModified = true};
    std::optional<AbTestManifest> local = ReadStoredManifest(serviceData->manifestData);

    // A 304 would keep a copy that cannot be read, so without one the server is asked for the whole manifest.
    std::optional<std::string> eTag = local ? local->eTag : std::nullopt;
    std::optional<AbTestManifestModel> storedCopy;
    // The copy is read only when there is an ETag to send. Without a usable copy the tag is
    // dropped, and the request goes out unconditionally.
    if (eTag && !(storedCopy = ReadRemoteManifestCopy()))
        eTag.reset();

    // Keeps its defaults, code -1 and no manifest, if the download throws. A failed request
    // therefore matches neither status check below and leaves the copy on disk as it was.
    Download download;
    try {
        const auto downloading = DownloadManifestAsync(eTag, cancellationToken);
        download = co_await downloading;
    } catch (const CancelledError&) {
        // Any cancellation ends here, not only a time-out. It is swallowed, so the caller still
        // receives a manifest.
        Log::Warning("Failed to request AB Test manifest due to timeout. Return default manifest.");
    } catch (const std::exception& error) {
        LogUnreadableManifest(error);
    }

    // Without a new manifest, a stored one is returned unchanged, and only a device with none
    // falls back to the default. In each case `local` holds a value at the end.
    if (download.manifest) {
        MergeManifests(local, download);
        serviceData->SetManifest(*local);
    } else if (!local) {
        local = AbTestManifest::CreateDefault();
        SendTestJoinedEvent(*local, /*successfullyDownloaded=*/false);
        serviceData->SetManifest(*local);
    }
    // A 304 has no body, so the model is taken from the copy read before the request. A 200 has
    // already set the model while parsing, and it only has to be written out.
    if (download.responseCode == HttpResponseCode::NotModified)
        remoteManifestModel = std::move(storedCopy);
    else if (download.responseCode == HttpResponseCode::Ok)
        SaveRemoteManifestCopy();
    co_return *local;
}

std::filesystem::path ApiClient::RemoteManifestPath() {
    return Application::PersistentDataPath() / "ab_test_manifest.json";
}

void ApiClient::SaveRemoteManifest() const {
    ReplaceFile(RemoteManifestPath(), ToJson(remoteManifestModel).ToString());
}

void ApiClient::LoadRemoteManifest() {
    if (const auto text = ReadFile(RemoteManifestPath()))
        remoteManifestModel = AbTestManifestModel::Parse(*text);
}

// The old model is cleared first, so text that fails to parse leaves none behind. The error is
// logged and passed on to RequestAbTestManifestAsync, which carries on without a download.
AbTestManifest ApiClient::CreateManifestFromJson(const std::string& text) {
    remoteManifestModel.reset();
    try {
        remoteManifestModel = AbTestManifestModel::Parse(text);
    } catch (const JsonError& error) {
        core::CustomDebug::LogFormat("[ABTest] An error has occured while parsing ABTest manifest: {0}", error.what());
        throw;
    }
    return remoteManifestModel->ToManifest();
}

// With a stored manifest only the remote configuration, its version and the ETag change; the group
// stays. Without one the download is taken whole and the join events are sent.
void ApiClient::MergeManifests(std::optional<AbTestManifest>& local, const Download& download) const {
    const AbTestManifest& remote = *download.manifest;
    if (local) {
        local->remoteConfigData = remote.remoteConfigData;
        // The exchange stores the new version and yields the old one for the comparison. With 4
        // stored and 5 downloaded, 4 differs from 5 and the event goes out; with equal versions
        // the data is still replaced, but silently.
        if (std::exchange(local->remoteConfigVersion, remote.remoteConfigVersion) != remote.remoteConfigVersion)
            SendConfigChangedEvent(*local);
    } else {
        local = remote;
        SendTestJoinedEvent(remote, /*successfullyDownloaded=*/true);
        if (remote.isEventSamplingEnabled == true)
            SendEventSamplingJoinedEvent();
    }
    // Set after both branches, because taking the download whole overwrites the field. An answer
    // without an ETag clears it, so the next request asks for the full manifest.
    local->eTag = download.eTag;
}

std::optional<AbTestManifestModel> ApiClient::ReadRemoteManifestCopy() {
    try {
        if (const auto text = ReadFile(RemoteManifestPath())) {
            // The copy names each part, null for an absent one; a copy that does not was written by something else.
            const JsonValue json = JsonValue::Parse(*text);
            for (const char* part : {"config", "ab_test", "sampling"})
                if (!json.Find(part))
                    throw JsonError(fmt::format("It has no member \"{}\".", part));
            return AbTestManifestModel::Parse(*text);
        }
        Log::Error("[ABTest] The copy of the manifest is not usable. It is missing.");
    } catch (const Error& error) {
        Log::Error(fmt::format("[ABTest] The copy of the manifest is not usable. {}", error.what()));
    }
    return std::nullopt;
}

// A failed write is only logged, so that the request still delivers its manifest.
void ApiClient::SaveRemoteManifestCopy() const {
    try {
        SaveRemoteManifest();
    } catch (const Error& error) {
        Log::Error(fmt::format("[ABTest] The copy of the manifest is not usable. {}", error.what()));
    }
}

// A downloaded manifest without test data reports the alias of its remote configuration in place
// of a group name. "af_param_hc" is "0" for a downloaded manifest and "1" for the default one.
void ApiClient::SendTestJoinedEvent(const AbTestManifest& manifest, bool successfullyDownloaded) const {
    const bool hasOnlyConfig = successfullyDownloaded && manifest.abTestData.IsNull();
    SendEvent("ab_test_join",
              {{"af_param_test", ""},
               {"af_param_group", hasOnlyConfig ? manifest.RemoteConfigAlias() : manifest.abTestGroupName},
               {"af_param_hc", successfullyDownloaded ? "0" : "1"}});
}

void ApiClient::SendEventSamplingJoinedEvent() const {
    SendEvent("analytics_join", {});
}

void ApiClient::SendConfigChangedEvent(const AbTestManifest& manifest) const {
    SendEvent("config_change", {{"version", manifest.RemoteConfigAlias()}});
}

void ApiClient::SendEvent(const std::string& eventName, const core::EventParameters& parameters) const {
    if (eventLogger)
        eventLogger->SendEvent(eventName, parameters);
}

WebApiClient::WebApiClient(std::shared_ptr<core::IEventLogger> eventLogger, const std::string& endpoint,
                           std::string projectName, std::optional<std::chrono::seconds> timeout)
    : ApiClient(std::move(eventLogger)), projectName(std::move(projectName)) {
    const auto client = std::make_shared<EngineHttpClient>(endpoint);
    // The client's own limit stands a little behind the caller's, so that the caller's time-out, and not the client's
    // limits for a silent server, is what ends a request.
    if (timeout)
        client->SetTimeout(*timeout + TimeoutMargin);
    httpClient = client;
}

// The project name goes into the path as it is, so it must already be formatted: "my_game" without
// the test prefix requests "/android/my_game.json". Only a 200 has its body parsed; other codes
// are passed up without a manifest.
Task<ApiClient::Download> WebApiClient::DownloadManifestAsync(std::optional<std::string> eTag,
                                                              CancellationToken cancellationToken) {
    const std::string prefix = AbTestService::ShouldUseTestUrl() ? PathSegment(TestUrlPrefix) : "";
    const auto request = httpClient->Get(fmt::format("{}/android/{}.json", prefix, projectName));
    request->IfNonMatch(eTag);
    const HttpGetResponse response = co_await AddUniformRepeater(request)->SendAsync(cancellationToken);

    Download download{.responseCode = response.responseCode, .eTag = response.ETag()};
    if (response.responseCode == HttpResponseCode::Ok)
        download.manifest = CreateManifestFromJson(response.body);
    co_return download;
}

// Takes no ETag and returns none, so each call reads the file again. A missing file is reported as
// BadRequest, which the base class handles like any answer without a manifest.
Task<ApiClient::Download> TestApiClient::DownloadManifestAsync(std::optional<std::string>,
                                                               CancellationToken cancellationToken) {
    co_await Delay(1000, cancellationToken);
    Download download{.responseCode = HttpResponseCode::BadRequest};
    if (const auto file = Resources::FindFile(assetPath + ".json")) {
        download.manifest = CreateManifestFromJson(ReadFile(*file).value_or(""));
        download.responseCode = HttpResponseCode::Ok;
    }
    co_return download;
}

} // namespace brisklane::platform::abtest
