/*
 * Declares the settings asset and the record that carries its content to the start of the SDK. The
 * asset owns the entries and adapters by value; `GetMoPubSettings` gathers pointers to them, with
 * a copy of the banner settings, into a `MoPubSettings`. The static accessors read the single
 * instance, either directly or through such a record. Adapters are chosen by comparing their type
 * with a set of bits.
 */
#pragma once

#include "ads/mediation/MoPubAdapters.h"
#include "core/util/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

namespace brisklane::ads {

// One ad unit: a kind of ad and its id. The kind should be a single one, since a module is made by
// an exact match on it.
struct ModuleInfo {
    static void Describe(TypeBuilder<ModuleInfo>& type);

    AdModule module = AdModule::None;
    /// The unit id.
    std::string moduleId;
};

// The values cross to Java as plain integers, 0 for the first to 4 for the last. Inserting or
// reordering entries changes what the Java side receives.
enum class MoPubBannerSizeType {
    BannerType_320x50,
    BannerType_300x250,
    BannerType_728x90,
    BannerType_160x600,
    BaneerType_Custom
};
// Sent by number as well, so the order is fixed in the same way.
enum class MoPubBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct MoPubBannerSettings {
    static void Describe(TypeBuilder<MoPubBannerSettings>& type);

    MoPubBannerSizeType sizeType = MoPubBannerSizeType::BannerType_320x50;
    MoPubBannerPosition position = MoPubBannerPosition::Top;
    bool isNeedUseSafeArea = true;
    // Sent with any `sizeType`, as whole numbers without the fraction.
    Vector2 customBannerSize;
};

/// What the SDK is started with. The entries and adapters are the asset's own, so A/B keys that are applied after the
/// record was made still reach it.
struct MoPubSettings {
    using AdapterList = std::vector<std::shared_ptr<MoPubAdapter>>;

    [[nodiscard]] std::vector<AdModule> GetModules() const;
    // The kinds as one set of bits, for tests such as an adapter's support; use `GetModules` where
    // order or duplicates matter.
    [[nodiscard]] AdModule GetAllSelectedModules() const;
    [[nodiscard]] std::vector<std::string> GetModuleIds() const;
    [[nodiscard]] AdapterList CustomAdapters() const;
    [[nodiscard]] std::vector<std::string> GetCustomAdaptersNames() const;

    // No pointer may be null, here or in `adapters`, as the methods use them without a test.
    std::vector<std::shared_ptr<ModuleInfo>> moduleInfos;
    MoPubBannerSettings bannerSettings;
    bool isTestModeActive = false;
    // Adapters that support the selected modules must have distinct configuration class names, or
    // the start throws.
    AdapterList adapters;
    // When true, the SDK may be started without an earlier `SetUserConsent`. Records made from the
    // asset leave it false.
    bool isNeedShowUserConsentDialog = false;
};

/// The mediation's settings asset.
class QvMoPubSettings final : public core::ScriptableSingleton<QvMoPubSettings> {
public:
    /// By the name of the adapter's field.
    using AdapterMap = OrderedMap<std::string, std::shared_ptr<MoPubAdapter>>;

    /// What an Android build adds to its Gradle file for the SDK and the adapters. Nothing reads them at run time.
    static constexpr std::string_view GradleDependencies = R"(implementation 'com.mopub:mopub-sdk:5.13.1'
implementation 'com.mopub.mediation:adcolony:+'
implementation 'com.mopub.mediation:admob:+'
implementation 'com.mopub.mediation:applovin:+'
implementation 'com.mopub.mediation:chartboost:+'
implementation 'com.mopub.mediation:facebook:+'
implementation 'com.mopub.mediation:ironsource:+'
implementation 'com.mopub.mediation:mintegral:+'
implementation 'com.mopub.mediation:engineads:+'
implementation 'com.mopub.mediation:vungle:+'
implementation 'com.mopub.mediation:tiktok:+'
)";
    static constexpr std::string_view GradleRepositories = "google()\nmavenCentral()\n";

