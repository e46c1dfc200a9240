#pragma once

#include "engine/scene/Object.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brisklane::engine {

/// Faulty content. The message names the file and the field.
struct ContentError : Error {
    using Error::Error;
};

/// Something loaded by resource path and held by `shared_ptr`: a texture, a material, a table of settings. Unless its
/// type has an `AssetLoader`, it is a JSON file of its described fields.
class Asset : public Object {
public:
    /// For a loaded asset, its resource path.
    [[nodiscard]] const std::string& Name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }

private:
    std::string assetName;
};

/// An attribute of an asset type that has a file format of its own. Errors need not name the file.
struct AssetLoader {
    /// With their dots, in the order tried.
    std::vector<std::string> extensions;
    std::shared_ptr<Asset> (*load)(const std::filesystem::path& file);
};

} // namespace brisklane::engine
