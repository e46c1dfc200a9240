#pragma once

#include "base/Global.h"

#include <memory>

namespace brisklane::game {

class ILevelService;
class IPlayerDataService;
class IPrefsService;
class IRateUsService;
class IScreenService;
class ISoundsService;
class IUaService;
class IVfxService;
class IVibrationService;

/// The game's own services, made together at the first use and kept for the whole run. The game controller must exist
/// by then, and the ad manager should: the sound service listens to the one that it finds. Main thread only.
class ServicesHub {
public:
    /// Sets each service, in the order in which they depend on each other.
    using Maker = void (*)(ServicesHub& hub);

    static ServicesHub& Instance() { return Global<ServicesHub>(); }
    /// The rooms that implement the services sit above this one, so the game names its maker with its types, before
    /// any scene loads. The maker outlives every hub.
    static void SetMaker(Maker maker);

    /// Raises `InvalidOperationError` while no maker is set.
    ServicesHub();

    [[nodiscard]] IPlayerDataService& PlayerDataService() const { return *playerDataService; }
    [[nodiscard]] IPrefsService& PrefsService() const { return *prefsService; }
    [[nodiscard]] ILevelService& LevelService() const { return *levelService; }
    [[nodiscard]] IScreenService& ScreenService() const { return *screenService; }
    [[nodiscard]] IUaService& UaService() const { return *uaService; }
    [[nodiscard]] IVibrationService& VibrationService() const { return *vibrationService; }
    [[nodiscard]] IVfxService& VfxService() const { return *vfxService; }
    [[nodiscard]] IRateUsService& RateUsService() const { return *rateUsService; }
    [[nodiscard]] ISoundsService& SoundsService() const { return *soundsService; }

    /// The services that were built on the replaced one keep using it.
    void SetPlayerDataService(std::shared_ptr<IPlayerDataService> value) { playerDataService = std::move(value); }
    void SetPrefsService(std::shared_ptr<IPrefsService> value) { prefsService = std::move(value); }
    void SetLevelService(std::shared_ptr<ILevelService> value) { levelService = std::move(value); }
    void SetScreenService(std::shared_ptr<IScreenService> value) { screenService = std::move(value); }
    void SetUaService(std::shared_ptr<IUaService> value) { uaService = std::move(value); }
    void SetVibrationService(std::shared_ptr<IVibrationService> value) { vibrationService = std::move(value); }
    void SetVfxService(std::shared_ptr<IVfxService> value) { vfxService = std::move(value); }
    void SetRateUsService(std::shared_ptr<IRateUsService> value) { rateUsService = std::move(value); }
    void SetSoundsService(std::shared_ptr<ISoundsService> value) { soundsService = std::move(value); }

private:
    // In the order in which they are made.
    std::shared_ptr<IPrefsService> prefsService;
    std::shared_ptr<IScreenService> screenService;
    std::shared_ptr<IUaService> uaService;
    std::shared_ptr<IVfxService> vfxService;
    std::shared_ptr<IVibrationService> vibrationService;
    std::shared_ptr<ISoundsService> soundsService;
    std::shared_ptr<IPlayerDataService> playerDataService;
    std::shared_ptr<ILevelService> levelService;
    std::shared_ptr<IRateUsService> rateUsService;
};

} // namespace brisklane::game
