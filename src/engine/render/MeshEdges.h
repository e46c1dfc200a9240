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
    /// The two vertices of one edge, whether or not it shows.
    [[nodiscard]] std::optional<std::array<std::uint32_t, 2>> AnyEdge() const;
    [[nodiscard]] const Geometry& GetGeometry() const { return vertices.GetGeometry(); }

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// The cases in which an edge shows, by which of its two faces are turned to the eye. Where both are, the line
    /// takes the colour of the steeper one, since it would sink into that.
    enum Showing : std::uint8_t {
        FaceAlone = 1 << 1,
        NeighbourAlone = 1 << 2,
        FaceFlatter = 1 << 3,
        FaceSteeper = 1 << 4
    };

    struct Edge {
        std::uint32_t from, to;
        std::uint32_t face, neighbour;
        int showing;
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
    /// Of the eye, over each plane.
    std::vector<float> heights;
    std::vector<std::uint32_t> visible;
    std::optional<Vector4> visibleFrom;
};

} // namespace brisklane::engine
