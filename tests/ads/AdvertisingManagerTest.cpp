/*
 * Checks which ad the manager shows, when it refuses one and what it answers. Tests put networks
 * and rule records into the settings, call `Start`, and then change the same shared records to
 * steer the running manager. A promotion network that closes its own ads and a sound manager that
 * remembers muting stand beside the mediation. One test leaves `Start` out and drives the bare
 * base manager by hand.
 */
#include "tests/ads/AdsTest.h"

#include "ads/manager/AdsNecessaryInfoServiceImplementation.h"
#include "base/Clock.h"
#include "core/services/EventDispatcher.h"
#include "core/services/Services.h"
#include "engine/app/Preferences.h"

namespace brisklane::tests {
namespace {

using enum AdActionResultType;
using enum AdModule;
using testing::ElementsAre;

/// Always has an interstitial, which is closed as soon as it is shown.
struct PromoNetwork final : IAdvertisingService {
    // Reports the show and the hide inside `ShowInterstitial` itself, so the ad is already over
    // when that call returns. The network's ads differ: they stay open until a test closes them.
    struct Module final : CrossPromoModuleImplementor {
        using CrossPromoModuleImplementor::CrossPromoModuleImplementor;
        [[nodiscard]] bool IsInterstitialAvailable() const override { return true; }
        void SetIsInterstitialAvailable(bool) override {}
        void ShowInterstitial() override {
            ++shows;
            Invoke_OnAdShow(Success, 0, "", "");
            Invoke_OnAdHide(Success, "", "");
        }
        int shows = 0;
    };

    [[nodiscard]] bool IsSupportedByCurrentPlatform() const override { return isSupported; }
    [[nodiscard]] std::string ServiceName() const override { return "crosspromo"; }
    [[nodiscard]] std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() const override { return {module}; }
    [[nodiscard]] bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override { OnServiceInitialized.Raise(*this, core::InitializationStatus::Success); }

    std::shared_ptr<Module> module = std::make_shared<Module>(*this);
    bool isSupported = true;
};

// Remembers just the last `MuteAll` or `UnmuteAll`. The other methods do nothing and give fixed
// answers, so `isMuted` cannot change through them.
struct SoundManager final : core::ISoundManager {
    using Text = const std::string&;
    using Source = core::IAudioSourceWrapper;

    void MuteAll(Text) override { isMuted = true; }
    void UnmuteAll(Text) override { isMuted = false; }
    bool isMuted = false;

    bool IsSoundEnabled() const override { return true; }
    void SetIsSoundEnabled(bool) override {}
    bool IsMusicEnabled() const override { return true; }
    void SetIsMusicEnabled(bool) override {}
    void SetIsMutedGlobally(bool) override {}
    void AddSound(Text, std::shared_ptr<core::ISoundConfig>, bool, int) override {}
    void AddSound(Text, std::shared_ptr<AudioClip>, bool, int) override {}
    bool ContainsSound(Text) const override { return false; }
    std::shared_ptr<Source> Play(Text, Action<>) override { return {}; }
    std::shared_ptr<Source> Play(Text, Vector3, Action<>) override { return {}; }
    std::shared_ptr<Source> AddSoundAndPlay(Text, std::shared_ptr<AudioClip>, Action<>) override { return {}; }
    void Pause(Source&, Text) override {}
    void PauseAll(Text) override {}
    void Unpause(Source&, Text) override {}
    void UnpauseAll(Text) override {}
    void Mute(Source&, Text) override {}
    void Unmute(Source&, Text) override {}
    bool Stop(Source&) override { return false; }
    void StopAll() override {}
    void SetMuted(Source&, bool, Text) override {}
    void SetMutedAll(bool, Text) override {}
    void ToggleSoundAvailability(bool) override {}
};

class AdvertisingManagerTest : public AdsTest {
protected:
    // Call it before `Start`, which hands the settings over. The promotion network is appended and
    // the mediation later goes to the front, so promotions come second in the list. The rules are
    // shared, so a test can still change the numbers afterwards.
    void AddPromotions(int first, int offset, int maxPerDay) {
        promoRules->xPromoFirstInterstitialShowNumber = first;
        promoRules->xPromoIntersititalPresentationOffset = offset;
        promoRules->xPromoInterstitialMaxPerDay = maxPerDay;
        settings->abTestData.push_back(promoRules);
        settings->adServices.push_back(promo);
    }

