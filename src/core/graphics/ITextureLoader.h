#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <string>

namespace brisklane::core {

/// The graphics driver's name of a texture; zero is none.
using NativeTexture = std::uintptr_t;

struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
};

/// A platform's own way of turning image files into textures.
class ITextureLoader {
public:
    /// Given what `LoadTextureAsync` returned and the finished texture, on any thread.
    using Callback = Action<NativeTexture, NativeTexture>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Callback callbackLoad, Callback callbackFail) = 0;
    [[nodiscard]] virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    /// Both give zero when they fail.
    virtual NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeTexture texturePointer) = 0;
    virtual void Deinit() = 0;
};

} // namespace brisklane::core
