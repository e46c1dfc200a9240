#pragma once

#include "engine/math/Math.h"
#include "engine/render/Geometry.h"
#include "engine/resources/Asset.h"

#include <glm/gtc/type_precision.hpp>

namespace brisklane::engine {

class MeshEdges;

/// A run of indices that is drawn with one material.
struct MeshPart {
    int firstIndex = 0;
    int indexCount = 0;
};

struct Bone {
    std::string name;
    /// An index into the bones, or -1.
    int parent = -1;
    /// The rest pose, in the parent's space.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    /// From the mesh's space into the bone's.
    Matrix4 inverseBind;
};

/// Triangles whose front faces are clockwise. Each list of vertex data is empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<Vector4> weights;
    std::vector<std::uint32_t> indices;
    /// Without any, all the indices are one part.
    std::vector<MeshPart> parts;
    std::vector<Bone> bones;
};

/// A model from a ".glb" file, or from code. Its data stays readable.
class Mesh final : public Asset {
public:
    static constexpr size_t MaxBones = 32;

    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }
    static void Describe(TypeBuilder<Mesh>& type);

    /// A square of side 1 around the origin of the xy plane, which faces -z.
    static const Mesh& Quad();
    /// The same, from -1 to 1.
    static const Mesh& ClipSpaceQuad();

    [[nodiscard]] const MeshData& Data() const { return data; }
    /// Data that does not fit together raises `ArgumentError`.
    void SetData(MeshData value);
    /// The middle of the box around the positions.
    [[nodiscard]] Vector3 Center() const { return center; }

    /// Needs a display.
    [[nodiscard]] const Geometry& GetGeometry() const;
    /// Found at the first call.
    [[nodiscard]] MeshEdges& EdgesOf(size_t part) const;
    /// Finds the edges of every part now, ahead of the first drawing.
    void FindEdges() const;
    [[nodiscard]] bool HasEdges() const;

private:
    MeshData data;
    Vector3 center;
    mutable std::optional<Geometry> geometry;
    mutable std::vector<std::shared_ptr<MeshEdges>> edges;
};

} // namespace brisklane::engine
