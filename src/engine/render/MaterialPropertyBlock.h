#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Texture.h"

namespace brisklane::engine {

/// The name of a shader property, hashed. A constant one costs nothing at run time.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

inline constexpr PropertyId MainTextureProperty = "_MainTex";
inline constexpr PropertyId ColorProperty = "_Color";

/// Values of shader properties. On a renderer they override those of its materials. Setting a property again
/// allocates nothing, and one that the shader lacks is ignored.
class MaterialPropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, Vector4 value) {
        values[id] = value;
        Touch();
    }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
        textures[id] = std::move(texture);
        Touch();
    }

    /// What is not set reads as zero or null.
    [[nodiscard]] float GetFloat(PropertyId id) const { return GetVector(id).x; }
    [[nodiscard]] Vector4 GetVector(PropertyId id) const;
    [[nodiscard]] Color GetColor(PropertyId id) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    [[nodiscard]] const Vector4* FindValue(PropertyId id) const { return values.Find(id); }
    [[nodiscard]] const Texture* FindTexture(PropertyId id) const;

    /// Changes with each value set, and is the same for two blocks only if one is a copy of the other, or neither was
    /// ever set.
    [[nodiscard]] std::uint64_t Stamp() const { return stamp; }

private:
    void Touch();

    std::uint64_t stamp = 0;
    OrderedMap<PropertyId, Vector4> values;
    OrderedMap<PropertyId, std::shared_ptr<Texture>> textures;
};

} // namespace brisklane::engine