    /// Shows that many interstitials, and spells who showed each: "p" for a promotion, "n" for the network.
    std::string ShowInterstitials(int count) {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            Load(Ad::Interstitial);
            Request(Interstitial, "9ChestInterstitial");
            // A promotion has hidden itself by the time the request has settled, so an ad that is
            // still showing must be the network's. It has to be closed before the next round, and
            // its answer arrives with that close. Either way the round must leave exactly one
            // `Success`.
            shown += manager->IsFullScreenAdShowing() ? 'n' : 'p';
            if (manager->IsFullScreenAdShowing())
                Close(Ad::Interstitial);
            EXPECT_EQ(TakeResults(), Results{Success});
        }
        return shown;
    }

    std::shared_ptr<PromoNetwork> promo = std::make_shared<PromoNetwork>();
    std::shared_ptr<core::ICrossPromoAdvertisingAbTestData> promoRules =
        std::make_shared<core::ICrossPromoAdvertisingAbTestData>();
};

TEST_F(AdvertisingManagerTest, EachInterstitialPlacementFollowsItsOwnSwitchAndLimits) {
    using Rules = IInGameAdvertisingAbTestData;
    struct Case {
        const char* placement;
        bool Rules::*isOn;
        bool byDefault;
        bool isLimited = true;
    };
    Start();
    EXPECT_FALSE(IsAvailable(Interstitial)) << "nothing is loaded";
    Load(Ad::Interstitial);
    for (const Case& given : {
             Case{"GalleryOpen", &Rules::isNeedShowGalleryOpenInterstitials, false},
             {"GalleryClose", &Rules::isNeedShowGalleryCloseInterstitials, false},
             {"SettingsOpen", &Rules::isNeedShowSettingsOpenInterstitials, false},
             {"SettingsClose", &Rules::isNeedShowSettingsCloseInterstitials, false},
             {"InGameRestart", &Rules::isNeedShowInGameRestartInterstitial, false},
             {"AfterResult", &Rules::isNeedShowInterstitialAfterResult, false},
             {"BeforeResult", &Rules::isNeedShowInterstitialBeforeResult, true},
             {"Background", &Rules::isNeedShowInterstitialAfterBackground, true},
             {"9ChestInterstitial", &Rules::isNeedShow9ChestInterstitial, true, false},
         }) {
        SCOPED_TRACE(given.placement);
        bool& isOn = (*rules).*given.isOn;
        // Takes the default from a fresh record, so the expectation tests what the game ships
        // with.
        isOn = DefaultAdvertisingTestData().*given.isOn;
        EXPECT_EQ(IsAvailable(Interstitial, given.placement), given.byDefault);
        isOn = true;
        EXPECT_TRUE(IsAvailable(Interstitial, given.placement));
        // The player is at level 1 and the minimum becomes 1, which already refuses the limited
        // placements: the level must lie above the minimum. "9ChestInterstitial" ignores this
        // limit and stays available.
        rules->minLevelForInterstitialShowing = player->level;
        EXPECT_EQ(IsAvailable(Interstitial, given.placement), !given.isLimited);
        // Lifts the level limit again, so that the refusal below comes from the switch alone.
        rules->minLevelForInterstitialShowing = 0;
        isOn = false;
        EXPECT_FALSE(IsAvailable(Interstitial, given.placement));
    }
    EXPECT_FALSE(IsAvailable(Interstitial, "result_continue"));
    EXPECT_FALSE(IsAvailable(None));
}

TEST_F(AdvertisingManagerTest, RequestIsAnsweredOnceWithTheResultOfTheHide) {
    Start();
    Request(RewardedVideo, "result_iron");
    EXPECT_EQ(TakeResults(), Results{NotAvailable});

    Load(Ad::Video);
    Load(Ad::Interstitial);
    Request(RewardedVideo, "result_iron");
    Request(Interstitial);
    EXPECT_EQ(TakeResults(), Results{NotAvailable}) << "only the second, while the video shows";
    // The first close settles the request with `Skip`. The second reports a success for an ad that
    // is already over and must not add another answer.
    Close(Ad::Video, SdkResult::Skip);
    Close(Ad::Video);
    EXPECT_EQ(TakeResults(), Results{Skip});

    // After an ad, the default placement is refused at 29 seconds and open again at 30. The
    // placement without limits is open during the wait, which shows that the ad itself is still
    // loaded.
    StepSeconds(29);
    EXPECT_FALSE(IsAvailable(Interstitial));
    EXPECT_TRUE(IsAvailable(Interstitial, "Default_WithoutTimeAndMinLevelLimit"));
    StepSeconds(1);
    EXPECT_TRUE(IsAvailable(Interstitial));

    phone->network.SetOnline(false);
    Settle();
    Request(Interstitial);
    EXPECT_EQ(TakeResults(), Results{NoInternet});
    EXPECT_THROW(manager->TryHideAdByModule(Interstitial), NotSupportedError);
}

TEST_F(AdvertisingManagerTest, SoundIsMutedDuringAnAdButNotAfterAFailedShow) {
    const auto sound = std::make_shared<SoundManager>();
    core::Services::CreateServiceSingleton<core::ISoundManager, SoundManager>(sound);
    Start();
    Results shows;
    manager->OnAdShow.Subscribe([&](AdModule, AdActionResultType result) { shows.push_back(result); });

    // The ad loads but its show fails. The request is answered with the error, no ad counts as
    // showing and the sound stays on, although no hide will follow to unmute it.
    phone->mediation.showResult = SdkResult::Error;
    Load(Ad::Interstitial);
    Request(Interstitial);
    EXPECT_EQ(TakeResults(), Results{AdActionResultType::Error});
    EXPECT_FALSE(sound->isMuted || manager->IsFullScreenAdShowing());

    phone->mediation.showResult = SdkResult::Success;
    Load(Ad::Interstitial);
    Request(Interstitial);
    EXPECT_TRUE(sound->isMuted);
    Close(Ad::Interstitial);
    EXPECT_FALSE(sound->isMuted);
    EXPECT_THAT(shows, ElementsAre(AdActionResultType::Error, Success));
}

TEST_F(AdvertisingManagerTest, BannerShowsItselfAndGivesWayToAdsLocksAndDeletion) {
    Start();
    Load(Ad::Banner);
    EXPECT_TRUE(manager->IsBannerShowing());

    Load(Ad::Video);
    Request(RewardedVideo);
    Request(Banner);
    EXPECT_FALSE(manager->IsBannerShowing());
    Close(Ad::Video);
    EXPECT_TRUE(manager->IsBannerShowing());
    EXPECT_EQ(TakeResults(), Results{Success}) << "the video's; a refused banner request is never answered";

    // Locks are counted even under one name: two locks need two unlocks. After the first unlock
    // the banner must still be hidden.
    manager->LockAd(Banner, "popup");
    manager->LockAd(Banner, "popup");
    manager->UnlockAd(Banner, "popup");
    EXPECT_FALSE(manager->IsBannerShowing());
    manager->UnlockAd(Banner, "popup");
    Settle();
    EXPECT_TRUE(manager->IsBannerShowing()) << "despite the late report of the hide";

    manager->TryHideAdByModule(Banner);
    Settle();
    // The banner was hidden on request, and a change of the player's level brings it back.
    player->OnPlayerLevelUpdate.Raise(2);
    EXPECT_TRUE(manager->IsBannerShowing());

    Load(Ad::Video);
    Load(Ad::Interstitial);
    // The flag is set before the event is raised, so listeners that ask the player find the new
    // state. Video and interstitial are loaded, and the placement ignores level and waiting time,
    // so the refusals come from the deletion.
    player->isDeleted = true;
    player->OnPersonalDataDeletingDetect.Raise();
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_FALSE(IsAvailable(Banner) || IsAvailable(RewardedVideo) || IsAvailable(Interstitial, "9ChestInterstitial"));
}

TEST_F(AdvertisingManagerTest, BannerCanBeHiddenBetweenALateHideReportAndItsOwnShowReport) {
    Start();
    Load(Ad::Banner);
    Close(Ad::Banner);
    // Forgets the calls made so far, so the count below covers just the two hides that follow. The
    // first must reach the phone and the second must not.
    java->Clear();
    manager->TryHideAdByModule(Banner);
    manager->TryHideAdByModule(Banner);
    EXPECT_EQ(java->Of("QvMoPubHideBanner").size(), 1);
}

TEST_F(AdvertisingManagerTest, ShowsInterstitialsAfterInactivityAndOnReturning) {
    Start();
    Load(Ad::Interstitial);
    // 59 seconds, a reset and 59 more do not reach the limit, because the reset starts the count
    // again. One further second makes 60, and the ad shows.
    manager->UpdateInactivityTimer(59);
    manager->ResetInactivityTimer();
    manager->UpdateInactivityTimer(59);
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    manager->UpdateInactivityTimer(1);
    Close(Ad::Interstitial);

    Load(Ad::Interstitial);
    // Thirty seconds satisfy the wait after the last ad but are half of the inactivity limit. The
    // ad that follows is therefore owed to the return from the pause, as its placement confirms.
    Clock::Advance(30);
    manager->UpdateInactivityTimer(30);
    Application::SetPaused(true);
    Settle();
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    Application::SetPaused(false);
    StepSeconds(0.2);
    EXPECT_THAT(Events("interstitial_show"),
                ElementsAre(testing::HasSubstr("placement=Inactivity"), testing::HasSubstr("placement=Background")));
}

TEST_F(AdvertisingManagerTest, EveryFewInterstitialsArePromotionsUpToADailyLimit) {
    AddPromotions(3, 2, 2);
    Start();
    // With first 3, offset 2 and a limit of 2, promotions take shows 3 and 5. Show 7 would be the
    // next turn, but the limit is used up, so the network serves it.
    EXPECT_EQ(ShowInterstitials(8), "nnpnpnnn");
    Clock::Advance(86400 - 60);
    // These are shows 9 and 10. Show 9 would be a promotion's turn, but the day has not passed
    // yet. After the last minute show 11 is a turn again, since 11 is 3 plus four times 2.
    EXPECT_EQ(ShowInterstitials(2), "nn");
    Clock::Advance(60);
    manager->LockAd(Interstitial, "popup");
    EXPECT_EQ(ShowInterstitials(1), "p") << "a promotion's turn ignores the lock";
    // Show 12 would be the network's, and there the lock does count. The network's ad was loaded
    // in the round before and not used, so it is not missing.
    EXPECT_FALSE(IsAvailable(Interstitial, "9ChestInterstitial"));
    manager->UnlockAd(Interstitial, "popup");

    promoRules->xPromoFirstInterstitialShowNumber = 13;
    promoRules->xPromoIntersititalPresentationOffset = 0;
    promoRules->xPromoInterstitialMaxPerDay = 100;
    // These are shows 12 to 15, because the count goes on across the change of rules. The first
    // number is now 13, so the second of the four is a promotion. An offset of 0 means that no
    // later turn follows it.
    EXPECT_EQ(ShowInterstitials(4), "npnn");
    EXPECT_THAT(Events("crosspromo_"), testing::IsEmpty());
    EXPECT_EQ(manager->GetService<PromoNetwork>(), promo);
}

TEST_F(AdvertisingManagerTest, BareManagerShowsWhateverIsLoadedWithoutTheGamesRules) {
    BaseAdvertisingManager& bare = BaseAdvertisingManager::Instance();
    // The start-up queue does not run here, so the consent is given by hand. Without it the
    // mediation refuses to start and asks the application to quit.
    QvMoPubManager::SetUserConsent(true);
    bare.Initialize({std::make_shared<MoPubAdvertisingServiceImplementor>(keys)}, nullptr, {});
    Settle();
    for (int shown = 0; shown < 2; ++shown) {
        // Nothing is loaded at this point in either round, as the first round used up its ad. The
        // second show follows at once, without the wait that the game's rules ask for.
        EXPECT_FALSE(bare.IsAdModuleByPlacementAvailable(Interstitial, "anywhere"));
        Load(Ad::Interstitial);
        bare.TryShowAdByModule(Interstitial, "anywhere", [&](AdActionResultType result) { results.push_back(result); });
        Close(Ad::Interstitial);
    }
    EXPECT_EQ(results, (Results{Success, Success}));
    EXPECT_EQ(AdvertisingManager::Instance(), nullptr);
}

TEST_F(AdvertisingManagerTest, UnsupportedNetworkIsLeftOut) {
    // With first 1 and offset 1 the very first interstitial would be a promotion, so an "n" proves
    // that the network was left out.
    AddPromotions(1, 1, 100);
    promo->isSupported = false;
    Start();
    EXPECT_EQ(ShowInterstitials(1), "n");
    EXPECT_EQ(manager->GetService<PromoNetwork>(), nullptr);
}

TEST_F(AdvertisingManagerTest, AvailabilityEventsAreThrottledByModuleAndPlacement) {
    // A stored send time that cannot be read must not stop the first event for this placement.
    Preferences::Current().SetString("last_send_video_a", "damaged");
    Start();
    rules->advertisingAvailabilityEventInfo.clear();
    // The checks fall at 0, 9 and 10 seconds. The video's event goes out twice over them and the
    // interstitial's once. The first operand is false in each round, so the second one is
    // evaluated too.
    for (const int seconds : {0, 9, 1}) {
        Clock::Advance(seconds);
        EXPECT_FALSE(IsAvailable(RewardedVideo, "a") || IsAvailable(Interstitial));
    }
    Load(Ad::Video);
    // Placement "b" reports at once although "a" has just done so, because the waiting time is
    // kept for each placement.
    EXPECT_TRUE(IsAvailable(RewardedVideo, "b"));
    EXPECT_THAT(Events("availability"),
                ElementsAre("mopub_video_availability_check ad_availability_status=False placement=a",
                            "mopub_interstitial_availability_check ad_availability_status=False placement=Default",
                            "mopub_video_availability_check ad_availability_status=False placement=a",
                            "mopub_video_availability_check ad_availability_status=True placement=b"));
}

TEST_F(AdvertisingManagerTest, RewardedPlacementRunsThroughItsMainListAndThenItsLoop) {
    struct Rewards final : IAbTestRewardSettingsData {
        [[nodiscard]] OrderedMap<std::string, RewardSettings> GetRewardsSettings() const override {
            return {{"chest", RewardSettings::Default()}};
        }
    };
    settings->abTestData.push_back(std::make_shared<Rewards>());
    Start();
    std::vector<int> states;
    // The manager reads the level from the shared player at each call, so raising it here walks
    // through the lists: level 2 gives state 2, levels 4 and 5 give state 1. Levels count from 1,
    // and 0 is refused below.
    for (player->level = 1; player->level <= 7; ++player->level)
        states.push_back(static_cast<int>(manager->GetPlacementSettings("chest").showAdsState));
    EXPECT_THAT(states, ElementsAre(0, 2, 0, 1, 1, 0, 1));
    EXPECT_THROW(static_cast<void>(manager->GetPlacementSettings("other")), ArgumentError);
    player->level = 0;
    EXPECT_THROW(static_cast<void>(manager->GetPlacementSettings("chest")), ArgumentError);
}

TEST_F(AdvertisingManagerTest, InfoOverTheServicesFollowsLevelAndDeletion) {
    AdsNecessaryInfoServiceImplementation info;
    // Before the services exist there is no level to read, and -1 says so.
    EXPECT_EQ(info.CurrentPlayerLevel(), -1);
    Start();
    std::vector<int> heard;
    info.OnPlayerLevelUpdate.Subscribe([&](int level) { heard.push_back(level); });
    info.OnPersonalDataDeletingDetect.Subscribe([&] { heard.push_back(0); });
    EXPECT_FALSE(info.IsPersonalDataDeleted() || info.CurrentPlayerLevel() < 0);
    core::Services::StatisticsManager()->SetCurrentLevelNumber(7);
    core::EventDispatcher::Dispatch(core::PrivacyPersonalDataDeletingDetected());
    // The 7 is the level passed on by its event, and the 0 is the mark that the deletion handler
    // adds.
    EXPECT_THAT(heard, ElementsAre(7, 0));
}

} // namespace
} // namespace brisklane::tests
