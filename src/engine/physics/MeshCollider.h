#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace brisklane::engine {

/// A mesh's triangles or, when `convex`, its hull. A dynamic body needs the hull.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    /// Set it again after changing the mesh's data.
    void SetSharedMesh(std::shared_ptr<Mesh> value);

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

    std::shared_ptr<Mesh> mesh;
    bool convex = false;
};

} // namespace brisklane::engine
