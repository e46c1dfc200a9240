#pragma once

#include "core/services/AbTestContracts.h"
#include "engine/json/JsonValue.h"

namespace brisklane::platform {

/// The records that the A/B service fills, by their classes, in the order registered.
using AbTestRecords = OrderedMap<const Type*, std::shared_ptr<core::IAbTestData>>;

/// The server's manifest as it was resolved for this device. A JSON member that is absent is null.
struct AbTestManifest {
    static constexpr const char* FormatVersion = "2.0";
    static constexpr const char* MainTestDataKey = "main";
    static constexpr const char* DefaultGroupName = "hardcoded";

    static void Describe(TypeBuilder<AbTestManifest>& type);
    [[nodiscard]] static AbTestManifest CreateDefault() { return {.abTestGroupName = DefaultGroupName}; }

    [[nodiscard]] std::string RemoteConfigAlias() const;
    /// Offers each record the remote configuration and then the group's data; it takes the members that it has. A value
    /// that does not fit is logged, and its member stays as it was.
    void PopulateTestsData(const AbTestRecords& testsData) const;
    /// Gives the events that sampling drops, and whether this device drops them.
    bool PopulateSamplingData(std::vector<std::string>& blocklist) const;

    std::optional<std::string> eTag;
    std::optional<std::string> remoteConfigVersion;
    JsonValue remoteConfigData;
    std::string abTestGroupName;
    JsonValue abTestData;
    std::optional<bool> isEventSamplingEnabled;
    std::optional<std::vector<std::string>> eventSamplingData;
};

struct RemoteConfigModel {
    static void Describe(TypeBuilder<RemoteConfigModel>& type);

    std::optional<std::string> version;
    JsonValue data;
};

struct AbTestDataModel {
    static void Describe(TypeBuilder<AbTestDataModel>& type);

    /// Draws whether the device joins the test, and which group: its name and its value.
    [[nodiscard]] const JsonValue::Object::value_type* GetRandomTestData() const;

    int percent = 0;
    /// The groups by name.
    JsonValue data;
};

struct EventSamplingModel {
    static void Describe(TypeBuilder<EventSamplingModel>& type);
    /// A new draw at each call.
    [[nodiscard]] bool IsSamplingEnabled() const;

    int percent = 0;
    std::vector<std::string> blocklist;
};

/// The manifest as the server sends it.
struct AbTestManifestModel {
    static void Describe(TypeBuilder<AbTestManifestModel>& type);
    /// Raises `JsonError`.
    [[nodiscard]] static AbTestManifestModel Parse(std::string_view text);

    /// Draws the group and the sampling decision anew.
    [[nodiscard]] AbTestManifest ToManifest() const;

    std::optional<RemoteConfigModel> remoteConfig;
    std::optional<AbTestDataModel> abTest;
    std::optional<EventSamplingModel> eventSampling;
};

/// What "ab_test_data.json" holds.
struct AbTestServiceData {
    static void Describe(TypeBuilder<AbTestServiceData>& type);

    /// Stores the manifest in the current format.
    void SetManifest(const AbTestManifest& manifest);
    void SetModified() { isModified = true; }

    std::optional<std::string> manifestVersion;
    /// An `AbTestManifest`.
    JsonValue manifestData;
    /// Not stored.
    bool isModified = false;
};

} // namespace brisklane::platform
