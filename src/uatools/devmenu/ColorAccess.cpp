/*
 * Gives different kinds of objects one common way to read and write their colours.
 * FindBuiltInColorAccess maps a scheme type to a shared accessor without state, while materials go
 * through an adapter asset that lists its shader properties. Each accessor checks the target's
 * class itself, so callers can pass a plain Object pointer. Reads return the colours in the same
 * slot order that writes expect, so a result can be written back later.
 */
#include "uatools/devmenu/ColorAccess.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMesh.h"

namespace brisklane::uatools::devmenu {

namespace {

using Colors = std::optional<std::vector<Color>>;

// An empty list gives a clear colour, so an image or text is then made transparent and does not
// keep its old colour.
Color FirstOf(std::span<const Color> colors) {
    return colors.empty() ? Color::Clear() : colors.front();
}

class UiImageColorAccess final : public IColorAccess {
    void SetColor(Object* target, std::span<const Color> colors) const override {
        if (auto* image = dynamic_cast<Image*>(target))
            image->SetColor(FirstOf(colors));
    }
    Colors GetColor(const Object* target) const override {
        const auto* image = dynamic_cast<const Image*>(target);
        return image ? Colors(std::vector{image->GetColor()}) : std::nullopt;
    }
};

/// Takes exactly that class of 3D text.
template <class T>
class TextColorAccess : public IColorAccess {
    // The typeid comparison rejects subclasses, which a dynamic_cast would let through, and makes
    // the static_casts below valid. The null test must come first, because typeid on a
    // dereferenced null pointer throws.
    static bool Takes(const Object* target) { return target && typeid(*target) == typeid(T); }

    void SetColor(Object* target, std::span<const Color> colors) const override {
        if (Takes(target))
            static_cast<T*>(target)->color = FirstOf(colors);
    }
    Colors GetColor(const Object* target) const override {
        return Takes(target) ? Colors(std::vector{static_cast<const T*>(target)->color}) : std::nullopt;
    }
};
using TextMeshColorAccess = TextColorAccess<TextMesh>;

/// Its text has no gradient; asking for one is a caller's mistake.
class AdvancedTextColorAccess final : public TextColorAccess<AdvancedText> {
    // IsGradientApplicable stays false for this class, so a caller that asks it first does not get
    // here.
    void SetGradient(Object* /*target*/, const Gradient& /*gradient*/) const override { throw NoGradient(); }
    std::optional<Gradient> GetGradient(const Object* /*target*/) const override { throw NoGradient(); }

    static NotSupportedError NoGradient() { return NotSupportedError("An advanced text has no colour gradient."); }
};

class LineRendererColorAccess final : public IColorAccess {
    bool IsGradientApplicable() const override { return true; }
    int ColorsCount() const override { return 2; }
    std::string GetColorFieldNameByIndex(int index) const override { return index == 0 ? "StartColor" : "EndColor"; }

    void SetColor(Object* target, std::span<const Color> colors) const override {
        auto* line = dynamic_cast<LineRenderer*>(target);
        // Each end is written only if its colour is given: with one colour the start changes and
        // the end stays as it was.
        if (line && !colors.empty())
            line->SetStartColor(colors[0]);
        if (line && colors.size() > 1)
            line->SetEndColor(colors[1]);
    }
    Colors GetColor(const Object* target) const override {
        const auto* line = dynamic_cast<const LineRenderer*>(target);
        return line ? Colors(std::vector{line->StartColor(), line->EndColor()}) : std::nullopt;
    }
    void SetGradient(Object* target, const Gradient& gradient) const override {
        if (auto* line = dynamic_cast<LineRenderer*>(target))
            line->colorGradient = gradient;
    }
    std::optional<Gradient> GetGradient(const Object* target) const override {
        const auto* line = dynamic_cast<const LineRenderer*>(target);
        return line ? std::optional(line->colorGradient) : std::nullopt;
    }
};

template <class Access>
const IColorAccess* Shared() {
    // One instance for each accessor class, built on first use and kept until the program exits.
    // Callers share the pointer and must not delete it.
    static const Access access;
    return &access;
}

} // namespace

const IColorAccess* FindBuiltInColorAccess(SchemeType type) {
    switch (type) {
    case SchemeType::UiImage: return Shared<UiImageColorAccess>();
    case SchemeType::LineRenderer: return Shared<LineRendererColorAccess>();
    case SchemeType::TextMesh: return Shared<TextMeshColorAccess>();
    case SchemeType::AdvancedText: return Shared<AdvancedTextColorAccess>();
    // None and Material end up here. A type added to the enum does too until it gets a case, and
    // then depends on an adapter.
    default: return nullptr;
    }
}

void MaterialSchemeAdapter::Describe(TypeBuilder<MaterialSchemeAdapter>& type) {
    type.Base<SchemeAdapter>().Field("shaderProperties", &MaterialSchemeAdapter::shaderProperties);
}

void MaterialSchemeAdapter::SetColor(Object* target, std::span<const Color> colors) const {
    // Colours pair with properties by index and the shorter list decides: with three properties
    // and two colours, the third property keeps its value.
    if (auto* material = dynamic_cast<Material*>(target))
        for (size_t i = 0; i < std::min(shaderProperties.size(), colors.size()); ++i)
            material->SetColor(shaderProperties[i], colors[i]);
}

Colors MaterialSchemeAdapter::GetColor(const Object* target) const {
    const auto* material = dynamic_cast<const Material*>(target);
    if (!material)
        return std::nullopt;
    // A material without listed properties gives an empty list, which differs from the nullopt for
    // a target that is no material.
    std::vector<Color> colors;
    for (const std::string& property : shaderProperties)
        colors.push_back(material->GetColor(property));
    return colors;
}

std::string MaterialSchemeAdapter::GetColorFieldNameByIndex(int index) const {
    // The range test covers negative indices as well, and a slot that does not exist gets an empty
    // name.
    return index >= 0 && index < ColorsCount() ? shaderProperties[index] : "";
}

} // namespace brisklane::uatools::devmenu
