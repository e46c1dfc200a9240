/*
 * Plays the part of an ad network's screen. A Show method records the current module, sets up its
 * view and reports success through the scheduler; the close button leads to HideAdView, which
 * hides the view and raises the hide event, also through the scheduler. Two timers, advanced in
 * OnUpdate, decide when an interstitial can be closed and whether a full-screen ad counts as
 * finished. The canvas handle and the hide event live in global state, outside the component.
 */
#include "ads/simulated/AdvertisingEditorCanvas.h"

#include "base/Global.h"
#include "core/scheduling/Scheduler.h"
#include "core/util/CustomDebug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"

namespace brisklane::ads {
namespace {

// The event sits beside the handle and not in the component, so listeners can subscribe before a
// canvas exists and stay subscribed when it is replaced.
struct EditorCanvasState {
    Handle<AdvertisingEditorCanvas> instance;
    Event<AdModule, bool> adHidden;
};

} // namespace

void AdvertisingEditorCanvas::Describe(TypeBuilder<AdvertisingEditorCanvas>& type) {
    using Self = AdvertisingEditorCanvas;
    type.Field("closeButton", &Self::closeButton, Required())
        .Field("bannerView", &Self::bannerView, Required())
        .Field("fullScreenAdView", &Self::fullScreenAdView, Required())
        .Field("fullScreenAdText", &Self::fullScreenAdText, Required())
        .Field("timerText", &Self::timerText, Required())
        .Field("placementText", &Self::placementText, Required())
        .Field("eventSystemTemplate", &Self::eventSystemTemplate, Required());
}

AdvertisingEditorCanvas& AdvertisingEditorCanvas::Instance() {
    // Taken by reference, so that the assignment below updates the shared handle.
    auto& instance = Global<EditorCanvasState>().instance;
    if (!instance)
        instance = Instantiate(Resources::RequireTemplate("AdvertisingEditorCanvas"))
                       .RequireComponent<AdvertisingEditorCanvas>();
    return *instance;
}

Event<AdModule, bool>& AdvertisingEditorCanvas::OnEditorAdHide() {
    return Global<EditorCanvasState>().adHidden;
}

void AdvertisingEditorCanvas::OnCreate() {
    fullScreenAdView->SetActive(false);
    bannerView->Hide();
    // Clicks need an event system. One is added under this canvas only if the scene has none yet.
    if (!EventSystem::Current())
        Instantiate(*eventSystemTemplate, &GetTransform());
    closeButton->OnClick.Subscribe(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::OnUpdate() {
    // Unscaled time lets the countdowns go on while the game's time scale is 0.
    const float deltaTime = shouldTimersUseUnscaledDeltaTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    interstitialCloseButtonTimer.CustomUpdate(deltaTime);
    timer.CustomUpdate(deltaTime);
    UpdateTimerText();
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placementName,
                                         const BannerView::BannerSettings& bannerSettings,
                                         const BannerView::DeviceSettings& deviceSettings, ShowCallback showCallback) {
    currentModule = AdModule::Banner;
    bannerView->Show(bannerSettings, deviceSettings, placementName);
    ReportShow(std::move(showCallback));
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                                               ShowCallback showCallback) {
    // Must come before the timer is reset: with a delay of 0 the timer calls back at once, and
    // hiding the button after that would leave the ad with no way to close it.
    ChangeCloseButtonActivity(false);
    interstitialCloseButtonTimer.ResetTimer(videoSettings.interstitialCloseButtonDelay,
                                            [this] { ChangeCloseButtonActivity(true); });
    ShowFullScreen(AdModule::Interstitial, placementName, videoSettings);
    ReportShow(std::move(showCallback));
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                                                ShowCallback showCallback) {
    // Interstitials hide this same button, so it is turned on explicitly.
    ChangeCloseButtonActivity(true);
    ShowFullScreen(AdModule::RewardedVideo, placementName, videoSettings);
    ReportShow(std::move(showCallback));
}

void AdvertisingEditorCanvas::HideAdView(AdModule module, bool isSuccess) {
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        fullScreenAdView->SetActive(false);
    } else if (module == AdModule::Banner) {
        bannerView->Hide();
    } else {
        // An unknown kind returns here, so no hide event follows.
        core::CustomDebug::LogError("Try to hide advertising with unknown type!");
        return;
    }
    // The view is already hidden when listeners hear of it. The values are captured by copy, since
    // currentModule may change before the call.
    core::Scheduler::Instance().CallMethodWithDelay(
        this, [module, isSuccess] { OnEditorAdHide().RaiseGuarded(module, isSuccess); }, 0);
}

void AdvertisingEditorCanvas::ShowFullScreen(AdModule module, const std::string& placementName,
                                             const VideoSettings& videoSettings) {
    currentModule = module;
    shouldTimersUseUnscaledDeltaTime = videoSettings.shouldUseUnscaledDeltaTime;
    // No callback is given, so the ad stays open at 0 until something hides it.
    timer.ResetTimer(videoSettings.fullScreenAdDuration);
    // Replaces the previous ad's remaining time before the view becomes visible.
    UpdateTimerText();
    fullScreenAdText->SetText(EnumName(module));
    placementText->SetText(placementName);
    fullScreenAdView->SetActive(true);
}

// Deferred so that the caller's Show call has returned before its callback runs. The simulated
// show has no failing path.
void AdvertisingEditorCanvas::ReportShow(ShowCallback showCallback) {
    core::Scheduler::Instance().CallMethodWithDelay(
        this, [report = std::move(showCallback)] { report(AdActionResultType::Success, 0, "", AdIdentifier); }, 0);
}

void AdvertisingEditorCanvas::CloseButton_OnClick() {
    // The remaining time has to be read before the reset, which would make every ad look finished.
    // Closing a 15-second ad after 6 seconds leaves 9, so false is reported.
    HideAdView(currentModule, timer.RemainingTime() <= 0);
    timer.ResetTimer(0);
}

void AdvertisingEditorCanvas::UpdateTimerText() {
    // Rounded up, so 0.2 still shows 1, and 0 appears only once closing counts as finished.
    timerText->SetText(fmt::to_string(static_cast<int>(std::ceil(timer.RemainingTime()))));
}

} // namespace brisklane::ads
