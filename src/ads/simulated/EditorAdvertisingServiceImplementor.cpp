/*
 * Simulates an ad service whose modules show their ads on AdvertisingEditorCanvas. The constructor
 * makes a module for each supported kind; Initialize hands over to Start on the main thread, which
 * announces success and schedules LoadAds, and that makes the modules available. A shown ad
 * reports back by two routes: the callback passed to the canvas for the show, and the canvas's
 * global event for the hide.
 */
#include "ads/simulated/EditorAdvertisingServiceImplementor.h"

#include "ads/simulated/AdvertisingEditorCanvas.h"
#include "core/scheduling/Scheduler.h"

namespace brisklane::ads {
namespace {

// Serves both as the real wait before LoadAds and as the delay that the modules report.
constexpr int LoadSeconds = 1;

// The part common to the three kinds: settings, availability and the reports from the canvas. Base
// is the module's abstract class, which supplies the Invoke methods and AdModule().
template <class Base>
class EditorModule : public Base {
public:
    EditorModule(IAdvertisingService& service, AdvertisingEditorSettings settings)
        : Base(service), settings(std::move(settings)) {
        // Subscribing needs only the global event, so no canvas is created yet.
        AdvertisingEditorCanvas::OnEditorAdHide().Subscribe(this,
                                                            &EditorModule::AdvertisingEditorCanvas_OnEditorAdHide);
    }

    void Invoke_OnAdRespond(int delay, AdActionResultType result, const std::string& errorDescription,
                            const std::string& adIdentifier) override {
        // Set before the base class handles the response, so that code run from there already
        // finds the ad available. A later failure does not clear the flag, and neither does
        // showing an ad; only the setters can.
        isAvailable = isAvailable || result == AdActionResultType::Success;
        Base::Invoke_OnAdRespond(delay, result, errorDescription, adIdentifier);
    }

protected:
    [[nodiscard]] AdvertisingEditorCanvas::ShowCallback ShowReport() { return {this, &EditorModule::Invoke_OnAdShow}; }

    const AdvertisingEditorSettings settings;
    bool isAvailable = false;

private:
    // The event is shared by all kinds, so each module receives every hide and passes on just its
    // own. An ad closed before its time is reported as Skip.
    void AdvertisingEditorCanvas_OnEditorAdHide(AdModule module, bool isSuccess) {
        if (module == this->AdModule())
            this->Invoke_OnAdHide(isSuccess ? AdActionResultType::Success : AdActionResultType::Skip, "",
                                  AdvertisingEditorCanvas::AdIdentifier);
    }
};

class AdvertisingEditorRewardedVideoModuleImplementor final : public EditorModule<RewardedVideoModuleImplementor> {
public:
    using EditorModule::EditorModule;
    [[nodiscard]] bool IsVideoAvailable() const override { return isAvailable; }
    void SetIsVideoAvailable(bool value) override { isAvailable = value; }
    void ShowVideo(Text placementName) override {
        AdvertisingEditorCanvas::Instance().ShowRewardedVideo(placementName, settings.videoSettings, ShowReport());
    }
};

class AdvertisingEditorInterstitialModuleImplementor final : public EditorModule<InterstitialModuleImplementor> {
public:
    using EditorModule::EditorModule;
    [[nodiscard]] bool IsInterstitialAvailable() const override { return isAvailable; }
    void SetIsInterstitialAvailable(bool value) override { isAvailable = value; }
    void ShowInterstitial(Text placementName) override {
        AdvertisingEditorCanvas::Instance().ShowInterstitial(placementName, settings.videoSettings, ShowReport());
    }
};

class AdvertisingEditorBannerModuleImplementor final : public EditorModule<BannerModuleImplementor> {
public:
    using EditorModule::EditorModule;
    [[nodiscard]] bool IsBannerAvailable() const override { return isAvailable; }
    void SetIsBannerAvailable(bool value) override { isAvailable = value; }
    void ShowBanner(Text placementName) override {
        AdvertisingEditorCanvas::Instance().ShowBanner(placementName, settings.customBannerSettings,
                                                       settings.deviceSettings, ShowReport());
    }
    // A banner has no end to reach, so hiding it counts as success. This goes through Instance(),
    // which creates the canvas if there is none.
    void HideBanner() override { AdvertisingEditorCanvas::Instance().HideAdView(core::AdModule::Banner, true); }
};

} // namespace

// Modules keep the order of the settings, and an empty list gives a service without modules. A
// kind listed twice gets two modules, both of which report each hide of that kind.
EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings) {
    for (const AdModule module : settings.supportedModules) {
        if (module == AdModule::RewardedVideo)
            modules.push_back(std::make_shared<AdvertisingEditorRewardedVideoModuleImplementor>(*this, settings));
        else if (module == AdModule::Interstitial)
            modules.push_back(std::make_shared<AdvertisingEditorInterstitialModuleImplementor>(*this, settings));
        else if (module == AdModule::Banner)
            modules.push_back(std::make_shared<AdvertisingEditorBannerModuleImplementor>(*this, settings));
        else
            throw NotSupportedError("Module " + EnumName(module) + " is not implemented in the simulated network");
    }
}

// Decided at compile time by __ANDROID__ alone; builds for other targets return true.
bool EditorAdvertisingServiceImplementor::IsSupportedByCurrentPlatform() const {
#ifdef __ANDROID__
    return false;
#else
    return true;
#endif
}

void EditorAdvertisingServiceImplementor::Initialize() {
    // Initialize may run on a worker, while Start raises events and uses the scheduler, so Start
    // is posted to the main thread.
    MainThread::Post({this, &EditorAdvertisingServiceImplementor::Start});
}

void EditorAdvertisingServiceImplementor::Start() {
    // Raised before loading is scheduled, so listeners learn of the initialization before the
    // first ad response.
    OnServiceInitialized.Raise(*this, core::InitializationStatus::Success);
    core::Scheduler::Instance().CallMethodWithDelay(this, {this, &EditorAdvertisingServiceImplementor::LoadAds},
                                                    LoadSeconds);
}

void EditorAdvertisingServiceImplementor::LoadAds() {
    for (const auto& module : modules)
        module->Invoke_OnAdRespond(LoadSeconds, AdActionResultType::Success, "", "");
}

} // namespace brisklane::ads
