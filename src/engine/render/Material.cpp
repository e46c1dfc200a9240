/*
 * Keeps shader property values by hashed name, and fills materials from JSON or from code. Floats,
 * vectors and colours share one map of four-component vectors, while textures have their own. Each
 * write goes through `Touch`, whose new stamp tells a reader that the block has changed.
 */
#include "engine/render/Material.h"

#include "base/Global.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Resources.h"

namespace brisklane::engine {
namespace {

struct PropertyStamps {
    std::uint64_t last = 0;
};

struct MaterialFile {
    std::shared_ptr<Shader> shader;
    std::optional<int> queue;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vector4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::shared_ptr<Texture>> textures;

    static void Describe(TypeBuilder<MaterialFile>& type) {
        type.Field("shader", &MaterialFile::shader, Required())
            .Field("queue", &MaterialFile::queue)
            .Field("floats", &MaterialFile::floats)
            .Field("vectors", &MaterialFile::vectors)
            .Field("colors", &MaterialFile::colors)
            .Field("textures", &MaterialFile::textures);
    }
};

} // namespace

Vector4 MaterialPropertyBlock::GetVector(PropertyId id) const {
    const Vector4* value = values.Find(id);
    return value ? *value : Vector4();
}

Color MaterialPropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(PropertyId id) const {
    const auto* texture = textures.Find(id);
    return texture ? *texture : nullptr;
}

void MaterialPropertyBlock::Touch() {
    // One counter serves all blocks, so two that are set separately get different stamps. The
    // first is 1, which leaves 0 to blocks that were never set.
    stamp = ++Global<PropertyStamps>().last;
}

const Texture* MaterialPropertyBlock::FindTexture(PropertyId id) const {
    const auto* texture = textures.Find(id);
    return texture ? texture->get() : nullptr;
}

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>().Attribute(JsonConverter{.read = [](const JsonValue& json, void* target) {
        const auto file = ReadContent<MaterialFile>(json);
        auto& material = *static_cast<Material*>(target);
        // Must come first, since it writes the shader's defaults and queue over what is there. As
        // the lists share a map, a name in both `vectors` and `colors` ends up with the colour.
        material.SetShader(file.shader);
        material.queue = file.queue.value_or(material.queue);
        for (const auto& [name, value] : file.floats)
            material.SetFloat(name, value);
        for (const auto& [name, value] : file.vectors)
            material.SetVector(name, value);
        for (const auto& [name, value] : file.colors)
            material.SetColor(name, value);
        for (const auto& [name, value] : file.textures)
            material.SetTexture(name, value);
    }});
}

std::shared_ptr<Material> Material::Clone() const {
    // The defaults written here are replaced by the next line, which also copies the stamp. A
    // material without a shader raises `ArgumentNullError`.
    auto copy = std::make_shared<Material>(shader);
    static_cast<MaterialPropertyBlock&>(*copy) = *this;
    copy->queue = queue;
    copy->SetName(Name());
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> value) {
    if (!value)
        throw ArgumentNullError("shader");
    shader = std::move(value);
    queue = shader->State().queue;
    // Values whose names the new shader lacks stay in the block.
    for (const auto& property : shader->Values())
        SetVector(property.id, property.defaultValue);
}

} // namespace brisklane::engine
