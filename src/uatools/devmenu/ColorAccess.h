#pragma once

#include "engine/render/Gradient.h"
#include "engine/resources/Asset.h"

#include <span>

namespace brisklane::uatools::devmenu {

/// Reads and writes the colours of one kind of object. A target of another kind, or none, is left alone and reads as
/// nothing.
class IColorAccess {
public:
    virtual ~IColorAccess() = default;

    [[nodiscard]] virtual bool IsGradientApplicable() const { return false; }
    [[nodiscard]] virtual int ColorsCount() const { return 1; }
    virtual void SetColor(Object* target, std::span<const Color> colors) const = 0;
    [[nodiscard]] virtual std::optional<std::vector<Color>> GetColor(const Object* target) const = 0;
    [[nodiscard]] virtual std::string GetColorFieldNameByIndex(int /*index*/) const { return "Color"; }
    /// Only a kind that `IsGradientApplicable` has a gradient; the others ignore these, or raise `NotSupportedError`.
    virtual void SetGradient(Object* /*target*/, const Gradient& /*gradient*/) const {}
    [[nodiscard]] virtual std::optional<Gradient> GetGradient(const Object* /*target*/) const { return {}; }
};

enum class SchemeType { None, Material, UiImage, LineRenderer, TextMesh, AdvancedText };

/// Null for the types that need a `SchemeAdapter`.
[[nodiscard]] const IColorAccess* FindBuiltInColorAccess(SchemeType type);

/// An accessor that is authored as an asset.
class SchemeAdapter : public Asset, public IColorAccess {
public:
    void SetColor(Object* /*target*/, std::span<const Color> /*colors*/) const override {}
    [[nodiscard]] std::optional<std::vector<Color>> GetColor(const Object* /*target*/) const override { return {}; }
};

/// Has a slot for each of the named colour properties of a material.
class MaterialSchemeAdapter final : public SchemeAdapter {
public:
    static void Describe(TypeBuilder<MaterialSchemeAdapter>& type);

    [[nodiscard]] const std::vector<std::string>& ShaderProperties() const { return shaderProperties; }
    [[nodiscard]] int ColorsCount() const override { return static_cast<int>(shaderProperties.size()); }
    void SetColor(Object* target, std::span<const Color> colors) const override;
    [[nodiscard]] std::optional<std::vector<Color>> GetColor(const Object* target) const override;
    [[nodiscard]] std::string GetColorFieldNameByIndex(int index) const override;

private:
    std::vector<std::string> shaderProperties;
};

} // namespace brisklane::uatools::devmenu
