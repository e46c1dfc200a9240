#pragma once

#include "ads/crosspromo/AdContent.h"
#include "ads/crosspromo/AdVideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brisklane::ads {

/// The full-screen view of one promotion. However it ends, the content gets its result. Its way out appears after a
/// delay in real time, whatever becomes of the video once it has started; a video that fails before it starts closes
/// the view at once, and the promotion counts as not available.
class InterstitialViewController final : public Component {
public:
    static void Describe(TypeBuilder<InterstitialViewController>& type);

    Event<InterstitialViewController&> VideoPlayComplete;

    void ShowAd(std::shared_ptr<AdContent> content);
    /// Goes on to the end card, or without one holds the video's picture, and offers the close button.
    void StopPlayback();
    /// Reports the result and destroys the view.
    void CloseAd();

private:
    void CloseAd(AdImpressionStatus status);
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { CloseAd(); }

    void LoadEndCard();
    [[nodiscard]] bool IsEndCardExists() const { return endCard->GetTexture() != nullptr; }
    Task<> ShowAfter(float seconds, Handle<Button> button);

    void VideoPlayer_VideoPlayStarted();
    void VideoPlayer_LoopPointReached(AdVideoPlayer& player);
    void VideoPlayer_ErrorReceived(AdVideoPlayer& player, const std::string& message);
    void SkipButton_OnClick();
    void CloseButton_OnClick();
    void OpenStoreButton_OnClick();

    Handle<AdVideoPlayer> videoPlayer;
    Handle<Button> closeButton;
    Handle<Button> skipButton;
    Handle<Button> openStoreButton;
    Handle<Button> videoOverlayButton;
    Handle<Button> playButton;
    Handle<Image> endCard;
    Handle<Image> background;
    Handle<Text> appNameText;
    Handle<Text> appNameTextShadow;

    std::shared_ptr<AdContent> adContent;
    bool isClicked = false;
    bool hasImpression = false;
};

} // namespace brisklane::ads
