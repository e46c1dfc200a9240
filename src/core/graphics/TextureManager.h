#pragma once

#include "core/graphics/ITextureLoader.h"
#include "engine/render/Texture.h"

/// Turns image files into textures, through the platform's loader if one is registered. The loads never give null: what
/// cannot be loaded is a small placeholder. Main thread only, but the loader may call back on any.
namespace brisklane::core::TextureManager {

/// Ends the loader in use. The new one is initialised at the next load; null is ignored.
void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);

[[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps = false);
/// Gives a texture at once, whose content and size change when the load ends.
[[nodiscard]] std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                                        int preloadHeight);
/// Stops its load, and hands the loader's texture back. The texture object stays.
void UnloadTexture(const std::shared_ptr<Texture>& texture);

/// For tools: null, with an error in the log, for a file that is missing or no picture.
[[nodiscard]] std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps = false);

} // namespace brisklane::core::TextureManager
