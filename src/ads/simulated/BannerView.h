#pragma once

#include "ads/simulated/AdvertisingEditorSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brisklane::ads {

struct BannerViewSettings {
    Vector2 size;
    Vector2 anchor;
    /// Of the banner's centre, from the anchor.
    Vector2 positionShift;
};

/// The simulated banner, as large and where a real one would be.
class BannerView final : public Component {
public:
    using BannerSettings = AdvertisingEditorSettings::CustomBannerSettings;
    using DeviceSettings = AdvertisingEditorSettings::DeviceSettings;

    static void Describe(TypeBuilder<BannerView>& type);

    void Show(const BannerSettings& bannerSettings, const DeviceSettings& deviceSettings,
              const std::string& placementName);
    void Hide() { Owner().SetActive(false); }

    [[nodiscard]] static BannerViewSettings GetBannerSettings(const BannerSettings& bannerSettings,
                                                              const DeviceSettings& deviceSettings);
    /// Pixels for each point.
    [[nodiscard]] static int GetBannerSizeMultiplier(const DeviceSettings& deviceSettings);
    /// Moves a banner away from the edge that has the notch in the screen's current orientation.
    [[nodiscard]] static Vector2 GetNotchAreaSizeShift(const BannerSettings& bannerSettings);

private:
    Handle<RectTransform> viewRect;
    Handle<Text> viewText;
};

} // namespace brisklane::ads
