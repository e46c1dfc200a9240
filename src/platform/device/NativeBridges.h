#pragma once

#include "core/graphics/ITextureLoader.h"
#include "engine/render/Texture.h"

/// Bridges that have nothing behind them on Android. They exist so that their callers build on every platform.
namespace brisklane::platform {

struct QvMemoryWarningManager {
    static void RegisterMemoryWarning(Action<> callback);
    static void UnregisterMemoryWarning(const Action<>& callback);
    /// Where a platform reports a warning.
    static void MemoryWarningCallback();
};

struct QvRatePopupManager {
    [[nodiscard]] static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

struct QvSwipeHandlerManager {
    static void Update() {}
    [[nodiscard]] static std::string PopHistory() { return {}; }
};

struct QvSystemSharingManager {
    using Text = const std::string&;

    static void Share(Text /*text*/, Text /*imagePath*/, Text /*url*/) {}
    static void Share(Text text, const Texture& imageTexture, Text url);
    static void Share(Text /*text*/, std::string_view /*imageBytes*/, int /*width*/, int /*height*/, Text /*url*/) {}
};

struct QvTextureManager {
    /// Where a platform registers its loader with the texture manager. Android leaves loading to the engine.
    static void RuntimeInitialize() {}

    class QvTextureLoader final : public core::ITextureLoader {
    public:
        void Init(Callback callbackLoad, Callback callbackFail) override;
        [[nodiscard]] core::TextureInfo GetInfo(const std::string&) override { return {}; }
        core::NativeTexture LoadTexture(const std::string&, bool) override { return 0; }
        core::NativeTexture LoadTextureAsync(const std::string&, bool) override { return 0; }
        void ReleaseTexture(core::NativeTexture) override {}
        void Deinit() override { Init({}, {}); }

        /// Where a platform reports the end of a load.
        static void OnTextureLoad(core::NativeTexture textureID, core::NativeTexture newTexturePointer);
        static void OnTextureFail(core::NativeTexture textureID, core::NativeTexture newTexturePointer);
    };
};

} // namespace brisklane::platform
