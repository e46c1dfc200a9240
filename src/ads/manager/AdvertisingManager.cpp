/*
 * Registers the ad manager as a service and turns application, level and load events into requests
 * to show or hide ads. Register listens for the start report and then calls Initialize, which
 * stores the player information and the A/B records before the base class starts. FillPlacements
 * ties each interstitial placement to a checker, and the checkers go through the availability
 * tests here, from the narrowest to the base class's own. The show and hide handlers keep the
 * count and the time that those tests read. Initialize has to come first, because the accessors at
 * the end throw while their record is missing.
 */
#include "ads/manager/AdvertisingManager.h"

#include "core/services/Services.h"
#include "platform/bridge/QvApplicationStateRegister.h"

namespace brisklane::ads {
namespace {

namespace AdPlacementType = core::AdPlacementType;
using core::InitializationStatus;

// Muting and unmuting pass this same reason, so the two calls must go on sharing it.
constexpr char MuteReason[] = "Modules.Advertising.AdvertisingManager";

// Turns a missing record into an exception with a telling message instead of a null dereference.
// The reference is valid only as long as the shared pointer keeps its record.
template <class T>
const T& Require(const std::shared_ptr<T>& record, const char* message) {
    if (!record)
        throw NotSupportedError(message);
    return *record;
}

} // namespace

void AdvertisingManager::Describe(TypeBuilder<AdvertisingManager>& type) {
    type.Base<core::IAdvertisingManager, core::IRegisterable>();
}

std::shared_ptr<core::IAdvertisingManager> AdvertisingManager::Instance() {
    return core::Services::AdvertisingManager();
}

void AdvertisingManager::Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                                  ErrorCallback onErrorCallback) {
    const auto settings = container.GetService<core::IAdvertisingManagerSettings>();
    if (!settings) {
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    // Subscribed before Initialize runs, so a start report raised during that call is not missed.
    // The container is captured by reference and must still exist when the report comes.
    OnInitialized.Subscribe([this, &container, onCompleteCallback, onErrorCallback](InitializationStatus status) {
        // Only the first report counts; a later one must not bind the service or call the
        // callbacks again.
        if (std::exchange(hasReportedStart, true))
            return;
        // Bound before either callback runs, so code called from them can already find the
        // manager.
        container.CreateService<AdvertisingManager>(*this).BindTo<core::IAdvertisingManager>().AsSingleton();
        if (status == InitializationStatus::Failed)
            onErrorCallback(*this, status);
        else if (status != InitializationStatus::Warning)
            onCompleteCallback();
    });
    Initialize(settings->adServices, settings->advertisingInfo, settings->abTestData, settings->advertisingPlacements);
}

void AdvertisingManager::Initialize(const AdServices& adServices,
                                    std::shared_ptr<core::IAdvertisingNecessaryInfo> advertisingInfo,
                                    const std::vector<std::shared_ptr<core::IAdvertisingAbTestData>>& abTestData,
                                    const Placements& advertisingPlacements) {
    // Tested before anything is subscribed, so a refused call leaves no handlers behind.
    if (!advertisingInfo)
        throw ArgumentNullError("advertisingInfo");
    platform::QvApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(this, [this](bool isEntered) {
        // The event comes with true on entering the background and false on leaving it; only the
        // return asks for an ad.
        if (!isEntered)
            TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Background);
    });
    advertisingNecessaryInfo = std::move(advertisingInfo);
    // The availability tests refuse new ads once the data is deleted, but a banner already on
    // screen has to be taken down.
    advertisingNecessaryInfo->OnPersonalDataDeletingDetect.Subscribe(this,
                                                                     [this] { TryHideAdByModule(AdModule::Banner); });
    // The banner has a minimum level, so a level change may be what makes it available.
    advertisingNecessaryInfo->OnPlayerLevelUpdate.Subscribe(
        this, [this](int) { TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement); });

    // One record may implement several of these interfaces, so each cast is tried on each record.
    // When two records offer the same kind, the later one wins.
    for (const auto& record : abTestData) {
        if (auto inGame = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(record)) {
            // Has to be read before the next line, which moves the pointer away and leaves it
            // null.
            analyticsTracker.SetAdvertisingAvailabilityEventInfo(inGame->advertisingAvailabilityEventInfo);
            inGameAdvertisingAbTestData = std::move(inGame);
        }
        if (const auto* rewards = dynamic_cast<IAbTestRewardSettingsData*>(record.get()))
            adsRewardedVideoPlacementsController.emplace(*rewards);
        if (auto crossPromo = std::dynamic_pointer_cast<core::ICrossPromoAdvertisingAbTestData>(record))
            crossPromoAdvertisingAbTestData = std::move(crossPromo);
    }
    // Left to the end because the base class may lead back into the overrides here, which read the
    // records stored above. It is given the member, as the parameter has been moved from.
    BaseAdvertisingManager::Initialize(adServices, advertisingNecessaryInfo, abTestData, advertisingPlacements);
}

