#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace brisklane::engine {

/// The edges along which a part of a mesh can show stair steps: its outline, its sharp edges, and where its pieces pass
/// through each other. Soft lines over them antialias it, at a fraction of what multisampling costs in software.
class MeshEdges {
public:
    MeshEdges(const MeshData& data, MeshPart part);

    /// Two vertices of `GetGeometry` for each edge that shows in that pose. `eye` is in the world: a point, or with a w
    /// of 0 the direction towards it. The result lasts until the next call.
    [[nodiscard]] std::span<const std::uint32_t> Visible(const DrawCall& call, Vector4 eye);
    [[nodiscard]] const Geometry& GetGeometry() const { return vertices.GetGeometry(); }

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// Bit n says whether it shows when n is `isFront[face] + 2 * isFront[neighbour]`.
    enum Showing : std::uint8_t { OnOutline = 0b0110, WithFace = 0b1010, WithFaceAlone = 0b0010, WithBoth = 0b1000 };

    struct Edge {
        std::uint32_t from, to;
        std::uint32_t face, neighbour;
        Showing showing;
    };

    void AddSides(const MeshData& data, std::span<const Triangle> welded);
    /// Their ends are new vertices of `data`.
    void AddCrossings(MeshData& data, std::span<const Triangle> welded);
    void SetPlanes(std::span<const Vector3> positions);
    void Pose(std::span<const glm::mat3x4> bones);

    Mesh vertices;
    std::vector<Triangle> triangles;
    std::vector<Vector4> planes;
    std::vector<Edge> edges;

    std::vector<Vector3> posed;
    std::vector<std::uint8_t> isFront;
    std::vector<std::uint32_t> visible;
    std::optional<Vector4> visibleFrom;
};

} // namespace brisklane::engine
