/*
 * Reads the settings asset and makes from it the records that start the SDK. `ForEachAdapterField`
 * is the one list of adapter fields, used both to describe the asset and to find adapters by type.
 * The pointers handed out lead into the asset itself, so what `SetAbTestKeysData` writes is also
 * seen through records made earlier.
 */
#include "ads/mediation/QvMoPubSettings.h"

namespace brisklane::ads {
namespace {

// True for classes derived from `CustomMoPubAdapter` as well.
bool IsCustom(const MoPubAdapter& adapter) {
    return dynamic_cast<const CustomMoPubAdapter*>(&adapter) != nullptr;
}

std::string RemoteUnitId(const MoPubAbTestKeysData& keys, AdModule module) {
    switch (module) {
    case AdModule::RewardedVideo: return keys.moPubRewardedVideoModuleId;
    case AdModule::Interstitial: return keys.moPubInterstitialModuleId;
    case AdModule::Banner: return keys.moPubBannerModuleId;
    default: return {};
    }
}

} // namespace

void ModuleInfo::Describe(TypeBuilder<ModuleInfo>& type) {
    type.Field("module", &ModuleInfo::module).Field("moduleId", &ModuleInfo::moduleId);
}

void MoPubBannerSettings::Describe(TypeBuilder<MoPubBannerSettings>& type) {
    type.Field("isNeedUseSafeArea", &MoPubBannerSettings::isNeedUseSafeArea)
        .Field("sizeType", &MoPubBannerSettings::sizeType)
        .Field("position", &MoPubBannerSettings::position)
        .Field("customBannerSize", &MoPubBannerSettings::customBannerSize);
}

// Keeps the order and any duplicates, so that index i here matches index i of `GetModuleIds`.
std::vector<AdModule> MoPubSettings::GetModules() const {
    std::vector<AdModule> modules;
    modules.reserve(moduleInfos.size());
    for (const auto& info : moduleInfos)
        modules.push_back(info->module);
    return modules;
}

// Joins the kinds into one set of bits. Entries for a banner, an interstitial and another banner
// give three items in `GetModules` but two kinds here; no entries give `None`.
AdModule MoPubSettings::GetAllSelectedModules() const {
    AdModule all = AdModule::None;
    for (const auto& info : moduleInfos)
        all = all | info->module;
    return all;
}

std::vector<std::string> MoPubSettings::GetModuleIds() const {
    std::vector<std::string> ids;
    ids.reserve(moduleInfos.size());
    for (const auto& info : moduleInfos)
        ids.push_back(info->moduleId);
    return ids;
}

MoPubSettings::AdapterList MoPubSettings::CustomAdapters() const {
    // Copies the list of pointers, so erasing from it leaves `adapters` whole while the adapters
    // stay shared.
    AdapterList custom = adapters;
    std::erase_if(custom, [](const auto& adapter) { return !IsCustom(*adapter); });
    return custom;
}

std::vector<std::string> MoPubSettings::GetCustomAdaptersNames() const {
    std::vector<std::string> names;
    for (const auto& adapter : CustomAdapters())
        names.push_back(adapter->GetAdapterConfigurationClassName());
    return names;
}

// A new adapter must be added here, or it is neither described nor found. The name serves both as
// the described field's name and as the key in `AdapterMap`.
template <class F>
void QvMoPubSettings::ForEachAdapterField(F visit) {
    visit("adColonyMoPubAdapter", &QvMoPubSettings::adColonyMoPubAdapter);
    visit("adMobMoPubAdapter", &QvMoPubSettings::adMobMoPubAdapter);
    visit("applovinMoPubAdapter", &QvMoPubSettings::applovinMoPubAdapter);
    visit("chartboostMoPubAdapter", &QvMoPubSettings::chartboostMoPubAdapter);
    visit("facebookMoPubAdapter", &QvMoPubSettings::facebookMoPubAdapter);
    visit("ironSourceMoPubAdapter", &QvMoPubSettings::ironSourceMoPubAdapter);
    visit("mintegralMoPubAdapter", &QvMoPubSettings::mintegralMoPubAdapter);
    visit("engineAdsMoPubAdapter", &QvMoPubSettings::engineAdsMoPubAdapter);
    visit("vungleMoPubAdapter", &QvMoPubSettings::vungleMoPubAdapter);
    visit("tikTokMoPubAdapter", &QvMoPubSettings::tikTokMoPubAdapter);
}

void QvMoPubSettings::Describe(TypeBuilder<QvMoPubSettings>& type) {
    type.Field("moduleInfos", &QvMoPubSettings::moduleInfos)
        .Field("bannerSettings", &QvMoPubSettings::bannerSettings)
        .Field("isTestModeActive", &QvMoPubSettings::isTestModeActive)
        .Field("androidSettings", &QvMoPubSettings::androidSettings)
        .Field("moPubAdapterTypes", &QvMoPubSettings::moPubAdapterTypes);
    ForEachAdapterField([&]<class Adapter>(const char* name, Adapter QvMoPubSettings::*field) {
        // There is no asset to ask while the type is being described, so a temporary adapter
        // supplies its type.
        type.Field(name, field, AdapterAttribute{Adapter().GetAdapterType()});
    });
}

QvMoPubSettings::AdapterMap QvMoPubSettings::FindAdapters(MoPubAdapterType types, bool customOnly) {
    AdapterMap found;
    ForEachAdapterField([&](const char* name, auto field) {
        MoPubAdapter& adapter = Instance().*field;
        if (SharesBit(adapter.GetAdapterType(), types) && (!customOnly || IsCustom(adapter)))
            found[name] = {Instance().shared_from_this(), &adapter};
    });
    return found;
}

std::vector<std::shared_ptr<ModuleInfo>> QvMoPubSettings::ModuleInfos() {
    std::vector<std::shared_ptr<ModuleInfo>> shared;
    // These pointers keep the asset alive, but not the place of an element. Adding to or removing
    // from `moduleInfos` can leave them dangling.
    for (ModuleInfo& info : Instance().moduleInfos)
        shared.emplace_back(Instance().shared_from_this(), &info);
    return shared;
}

MoPubSettings QvMoPubSettings::GetMoPubSettings() {
    // The values follow the order of the fields in `MoPubSettings`. The banner settings are
    // copied, so later changes to them do not reach this record. The consent dialog keeps its
    // default, false.
    MoPubSettings settings{ModuleInfos(), BannerSettings(), IsTestModeActive()};
    for (const auto& [name, adapter] : SelectedAdapters())
        settings.adapters.push_back(adapter);
    return settings;
}

void QvMoPubSettings::SetAbTestKeysData(const std::shared_ptr<const MoPubAbTestKeysData>& keys) {
    // Tested first, so a null record changes nothing.
    if (!keys)
        throw ArgumentNullError("keys");
    for (const auto& [name, adapter] : SelectedAdapters())
        adapter->abTestKeysData = keys;
    for (ModuleInfo& info : Instance().moduleInfos)
        info.moduleId = MoPubAdapter::GetValidKey(RemoteUnitId(*keys, info.module), info.moduleId);
}

} // namespace brisklane::ads
