/*
 * Plays one promotion's video full screen and gives the promotion's content a result when the view
 * closes. ShowAd keeps the content and starts the video, OnStart schedules the skip or the close
 * button, and StopPlayback moves on to the end card or the held picture. Each way of closing ends
 * in the private CloseAd, which empties adContent, so the first close reports and a later one does
 * nothing. hasImpression, set when playback starts, decides whether an error closes the view and
 * whether the show is tracked.
 */
#include "ads/crosspromo/InterstitialViewController.h"

#include "ads/crosspromo/Constants.h"
#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "engine/scene/FrameLoop.h"

namespace brisklane::ads {
namespace {

constexpr auto LogTag = CrossPromoDebug::Interstitial;

// This helper and the next dereference what the service returns without a test, so the service
// must have its A/B data and tracker before the view uses them.
const CrossPromoAbTestData& AbTestData() {
    return *CrossPromoService::Instance().AbTestData();
}

core::ICrossPromoTracker& Tracker() {
    return *CrossPromoService::Instance().Tracker();
}

} // namespace

void InterstitialViewController::Describe(TypeBuilder<InterstitialViewController>& type) {
    using Self = InterstitialViewController;
    type.Field("videoPlayer", &Self::videoPlayer, Required())
        .Field("closeButton", &Self::closeButton, Required())
        .Field("skipButton", &Self::skipButton, Required())
        .Field("openStoreButton", &Self::openStoreButton, Required())
        .Field("videoOverlayButton", &Self::videoOverlayButton, Required())
        .Field("playButton", &Self::playButton, Required())
        .Field("endCard", &Self::endCard, Required())
        .Field("background", &Self::background, Required())
        .Field("appNameText", &Self::appNameText, Required())
        .Field("appNameTextShadow", &Self::appNameTextShadow, Required());
}

void InterstitialViewController::OnCreate() {
    using Self = InterstitialViewController;
    skipButton->OnClick.Subscribe(this, &Self::SkipButton_OnClick);
    closeButton->OnClick.Subscribe(this, &Self::CloseButton_OnClick);
    for (const auto& button : {openStoreButton, videoOverlayButton, playButton})
        button->OnClick.Subscribe(this, &Self::OpenStoreButton_OnClick);
    videoPlayer->VideoPlayStarted.Subscribe(this, &Self::VideoPlayer_VideoPlayStarted);
    videoPlayer->LoopPointReached.Subscribe(this, &Self::VideoPlayer_LoopPointReached);
    videoPlayer->ErrorReceived.Subscribe(this, &Self::VideoPlayer_ErrorReceived);

    // Both ways out start hidden. The routine from OnStart shows one of them after its delay, or
    // StopPlayback shows the close button sooner.
    closeButton->Owner().SetActive(false);
    skipButton->Owner().SetActive(false);
    endCard->Owner().SetActive(false);
}

// Must run before OnStart, which schedules no button without content and picks the button by the
// texture that LoadEndCard has set by then.
void InterstitialViewController::ShowAd(std::shared_ptr<AdContent> content) {
    adContent = std::move(content);
    isClicked = false;
    appNameText->SetText(adContent->AdData().appName);
    appNameTextShadow->SetText(adContent->AdData().appName);
    appNameText->SetColor(AbTestData().xPromoInterstitialAppNameColor);
    appNameTextShadow->SetColor(AbTestData().xPromoInterstitialAppNameShadowColor);
    background->SetColor(AbTestData().xPromoInterstitialBackgroundColor);

    videoPlayer->SetLooping(AbTestData().xPromoInterstitialIsVideoLooped);
    videoPlayer->OpenUrl(adContent->VideoFile()->Path());
    videoPlayer->Play();
    LoadEndCard();
}

void InterstitialViewController::LoadEndCard() {
    const std::filesystem::path path = adContent->ImageFile() ? adContent->ImageFile()->Path() : "";
    try {
        // A failed load is not fatal. The card keeps the texture it had, and IsEndCardExists tests
        // that texture.
        endCard->SetTexture(Texture::FromFile(path));
    } catch (const ContentError&) {
        CrossPromoDebug::Log(LogTag, "End Card file not found by URL: {0}", path.string());
    }
}

void InterstitialViewController::OnStart() {
    if (!adContent)
        return;
    // With an end card the player first gets the skip button, which leads to the card and its
    // close button. Without one there is nothing to skip to, so the close button comes directly.
    StartRoutine(IsEndCardExists() ? ShowAfter(AbTestData().xPromoInterstitialSkipButtonShowDelay, skipButton)
                                   : ShowAfter(AbTestData().xPromoInterstitialCloseButtonShowDelay, closeButton));
}

Task<> InterstitialViewController::ShowAfter(float seconds, Handle<Button> button) {
    co_await WaitRealSeconds(seconds);
    button->Owner().SetActive(true);
}

void InterstitialViewController::StopPlayback() {
    // After a short video the skip button must not turn up on top of the close button.
    StopAllRoutines();
    skipButton->Owner().SetActive(false);
    // StopAllRoutines has also cancelled a close button that was still waiting for its delay, so
    // it must be shown here.
    closeButton->Owner().SetActive(true);
    if (!IsEndCardExists()) {
        videoPlayer->Pause();
        return;
    }
    endCard->Owner().SetActive(true);
    // videoOverlayButton is not in this list, so it is left as it was and can still lead to the
    // store from the end card.
    for (Component* covered :
         std::initializer_list<Component*>{playButton, openStoreButton, appNameText, appNameTextShadow})
        covered->Owner().SetActive(false);
    videoPlayer->Stop();
}

void InterstitialViewController::CloseAd() {
    CloseAd(AdImpressionStatus::Ok);
}

void InterstitialViewController::CloseAd(AdImpressionStatus status) {
    // Emptied before anything else because destroying the owner leads to OnDestroy, which calls
    // CloseAd again. That second call finds null and returns, so the result set here is not
    // overwritten by a plain Ok.
    const auto content = std::exchange(adContent, nullptr);
    if (!content)
        return;
    // Read before Stop, so that stopping cannot change the answer. A video closed before its end
    // still counts as watched once its progress has reached WatchedProgress.
    const bool isWatched = videoPlayer->IsWatched() || videoPlayer->Progress() >= AdVideoPlayer::WatchedProgress;
    videoPlayer->Stop();
    Owner().Destroy();
    content->SetImpressionResult({status, content->placement, isWatched, isClicked});
    // A video that never started was not shown, whatever became of the view.
    if (hasImpression)
        Tracker().TrackAdShow(Constants::CrossPromoInterShow, Constants::VideoShown, content->AdData(),
                              isWatched ? "True" : "False");
}

void InterstitialViewController::VideoPlayer_VideoPlayStarted() {
    hasImpression = true;
    Tracker().TrackImpression(adContent->AdData(), adContent->placement, CrossPromoSettings::Instance().version);
}

void InterstitialViewController::VideoPlayer_ErrorReceived(AdVideoPlayer& /*player*/, const std::string& /*message*/) {
    // A promotion that cannot be played is not left on screen; one that has played keeps its way out.
    if (!hasImpression)
        CloseAd(AdImpressionStatus::NotAvailable);
}

void InterstitialViewController::VideoPlayer_LoopPointReached(AdVideoPlayer& /*player*/) {
    // A looped video never moves on by itself or raises VideoPlayComplete; the player leaves it
    // with a button.
    if (AbTestData().xPromoInterstitialIsVideoLooped)
        return;
    StopPlayback();
    VideoPlayComplete.Raise(*this);
}

void InterstitialViewController::SkipButton_OnClick() {
    CrossPromoDebug::Log(LogTag, "SkipButton Pressed");
    StopPlayback();
}

void InterstitialViewController::CloseButton_OnClick() {
    CrossPromoDebug::Log(LogTag, "CloseButton Pressed");
    CloseAd();
}

void InterstitialViewController::OpenStoreButton_OnClick() {
    if (!adContent)
        return;
    // Set before CloseAd, which copies it into the result. The tracking call also has to come
    // first, as CloseAd empties adContent.
    isClicked = true;
    Tracker().TrackClickAndOpenStore(adContent->AdData(), adContent->placement, CrossPromoSettings::Instance().version);
    CloseAd();
}

} // namespace brisklane::ads
