/*
 * Runs the A/B start-up: read the stored state, request the manifest under an optional timeout,
 * save the state if it changed, then fill the records and the sampling list. Failures in reading,
 * requesting and saving are logged, and the sequence goes on with what it has, at worst the
 * default manifest. The status moves from none to starting to ready, and lookups of records are
 * refused until the end. Completion is reported through a callback and then a shared event.
 */
#include "platform/abtest/AbTestService.h"

#include "base/Files.h"
#include "base/Global.h"
#include "base/Text.h"
#include "core/services/Services.h"
#include "core/storage/CustomPlayerPrefs.h"
#include "engine/app/Application.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::platform {

using namespace core;

namespace {

constexpr auto TestUrlToggleState = "test_url_toggle_state";

struct AbTestEvents {
    Event<> onInitialized;
};

// Contains the failure of an optional step, so that a broken or unwritable file cannot stop the
// initialization.
template <class F>
void LogFailureOf(std::string_view step, F run) {
    try {
        run();
    } catch (const Error& error) {
        Log::Error(fmt::format("[ABTest] Failed to {}. {}", step, error.what()));
    }
}

/// Objects merge member by member and arrays as a union; any other value replaces the old one unless it is null.
void Merge(JsonValue& into, const JsonValue& from) {
    if (into.IsObject() && from.IsObject()) {
        // Members missing from `into` are added on the way. Merging {"a":1,"b":[1,2]} with
        // {"a":null,"b":[2,3]} gives {"a":1,"b":[1,2,3]}.
        for (const auto& [name, member] : from.AsObject())
            Merge(into[name], member);
    } else if (into.IsArray() && from.IsArray()) {
        for (const JsonValue& item : from.AsArray())
            if (std::ranges::count(into.AsArray(), item) == 0)
                into.AsArray().push_back(item);
    } else if (!from.IsNull()) {
        into = from;
    }
}

} // namespace

AbTestService& AbTestService::Instance() {
    return Global<AbTestService>();
}

Event<>& AbTestService::OnAbTestServiceInitialized() {
    return Global<AbTestEvents>().onInitialized;
}

bool AbTestService::ShouldUseTestUrl() {
    return CustomPlayerPrefs::GetBool(TestUrlToggleState);
}

void AbTestService::SetShouldUseTestUrl(bool value) {
    CustomPlayerPrefs::SetBool(TestUrlToggleState, value, true);
}

std::filesystem::path AbTestService::GetServiceDataPath() {
    return Application::PersistentDataPath() / "ab_test_data.json";
}

AbTestServiceData AbTestService::LoadServiceData() {
    const auto text = ReadFile(GetServiceDataPath());
    // A missing file is the normal first start and not an error, unlike malformed text, which
    // raises below.
    if (!text)
        return {};
    return AbTestServiceUtils::CreateDefaultJsonSerializer().Deserialize<AbTestServiceData>(JsonValue::Parse(*text));
}

void AbTestService::SaveServiceData(const AbTestServiceData& serviceData) {
    ReplaceFile(GetServiceDataPath(), ToJson(serviceData).ToString());
}

void AbTestService::DumpTestsData(const std::filesystem::path& path, const AbTestRecords& data) {
    JsonValue merged = JsonValue::Object();
    // The cast finds the start of the complete object, as the writer goes by the record's own
    // type. Where records share a member, the later one's value wins unless it is null.
    for (const auto& [type, record] : data)
        Merge(merged, JsonWriter().Write(*type, dynamic_cast<const void*>(record.get())));
    // Appending is done by rewriting the whole file, so repeated dumps leave several JSON objects
    // one after another.
    ReplaceFile(path, ReadFile(path).value_or("") + merged.ToString(2));
}

void AbTestService::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) {
    const auto settings = Services::GetService<IAbTestServiceSettings>();
    if (!settings) {
        // Nothing is bound or started on this path; the error callback is the sole report.
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    Initialize(settings, std::move(onCompleteCallback));
    container.CreateService<AbTestService>(*this)
        .BindTo<IAbTestService>()
        .BindTo<IEventsSamplingService>()
        .AsSingleton();
}

void AbTestService::Initialize(std::shared_ptr<IAbTestServiceSettings> settings, Action<> callback) {
    const Task<> initialization = InitializeAsync(std::move(settings));
    const Action<> finish(this, [initialization, callback = std::move(callback)] {
        // The task's error is read here, so a refused second initialization is logged and its
        // callback still runs.
        if (const auto error = initialization.Error())
            Log::Error(MessageOf(error));
        callback();
        OnAbTestServiceInitialized().Raise();
    });
    // Never inside this call, so that `Register` has bound the service before the queue moves on.
    if (initialization.IsCompleted())
        MainThread::Post(finish);
    else
        initialization.OnCompleted(finish);
}

Task<> AbTestService::InitializeAsync(std::shared_ptr<IAbTestServiceSettings> settings) {
    // Checked before any state changes, so a refused call leaves the running or finished service
    // as it was. The error ends up in the task, not with the direct caller.
    if (status != AbTestServiceStatus::None)
        throw InvalidOperationError("Service is already running or starting.");
    status = AbTestServiceStatus::Starting;
    testsData = settings->TestsData();

    AbTestServiceData serviceData;
    LogFailureOf("read the stored state", [&] { serviceData = LoadServiceData(); });

    const CancellationSource timeout;
    // The setting is in seconds and the timer takes milliseconds: 5 becomes 5000. Zero or less
    // sets no timeout.
    if (const int seconds = settings->ManifestRequestingTimeout(); seconds > 0)
        timeout.CancelAfter(seconds * 1000);
    // Stays in force if creating the client or the request throws; it has no data, so the records
    // then keep their own values.
    AbTestManifest manifest = AbTestManifest::CreateDefault();
    try {
        const auto apiClient = settings->CreateApiClient();
        // The client gets the address of the local state and may change it. The local lives in the
        // coroutine's frame, so the address holds across the wait.
        manifest = co_await apiClient->RequestAbTestManifestAsync(&serviceData, timeout.Token());
        // Another kind of client is allowed; the remote model then just stays empty.
        if (const auto* client = dynamic_cast<abtest::ApiClient*>(apiClient.get()))
            remoteManifestModel = client->RemoteManifestModel();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }

    // Comes after the request, since that is where the state can be marked as modified. A failed
    // save costs the stored copy, not this run's values.
    if (serviceData.isModified)
        LogFailureOf("store the state", [&] { SaveServiceData(serviceData); });
    manifest.PopulateTestsData(testsData);
    // The list is filled inside the call, before its result is assigned to the atomic flag. Other
    // threads rely on that order.
    isBlockingEventsEnabled = manifest.PopulateSamplingData(blockedEventsList);
    // Set last, because lookups are let through from here on and must find filled records.
    status = AbTestServiceStatus::Ready;
}

bool AbTestService::AssertServiceReady(bool throwException) const {
    if (!IsReady() && throwException)
        throw InvalidOperationError("The service is not ready.");
    return IsReady();
}

std::shared_ptr<IAbTestData> AbTestService::FindTestData(const Type& type) const {
    AssertServiceReady(true);
    for (const auto& [recordType, record] : testsData)
        if (recordType->Is(type))
            return record;
    throw KeyNotFoundError(fmt::format("Test data of type '{}' does not exist in the collection.", type.FullName()));
}

} // namespace brisklane::platform
