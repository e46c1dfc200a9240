#include "ads/AdsTypes.h"

#include "ads/manager/AdvertisingManager.h"
#include "ads/mediation/QvMoPubManager.h"
#include "ads/mediation/TestMoPub.h"
#include "ads/simulated/AdvertisingEditorCanvas.h"

namespace brisklane::ads {

void RegisterAdsTypes() {
    RegisterTypes<AdvertisingManager, QvMoPubManager, TestMoPub, AdvertisingEditorCanvas, BannerView>();
}

} // namespace brisklane::ads
