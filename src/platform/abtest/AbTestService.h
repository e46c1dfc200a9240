#pragma once

#include "core/services/StartupContracts.h"
#include "platform/abtest/AbTestServiceSettings.h"

namespace brisklane::platform {

enum class AbTestServiceStatus { None, Starting, Ready };

/// Fills the registered records from the remote configuration and the device's test group. Whatever the server and the
/// disk do, it ends ready and lets the start-up queue go on. Main thread only, but for the sampling values.
class AbTestService final : public core::IAbTestService,
                            public core::IEventsSamplingService,
                            public core::IRegisterable,
                            public Trackable,
                            public std::enable_shared_from_this<AbTestService> {
public:
    static constexpr const char* AbConfigTemplatePath = "ab_config_template.json";

    static void Describe(TypeBuilder<AbTestService>& type) {
        type.Base<IAbTestService, IEventsSamplingService, IRegisterable>();
    }

    /// Not the service that the start-up queue runs; that one is in the registry.
    /// @deprecated Cosider using ServiceContainer binding
    [[nodiscard]] static AbTestService& Instance();
    /// Raised after every initialization, also a failed one.
    [[nodiscard]] static Event<>& OnAbTestServiceInitialized();

    /// A preference, which takes effect at the next start.
    [[nodiscard]] static bool ShouldUseTestUrl();
    static void SetShouldUseTestUrl(bool value);

    [[nodiscard]] static std::filesystem::path GetServiceDataPath();
    /// Empty data when there is no file. Both raise for a file that cannot be read or written.
    [[nodiscard]] static AbTestServiceData LoadServiceData();
    static void SaveServiceData(const AbTestServiceData& serviceData);
    /// Appends the records' values to the file as one JSON object.
    static void DumpTestsData(const std::filesystem::path& path, const AbTestRecords& data);

    [[nodiscard]] int Order() const override { return 2; }
    [[nodiscard]] int ServiceId() const override { return 2; }
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    /// The callback runs however it ends; a second initialization is an error, which is logged.
    void Initialize(std::shared_ptr<IAbTestServiceSettings> settings, Action<> callback = {});

    [[nodiscard]] AbTestServiceStatus Status() const { return status; }
    [[nodiscard]] bool IsReady() const { return status == AbTestServiceStatus::Ready; }
    bool AssertServiceReady(bool throwException) const;

    [[nodiscard]] bool IsBlockingEventsEnabled() const override { return isBlockingEventsEnabled; }
    [[nodiscard]] const std::vector<std::string>& BlockedEventsList() const override { return blockedEventsList; }

    [[nodiscard]] const AbTestRecords& TestsData() const { return testsData; }
    [[nodiscard]] const std::optional<AbTestManifestModel>& RemoteManifestModel() const { return remoteManifestModel; }

private:
    /// Raises before the service is ready, and for a type that no record has.
    [[nodiscard]] std::shared_ptr<core::IAbTestData> FindTestData(const Type& type) const override;
    Task<> InitializeAsync(std::shared_ptr<IAbTestServiceSettings> settings);

    AbTestServiceStatus status = AbTestServiceStatus::None;
    AbTestRecords testsData;
    std::optional<AbTestManifestModel> remoteManifestModel;
    /// Written once, before the flag; other threads read it only after they have seen the flag set.
    std::vector<std::string> blockedEventsList;
    std::atomic<bool> isBlockingEventsEnabled = false;
};

} // namespace brisklane::platform
