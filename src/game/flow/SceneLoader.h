#pragma once

#include "ads/crosspromo/CrossPromoAbTestData.h"
#include "ads/manager/AdvertisingSettings.h"
#include "ads/mediation/MoPubAbTestKeysData.h"
#include "core/services/StartupContracts.h"
#include "engine/scene/Component.h"

namespace brisklane::game {

class LoaderScreen;

/// The game's entry. Behind the splash it tells the modules how this game uses them, and runs their start-up queue.
class SceneLoader final : public Component {
public:
    static void Describe(TypeBuilder<SceneLoader>& type);

    /// Raised once every service has started, before the splash fades.
    static Event<>& OnServicesInitialized();

private:
    void OnCreate() override;
    void OnStart() override;

    void BindSettings();
    void AdvertisingManager_OnInitialized();
    static void RefreshAdvertisingNecessaryInfo();
    void Initialization_OnError(core::IRegisterable& registerable, core::InitializationStatus status);
    void ReportFailure();

    Handle<LoaderScreen> loaderScreen;
    std::shared_ptr<ads::CrossPromoAbTestData> crossPromoAbTestData = std::make_shared<ads::CrossPromoAbTestData>();
    std::shared_ptr<ads::DefaultAdvertisingTestData> advertisingAbTestData =
        std::make_shared<ads::DefaultAdvertisingTestData>();
    std::shared_ptr<ads::MoPubAbTestKeysData> moPubAbTestKeysData = std::make_shared<ads::MoPubAbTestKeysData>();
};

} // namespace brisklane::game
