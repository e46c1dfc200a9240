#pragma once

#include "core/services/AdvertisingContracts.h"
#include "engine/ui/Button.h"
#include "game/gui/BaseScreen.h"
#include "game/gui/IronProgressReceive.h"
#include "game/gui/Widgets.h"
#include "platform/bridge/ReachabilityHandler.h"

namespace brisklane::game {

/// Fills the bar of the next iron, offers a rewarded video for more progress or for the iron, and leads to the menu.
/// It needs the level that was won to be still active.
class WinResultScreen final : public BaseScreen {
public:
    enum class ButtonType { None, Continue, GetIron, AdsGetIron, AdsGetProgress };

    static void Describe(TypeBuilder<WinResultScreen>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Stays visible whatever the UA switch says.
    void OnStart() override;
    void OnDisable() override;

    void CreateAndAnimateIronProgress();
    void AwaitBar(const Tween& animation);
    void SetScreenState();
    void SetButton(ButtonType type);
    void SetVisibleNoThanksButton();
    void ShowOffer(Button& button, AdsButton& face, std::string_view text);
    void RequestVideo(Button& button, AdsButton& face, const std::string& placement, void (WinResultScreen::*reward)());
    void RewardIron();
    void RewardProgress();
    void UpdateOfferFaces();
    void SetLaunchGameState();

    void ButtonAdsGetIron_OnClick();
    void ButtonAdsGetProgress_OnClick();
    void ButtonNext_OnClick();
    void ButtonContinue_OnClick();
    void ButtonGetIron_OnClick() { SetLaunchGameState(); }

    Handle<Text> levelText;
    Handle<Transform> ironProgressRoot;
    Handle<CanvasGroup> noThanksButtonCanvasGroup;
    /// Where the buttons go on a screen whose bottom edge is not safe.
    Handle<Transform> safeButtonsRoot;
    Handle<Transform> buttonsRoot;
    Handle<SceneObject> continueButtonRoot;
    Handle<SceneObject> adsButtonRoot;
    Handle<SceneObject> getIronButtonRoot;
    Handle<Button> continueButton;
    /// Declines an offer.
    Handle<Button> nextButton;
    Handle<Button> getIronButton;
    Handle<Button> adsGetIronButton;
    Handle<Button> adsGetProgressButton;
    Handle<AdsButton> adsGetIron;
    Handle<AdsButton> adsGetProgress;

    Handle<IronProgressReceive> ironProgress;
    Tween ironProgressTween;
    bool isReceiveBonusProgress = false;
    Action<platform::NetworkStatus> reachabilityHandler;
};

} // namespace brisklane::game
