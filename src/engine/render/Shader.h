#pragma once

#include "engine/render/MaterialPropertyBlock.h"

namespace brisklane::engine {

class ShaderProgram;

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply, Max };
enum class CullMode { Back, Front, Off };

/// The soft edges of opaque meshes are drawn here: over the shadows, and under the particles.
inline constexpr int EdgeQueue = 2950;
/// Queues from here on are drawn back to front, after the opaque ones.
inline constexpr int FirstTransparentQueue = 2500;

struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    int queue = 2000;
};

/// A ".shader" file (docs/content-format.md). It is compiled when it is first drawn; if that fails, an error that names
/// the file is raised once, and whatever uses the shader is not drawn.
class Shader final : public Asset {
public:
    struct ValueProperty {
        std::string name;
        PropertyId id;
        int components;
        Vector4 defaultValue;
    };
    struct TextureProperty {
        std::string name;
        PropertyId id;
        bool defaultsToBlack;
        /// Whether the source asks if the texture is set, so that it needs a variant for either answer.
        bool selectsVariant = false;
    };
    struct Variant {
        bool skinned = false;
        /// For the lines of `MeshEdges`.
        bool drawsEdges = false;
        /// Bit n stands for `Textures()[n]`.
        std::uint32_t setTextures = 0;

        bool operator==(const Variant&) const = default;
    };

    static constexpr size_t MaxTextures = 16;

    /// Raises `ContentError` for a faulty directive or property.
    explicit Shader(std::string_view source);
    ~Shader() override;
    static void Describe(TypeBuilder<Shader>& type);

    [[nodiscard]] const RenderState& State() const { return state; }
    [[nodiscard]] const std::vector<ValueProperty>& Values() const { return values; }
    [[nodiscard]] const std::vector<TextureProperty>& Textures() const { return textures; }

    /// Null when it does not compile. For the renderer.
    [[nodiscard]] const ShaderProgram* Program(Variant variant) const;
    /// How many variants it has compiled so far, each of which cost a frame a few milliseconds.
    [[nodiscard]] size_t CompiledVariants() const { return programs.size(); }

private:
    class Parser;

    std::string text;
    RenderState state;
    std::vector<ValueProperty> values;
    std::vector<TextureProperty> textures;
    mutable OrderedMap<Variant, std::unique_ptr<ShaderProgram>> programs;
};

} // namespace brisklane::engine
