/*
 * Chooses a splash picture by comparing shapes and sizes regardless of orientation, loads it and
 * works out the scale at which it covers the screen. `GetSplashData` drives this with the list
 * from the settings, which the choice reorders in place.
 */
#include "platform/device/QvSplashManager.h"

#include "core/graphics/TextureManager.h"
#include "core/util/PathUtils.h"
#include "engine/input/Screen.h"

namespace brisklane::platform {

using namespace core;

namespace {

// Makes portrait and landscape comparable: 1080x1920 and 1920x1080 both give (1920, 1080).
Vector2 LongSideFirst(Vector2 size) {
    return {std::max(size.x, size.y), std::min(size.x, size.y)};
}

float AspectRatioOf(Vector2 size) {
    const Vector2 sides = LongSideFirst(size);
    // A short side of zero gives the largest float instead of a division by zero, so such a record
    // sorts behind those of ordinary shape.
    return sides.y > 0 ? sides.x / sides.y : std::numeric_limits<float>::max();
}

const SplashInfo& First(const std::vector<SplashInfo>& infos) {
    if (infos.empty())
        throw OutOfRangeError("There is no splash picture to choose from.", "infosArray");
    return infos.front();
}

} // namespace

void SplashInfo::Describe(TypeBuilder<SplashInfo>& type) {
    type.Field("splashName", &SplashInfo::splashName)
        .Field("width", &SplashInfo::width)
        .Field("height", &SplashInfo::height);
}

float SplashInfo::AspectRatio() const {
    return AspectRatioOf({width, height});
}

void QvSplashSettings::Describe(TypeBuilder<QvSplashSettings>& type) {
    type.Field("splashNames", &QvSplashSettings::splashNames)
        .Field("additionalScreens", &QvSplashSettings::additionalScreens)
        .Field("splashInfos", &QvSplashSettings::splashInfos);
}

QvSplashManager::SplashData QvSplashManager::GetSplashData(bool) {
    const Vector2 screen = Screen::Size();
    // Swapping the screen's sides does not affect the choice, which puts the long side first
    // anyway; it shows only in the log.
    const SplashInfo info = GetBestFitSplashScreen({screen.y, screen.x}, QvSplashSettings::Instance().splashInfos);
    const std::string path =
        PathUtils::GetStreamingAssetsPng(fmt::format("Textures/Loader/loader_{}x{}", info.width, info.height));
    const auto texture = TextureManager::LoadTexture(PathUtils::AppendWwwFilePrefix(path), false);

    const Vector2 ratios = texture->Size() / screen;
    // The smaller ratio makes the picture cover the screen. For a 1536x2048 picture on a 1080x1920
    // screen the ratios are about 1.42 and 1.07; dividing by the latter gives 1440x1920, which
    // overhangs in width only.
    const float scale = std::min(ratios.x, ratios.y);
    return {.texture = texture, .pixelsPerMeter = scale, .newResolution = texture->Size() / scale};
}

SplashInfo QvSplashManager::GetBestFitSplashScreen(Vector2 screenSize, std::vector<SplashInfo>& infosArray) {
    const float aspectRatio = AspectRatioOf(screenSize);
    std::ranges::stable_sort(infosArray, {}, std::bind_front(&CompareAspectRatio, aspectRatio));

    // After the sort the first record is the nearest in shape, and it stays the choice if none
    // matches the screen's shape.
    const SplashInfo* best = &First(infosArray);
    float bestDifference = std::numeric_limits<float>::infinity();
    for (const SplashInfo& info : infosArray) {
        const Vector2 offsets = glm::abs(LongSideFirst(screenSize) - LongSideFirst({info.width, info.height}));
        // On a tie the earlier record stays: for a 1920x1080 screen, 1280x720 and 2560x1440 both
        // differ by 640 + 360 = 1000.
        if (Approximately(info.AspectRatio(), aspectRatio) && offsets.x + offsets.y < bestDifference) {
            best = &info;
            bestDifference = offsets.x + offsets.y;
        }
    }
    CustomDebug::LogFormat("Loaded splash: {0} : ({1:F1}, {2:F1})", best->splashName, screenSize.x, screenSize.y);
    return *best;
}

SplashInfo QvSplashManager::GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infosArray) {
    const auto isSmaller = [](const SplashInfo& a, const SplashInfo& b) {
        return a.width < b.width && a.height < b.height;
    };
    const SplashInfo* boundary = &First(infosArray);
    // The result can depend on the order of the list: of 100x300 and 200x200 neither is smaller on
    // both sides, so whichever comes first is kept.
    for (const SplashInfo& info : infosArray)
        if (isGetMin ? isSmaller(info, *boundary) : isSmaller(*boundary, info))
            boundary = &info;
    return *boundary;
}

float QvSplashManager::CompareAspectRatio(float screenAspectRation, const SplashInfo& info) {
    return std::abs(screenAspectRation - info.AspectRatio());
}

} // namespace brisklane::platform