void AdvertisingManager::FillPlacements(const Placements& extra) {
    using Data = IInGameAdvertisingAbTestData;
    using Rule = bool (AdvertisingManager::*)(Text);
    constexpr Rule Limited = &AdvertisingManager::IsInterstitialAvailable;
    constexpr Rule Unlimited = &AdvertisingManager::IsInterstitialWithoutTimeAndMinLevelLimitAvailable;

    // The checker keeps a pointer to the flag's member, not its value, and looks it up in the
    // current rules at each call. A null pointer means that no flag governs the placement; the
    // rules are then not read for it, and the rule function alone decides.
    const auto add = [this](const char* placement, bool Data::*isOn, Rule rule) {
        const auto checker = [this, isOn, rule](Text name) { return (!isOn || Rules().*isOn) && (this->*rule)(name); };
        advertisingPlacementsController.AddPlacement({AdModule::Interstitial, placement, checker});
    };
    add(AdPlacementType::GalleryOpen, &Data::isNeedShowGalleryOpenInterstitials, Limited);
    add(AdPlacementType::GalleryClose, &Data::isNeedShowGalleryCloseInterstitials, Limited);
    add(AdPlacementType::SettingsOpen, &Data::isNeedShowSettingsOpenInterstitials, Limited);
    add(AdPlacementType::SettingsClose, &Data::isNeedShowSettingsCloseInterstitials, Limited);
    add(AdPlacementType::Background, &Data::isNeedShowInterstitialAfterBackground, Limited);
    add(AdPlacementType::Inactivity, &Data::isNeedShowInactivityInterstitial,
        &AdvertisingManager::IsInactivityInterstitialAvailable);
    add(AdPlacementType::InGameRestart, &Data::isNeedShowInGameRestartInterstitial, Limited);
    add(AdPlacementType::BeforeResult, &Data::isNeedShowInterstitialBeforeResult, Limited);
    add(AdPlacementType::AfterResult, &Data::isNeedShowInterstitialAfterResult, Limited);
    add(AdPlacementType::DefaultPlacementWithoutTimeAndMinLevelLimit, nullptr, Unlimited);
    // This placement can be switched off by its flag but, like the one above, ignores the delay
    // and the minimum level.
    add(AdPlacementType::NineChests, &Data::isNeedShow9ChestInterstitial, Unlimited);
    BaseAdvertisingManager::FillPlacements(extra);
}

bool AdvertisingManager::IsInterstitialAvailable(Text name) {
    // With no ad hidden so far there is nothing to wait for. With a delay of 30, an attempt after
    // 29.9 seconds is too soon and one after exactly 30 is not.
    const bool isTooSoon =
        lastInterstitialShowDateTime &&
        (DateTime::Now() - *lastInterstitialShowDateTime).TotalSeconds() < Rules().delayBetweenInterstitials;
    // The player must be above the minimum level, not at it: with a minimum of 3, level 3 gets no
    // interstitial and level 4 does.
    return !isTooSoon && Rules().minLevelForInterstitialShowing < NecessaryInfo().CurrentPlayerLevel() &&
           IsInterstitialWithoutTimeAndMinLevelLimitAvailable(name);
}

bool AdvertisingManager::IsInterstitialWithoutTimeAndMinLevelLimitAvailable(Text name) {
    // Either kind will do, since TryShowAdByModule picks between them later. The base test is
    // named with its class because a plain call would reach the override above, which calls this
    // method again, without end.
    return IsCrossPromoInterstitialAvailable(name) ||
           (!NecessaryInfo().IsPersonalDataDeleted() && BaseAdvertisingManager::IsInterstitialAvailable(name));
}

bool AdvertisingManager::IsInactivityInterstitialAvailable(Text name) {
    // Inactivity comes on top of the usual limits, so a long idle time does not get round the
    // delay since the last ad or the minimum level.
    return inactivityTimer >= Rules().delayBetweenInactivityInterstitials && IsInterstitialAvailable(name);
}

bool AdvertisingManager::IsRewardedVideoAvailable(Text name) {
    return !NecessaryInfo().IsPersonalDataDeleted() && BaseAdvertisingManager::IsRewardedVideoAvailable(name);
}

bool AdvertisingManager::IsBannerAvailable(Text name) {
    return Rules().minLevelForBannerShowing < NecessaryInfo().CurrentPlayerLevel() &&
           !NecessaryInfo().IsPersonalDataDeleted() && BaseAdvertisingManager::IsBannerAvailable(name);
}

