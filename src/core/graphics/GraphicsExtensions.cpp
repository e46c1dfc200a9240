/*
 * Helpers that apply one change to a whole object tree, or to whichever baked light texture a
 * material's shader declares. The tree helpers collect components of one kind and treat each in
 * turn. The texture helpers share one choice of key, so reading and writing reach the same
 * property.
 */
#include "core/graphics/GraphicsExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace brisklane::core {
namespace {

constexpr PropertyId LightmapKey = "_Lightmap";
constexpr PropertyId AoKey = "_AO";

// Asks what the shader declares, not whether the material has a texture set there.
bool HasTexture(const Material& material, PropertyId key) {
    return std::ranges::count(material.GetShader()->Textures(), key, &Shader::TextureProperty::id) > 0;
}

std::optional<PropertyId> LightmapKeyOf(const Material& material) {
    // The order decides: for a shader with both, "_Lightmap" is used and "_AO" is left alone.
    for (const PropertyId key : {LightmapKey, AoKey})
        if (HasTexture(material, key))
            return key;
    return std::nullopt;
}

} // namespace

void EngineClassesExtension::FillParent(Transform& transform) {
    if (auto* rect = transform.Owner().GetComponent<RectTransform>()) {
        rect->SetAnchors({Vector2(0), Vector2(1)});
        // With the anchors at the parent's corners, zero offsets leave no margin. A local scale
        // other than 1 would still make the rectangle miss the parent's edges.
        rect->SetOffsets({}, {});
        transform.SetLocalScale(Vector3(1));
    }
}

void SceneObjectExtension::SetSortingLayerRecursively(SceneObject& object, int sortingLayer,
                                                      std::optional<int> sortingOrder) {
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
        renderer->sortingLayer = sortingLayer;
        // Without a given order each renderer keeps its own, so their order among themselves
        // survives the change of layer.
        renderer->sortingOrder = sortingOrder.value_or(renderer->sortingOrder);
    }
    if (sortingOrder)
        for (Canvas* canvas : object.GetComponentsInChildren<Canvas>(true))
            canvas->SetSortingOrder(*sortingOrder);
}

void SceneObjectExtension::Render(RenderPass& pass, const SceneObject& object, Vector3 position, Quaternion rotation,
                                  Vector3 scale, const Material* replacement) {
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!renderer->mesh)
            continue;
        const Transform& pose = renderer->GetTransform();
        // Keeps the part's offset from the root: with the root at (10, 0, 0), a part at (12, 1, 0)
        // and a `position` of (0, 0, 5), the origin is (2, 1, 5).
        const Vector3 origin = position + pose.Position() - object.GetTransform().Position();
        const auto& materials = renderer->SharedMaterials();
        const auto& parts = renderer->mesh->Data().parts;
        // Parts and materials are paired by index, so three parts with two materials give two
        // draws. A `replacement` doesn't raise this limit.
        for (size_t i = 0; i < std::min(parts.size(), materials.size()); ++i)
            pass.Add({.geometry = &renderer->mesh->GetGeometry(),
                      .firstIndex = parts[i].firstIndex,
                      .indexCount = parts[i].indexCount,
                      .material = replacement ? replacement : materials[i].get(),
                      .model = Compose(origin, rotation * pose.Rotation(), scale * pose.WorldScale()),
                      .center = origin});
    }
}

// Also true when the shader has "_Lightmap" too, and then `GetLightmapTexture` gives that one
// instead.
bool MaterialExtension::IsAOMaterial(const Material& material) {
    return HasTexture(material, AoKey);
}

std::shared_ptr<Texture> MaterialExtension::GetLightmapTexture(const Material& material) {
    const auto key = LightmapKeyOf(material);
    return key ? material.GetTexture(*key) : nullptr;
}

void MaterialExtension::SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture) {
    if (const auto key = LightmapKeyOf(material))
        material.SetTexture(*key, std::move(texture));
}

void SceneObjectAnimationExtension::PlayFX(SceneObject& object) {
    std::ranges::for_each(object.GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::Play);
    std::ranges::for_each(object.GetComponentsInChildren<Animation>(), &Animation::Play);
}

void SceneObjectAnimationExtension::StopFX(SceneObject& object, bool cleanup) {
    for (ParticleSystem* effect : object.GetComponentsInChildren<ParticleSystem>()) {
        effect->Stop();
        if (cleanup)
            effect->Clear();
    }
    std::ranges::for_each(object.GetComponentsInChildren<Animation>(), &Animation::Stop);
}

void SceneObjectAnimationExtension::ResetFX(SceneObject& object) {
    // Clears the living particles, so none of the old run mixes with the new one.
    StopFX(object, true);
    PlayFX(object);
}

void SceneObjectAnimationExtension::ResetAnimationToStart(SceneObject& object) {
    for (Animation* animation : object.GetComponentsInChildren<Animation>()) {
        animation->Stop();
        // Comes after the stop, because stopping alone doesn't put the pose on the object.
        animation->Sample();
    }
}

// The speed is assigned, not multiplied: two calls with 2 give 2, not 4.
void SceneObjectAnimationExtension::SpeedFX(SceneObject& object, float speed) {
    for (Animation* animation : object.GetComponentsInChildren<Animation>())
        animation->speed = speed;
    for (ParticleSystem* effect : object.GetComponentsInChildren<ParticleSystem>())
        effect->simulationSpeed = speed;
}

} // namespace brisklane::core
