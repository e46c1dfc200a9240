/*
 * Keeps the bridges' callbacks in globals: a list of subscribers for memory warnings, and a single
 * load and fail pair for textures. The static report functions pass their arguments on to whatever
 * is registered at that moment.
 */
#include "platform/device/NativeBridges.h"

#include "base/Event.h"
#include "base/Global.h"

namespace brisklane::platform {
namespace {

using core::NativeTexture;
using Loader = QvTextureManager::QvTextureLoader;

struct MemoryWarnings {
    Event<> onMemoryWarning;
};

struct TextureCallbacks {
    Loader::Callback callbackTextureLoad;
    Loader::Callback callbackTextureFail;
};

} // namespace

void QvMemoryWarningManager::RegisterMemoryWarning(Action<> callback) {
    Global<MemoryWarnings>().onMemoryWarning.Subscribe(std::move(callback));
}

void QvMemoryWarningManager::UnregisterMemoryWarning(const Action<>& callback) {
    Global<MemoryWarnings>().onMemoryWarning.Unsubscribe(callback);
}

void QvMemoryWarningManager::MemoryWarningCallback() {
    Global<MemoryWarnings>().onMemoryWarning.Raise();
}

void QvSystemSharingManager::Share(Text text, const Texture& imageTexture, Text url) {
    // The encoded bytes are a temporary that lives until this call returns, so an overload that
    // needs them longer has to copy them.
    Share(text, imageTexture.ToPicture().EncodeJpeg(100), imageTexture.Width(), imageTexture.Height(), url);
}

void Loader::Init(Callback callbackLoad, Callback callbackFail) {
    // Replaces both callbacks together and for every loader, since they are not kept per instance.
    // `Deinit` uses this to drop them.
    Global<TextureCallbacks>() = {std::move(callbackLoad), std::move(callbackFail)};
}

void Loader::OnTextureLoad(NativeTexture textureID, NativeTexture newTexturePointer) {
    Global<TextureCallbacks>().callbackTextureLoad(textureID, newTexturePointer);
}

void Loader::OnTextureFail(NativeTexture textureID, NativeTexture newTexturePointer) {
    Global<TextureCallbacks>().callbackTextureFail(textureID, newTexturePointer);
}

} // namespace brisklane::platform
