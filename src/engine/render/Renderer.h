#pragma once

#include "engine/render/Drawable.h"

namespace brisklane::engine {

/// Something drawn with materials. They are shared with everything else that names them, until it is asked for its own.
class Renderer : public Drawable {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    static void Describe(TypeBuilder<Renderer>& type);

    /// Never empty: each kind of renderer has a default.
    [[nodiscard]] const MaterialList& SharedMaterials() const;
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return SharedMaterials().front(); }
    /// Replaces the first one.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Copies the shared materials at the first call, so that changes show on this renderer alone.
    [[nodiscard]] const MaterialList& OwnMaterials();
    [[nodiscard]] const std::shared_ptr<Material>& OwnMaterial() { return OwnMaterials().front(); }

    [[nodiscard]] const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }

    void OnLoaded() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// One that, like the scenery, neither moves nor changes for many frames at a time costs little to draw while it
    /// does not: see `StillPicture`.
    bool isStill = false;

protected:
    [[nodiscard]] bool IsStill() const override { return isStill; }

    explicit Renderer(const char* defaultMaterialPath) : defaultMaterialPath(defaultMaterialPath) {}

    /// A call for one part of a geometry, with this renderer's material for that part, properties, pose and order.
    [[nodiscard]] DrawCall MakeCall(const Geometry& geometry, size_t part = 0) const;

    MaterialPropertyBlock propertyBlock;

private:
    const char* defaultMaterialPath;
    mutable MaterialList materials;
    /// Those of `materials` that this renderer copied.
    MaterialList owned;
};

} // namespace brisklane::engine
