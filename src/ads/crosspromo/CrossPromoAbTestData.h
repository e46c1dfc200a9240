#pragma once

#include "core/services/AbTestContracts.h"
#include "engine/math/Math.h"

namespace brisklane::ads {

/// A screen that the in-game widget may stand on, or a set of them.
enum class Placement { None = 0, InGame = 1, MainMenu = 2, StartLevel = 4, FinishLevel = 8, RewardedWindow = 16 };

/// JSON has a set as its number, or as names joined by commas.
void Describe(TypeBuilder<Placement>& type);

/// The remotely tunable values of cross-promotion. A field's name is its key in the remote configuration.
class CrossPromoAbTestData final : public core::ICrossPromoAdvertisingAbTestData {
public:
    CrossPromoAbTestData();
    static void Describe(TypeBuilder<CrossPromoAbTestData>& type);

    Color xPromoInterstitialAppNameColor = Color::White();
    Color xPromoInterstitialAppNameShadowColor = Color::Black();
    Color xPromoInterstitialBackgroundColor = Color::Black();
    /// Real seconds until a promotion with an end card can be skipped, and one without can be closed.
    float xPromoInterstitialSkipButtonShowDelay = 4;
    float xPromoInterstitialCloseButtonShowDelay = 2;
    bool xPromoInterstitialIsVideoLooped = false;

    Color xPromoInGameBackgroundColor = Color::White();
    Color xPromoInGameButtonColor = Color::White();
    std::string xPromoInGameText = "OUR OTHER GAMES";
    int xPromoInGameTextSize = 28;
    Vector2 xPromoInGameSize = {400, 480};
    /// Infinity leaves the widget where its template puts it.
    Vector2 xPromoInGamePosition = Vector2(std::numeric_limits<float>::infinity());
    float xPromoInGameRotation = 0;
    Placement xPromoInGamePlacement = Placement::MainMenu;
    int xPromoInGameStartLevel = 1;
    bool xPromoInGameCloseOnClick = false;
};

} // namespace brisklane::ads
