#pragma once

#include "ads/crosspromo/AdContent.h"
#include "ads/crosspromo/AdVideoPlayer.h"
#include "ads/crosspromo/CrossPromoAbTestData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brisklane::ads {

enum class InGameVideoViewStatus { NoAdAvailable, WaitingForAdAvailable, PreparingVideoPlayer, Ready, Failed, Playing };

/// A small panel on a screen that plays a promotion. It starts when it is enabled, if one is ready, and reports its
/// result when it is disabled.
class InGameVideoViewController final : public Component {
public:
    static void Describe(TypeBuilder<InGameVideoViewController>& type);

    /// These come after the call that caused them has returned.
    Event<InGameVideoViewController&> AdReady;
    Event<InGameVideoViewController&> AdStarted;
    Event<InGameVideoViewController&> AdClicked;
    Event<InGameVideoViewController&, const AdImpressionResult&> AdClosed;

    [[nodiscard]] bool IsReady() const { return status == InGameVideoViewStatus::Ready; }
    [[nodiscard]] bool IsPlaying() const { return status == InGameVideoViewStatus::Playing; }
    [[nodiscard]] bool IsAdAvailable() const;
    [[nodiscard]] bool IsInPlacement() const;
    /// Online, with the player's data intact, on a screen and at a level that the A/B data allow.
    [[nodiscard]] bool IsCanShow() const;

    void Prepare() { PrepareAd(0); }
    /// Waits `preDelay` milliseconds, then for a promotion, and opens its video. `CloseAd` and the token end the waits.
    void PrepareAd(int preDelay, CancellationToken cancellationToken = {});
    /// Prepares first if need be.
    void Play();
    /// Plays if there is a promotion, and hides otherwise.
    void ShowAndPlay();
    void ChangeVisibility(bool isVisible);
    /// Reports the result. Unless it is `destroying`, it then prepares the next promotion.
    void CloseAd(bool destroying);
    void Destroy() { Owner().Destroy(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CloseAd(true); }

    void ApplyAbTestData(const CrossPromoAbTestData& data);
    Task<> PrepareAdAsync(int preDelay, CancellationToken cancellationToken);

    void VideoPlayer_PrepareCompleted(AdVideoPlayer& player);
    void VideoPlayer_ErrorReceived(AdVideoPlayer& player, const std::string& message);
    void Button_OnClick();

    Handle<RectTransform> view;
    Handle<AdVideoPlayer> videoPlayer;
    Handle<SceneObject> preloader;
    Handle<SceneObject> footer;
    Handle<Image> background;
    Handle<Text> title;
    Handle<Text> appNameText;
    Handle<Button> button;
    Handle<Button> playButton;
    Handle<Text> playButtonText;
    Handle<Image> playButtonImage;
    Placement placement = Placement::MainMenu;

    std::shared_ptr<AdContent> adContent;
    InGameVideoViewStatus status = InGameVideoViewStatus::NoAdAvailable;
    Task<> prepareAdTask;
    bool isClicked = false;
    bool isPlayInvoked = false;
    bool needCloseOnClick = false;
};

} // namespace brisklane::ads
