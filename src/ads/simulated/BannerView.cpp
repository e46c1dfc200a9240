/*
 * Turns banner settings into a rectangle on the screen. Show asks GetBannerSettings for a layout
 * and applies it to viewRect; the layout scales a size in points by a whole multiplier and then
 * shifts the banner inwards from its anchor. The calculation is static and changes nothing, though
 * it depends on the current screen orientation.
 */
#include "ads/simulated/BannerView.h"

#include "base/Text.h"
#include "engine/input/Screen.h"

namespace brisklane::ads {
namespace {

constexpr double PointsPerInch = 160;
constexpr char BannerDescription[] = "BANNER: {0}";

Vector2 SizeInPoints(const BannerView::BannerSettings& settings) {
    using enum AdvertisingEditorSettings::BannerSizeType;
    switch (settings.sizeType) {
    case BannerType_320x50: return {320, 50};
    case BannerType_300x250: return {300, 250};
    case BannerType_728x90: return {728, 90};
    case BannerType_160x600: return {160, 600};
    case BaneerType_Custom: return settings.customBannerSize;
    }
    return {};
}

// Coordinates are fractions of the screen, with (0, 0) at the bottom left. The result is empty
// only for a value outside the enum.
std::optional<Vector2> AnchorOf(AdvertisingEditorSettings::BannerPosition position) {
    using enum AdvertisingEditorSettings::BannerPosition;
    switch (position) {
    case Top: return Vector2(0.5f, 1);
    case Bottom: return Vector2(0.5f, 0);
    case TopLeft: return Vector2(0, 1);
    case TopRight: return Vector2(1, 1);
    case BottomLeft: return Vector2(0, 0);
    case BottomRight: return Vector2(1, 0);
    }
    return std::nullopt;
}

} // namespace

void BannerView::Describe(TypeBuilder<BannerView>& type) {
    type.Field("viewRect", &BannerView::viewRect, Required()).Field("viewText", &BannerView::viewText, Required());
}

void BannerView::Show(const BannerSettings& bannerSettings, const DeviceSettings& deviceSettings,
                      const std::string& placementName) {
    const BannerViewSettings layout = GetBannerSettings(bannerSettings, deviceSettings);
    viewRect->SetAnchors(Anchors::At(layout.anchor));
    viewRect->SetAnchoredPosition(layout.positionShift);
    viewRect->SetSizeDelta(layout.size);
    viewText->SetText(Format(BannerDescription, placementName));
    Owner().SetActive(true);
}

BannerViewSettings BannerView::GetBannerSettings(const BannerSettings& bannerSettings,
                                                 const DeviceSettings& deviceSettings) {
    const Vector2 size = SizeInPoints(bannerSettings) * static_cast<float>(GetBannerSizeMultiplier(deviceSettings));
    const auto anchor = AnchorOf(bannerSettings.position);
    if (!anchor)
        return {size};
    // The home button area matters only to banners on the bottom edge.
    const Vector2 home(0, anchor->y == 0 ? bannerSettings.HomeButtonAreaSize() : 0);
    // The first term moves the centre half a banner inwards, so that its edge touches the
    // screen's. With the defaults, 320 x 50 points become 960 x 150 pixels; at Bottom the shift is
    // 75 + 44 = 119 upwards, and in portrait at Top it is -75 - 63 = -138.
    return {size, *anchor, (0.5f - *anchor) * size + home + GetNotchAreaSizeShift(bannerSettings)};
}

int BannerView::GetBannerSizeMultiplier(const DeviceSettings& deviceSettings) {
    // Rounds to a whole number: 463 / 160 = 2.89 gives 3, and 326 / 160 = 2.04 gives 2. In the
    // default rounding mode a tie goes to the even number, so 400 / 160 = 2.5 gives 2.
    return static_cast<int>(std::lrint(deviceSettings.CurrentDeviceDPI() / PointsPerInch));
}

Vector2 BannerView::GetNotchAreaSizeShift(const BannerSettings& bannerSettings) {
    // The fallback of (0.5, 0.5) touches no edge, so it gets no shift in any orientation.
    const Vector2 anchor = AnchorOf(bannerSettings.position).value_or(Vector2(0.5f));
    const float notch = bannerSettings.NotchAreaSize();
    switch (Screen::Orientation()) {
    case ScreenOrientation::Portrait: return {0, anchor.y == 1 ? -notch : 0};
    case ScreenOrientation::PortraitUpsideDown: return {0, anchor.y == 0 ? notch : 0};
    case ScreenOrientation::LandscapeLeft: return {anchor.x == 1 ? -notch : 0, 0};
    case ScreenOrientation::LandscapeRight: return {anchor.x == 0 ? notch : 0, 0};
    }
    return {};
}

} // namespace brisklane::ads