    static void Describe(TypeBuilder<QvMoPubSettings>& type);

    // Makes a new record at each call, with its own lists but shared entries and adapters.
    [[nodiscard]] static MoPubSettings GetMoPubSettings();
    /// Attaches the record to the selected adapters, and writes its unit ids into the entries.
    static void SetAbTestKeysData(const std::shared_ptr<const MoPubAbTestKeysData>& keys);

    [[nodiscard]] static std::vector<std::shared_ptr<ModuleInfo>> ModuleInfos();
    // This and the similar accessors below build a whole record, adapters included, to read one
    // part of it. Take the record once when several parts are needed.
    [[nodiscard]] static std::vector<AdModule> Modules() { return GetMoPubSettings().GetModules(); }
    [[nodiscard]] static AdModule AllSelectedModules() { return GetMoPubSettings().GetAllSelectedModules(); }
    [[nodiscard]] static std::vector<std::string> ModuleIds() { return GetMoPubSettings().GetModuleIds(); }
    // A reference to the asset's own settings, whereas a `MoPubSettings` holds a copy.
    [[nodiscard]] static const MoPubBannerSettings& BannerSettings() { return Instance().bannerSettings; }
    // Not const: a change made through it is a change to the asset.
    [[nodiscard]] static platform::AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }
    /// Never in a release build.
    [[nodiscard]] static bool IsTestModeActive() { return IsDebugBuild && Instance().isTestModeActive; }
    [[nodiscard]] static bool IsNeedShowUserConsentDialog() { return false; }

    [[nodiscard]] static AdapterMap Adapters() { return FindAdapters(MoPubAdapterType::All, false); }
    [[nodiscard]] static AdapterMap CustomAdapters() { return FindAdapters(MoPubAdapterType::All, true); }
    // An adapter is selected when its type shares a bit with `moPubAdapterTypes`; its position in
    // the map follows the list in `ForEachAdapterField`.
    [[nodiscard]] static AdapterMap SelectedAdapters() { return FindAdapters(Instance().moPubAdapterTypes, false); }
    [[nodiscard]] static AdapterMap SelectedCustomAdapters() {
        return FindAdapters(Instance().moPubAdapterTypes, true);
    }
    [[nodiscard]] static std::vector<std::string> CustomAdaptersName() {
        return GetMoPubSettings().GetCustomAdaptersNames();
    }

private:
    // The body is in the source file, so it can be used there and not from other files.
    template <class F>
    static void ForEachAdapterField(F visit);
    static AdapterMap FindAdapters(MoPubAdapterType types, bool customOnly);

    // Held by value, and `ModuleInfos` gives out pointers to the elements. Do not resize it while
    // such pointers or records made from them are in use.
    std::vector<ModuleInfo> moduleInfos;
    MoPubBannerSettings bannerSettings;
    // The saved choice. Read it through `IsTestModeActive`, which also requires a debug build.
    bool isTestModeActive = false;
    platform::AndroidBuildSettings androidSettings;
    // A set of bits; by default no adapter type is left out.
    MoPubAdapterType moPubAdapterTypes = MoPubAdapterType::All;
    // The adapters are part of the asset and live as long as it does. Each field also needs its
    // line in `ForEachAdapterField`.
    AdColonyMoPubAdapter adColonyMoPubAdapter;
    AdMobMoPubAdapter adMobMoPubAdapter;
    ApplovinMoPubAdapter applovinMoPubAdapter;
    ChartboostMoPubAdapter chartboostMoPubAdapter;
    FacebookMoPubAdapter facebookMoPubAdapter;
    IronSourceMoPubAdapter ironSourceMoPubAdapter;
    MintegralMoPubAdapter mintegralMoPubAdapter;
    EngineAdsMoPubAdapter engineAdsMoPubAdapter;
    VungleMoPubAdapter vungleMoPubAdapter;
    TikTokMoPubAdapter tikTokMoPubAdapter;
};

} // namespace brisklane::ads
