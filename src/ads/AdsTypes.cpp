/*
 * Registers the ads module's types with the type system in one call, the cross-promotion ones
 * first, through a function of their own.
 */
#include "ads/AdsTypes.h"

#include "ads/crosspromo/CrossPromoService.h"
#include "ads/manager/AdvertisingManager.h"
#include "ads/mediation/QvMoPubManager.h"
#include "ads/mediation/TestMoPub.h"
#include "ads/simulated/AdvertisingEditorCanvas.h"

namespace brisklane::ads {

void RegisterAdsTypes() {
    RegisterCrossPromoTypes();
    RegisterTypes<AdvertisingManager, QvMoPubManager, TestMoPub, AdvertisingEditorCanvas, BannerView>();
}

} // namespace brisklane::ads
