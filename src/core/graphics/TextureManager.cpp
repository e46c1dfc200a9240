/*
 * Loads image files into textures, through a registered platform loader if there is one and
 * otherwise by reading and decoding the file here. Asynchronous loads return a placeholder at once
 * and fill that same object later, so callers can keep the pointer. The shared state tracks
 * unfinished loads by weak references, which don't keep an unwanted texture alive.
 */
#include "core/graphics/TextureManager.h"

#include "base/Files.h"
#include "base/Global.h"
#include "core/assets/AssetReference.h"
#include "core/util/CustomDebug.h"

#include <map>

namespace brisklane::core::TextureManager {
namespace {

struct State : Trackable {
    std::shared_ptr<ITextureLoader> externalLoader;
    bool initialized = false;
    /// The files being read without a loader. Dropping one drops its load.
    std::map<std::weak_ptr<Texture>, std::shared_ptr<AssetStreaming>, std::owner_less<>> loadingFiles;

    /// Recursive, since a loader may call back before it has returned.
    std::recursive_mutex mutex;
    // Keyed by the name that the loader gave at the start, which is what its callbacks pass as
    // their first argument.
    std::map<NativeTexture, std::weak_ptr<Texture>> loadingTextures;

    void OnTextureLoad(NativeTexture textureId, NativeTexture newTexturePointer) {
        const std::scoped_lock lock(mutex);
        if (newTexturePointer == 0)
            return;
        // Taking the record out means that one load renames its texture at most once. The texture
        // may be gone by now, and then nothing is renamed.
        if (const auto record = loadingTextures.extract(textureId); record)
            if (const auto texture = record.mapped().lock())
                texture->SetExternalName(static_cast<unsigned>(newTexturePointer));
    }

    void OnTextureFail(NativeTexture textureId, NativeTexture) {
        const std::scoped_lock lock(mutex);
        loadingTextures.erase(textureId);
    }

    ITextureLoader* InitializedLoader() {
        // The loader is set up at its first use, not when registered. The flag is raised before
        // `Init` runs, so a nested call won't start it again.
        if (externalLoader && !std::exchange(initialized, true))
            externalLoader->Init({this, &State::OnTextureLoad}, {this, &State::OnTextureFail});
        return externalLoader.get();
    }
};

std::shared_ptr<Texture> MakePlaceholder(bool doMipMaps, int width = 4, int height = 4) {
    // Unknown sizes may come in as zero, and are raised to 1.
    return std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), TextureFormat::Rgba,
                                     TextureSampling{.mipmaps = doMipMaps});
}

bool LoadImage(Texture& texture, std::string_view bytes) {
    try {
        // If decoding throws, `Replace` isn't reached and the texture keeps its placeholder image.
        texture.Replace(Picture::Decode(bytes));
        return true;
    } catch (const FormatError&) {
        CustomDebug::LogError("Can't load image");
        return false;
    }
}

std::shared_ptr<Texture> LoadExternal(ITextureLoader& loader, decltype(&ITextureLoader::LoadTexture) load,
                                      const std::string& imagePath, bool doMipMaps) {
    const TextureInfo info = loader.GetInfo(imagePath);
    const NativeTexture handle = info.exist ? (loader.*load)(imagePath, doMipMaps) : 0;
    if (handle == 0)
        return MakePlaceholder(doMipMaps);
    // Takes the real size from the loader's info, since the pixels stay with the driver and are
    // never decoded here.
    auto texture = MakePlaceholder(doMipMaps, info.width, info.height);
    texture->SetExternalName(static_cast<unsigned>(handle));
    return texture;
}

} // namespace

void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    auto& state = Global<State>();
    if (!newLoader)
        return;
    // A raised flag means that there is an old loader and that it was set up. Lowering it makes
    // the new one get its own `Init` at the first load.
    if (std::exchange(state.initialized, false))
        state.externalLoader->Deinit();
    state.externalLoader = std::move(newLoader);
}

std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps) {
    if (ITextureLoader* loader = Global<State>().InitializedLoader())
        return LoadExternal(*loader, &ITextureLoader::LoadTexture, imagePath, doMipMaps);
    auto texture = MakePlaceholder(doMipMaps);
    AssetStreaming file(imagePath);
    if (const StreamingRequest* request = file.GetWWW())
        LoadImage(*texture, request->Bytes());
    return texture;
}

std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                          int preloadHeight) {
    auto& state = Global<State>();
    if (ITextureLoader* loader = state.InitializedLoader()) {
        // Held until the load is recorded, so a callback on another thread waits and then finds
        // the record.
        const std::scoped_lock lock(state.mutex);
        auto texture = LoadExternal(*loader, &ITextureLoader::LoadTextureAsync, imagePath, doMipMaps);
        if (texture->ExternalName() != 0)
            state.loadingTextures[texture->ExternalName()] = texture;
        return texture;
    }

    auto texture = MakePlaceholder(doMipMaps, preloadWidth, preloadHeight);
    // The local copy keeps the request alive during the call below, even if the callback runs at
    // once and erases the map's entry.
    const auto file = state.loadingFiles[texture] = std::make_shared<AssetStreaming>(imagePath);
    file->GetWWWAsync([&state, waiting = std::weak_ptr(texture)](const StreamingRequest* request) {
        if (const auto target = waiting.lock(); target && request)
            LoadImage(*target, request->Bytes());
        // The map orders its keys by owner, so the entry is found even after the texture has died.
        state.loadingFiles.erase(waiting);
    });
    return texture;
}

void UnloadTexture(const std::shared_ptr<Texture>& texture) {
    auto& state = Global<State>();
    state.loadingFiles.erase(texture);
    const std::scoped_lock lock(state.mutex);
    const NativeTexture handle = texture ? texture->ExternalName() : 0;
    if (handle == 0)
        return;
    // The record goes and the name is zeroed before the release, so a late callback can't rename
    // this texture and a second unload does nothing.
    state.loadingTextures.erase(handle);
    texture->SetExternalName(0);
    if (state.externalLoader)
        state.externalLoader->ReleaseTexture(handle);
}

// Reads the path directly, without a loader, and gives null on failure where `LoadTexture` gives a
// placeholder.
std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps) {
    const auto bytes = ReadFile(imagePath);
    if (!bytes) {
        CustomDebug::LogError("File <" + imagePath + "> does not exist");
        CustomDebug::LogError("Image bytes is null");
        return nullptr;
    }
    auto texture = MakePlaceholder(doMipMaps);
    return LoadImage(*texture, *bytes) ? texture : nullptr;
}

} // namespace brisklane::core::TextureManager
