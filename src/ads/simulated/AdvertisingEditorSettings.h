#pragma once

#include "ads/manager/AdModules.h"
#include "engine/math/Math.h"

namespace brisklane::ads {

/// How the simulated network's ads look and behave. Lengths are pixels of a screen of 1080 x 1920, and are scaled to
/// the real one.
struct AdvertisingEditorSettings {
    /// The value is the density in dots per inch.
    enum class DeviceDPI {
        None = 0,
        Iphone5 = 326,
        Iphone7Plus = 401,
        IphoneX = 463,
        IphoneXr = 324,
        IphoneXsMax = 456,
        SamsungS8 = 568,
        XiaomiRN5 = 403,
    };
    enum class BannerSizeType {
        BannerType_320x50,
        BannerType_300x250,
        BannerType_728x90,
        BannerType_160x600,
        BaneerType_Custom
    };
    enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    struct DeviceSettings {
        [[nodiscard]] int CurrentDeviceDPI() const {
            if (currentDeviceDPI != DeviceDPI::None)
                return static_cast<int>(currentDeviceDPI);
            return customDeviceDPI != 0 ? customDeviceDPI : static_cast<int>(DeviceDPI::IphoneX);
        }

        DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
        int customDeviceDPI = 0;
    };

    struct CustomBannerSettings {
        [[nodiscard]] float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0; }
        [[nodiscard]] float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0; }

        BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
        BannerPosition position = BannerPosition::Bottom;
        /// Like the standard sizes, in points of 1/160 inch.
        Vector2 customBannerSize;
        bool useNotchArea = true;
        float notchAreaSize = 63;
        bool useHomeButtonArea = true;
        float homeButtonAreaSize = 44;
    };

    struct VideoSettings {
        /// An ad that is closed sooner counts as skipped.
        float fullScreenAdDuration = 15;
        float interstitialCloseButtonDelay = 5;
        bool shouldUseUnscaledDeltaTime = false;
    };

    std::vector<AdModule> supportedModules;
    DeviceSettings deviceSettings;
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
};

} // namespace brisklane::ads
