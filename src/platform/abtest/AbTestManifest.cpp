/*
 * Turns the server's manifest text into one device's resolved manifest and applies that to the
 * registered records. Parsing checks the shape of the data, and the conversion then makes the
 * random draws and keeps their outcome as plain values. The resolved manifest can therefore be
 * stored as JSON and applied again without drawing anew. Filling the records tolerates bad values
 * one at a time.
 */
#include "platform/abtest/AbTestManifest.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/math/Random.h"
#include "platform/abtest/AbTestServiceUtils.h"

namespace brisklane::platform {
namespace {

using namespace AbTestServiceUtils;

// Writes the members of a JSON object into a record, one by one; anything but an object, including
// null, changes nothing.
void Fill(core::IAbTestData& record, const Type& type, const JsonValue& values) {
    if (!values.IsObject())
        return;
    // A read that fails halfway leaves a list half replaced, so each value is first tried on a spare record.
    const ObjectRef spare = type.CanCreate() ? type.Create() : nullptr;
    for (const auto& member : values.AsObject()) {
        // Wrapping each member in an object of its own lets one bad value fail alone while the
        // others are still applied.
        const JsonValue single = JsonValue::Object{member};
        JsonSerializer serializer = CreateDefaultJsonSerializer(CreateAdvancedJsonSerializerSettings());
        try {
            // If this trial throws, the read into the real record below is never reached. A type
            // that cannot be created gets no trial.
            if (spare)
                serializer.Read(single, type, spare.Get());
            // The cast to `void*` yields the address of the complete object, which is what `type`
            // describes; the interface's own address may differ from it.
            serializer.Read(single, type, dynamic_cast<void*>(&record));
        } catch (const JsonError& error) {
            Log::Error(fmt::format("[ABTest] A value does not fit {} and is skipped. {}", type.Name(), error.what()));
        }
    }
}

// A percent of 30 succeeds for draws 0 to 29; 0 or less never succeeds.
bool Draw(int percent) {
    return Random::Range(0, 100) < percent;
}

void RequireObjectOrNull(const JsonValue& json) {
    if (!json.IsNull())
        static_cast<void>(json.AsObject());
}

} // namespace

void AbTestManifest::Describe(TypeBuilder<AbTestManifest>& type) {
    type.Field("ETag", &AbTestManifest::eTag)
        .Field("RemoteConfigVersion", &AbTestManifest::remoteConfigVersion)
        .Field("RemoteConfigData", &AbTestManifest::remoteConfigData)
        .Field("AbTestGroupName", &AbTestManifest::abTestGroupName)
        .Field("AbTestData", &AbTestManifest::abTestData)
        .Field("IsEventSamplingEnabled", &AbTestManifest::isEventSamplingEnabled)
        .Field("EventSamplingData", &AbTestManifest::eventSamplingData);
}

std::string AbTestManifest::RemoteConfigAlias() const {
    // Version "7" with data gives "7_default"; without data the name is "hardcoded", whatever the
    // version.
    return remoteConfigData.IsNull() ? DefaultGroupName : remoteConfigVersion.value_or("") + "_default";
}

void AbTestManifest::PopulateTestsData(const AbTestRecords& testsData) const {
    for (const auto& [type, record] : testsData) {
        // The group's data comes second so that it wins: a member that is 4 in the configuration
        // and 6 in the group ends as 6.
        Fill(*record, *type, remoteConfigData);
        Fill(*record, *type, abTestData);
    }
}

bool AbTestManifest::PopulateSamplingData(std::vector<std::string>& blocklist) const {
    // A missing list becomes empty, which also clears what the caller's list held before.
    blocklist = eventSamplingData.value_or(std::vector<std::string>());
    return isEventSamplingEnabled.value_or(false);
}

void RemoteConfigModel::Describe(TypeBuilder<RemoteConfigModel>& type) {
    type.Field("Version", &RemoteConfigModel::version).Field("Data", &RemoteConfigModel::data);
}

void AbTestDataModel::Describe(TypeBuilder<AbTestDataModel>& type) {
    type.Field("percent", &AbTestDataModel::percent).Field("data", &AbTestDataModel::data);
}

const JsonValue::Object::value_type* AbTestDataModel::GetRandomTestData() const {
    // The checks come before the draw, so the index below always has at least one group to choose
    // from.
    if (!data.IsObject() || data.AsObject().empty() || !Draw(percent))
        return nullptr;
    const JsonValue::Object& groups = data.AsObject();
    // Groups are equally likely: with a percent of 30 and three groups, each gets about 10 percent
    // of devices. The pointer leads into `data` and is valid only while that is unchanged.
    return &groups.begin()[Random::Range(0, static_cast<int>(groups.size()))];
}

void EventSamplingModel::Describe(TypeBuilder<EventSamplingModel>& type) {
    type.Field("percent", &EventSamplingModel::percent).Field("blocklist", &EventSamplingModel::blocklist);
}

bool EventSamplingModel::IsSamplingEnabled() const {
    return Draw(percent);
}

void AbTestManifestModel::Describe(TypeBuilder<AbTestManifestModel>& type) {
    type.Field("config", &AbTestManifestModel::remoteConfig)
        .Field("ab_test", &AbTestManifestModel::abTest)
        .Field("sampling", &AbTestManifestModel::eventSampling);
}

AbTestManifestModel AbTestManifestModel::Parse(std::string_view text) {
    auto model = CreateDefaultJsonSerializer().Deserialize<AbTestManifestModel>(JsonValue::Parse(text));
    // Checked at once so that a wrongly shaped manifest fails while parsing, before anything is
    // drawn from it. Null data is accepted.
    if (model.remoteConfig)
        RequireObjectOrNull(model.remoteConfig->data);
    if (model.abTest)
        RequireObjectOrNull(model.abTest->data);
    return model;
}

AbTestManifest AbTestManifestModel::ToManifest() const {
    AbTestManifest manifest = AbTestManifest::CreateDefault();
    // Without a test, or when the draw fails, the group keeps the default name and its data stays
    // null.
    if (const auto* group = abTest ? abTest->GetRandomTestData() : nullptr) {
        manifest.abTestGroupName = group->first;
        // A group whose value is not an object still counts as joined: its name is kept, but it
        // changes no record.
        manifest.abTestData = group->second.IsObject() ? group->second : JsonValue();
    }
    if (remoteConfig) {
        manifest.remoteConfigVersion = remoteConfig->version;
        manifest.remoteConfigData = remoteConfig->data;
    }
    if (eventSampling) {
        manifest.eventSamplingData = eventSampling->blocklist;
        // Drawn once and kept as a value, so the later reads of this manifest agree with each
        // other.
        manifest.isEventSamplingEnabled = eventSampling->IsSamplingEnabled();
    }
    return manifest;
}

void AbTestServiceData::Describe(TypeBuilder<AbTestServiceData>& type) {
    type.Field("ManifestVersion", &AbTestServiceData::manifestVersion)
        .Field("ManifestData", &AbTestServiceData::manifestData);
}

void AbTestServiceData::SetManifest(const AbTestManifest& manifest) {
    manifestVersion = AbTestManifest::FormatVersion;
    manifestData = ToJson(manifest);
    // Without this mark the service would not write the new manifest to disk.
    SetModified();
}

} // namespace brisklane::platform
