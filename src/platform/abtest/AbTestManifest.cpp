#include "platform/abtest/AbTestManifest.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/util/ValueExtensions.h"
#include "engine/json/JsonMapper.h"
#include "engine/math/Random.h"

namespace brisklane::platform {
namespace {

/// Reads colours as the A/B service writes them: objects of "r", "g", "b" and "a", or null for all zero.
class RecordReader final : public JsonReader {
    void ReadValue(const JsonValue& json, const Type& type, void* target) override {
        if (type == TypeOf<Color>())
            ReadColor(json, *static_cast<Color*>(target));
        else if (type == TypeOf<core::Color32>())
            ReadColor(json, *static_cast<core::Color32*>(target));
        else
            JsonReader::ReadValue(json, type, target);
    }

    template <class C>
    static void ReadColor(const JsonValue& json, C& color) {
        using Part = decltype(color.r);
        const auto part = [&](std::string_view name) {
            return json.IsNull() ? Part() : FromJson<Part>(json.Get(name));
        };
        color = C{part("r"), part("g"), part("b"), part("a")};
    }
};

void Fill(core::IAbTestData& record, const Type& type, const JsonValue& values) {
    if (!values.IsObject())
        return;
    // A read that fails halfway leaves a list half replaced, so each value is first tried on a spare record.
    const ObjectRef spare = type.CanCreate() ? type.Create() : nullptr;
    for (const auto& member : values.AsObject()) {
        const JsonValue single = JsonValue::Object{member};
        try {
            if (spare)
                RecordReader().Read(single, type, spare.Get());
            RecordReader().Read(single, type, dynamic_cast<void*>(&record));
        } catch (const JsonError& error) {
            Log::Error(fmt::format("[ABTest] A value does not fit {} and is skipped. {}", type.Name(), error.what()));
        }
    }
}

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
    return remoteConfigData.IsNull() ? DefaultGroupName : remoteConfigVersion.value_or("") + "_default";
}

void AbTestManifest::PopulateTestsData(const AbTestRecords& testsData) const {
    for (const auto& [type, record] : testsData) {
        Fill(*record, *type, remoteConfigData);
        Fill(*record, *type, abTestData);
    }
}

bool AbTestManifest::PopulateSamplingData(std::vector<std::string>& blocklist) const {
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
    if (!data.IsObject() || data.AsObject().empty() || !Draw(percent))
        return nullptr;
    const JsonValue::Object& groups = data.AsObject();
    return &groups.begin()[Random::Range(0, static_cast<int>(groups.size()))];
}

void EventSamplingModel::Describe(TypeBuilder<EventSamplingModel>& type) {
    type.Field("percent", &EventSamplingModel::percent).Field("blocklist", &EventSamplingModel::blocklist);
}

void AbTestManifestModel::Describe(TypeBuilder<AbTestManifestModel>& type) {
    type.Field("config", &AbTestManifestModel::remoteConfig)
        .Field("ab_test", &AbTestManifestModel::abTest)
        .Field("sampling", &AbTestManifestModel::eventSampling);
}

AbTestManifestModel AbTestManifestModel::Parse(std::string_view text) {
    auto model = FromJson<AbTestManifestModel>(JsonValue::Parse(text));
    if (model.remoteConfig)
        RequireObjectOrNull(model.remoteConfig->data);
    if (model.abTest)
        RequireObjectOrNull(model.abTest->data);
    return model;
}

AbTestManifest AbTestManifestModel::ToManifest() const {
    AbTestManifest manifest = AbTestManifest::CreateDefault();
    if (const auto* group = abTest ? abTest->GetRandomTestData() : nullptr) {
        manifest.abTestGroupName = group->first;
        manifest.abTestData = group->second.IsObject() ? group->second : JsonValue();
    }
    if (remoteConfig) {
        manifest.remoteConfigVersion = remoteConfig->version;
        manifest.remoteConfigData = remoteConfig->data;
    }
    if (eventSampling) {
        manifest.eventSamplingData = eventSampling->blocklist;
        manifest.isEventSamplingEnabled = Draw(eventSampling->percent);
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
    isModified = true;
}

} // namespace brisklane::platform
