/*
 * Plays promotion videos in a widget inside the game. PrepareAdAsync waits for the service and a
 * free ad, checks the ad out and opens its video; when the player is ready the status becomes
 * Ready, and Play shows the widget and reports the impression. CloseAd hands the result back and,
 * unless the widget is being destroyed, prepares the next ad. The status decides which step may
 * run, and adContent is held from checkout until the close.
 */
#include "ads/crosspromo/InGameVideoViewController.h"

#include "ads/crosspromo/Constants.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/PostEvent.h"
#include "engine/app/Application.h"

namespace brisklane::ads {
namespace {

/// In milliseconds.
constexpr int SourcePollInterval = 100;
// Milliseconds between two looks at whether the source has an ad that is free to take.
constexpr int ContentPollInterval = 250;
// Milliseconds from closing one ad to the start of preparing the next.
constexpr int PauseBetweenAds = 100;

CrossPromoService& Service() {
    return CrossPromoService::Instance();
}

/// Null before the service has started.
InGameVideoAdSource* Source() {
    return dynamic_cast<InGameVideoAdSource*>(Service().GetAdSource(AdType::InGameVideo));
}

} // namespace

void InGameVideoViewController::Describe(TypeBuilder<InGameVideoViewController>& type) {
    using Self = InGameVideoViewController;
    // The preloader is not marked as required, which is why its uses test for null; the other
    // parts are used without a test.
    type.Field("view", &Self::view, Required())
        .Field("videoPlayer", &Self::videoPlayer, Required())
        .Field("preloader", &Self::preloader)
        .Field("footer", &Self::footer, Required())
        .Field("background", &Self::background, Required())
        .Field("title", &Self::title, Required())
        .Field("appNameText", &Self::appNameText, Required())
        .Field("button", &Self::button, Required())
        .Field("playButton", &Self::playButton, Required())
        .Field("playButtonText", &Self::playButtonText, Required())
        .Field("playButtonImage", &Self::playButtonImage, Required())
        .Field("placement", &Self::placement);
}

void InGameVideoViewController::OnCreate() {
    using Self = InGameVideoViewController;
    button->OnClick.Subscribe(this, &Self::Button_OnClick);
    playButton->OnClick.Subscribe(this, &Self::Button_OnClick);
    videoPlayer->PrepareCompleted.Subscribe(this, &Self::VideoPlayer_PrepareCompleted);
    videoPlayer->ErrorReceived.Subscribe(this, &Self::VideoPlayer_ErrorReceived);
}

void InGameVideoViewController::OnEnable() {
    if (!IsCanShow()) {
        ChangeVisibility(false);
        return;
    }
    if (preloader)
        preloader->SetActive(true);
    playButtonText->SetText("PLAY");
    ApplyAbTestData(*Service().AbTestData());
    ShowAndPlay();
}

void InGameVideoViewController::ApplyAbTestData(const CrossPromoAbTestData& data) {
    background->SetColor(data.xPromoInGameBackgroundColor);
    playButtonImage->SetColor(data.xPromoInGameButtonColor);
    view->SetSizeDelta(data.xPromoInGameSize);
    // One infinite coordinate is enough to leave the position alone: {infinity, 20} does not apply
    // the 20 either.
    if (!glm::any(glm::isinf(data.xPromoInGamePosition)))
        view->SetAnchoredPosition(data.xPromoInGamePosition);
    view->GetTransform().SetLocalEulerAngles({0, 0, data.xPromoInGameRotation});
    title->SetText(data.xPromoInGameText);
    for (const auto& text : {title, appNameText, playButtonText})
        text->SetFontSize(static_cast<float>(data.xPromoInGameTextSize));
    needCloseOnClick = data.xPromoInGameCloseOnClick;
}

// An ad being prepared or ready here has already been checked out of the source, so the service
// alone might answer that there is none.
bool InGameVideoViewController::IsAdAvailable() const {
    return status == InGameVideoViewStatus::PreparingVideoPlayer || IsReady() ||
           Service().IsAdAvailable(AdType::InGameVideo);
}

// Each flag of the widget has to be allowed. With 6 allowed (MainMenu and StartLevel), a widget of
// 2 passes since 2 & ~6 = 0, while 3 (InGame and MainMenu) leaves 1 and fails. A widget of None
// passes whenever the data is there.
bool InGameVideoViewController::IsInPlacement() const {
    const auto& data = Service().AbTestData();
    return data && (static_cast<int>(placement) & ~static_cast<int>(data->xPromoInGamePlacement)) == 0;
}

// IsInitialized has to come first, because the game data and tuning values used after it are null
// until then. The start level itself counts: with 1, a player on level 1 sees the widget.
bool InGameVideoViewController::IsCanShow() const {
    return Service().IsInitialized() && Application::InternetReachability() != NetworkReachability::NotReachable &&
           !Service().GameData()->IsPersonalDataDeleted() && IsInPlacement() &&
           Service().GameData()->CurrentPlayerLevel() >= Service().AbTestData()->xPromoInGameStartLevel;
}

void InGameVideoViewController::ChangeVisibility(bool isVisible) {
    for (SceneObject* part : {&*footer, &background->Owner(), &title->Owner(), &videoPlayer->Owner()})
        part->SetActive(isVisible);
}

void InGameVideoViewController::ShowAndPlay() {
    if (IsAdAvailable())
        Play();
    else
        ChangeVisibility(false);
}

void InGameVideoViewController::Play() {
    if (IsPlaying())
        return;
    // Remembers that a show was asked for too early. VideoPlayer_PrepareCompleted then comes back
    // through ShowAndPlay, and this time the ad is ready.
    isPlayInvoked = !IsReady();
    if (isPlayInvoked) {
        Prepare();
        return;
    }
    // Cleared for each showing, since CloseAd reports it as part of the result.
    isClicked = false;
    appNameText->SetText(adContent->AdData().appName);
    ChangeVisibility(true);
    if (preloader)
        preloader->SetActive(false);
    status = InGameVideoViewStatus::Playing;

    Source()->RaiseAdStartedEvent();
    Service().Tracker()->TrackImpression(adContent->AdData(), adContent->placement,
                                         CrossPromoSettings::Instance().version);
    Service().Tracker()->TrackAdShow(Constants::CrossPromoWindowShow, Constants::VideoShown, adContent->AdData(), "");
    PostEvent(*this, AdStarted, std::ref(*this));
    videoPlayer->Play();
}

void InGameVideoViewController::PrepareAd(int preDelay, CancellationToken cancellationToken) {
    // The status alone is not enough: it stays NoAdAvailable during the first delay and while the
    // service is awaited, so without the task check a second call would start a second
    // preparation.
    if (status == InGameVideoViewStatus::NoAdAvailable && prepareAdTask.IsCompleted())
        prepareAdTask = PrepareAdAsync(preDelay, std::move(cancellationToken));
}

Task<> InGameVideoViewController::PrepareAdAsync(int preDelay, CancellationToken cancellationToken) {
    try {
        if (preDelay > 0)
            co_await Delay(preDelay, cancellationToken);
        // The source appears once the service is initialized, and the widget may be created before
        // that.
        while (!Source())
            co_await Delay(SourcePollInterval, cancellationToken);

        status = InGameVideoViewStatus::WaitingForAdAvailable;
        // An ad that is already showing elsewhere from the same source also has to end before this
        // widget takes one.
        while (!Source()->IsAdAvailable() || Source()->IsShowing())
            co_await Delay(ContentPollInterval, cancellationToken);
    } catch (const CancelledError&) {
        // Set back so that a later PrepareAd can start over; it refuses to run in any other
        // status.
        status = InGameVideoViewStatus::NoAdAvailable;
        co_return;
    }
    // There is no wait between the last check and this checkout, so on the main thread nothing
    // else can take the ad in between.
    adContent = Source()->CheckoutAdContentToShowInternal(EnumName(placement));
    status = InGameVideoViewStatus::PreparingVideoPlayer;
    // ChangeVisibility(false) switches the player's object off, so it has to be on again before a
    // file is opened.
    videoPlayer->Owner().SetActive(true);
    videoPlayer->OpenUrl(adContent->VideoFile()->Path());
}

void InGameVideoViewController::CloseAd(bool destroying) {
    // With the request cleared, the ad prepared after this close becomes ready but does not start
    // until Play is called again.
    isPlayInvoked = false;
    status = InGameVideoViewStatus::NoAdAvailable;
    // A preparation still waiting is dropped, as PrepareAd below would otherwise refuse to start
    // while it is pending.
    if (!prepareAdTask.IsCompleted())
        std::exchange(prepareAdTask, {}).Abandon();

    // Emptied before anything is reported, so a second close, or a player error that arrives
    // during this one, finds no content and reports nothing twice.
    if (const auto content = std::exchange(adContent, nullptr)) {
        // Read before Stop, while the player still stands at the point this video reached.
        const bool isWatched = videoPlayer->IsWatched() || videoPlayer->Progress() > AdVideoPlayer::WatchedProgress;
        const AdImpressionResult result{AdImpressionStatus::Ok, content->placement, isWatched, isClicked};
        videoPlayer->Stop();
        ChangeVisibility(false);
        content->SetImpressionResult(result);
        PostEvent(*this, AdClosed, std::ref(*this), result);
    }
    if (!destroying)
        PrepareAd(PauseBetweenAds);
}

void InGameVideoViewController::VideoPlayer_PrepareCompleted(AdVideoPlayer& /*player*/) {
    // The ad may have been closed while the player was still opening it; a late event must not
    // mark the widget as ready.
    if (status != InGameVideoViewStatus::PreparingVideoPlayer)
        return;
    status = InGameVideoViewStatus::Ready;
    // When a show was already asked for, playback begins here, and AdStarted is posted before
    // AdReady.
    if (isPlayInvoked)
        ShowAndPlay();
    PostEvent(*this, AdReady, std::ref(*this));
}

void InGameVideoViewController::VideoPlayer_ErrorReceived(AdVideoPlayer& /*player*/, const std::string& /*message*/) {
    if (!adContent)
        return;
    // Lasts only until CloseAd sets NoAdAvailable. The failure has to be tracked before that call,
    // which gives up adContent.
    status = InGameVideoViewStatus::Failed;
    Service().Tracker()->TrackAdShow(Constants::CrossPromoWindowShow, "Failed", adContent->AdData(), "");
    CloseAd(false);
}

void InGameVideoViewController::Button_OnClick() {
    if (!adContent)
        return;
    isClicked = true;
    Service().Tracker()->TrackClickAndOpenStore(adContent->AdData(), adContent->placement,
                                                CrossPromoSettings::Instance().version);
    PostEvent(*this, AdClicked, std::ref(*this));
    // Only the visibility changes here. The content and the click stay recorded until CloseAd
    // reports them.
    if (needCloseOnClick)
        ChangeVisibility(false);
}

} // namespace brisklane::ads
