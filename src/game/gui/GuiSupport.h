#pragma once

#include "core/services/AdvertisingContracts.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::game {

// What the screens of this folder share.

[[nodiscard]] core::IAdvertisingManager& RequireAdManager();

/// Bursts in the middle of `parent`, and removes itself.
void ThrowConfetti(Transform& parent);
/// Calls back after the interstitial that follows a result, however it ends, or at once when there is none to show.
void ShowResultInterstitial(Action<> then);
/// Drops the level that has ended and shows the menu, which closes the calling screen.
void ReturnToMenu();

} // namespace brisklane::game