bool AdvertisingManager::IsCrossPromoInterstitialAvailable(Text name) {
    if (!crossPromoAdvertisingAbTestData)
        return false;
    // Must come before the count is read below, or a count from a window that has run out could
    // still block the ad.
    CrossPromoController::UpdateInterstitialDailyData();

    const auto& data = CrossPromoRules();
    // The 1 is for the interstitial about to be shown. With a first number of 3 and an offset of
    // 4, two shown give 0 and six shown give 4, so the 3rd, 7th and 11th are cross-promotions. The
    // 64-bit arithmetic keeps the sum from overflowing.
    const std::int64_t sinceFirst = std::int64_t{interstitialTimesShown} + 1 - data.xPromoFirstInterstitialShowNumber;
    const int offset = data.xPromoIntersititalPresentationOffset;
    // The test for a positive value is needed because -4 % 4 is 0 too and would grant a turn
    // before the first one. An offset of 0 gives just the first turn and must not reach the
    // remainder, which would divide by zero.
    const bool isTurn = sinceFirst == 0 || (sinceFirst > 0 && offset != 0 && sinceFirst % offset == 0);
    return isTurn && !NecessaryInfo().IsPersonalDataDeleted() &&
           CrossPromoController::CountInterstitialShownPerDay() < data.xPromoInterstitialMaxPerDay &&
           BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(name);
}

void AdvertisingManager::TryShowAdByModule(AdModule module, Text adShowingPlacement, AdCallback callback) {
    // Being due is not enough: the placement's own checker must agree too, so its flag and limits
    // hold for cross-promotions as well. If either test fails, the base class handles the request
    // as an ordinary one.
    if (module == AdModule::Interstitial && IsCrossPromoInterstitialAvailable(adShowingPlacement) &&
        IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
        bannerController.HideBanner();
        crossPromoController.ShowInterstitial(adShowingPlacement, std::move(callback));
    } else {
        BaseAdvertisingManager::TryShowAdByModule(module, adShowingPlacement, std::move(callback));
    }
}

core::RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(Text placement) {
    if (!adsRewardedVideoPlacementsController)
        return {};
    return adsRewardedVideoPlacementsController->GetPlacementSettings(placement, NecessaryInfo().CurrentPlayerLevel());
}

void AdvertisingManager::UpdateInactivityTimer(float deltaTime) {
    inactivityTimer += deltaTime;
    // The timer goes back to zero when the request is answered, not when it is made. The result is
    // ignored, so a refused request also has to wait out the full delay again.
    if (IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Inactivity))
        TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Inactivity,
                          {this, [this](AdActionResultType) { ResetInactivityTimer(); }});
}

void AdvertisingManager::Controller_OnAdRespond(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdRespond(module, result);
    if (module == AdModule::Banner && result == AdActionResultType::Success)
        TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement);
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result);
    // Only successful shows move the cross-promotion turn forward, so a failed one leaves the next
    // attempt with the same number.
    if (module == AdModule::Interstitial && result == AdActionResultType::Success)
        ++interstitialTimesShown;
    // No hide follows a failed show, so nothing would lift that mute.
    if (const auto sound = core::Services::SoundManager();
        sound && IsFullScreen(module) && result != AdActionResultType::Error)
        sound->MuteAll(MuteReason);
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdHide(module, result);
    // Hiding a banner neither starts the delay between interstitials nor lifts a mute, since a
    // banner never set one.
    if (!IsFullScreen(module))
        return;
    // The delay runs from the closing of the ad, so the time spent watching does not count. With a
    // delay of 30, an ad opened at second 0 and closed at 40 holds off the next until 70.
    lastInterstitialShowDateTime = DateTime::Now();
    if (const auto sound = core::Services::SoundManager())
        sound->UnmuteAll(MuteReason);
}

const IInGameAdvertisingAbTestData& AdvertisingManager::Rules() const {
    return Require(inGameAdvertisingAbTestData, "Empty value for inGameAdvertisingAbTestData.");
}

// IsCrossPromoInterstitialAvailable tests the pointer before coming here, so a missing record
// means no cross-promotions, not an exception.
const core::ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoRules() const {
    return Require(crossPromoAdvertisingAbTestData, "Empty value for advertisingAbTestData.");
}

// Asking for a rewarded video before Initialize therefore throws and does not simply give false.
const core::IAdvertisingNecessaryInfo& AdvertisingManager::NecessaryInfo() const {
    return Require(advertisingNecessaryInfo,
                   "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
}

} // namespace brisklane::ads
