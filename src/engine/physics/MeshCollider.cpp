/*
 * Builds the Bullet shape for a mesh, either a convex hull of its points or the exact triangles.
 * The scale is multiplied into the points with its sign, so a negative one mirrors the shape.
 * Later edits to the mesh do not reach a built shape until `SetSharedMesh` marks it stale.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Bodies.h"

namespace brisklane::engine {
namespace {

/// Bullet's default would make a hull visibly larger than its mesh.
constexpr float HullMargin = 0.005f;

class TriangleShape final : public btBvhTriangleMeshShape {
public:
    // Bullet keeps only a pointer to the triangles, so the shape owns them too. The base is
    // initialised first, while `source` still holds the mesh.
    explicit TriangleShape(std::unique_ptr<btTriangleMesh> source)
        : btBvhTriangleMeshShape(source.get(), true), triangles(std::move(source)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

} // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    // Done even for the same pointer, since its data may have changed.
    InvalidateShape();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    if (!mesh || mesh->Data().indices.empty())
        return nullptr;
    const MeshData& data = mesh->Data();
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips updating the bounds at each point; `recalcLocalAabb` does it once at
        // the end, after the margin, which the bounds include.
        for (const Vector3& position : data.positions)
            hull->addPoint(ToBullet(position * scale), false);
        hull->optimizeConvexHull();
        hull->setMargin(HullMargin);
        hull->recalcLocalAabb();
        return hull;
    }
    const auto corner = [&](size_t index) { return ToBullet(data.positions[data.indices[index]] * scale); };
    auto triangles = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are ignored: 7 indices give 2 triangles.
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3)
        triangles->addTriangle(corner(first), corner(first + 1), corner(first + 2));
    return std::make_unique<TriangleShape>(std::move(triangles));
}

} // namespace brisklane::engine
