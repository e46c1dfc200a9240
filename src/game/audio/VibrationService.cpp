/*
 * Lets a haptic through when the player's switch allows it and both waits are over. The service
 * asks the preferences at each call, then hands over to the player component, which keeps the
 * times.
 */
#include "game/audio/VibrationService.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/data/PrefsService.h"

namespace brisklane::game {

void VibrationPlayer::PlayVibration(HapticKind kind) {
    const double now = Time::RealtimeSinceStart();
    const double* last = lastVibrationTime.Find(kind);
    const float* delay = vibrationDelays.Find(kind);
    // A kind's first haptic has no stored time and passes this test. With the default 0.05, one
    // played at 10.00 s drops its like at 10.03 s.
    const bool isTooEarly = last && now - *last + Time::Tolerance < (delay ? *delay : MinVibrationDelay);
    // A dropped call stores no time, so a burst of early calls can't push the next haptic back.
    if (isTooEarly || Time::SinceStart() + Time::Tolerance < lockedUntil)
        return;
    Haptics::Play(kind);
    lockedUntil = Time::SinceStart() + MinVibrationDelay;
    lastVibrationTime[kind] = now;
}

VibrationService::VibrationService(std::shared_ptr<IPrefsService> prefsService)
    : prefsService(std::move(prefsService)),
      player(SceneObject::Create("VibrationPlayer").AddComponent<VibrationPlayer>()) {}

bool VibrationService::IsVibrationDisabled() const {
    return prefsService->GetBool(disabledKey, false);
}

void VibrationService::SetVibrationDisabled(bool value) {
    prefsService->SetBool(disabledKey, value);
}

void VibrationService::PlayVibration(HapticKind kind) {
    if (!IsVibrationDisabled())
        player->PlayVibration(kind);
}

} // namespace brisklane::game
