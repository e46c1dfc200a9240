#pragma once

#include "engine/render/Shader.h"

namespace brisklane::engine {

/// A shader with values for its properties, which start at the shader's defaults.
class Material final : public Asset, public MaterialPropertyBlock {
public:
    /// For content, which must then name a shader.
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);
    static void Describe(TypeBuilder<Material>& type);

    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    [[nodiscard]] const std::shared_ptr<Shader>& GetShader() const { return shader; }
    [[nodiscard]] int Queue() const { return queue; }

    /// "_Color" and "_MainTex".
    [[nodiscard]] Color MainColor() const { return GetColor(ColorProperty); }
    void SetMainColor(Color color) { SetColor(ColorProperty, color); }
    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty, std::move(texture)); }

private:
    void SetShader(std::shared_ptr<Shader> value);

    std::shared_ptr<Shader> shader;
    int queue = 0;
};

} // namespace brisklane::engine
