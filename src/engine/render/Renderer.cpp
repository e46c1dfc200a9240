/*
 * Keeps a renderer's materials and fills in draw calls from them. The default is loaded when an
 * empty list is first asked for, so `OwnMaterials` and `MakeCall` go through `SharedMaterials`
 * before they index the list.
 */
#include "engine/render/Renderer.h"

#include "engine/resources/Resources.h"

namespace brisklane::engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("materials", &Renderer::materials)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("isStill", &Renderer::isStill);
}

const Renderer::MaterialList& Renderer::SharedMaterials() const {
    if (materials.empty())
        materials.push_back(Resources::Require<Material>(defaultMaterialPath));
    return materials;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!material)
        throw ArgumentNullError("material");
    // Makes room for a first material without loading the default.
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
    owned.resize(SharedMaterials().size());
    // A slot is cloned only if it does not hold this renderer's own copy, so a material set later
    // is copied at the next call.
    for (size_t index = 0; index < owned.size(); ++index)
        if (owned[index] != materials[index])
            owned[index] = materials[index] = materials[index]->Clone();
    return materials;
}

void Renderer::OnLoaded() {
    if (std::ranges::count(materials, nullptr) > 0)
        throw ContentError("materials: one is null");
}

DrawCall Renderer::MakeCall(const Geometry& geometry, size_t part) const {
    const MaterialList& list = SharedMaterials();
    // The call points into this renderer, which must outlive it. Parts beyond the list take the
    // last material: part 3 of two uses index 1.
    return {.geometry = &geometry,
            .material = list[std::min(part, list.size() - 1)].get(),
            .properties = &propertyBlock,
            .model = GetTransform().LocalToWorld(),
            .sortingLayer = sortingLayer,
            .sortingOrder = sortingOrder,
            .center = GetTransform().Position()};
}

} // namespace brisklane::engine
