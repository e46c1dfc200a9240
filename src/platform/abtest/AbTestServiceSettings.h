#pragma once

#include "platform/abtest/AbTestServiceUtils.h"
#include "platform/abtest/ApiClient.h"

namespace brisklane::platform {

/// Bound by the game before the start-up queue runs.
class IAbTestServiceSettings {
public:
    virtual ~IAbTestServiceSettings() = default;

    /// In seconds; 0 or less means no limit.
    [[nodiscard]] virtual int ManifestRequestingTimeout() const = 0;
    [[nodiscard]] virtual const AbTestRecords& TestsData() const = 0;
    [[nodiscard]] virtual std::shared_ptr<abtest::IApiClient> CreateApiClient() = 0;
};

class AbTestServiceSettings final : public IAbTestServiceSettings {
public:
    /// With a resource path, the manifest comes from the content in place of the server.
    explicit AbTestServiceSettings(std::optional<std::string> testManifestAssetPath = {});

    [[nodiscard]] int ManifestRequestingTimeout() const override { return manifestRequestingTimeout; }
    [[nodiscard]] const AbTestRecords& TestsData() const override { return testsData; }
    [[nodiscard]] std::shared_ptr<abtest::IApiClient> CreateApiClient() override;

    /// Registers each record under its own class, in place of an earlier one. The service fills the fields that the
    /// class's `Describe` lists.
    template <std::derived_from<core::IAbTestData>... Records>
    void SetTestData(const std::shared_ptr<Records>&... records) {
        (DeclareBase<Records, core::IAbTestData>(), ...);
        ((testsData[&Type::Of(typeid(*records))] = records), ...);
    }
    [[nodiscard]] std::vector<std::shared_ptr<core::IAbTestData>> TestData() const;

    std::string endpoint;
    std::string projectName;
    int manifestRequestingTimeout = 3;
    /// The analytics manager unless another is set.
    std::shared_ptr<core::IEventLogger> eventLogger;

private:
    std::optional<std::string> testManifestAssetPath;
    AbTestRecords testsData;
};

} // namespace brisklane::platform
