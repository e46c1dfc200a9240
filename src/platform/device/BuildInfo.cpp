/*
 * Loads the build info into a global cache on first use and answers key lookups from it. A lookup
 * goes through `BuildInfoDictionary`, so the first one does the reading and can raise. The rest
 * describes the fields of the target settings by name.
 */
#include "platform/device/BuildInfo.h"

#include "base/Files.h"
#include "core/json/JsonConvert.h"

namespace brisklane::platform {
namespace {

using Dictionary = OrderedMap<std::string, std::string>;

constexpr auto BuildInfoFilePath = "Resources/jenkins_build_info.json";

struct BuildInfoCache {
    std::optional<Dictionary> buildInfoDictionary;
};

} // namespace

const Dictionary& BuildInfo::BuildInfoDictionary() {
    auto& cached = Global<BuildInfoCache>().buildInfoDictionary;
    // An absent file is cached as an empty map and is not looked for again. A file that is found
    // but cannot be read is parsed as empty text.
    if (!cached) {
        const auto file = Resources::FindFile(BuildInfoFilePath);
        cached = file ? core::JsonConvert::DeserializeObject<Dictionary>(ReadFile(*file).value_or("")) : Dictionary();
    }
    if (!cached)
        throw FormatError(fmt::format("{} is not a JSON object.", BuildInfoFilePath));
    return *cached;
}

std::string BuildInfo::GetInfoByKey(std::string_view key) {
    const std::string* value = BuildInfoDictionary().Find(key);
    // A missing key and a key with an empty value give the same result.
    return value ? *value : "";
}

void TargetSettings::Identity::Describe(TypeBuilder<Identity>& type) {
    type.Field("applicationIdentifier", &Identity::applicationIdentifier)
        .Field("applicationName", &Identity::applicationName)
        .Field("applicationCompany", &Identity::applicationCompany)
        .Field("engineProjectId", &Identity::engineProjectId)
        .Field("versionName", &Identity::versionName);
}

void TargetSettings::Describe(TypeBuilder<TargetSettings>& type) {
    type.Field("iosSettings", &TargetSettings::iosSettings).Field("androidSettings", &TargetSettings::androidSettings);
}

} // namespace brisklane::platform
