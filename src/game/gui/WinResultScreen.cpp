/*
 * Runs the screen after a won level: it animates the progress towards the next iron, then offers a
 * video for the iron or for more progress. Each bar animation ends in SetScreenState, which picks
 * the buttons from the stored progress and the bonus flag. An offer goes through RequestVideo to
 * the video controller, and on success one of the two reward methods changes the player data.
 * Leaving leads through SetLaunchGameState to the menu, and OnDisable ends tweens, subscription
 * and pending request.
 */
#include "game/gui/WinResultScreen.h"

#include "base/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/PlayerDataService.h"
#include "game/gui/GuiSupport.h"
#include "game/gui/IRateUsService.h"
#include "game/gui/RequestVideoShowController.h"
#include "game/hub/GameStage.h"
#include "game/hub/ILevelService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/LevelDef.h"
#include "platform/analytics/CommonEvents.h"

namespace brisklane::game {
namespace {

constexpr char CompleteLevelText[] = "LEVEL {0}\nCOMPLETED!";
constexpr char NewIronText[] = "NEW IRON\nOPENED!";
constexpr char AdsProgressTextButton[] = "GET {0}x\nPROGRESS";
constexpr char AdsGetIronTextButton[] = "GET IRON";
constexpr char AdsDownloadVideo[] = "DOWNLOADING\nVIDEO";

constexpr float NoThanksFadeSeconds = 0.15f;
constexpr float TransitionSeconds = 0.35f;

/// The game controller carries it.
RequestVideoShowController& VideoRequests(const GameStage& stage) {
    return stage.Owner().RequireComponent<RequestVideoShowController>();
}

IPlayerDataService& PlayerData() {
    return ServicesHub::Instance().PlayerDataService();
}

const LevelDef& WonLevel() {
    // OnEnable reads this while the screen opens, so the won level must still be the active one at
    // that time.
    return *Handle(ServicesHub::Instance().LevelService().ActiveLevel());
}

bool IsBarFull() {
    // Compared with a tolerance, since a sum of float fractions can end just short of 1.
    return Approximately(PlayerData().NextIronProgress(), 1);
}

bool HasInternet() {
    return platform::ReachabilityHandler::Instance().NetworkStatus() != platform::NetworkStatus::NotReachable;
}

} // namespace

void WinResultScreen::Describe(TypeBuilder<WinResultScreen>& type) {
    type.Base<BaseScreen>()
        .Field("levelText", &WinResultScreen::levelText, Required())
        .Field("ironProgressRoot", &WinResultScreen::ironProgressRoot, Required())
        .Field("noThanksButtonCanvasGroup", &WinResultScreen::noThanksButtonCanvasGroup, Required())
        .Field("safeButtonsRoot", &WinResultScreen::safeButtonsRoot, Required())
        .Field("buttonsRoot", &WinResultScreen::buttonsRoot, Required())
        .Field("continueButtonRoot", &WinResultScreen::continueButtonRoot, Required())
        .Field("adsButtonRoot", &WinResultScreen::adsButtonRoot, Required())
        .Field("getIronButtonRoot", &WinResultScreen::getIronButtonRoot, Required())
        .Field("continueButton", &WinResultScreen::continueButton, Required())
        .Field("nextButton", &WinResultScreen::nextButton, Required())
        .Field("getIronButton", &WinResultScreen::getIronButton, Required())
        .Field("adsGetIronButton", &WinResultScreen::adsGetIronButton, Required())
        .Field("adsGetProgressButton", &WinResultScreen::adsGetProgressButton, Required())
        .Field("adsGetIron", &WinResultScreen::adsGetIron, Required())
        .Field("adsGetProgress", &WinResultScreen::adsGetProgress, Required());
}

void WinResultScreen::OnCreate() {
    continueButton->OnClick.Subscribe(this, &WinResultScreen::ButtonContinue_OnClick);
    nextButton->OnClick.Subscribe(this, &WinResultScreen::ButtonNext_OnClick);
    getIronButton->OnClick.Subscribe(this, &WinResultScreen::ButtonGetIron_OnClick);
    adsGetIronButton->OnClick.Subscribe(this, &WinResultScreen::ButtonAdsGetIron_OnClick);
    adsGetProgressButton->OnClick.Subscribe(this, &WinResultScreen::ButtonAdsGetProgress_OnClick);
    // It runs on a Java thread, and so must not touch the screen.
    reachabilityHandler = [update = Action<>(this, &WinResultScreen::UpdateOfferFaces)](platform::NetworkStatus) {
        // The status passed in is ignored: UpdateOfferFaces asks for the connection again when it
        // runs, which may be later.
        MainThread::Post(update);
    };
}

void WinResultScreen::OnEnable() {
    CreateAndAnimateIronProgress();
    // Level counts from 0 and the player sees it from 1, so level 4 is announced as 5.
    levelText->SetText(Format(CompleteLevelText, WonLevel().Level() + 1));
    // OnDisable unsubscribes with the same stored handler, so it must not be replaced in between.
    platform::ReachabilityHandler::Instance().NetworkReachabilityStatusChanged().Subscribe(reachabilityHandler);
    // No button is offered while the bar is still moving; SetScreenState brings them in at its
    // end.
    SetButton(ButtonType::None);
    if (!Approximately(GameStage::Instance().SafeArea().y, 0)) {
        // The layout has to be up to date before the position of the safe root is read, or the
        // buttons would move to an outdated place.
        UpdateLayout(GetTransform());
        buttonsRoot->SetPosition(safeButtonsRoot->Position());
    }
    ServicesHub::Instance().RateUsService().TryShowRateUs();
}

void WinResultScreen::OnStart() {
    PlaySound(AudioKeys::Level::TotalCompleted);
}

void WinResultScreen::OnDisable() {
    platform::ReachabilityHandler::Instance().NetworkReachabilityStatusChanged().Unsubscribe(reachabilityHandler);
    ironProgressTween.Kill(true);
    Tweens::Kill(*noThanksButtonCanvasGroup, true);
    // A full bar has served its purpose once the screen closes, whether or not the iron was taken.
    // ButtonNext_OnClick may have cleared it already.
    if (IsBarFull())
        PlayerData().ClearIronProgress();
    // The controller may be gone before this screen, for instance when the game shuts down, and
    // with it the request to cancel.
    if (const GameStage* controller = GameStage::InstanceIfExist())
        VideoRequests(*controller).CancelRequest();
}

void WinResultScreen::CreateAndAnimateIronProgress() {
    const IronType next = PlayerData().NextIronType();
    const IronInfo& info = DataHub::Instance().IronsData().GetIronInfo(next);
    ironProgress = Instantiate(info.ironShapeTemplate->RequireComponent<IronProgressReceive>(), ironProgressRoot);
    AwaitBar(
        ironProgress->AnimateProgress(next, info.ironName, WonLevel().IronProgress(), PlayerData().NextIronProgress()));
}

void WinResultScreen::AwaitBar(const Tween& animation) {
    // Kept so that OnDisable can stop the animation if the screen closes early.
    ironProgressTween = animation.OnComplete(this, &WinResultScreen::SetScreenState);
}

void WinResultScreen::SetScreenState() {
    // A full bar comes before the bonus flag. At 0.4 without a bonus the player is offered
    // progress; if the bonus lifts it to 0.8, Continue follows, and if it reaches 1, the iron is
    // offered. A video without success leads here again and restores the offer.
    if (IsBarFull()) {
        SetButton(ButtonType::AdsGetIron);
        ShowOffer(*adsGetIronButton, *adsGetIron, AdsGetIronTextButton);
        ironProgress->CreateIronPreview();
        levelText->SetText(NewIronText);
    } else if (isReceiveBonusProgress) {
        SetButton(ButtonType::Continue);
    } else {
        SetButton(ButtonType::AdsGetProgress);
        ShowOffer(*adsGetProgressButton, *adsGetProgress,
                  Format(AdsProgressTextButton, DataHub::Instance().IronsData().adsIronProgressMultiplier));
    }
}

void WinResultScreen::SetButton(ButtonType type) {
    // Both offers share one root, so that root is switched by this flag and the button inside it
    // by the exact type. None hides everything.
    const bool isOffer = type == ButtonType::AdsGetIron || type == ButtonType::AdsGetProgress;
    continueButtonRoot->SetActive(type == ButtonType::Continue);
    getIronButtonRoot->SetActive(type == ButtonType::GetIron);
    adsButtonRoot->SetActive(isOffer);
    adsGetIronButton->Owner().SetActive(type == ButtonType::AdsGetIron);
    adsGetProgressButton->Owner().SetActive(type == ButtonType::AdsGetProgress);
    if (isOffer)
        SetVisibleNoThanksButton();
}

void WinResultScreen::SetVisibleNoThanksButton() {
    CanvasGroup& group = *noThanksButtonCanvasGroup;
    // An earlier fade must be gone before the reset, or it could go on changing the alpha or
    // enable the group too soon.
    Tweens::Kill(group, true);
    group.SetAlpha(0);
    group.SetInteractable(false);
    // The group accepts clicks when the fade is complete: with a delay of 3 seconds that is after
    // 3.15 seconds. Each new offer starts the wait again.
    Tweens::Fade(group, 1, NoThanksFadeSeconds)
        .SetDelay(DataHub::Instance().IronsData().SecondsToShowNoThanksButton())
        .SetEase(Ease::Linear)
        .OnComplete(&group, [&group] { group.SetInteractable(true); });
}

void WinResultScreen::ShowOffer(Button& button, AdsButton& face, std::string_view text) {
    face.SetIconLoadInternet(!HasInternet());
    face.SetText(text);
    // Needed after a video without success, as RequestVideo and its start callback have disabled
    // these two buttons.
    button.SetInteractable(true);
    nextButton->SetInteractable(true);
}

void WinResultScreen::RequestVideo(Button& button, AdsButton& face, const std::string& placement,
                                   void (WinResultScreen::*reward)()) {
    if (!HasInternet())
        return;
    // Blocks a second request while this one waits. The next button stays usable until the video
    // starts, so the player can still give up.
    button.SetInteractable(false);
    face.SetIconLoadInternet(true);
    face.SetText(AdsDownloadVideo);

    // Runs long after this method has returned, so the placement is captured as a copy, not as a
    // reference.
    const auto onResult = [this, placement, reward](core::AdActionResultType result) {
        if (result != core::AdActionResultType::Success)
            return SetScreenState();
        (this->*reward)();
        nextButton->SetInteractable(true);
        adsGetIronButton->SetInteractable(true);
        UpdateOfferFaces();
        // Sent after the reward, so the event names the iron that is current once the reward has
        // been applied.
        platform::CommonEvents::SendAdVideoReward(placement, EnumName(PlayerData().CurrentIronType()));
    };
    // The first small callback locks the next button when the video starts, so the player cannot
    // leave under it. The second unlocks it if the request is cancelled.
    VideoRequests(GameStage::Instance())
        .ShowVideo({this, onResult}, placement, {this, [this] { nextButton->SetInteractable(false); }},
                   {this, [this] { nextButton->SetInteractable(true); }});
}

void WinResultScreen::RewardIron() {
    PlayerData().SetNextIron(true);
    SetButton(ButtonType::GetIron);
}

void WinResultScreen::RewardProgress() {
    // Takes the offer away while the bar moves on.
    SetButton(ButtonType::None);
    // The progress has to grow before the animation is made, because that animation receives the
    // new total.
    PlayerData().IncreaseNextIronProgress(
        static_cast<float>(DataHub::Instance().IronsData().AdsIronProgressMultiplier()));
    AwaitBar(ironProgress->AnimateBonusProgress(PlayerData().NextIronProgress()));
    // Read by SetScreenState when the bar stops. It keeps the screen from offering the progress
    // bonus a second time.
    isReceiveBonusProgress = true;
}

void WinResultScreen::UpdateOfferFaces() {
    // Both faces are updated, whichever is visible, so the hidden one is right when its turn
    // comes.
    adsGetIron->SetIconLoadInternet(!HasInternet());
    adsGetProgress->SetIconLoadInternet(!HasInternet());
}

void WinResultScreen::SetLaunchGameState() {
    AnimateHide();
    // The menu is entered when the fade-in is complete, so the change happens out of sight. The
    // lambda captures nothing and therefore does not depend on this screen still existing.
    ScreenService().ShowTransitionFade(TransitionSeconds, [] {
        ReturnToMenu();
        ScreenService().HideTransitionFade(TransitionSeconds);
    });
}

void WinResultScreen::ButtonAdsGetIron_OnClick() {
    RequestVideo(*adsGetIronButton, *adsGetIron, "result_iron", &WinResultScreen::RewardIron);
}

void WinResultScreen::ButtonAdsGetProgress_OnClick() {
    RequestVideo(*adsGetProgressButton, *adsGetProgress, "result_progress", &WinResultScreen::RewardProgress);
}

void WinResultScreen::ButtonNext_OnClick() {
    ShowResultInterstitial({this, [this] {
                                // Going on with a full bar means turning the iron down. The check
                                // comes first because clearing the progress would change its
                                // answer.
                                if (IsBarFull()) {
                                    PlayerData().SetNextIron(false);
                                    PlayerData().ClearIronProgress();
                                }
                                SetLaunchGameState();
                            }});
    // A video still being waited for must not start while the screen is closing. This also brings
    // back a banner that the request had hidden.
    VideoRequests(GameStage::Instance()).CancelRequest();
}

void WinResultScreen::ButtonContinue_OnClick() {
    // The result is ignored, so the player gets to the menu whether or not the ad was shown
    // successfully.
    RequireAdManager().TryShowAdByModule(core::AdModule::Interstitial, "result_continue",
                                         {this, [this](core::AdActionResultType) { SetLaunchGameState(); }});
}

} // namespace brisklane::game
