/*
 * Brings the game from the splash to the point where its services run. Once the splash is up, the
 * start binds the settings singletons, gives the initialization queue its two callbacks and
 * applies its configuration. On success the advertising data is refreshed, the shared event is
 * raised and the splash hides, while a reported failure puts a message on the splash and leaves it
 * there. The A/B test objects are shared: the same instances go into the test settings and to the
 * advertising side.
 */
#include "game/flow/SceneLoader.h"

#include "ads/crosspromo/CrossPromoAdvertisingServiceImplementor.h"
#include "ads/mediation/MoPubAdvertisingServiceImplementor.h"
#include "ads/simulated/EditorAdvertisingServiceImplementor.h"
#include "core/services/InitializationQueue.h"
#include "core/services/Services.h"
#include "game/data/InGameAbTestData.h"
#include "game/flow/AdvertisingNecessaryGameData.h"
#include "game/flow/LoaderScreen.h"
#include "platform/abtest/AbTestServiceSettings.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "platform/attribution/AppsFlyerCrossPromoTracker.h"

namespace brisklane::game {

using namespace ads;
using namespace core;
using namespace platform;

// Only the splash is required. The A/B test objects have initializers in the class, so they exist
// even when the scene sets none.
void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
    type.Field("loaderScreen", &SceneLoader::loaderScreen, Required())
        .Field("crossPromoAbTestData", &SceneLoader::crossPromoAbTestData)
        .Field("advertisingAbTestData", &SceneLoader::advertisingAbTestData)
        .Field("moPubAbTestKeysData", &SceneLoader::moPubAbTestKeysData);
}

Event<>& SceneLoader::OnServicesInitialized() {
    // The local type identifies this event alone, so other code can reach it only through this
    // function.
    struct ServicesInitialized : Event<> {};
    return Global<ServicesInitialized>();
}

void SceneLoader::OnCreate() {
    // The splash's own OnStart does nothing unless it is showing, so it is shown in this earlier
    // step.
    loaderScreen->Show();
}

void SceneLoader::OnStart() {
    bool isStarting = false;
    Guarded([&] {
        // The settings are registered before the queue is applied, so that the services it starts
        // can find them.
        BindSettings();
        if (!InitializationQueueConfiguration::DoesInstanceExist())
            return;
        InitializationQueue::Instance()
            .SetOnComplete({this, &SceneLoader::AdvertisingManager_OnInitialized})
            .SetOnError({this, &SceneLoader::Initialization_OnError})
            .Apply(InitializationQueueConfiguration::Instance());
        // Set as the last step, so both a missing queue configuration and an exception on the way
        // here leave it false and end in the failure message.
        isStarting = true;
    });
    if (!isStarting)
        ReportFailure();
}

void SceneLoader::BindSettings() {
    const auto analytics = std::make_shared<AnalyticsManagerSettings>();
    analytics->services = {
        std::make_shared<AppsFlyerAnalyticsServiceImplementor>(QvAppsFlyerSettings::GetAppsFlyerSettings())};

    const auto abTest = std::make_shared<AbTestServiceSettings>();
    abTest->projectName = "brisklane";
    abTest->SetTestData(std::make_shared<InGameAbTestData>(), advertisingAbTestData, crossPromoAbTestData,
                        moPubAbTestKeysData);

    // One object serves both the cross-promotion service and the manager's advertisingInfo, from
    // where RefreshAdvertisingNecessaryInfo fetches it again.
    const auto gameData = std::make_shared<AdvertisingNecessaryGameData>();
    const auto advertising = std::make_shared<AdvertisingManagerSettings>();
    advertising->adServices = {std::make_shared<MoPubAdvertisingServiceImplementor>(moPubAbTestKeysData),
                               std::make_shared<CrossPromoAdvertisingServiceImplementor>(
                                   gameData, crossPromoAbTestData, std::make_shared<AppsFlyerCrossPromoTracker>()),
                               std::make_shared<EditorAdvertisingServiceImplementor>(AdvertisingEditorSettings{
                                   {AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo}})};
    advertising->advertisingInfo = gameData;
    advertising->abTestData = {advertisingAbTestData, crossPromoAbTestData};

    // All three settings objects are complete before the first is registered, so an exception
    // while building them leaves none registered.
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(analytics);
    Services::CreateServiceSingleton<IAbTestServiceSettings, AbTestServiceSettings>(abTest);
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(advertising);
}

void SceneLoader::AdvertisingManager_OnInitialized() {
    const bool isRunning = Guarded([&] {
        // The listeners are set up before the event is raised, so its handlers run with the
        // advertising data already connected.
        RefreshAdvertisingNecessaryInfo();
        OnServicesInitialized().Raise();
    });
    if (isRunning)
        loaderScreen->Hide();
    else
        ReportFailure();
}

void SceneLoader::RefreshAdvertisingNecessaryInfo() {
    // The cast is to a reference, so an object of another type throws std::bad_cast, which the
    // caller's guard turns into the failure message.
    dynamic_cast<AdvertisingNecessaryGameData&>(*Services::AdvertisingManagerSettings()->advertisingInfo)
        .InitListeners();
}

// A Warning is only logged, and the splash goes on waiting for the queue to complete.
void SceneLoader::Initialization_OnError(IRegisterable& /*registerable*/, InitializationStatus status) {
    CustomDebug::LogErrorFormat("Error has occured while initialization: {0}", EnumName(status));
    // A service may report on any thread.
    if (status != InitializationStatus::Warning)
        MainThread::Post({this, &SceneLoader::ReportFailure});
}

void SceneLoader::ReportFailure() {
    loaderScreen->ShowFailure();
}

} // namespace brisklane::game
