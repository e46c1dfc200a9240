#pragma once

#include "core/util/ScriptableSingleton.h"
#include "engine/render/Texture.h"

namespace brisklane::platform {

struct SplashInfo {
    static void Describe(TypeBuilder<SplashInfo>& type);
    /// The long side over the short one.
    [[nodiscard]] float AspectRatio() const;

    std::string splashName;
    int width = 0;
    int height = 0;
};

class QvSplashSettings final : public core::ScriptableSingleton<QvSplashSettings> {
public:
    static void Describe(TypeBuilder<QvSplashSettings>& type);

    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    std::vector<SplashInfo> splashInfos;
};

/// Picks the loader picture that fits the screen best. An empty list of pictures raises `OutOfRangeError`.
class QvSplashManager {
public:
    struct SplashData {
        std::shared_ptr<Texture> texture;
        bool needRotate = false;
        /// The picture's pixels for each of the screen's, so that it covers the screen.
        float pixelsPerMeter = 0;
        /// Its size on the screen.
        Vector2 newResolution;
    };

    /// Loads "Textures/Loader/loader_WxH.png" from the streaming assets. Android ignores the orientation.
    [[nodiscard]] static SplashData GetSplashData(bool isUseLandscapeOrientation);
    /// The one nearest in size among those of the screen's shape, or else the one nearest in shape. It sorts the list.
    [[nodiscard]] static SplashInfo GetBestFitSplashScreen(Vector2 screenSize, std::vector<SplashInfo>& infosArray);
    /// The smallest or the largest; one record displaces another only by being so on both sides.
    [[nodiscard]] static SplashInfo GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infosArray);
    [[nodiscard]] static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);
};

} // namespace brisklane::platform
