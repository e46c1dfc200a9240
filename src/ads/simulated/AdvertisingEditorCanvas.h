#pragma once

#include "ads/simulated/BannerView.h"
#include "ads/simulated/SimpleTimer.h"
#include "engine/ui/Button.h"

namespace brisklane::ads {

/// The overlay on which the simulated network shows its ads. As with a real network, every report comes a frame later.
class AdvertisingEditorCanvas final : public Component {
public:
    using ShowCallback = Action<AdActionResultType, int, const std::string&, const std::string&>;
    using VideoSettings = AdvertisingEditorSettings::VideoSettings;
    static constexpr char AdIdentifier[] = "adIdentifier";

    static void Describe(TypeBuilder<AdvertisingEditorCanvas>& type);

    /// Made from the template of the class's name at first use, and again after it was destroyed.
    [[nodiscard]] static AdvertisingEditorCanvas& Instance();
    /// The kind of ad, and whether it was watched to its end.
    [[nodiscard]] static Event<AdModule, bool>& OnEditorAdHide();

    void ShowBanner(const std::string& placementName, const BannerView::BannerSettings& bannerSettings,
                    const BannerView::DeviceSettings& deviceSettings, ShowCallback showCallback);
    /// Its close button appears after a delay.
    void ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                          ShowCallback showCallback);
    void ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                           ShowCallback showCallback);
    void HideAdView(AdModule module, bool isSuccess);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowFullScreen(AdModule module, const std::string& placementName, const VideoSettings& videoSettings);
    void ReportShow(ShowCallback showCallback);
    void ChangeCloseButtonActivity(bool isActive) { closeButton->Owner().SetActive(isActive); }
    void CloseButton_OnClick();
    void UpdateTimerText();

    Handle<Button> closeButton;
    Handle<BannerView> bannerView;
    Handle<SceneObject> fullScreenAdView;
    Handle<Text> fullScreenAdText;
    Handle<Text> timerText;
    Handle<Text> placementText;
    Handle<SceneObject> eventSystemTemplate;

    SimpleTimer timer;
    SimpleTimer interstitialCloseButtonTimer;
    AdModule currentModule = AdModule::None;
    bool shouldTimersUseUnscaledDeltaTime = false;
};

} // namespace brisklane::ads
