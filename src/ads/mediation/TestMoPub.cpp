/*
 * Drives QvMoPubManager from a panel. OnCreate first subscribes log lines to the manager's events
 * and then clones one button per operation, so what follows a press can be read in the log.
 * OnUpdate works apart from the events: it polls the manager and the settings and rewrites the
 * whole status text. The panel keeps no ad state of its own.
 */
#include "ads/mediation/TestMoPub.h"

#include "ads/mediation/QvMoPubManager.h"

namespace brisklane::ads {
namespace {

// Turns an enum into its name and passes other values through as a copy. The branch is chosen at
// compile time, so the two may return different types.
template <class T>
auto Printable(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return EnumName(value);
    else
        return value;
}

// The pattern is captured as a view, not copied, so its characters must outlive the subscription;
// the string literals passed below do. Its numbers pick event arguments by position: a pattern
// with {0} and {2} leaves out the second argument.
template <class... Args>
void LogEach(Trackable* owner, Event<Args...>& event, std::string_view pattern) {
    event.Subscribe(owner, [pattern](Args... args) { core::CustomDebug::LogFormat(pattern, Printable(args)...); });
}

} // namespace

// OnCreate and OnUpdate use these handles without a check, hence Required.
void TestMoPub::Describe(TypeBuilder<TestMoPub>& type) {
    type.Field("buttonTemplate", &TestMoPub::buttonTemplate, Required())
        .Field("status", &TestMoPub::status, Required());
}

void TestMoPub::OnCreate() {
    auto& events = QvMoPubManager::GetEvents();
    LogEach(this, events.OnUserConsentWindowShowed, "OnUserConsentWindowShowed");
    LogEach(this, events.OnUserConsentStatusChange,
            "OnUserConsentStatusChange: Consent = {0}; Result = {1}; Error: {2}");
    LogEach(this, events.OnImpressionDataReceive, "OnImpressionDataReceive: AdType = {0}; AdId = {2}; Revenue = {3};");
    LogEach(this, events.OnAdRequested, "OnAdRequested: AdType = {0}; AdId = {1};");
    LogEach(this, events.OnAdRespond, "OnAdRespond: AdType = {0}; AdId = {4}; Result = {2};");
    LogEach(this, events.OnMoPubAdShow, "OnMoPubAdShow: AdType = {0}; AdId = {4}; Result = {1};");
    LogEach(this, events.OnMoPubAdHide, "OnMoPubAdHide: AdType = {0}; AdId = {3}; Result = {1};");
    LogEach(this, events.OnMoPubAdClick, "OnMoPubAdClick: AdType = {0}; AdId = {1};");
    LogEach(this, events.OnMoPubAdExpire, "OnMoPubAdExpire: AdType = {0}; AdId = {2};");

    const auto addButton = [this](const char* caption, Action<> operation) {
        Button& button = Instantiate(*buttonTemplate, buttonTemplate->GetTransform().Parent());
        button.Owner().SetName(caption);
        // The template needs a Text that this lookup can find, as the result is used unchecked.
        button.Owner().GetComponentInChildren<Text>()->SetText(caption);
        // Activated explicitly, so the template itself may stay inactive.
        button.Owner().SetActive(true);
        button.OnClick.Subscribe(std::move(operation));
    };
    addButton("SetUserConsent", [] { QvMoPubManager::SetUserConsent(true); });
    addButton("Initialize ", [] { QvMoPubManager::Initialize(); });
    addButton("Show Video", [] { QvMoPubManager::ShowVideo(); });
    addButton("Show Interstitial", [] { QvMoPubManager::ShowInterstitial(); });
    addButton("Show Banner", [] { QvMoPubManager::ShowBanner(); });
    addButton("Hide Banner", [] { QvMoPubManager::HideBanner(); });
}

void TestMoPub::OnUpdate() {
    std::string lines = Format("Version == {0}\nVideo Available == {1}\nInterstitial Available == {2}\n"
                               "Banner Available == {3}\nIs Test Mode = {4}",
                               QvMoPubManager::SDKVersion(), QvMoPubManager::IsVideoAvailable(),
                               QvMoPubManager::IsInterstitialAvailable(), QvMoPubManager::IsBannerAvailable(),
                               QvMoPubSettings::IsTestModeActive());
    // With no modules configured, the text is just the five fixed lines.
    for (const auto& info : QvMoPubSettings::ModuleInfos())
        lines += Format("\n{0} key = {1}", EnumName(info->module), info->moduleId);
    status->SetText(lines);
}

} // namespace brisklane::ads
