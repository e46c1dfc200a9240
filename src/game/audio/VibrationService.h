#pragma once

#include "base/OrderedMap.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/Component.h"

namespace brisklane::game {

class IPrefsService;

class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    /// The player's stored switch.
    [[nodiscard]] virtual bool IsVibrationDisabled() const = 0;
    virtual void SetVibrationDisabled(bool value) = 0;

    /// A haptic that comes too soon after another is dropped.
    virtual void PlayVibration(HapticKind kind) = 0;
    /// The least seconds between two haptics of that kind.
    virtual void SetVibrationDelay(HapticKind kind, float delay) = 0;
    virtual void ResetVibrationDelay(HapticKind kind) = 0;
};

/// Spaces haptics out: each kind by its own delay in real time, and all of them by the least delay in game time.
class VibrationPlayer final : public Component {
public:
    static constexpr float MinVibrationDelay = 0.05f;

    void PlayVibration(HapticKind kind);

    OrderedMap<HapticKind, float> vibrationDelays;

private:
    OrderedMap<HapticKind, double> lastVibrationTime;
    double lockedUntil = 0;
};

class VibrationService final : public IVibrationService {
public:
    static constexpr char VibrationDisabledKey[] = "is_vibration_disabled";

    explicit VibrationService(std::shared_ptr<IPrefsService> prefsService);

    [[nodiscard]] bool IsVibrationDisabled() const override;
    void SetVibrationDisabled(bool value) override;
    void PlayVibration(HapticKind kind) override;
    void SetVibrationDelay(HapticKind kind, float delay) override { player->vibrationDelays[kind] = delay; }
    void ResetVibrationDelay(HapticKind kind) override { player->vibrationDelays.Remove(kind); }

private:
    std::shared_ptr<IPrefsService> prefsService;
    Handle<VibrationPlayer> player;
    /// Kept as a string, so that asking in each frame allocates nothing.
    const std::string disabledKey = VibrationDisabledKey;
};

} // namespace brisklane::game
