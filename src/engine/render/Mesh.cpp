/*
 * Holds a model's vertex data and derives from it the middle, the buffers for drawing and the
 * edges of each part. `SetData` checks new data, replaces the old and drops what was derived from
 * it. Buffers and edges are made when first asked for and kept in mutable fields, so const calls
 * may do real work.
 */
#include "engine/render/Mesh.h"

#include "base/Files.h"
#include "base/Global.h"
#include "engine/render/GlbReader.h"
#include "engine/render/MeshEdges.h"

#include <algorithm>

namespace brisklane::engine {
namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;
    glm::u8vec4 joints;
    Vector4 weights;
};

// The corners run clockwise for a viewer at -z with x to the right: lower left, upper left, upper
// right, lower right.
MeshData Square(float half) {
    return {.positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}},
            .normals = std::vector(4, -Axis::Forward),
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

struct Quads {
    Mesh unit{Square(0.5f)};
    Mesh clipSpace{Square(1)};
};

void Check(bool condition, const char* fault) {
    if (!condition)
        throw ArgumentError(fault);
}

void CheckSkin(const MeshData& data) {
    Check(data.bones.size() <= Mesh::MaxBones, "the mesh has too many bones");
    // With bones, each vertex needs joints and weights; without them, both lists must be empty.
    const size_t skinned = data.bones.empty() ? 0 : data.positions.size();
    Check(data.joints.size() == skinned && data.weights.size() == skinned, "the mesh has only a part of a skin");
    for (const glm::u8vec4& joints : data.joints)
        Check(std::max({joints.x, joints.y, joints.z, joints.w}) < data.bones.size(),
              "a vertex follows a bone that is not there");
    for (const Bone& bone : data.bones) {
        size_t depth = 0;
        // Walks up to the root. A tree of n bones needs at most n - 1 steps, so a longer walk is a
        // loop: two bones that are each other's parent fail at step 2. The range is checked before
        // `parent` serves as an index.
        for (int parent = bone.parent; parent >= 0; parent = data.bones[parent].parent)
            Check(parent < std::ssize(data.bones) && ++depth < data.bones.size(), "the bones do not form a tree");
    }
}

void CheckMesh(const MeshData& data) {
    const size_t count = data.positions.size();
    for (const size_t size : {data.normals.size(), data.uvs.size(), data.colors.size()})
        Check(size == 0 || size == count, "the lists of vertex data differ in length");
    Check(std::ranges::all_of(data.indices, [&](std::uint32_t index) { return index < count; }),
          "an index is past the last vertex");
    for (const auto [first, length] : data.parts)
        Check(first >= 0 && length >= 0 && length % 3 == 0 && first + length <= std::ssize(data.indices),
              "a part is not a run of triangles");
    CheckSkin(data);
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Asset>().Attribute(AssetLoader{{".glb"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
                                                 return std::make_shared<Mesh>(ReadGlb(ReadFile(file).value_or("")));
                                             }});
}

const Mesh& Mesh::Quad() {
    return Global<Quads>().unit;
}

const Mesh& Mesh::ClipSpaceQuad() {
    return Global<Quads>().clipSpace;
}

void Mesh::SetData(MeshData value) {
    if (value.parts.empty())
        value.parts.push_back({0, static_cast<int>(value.indices.size())});
    // Comes before any change, so data that is refused leaves the mesh as it was.
    CheckMesh(value);
    data = std::move(value);
    geometry.reset();
    // Only empty slots: `MeshEdges` calls `SetData` for its own vertices, so making edges here
    // would never end.
    edges.assign(data.parts.size(), nullptr);

    // Starting from a real position keeps the origin out of the box. Without positions the middle
    // is zero.
    Vector3 least = data.positions.empty() ? Vector3() : data.positions.front();
    Vector3 most = least;
    for (const Vector3& position : data.positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    center = (least + most) / 2.0f;
}

// A part that is not there raises `std::out_of_range`. The reference must not be kept past
// `SetData`, which drops the edges.
MeshEdges& Mesh::EdgesOf(size_t part) const {
    if (!edges.at(part))
        edges[part] = std::make_shared<MeshEdges>(data, data.parts[part]);
    return *edges[part];
}

void Mesh::FindEdges() const {
    for (size_t part = 0; part < edges.size(); ++part)
        static_cast<void>(EdgesOf(part));
}

// Also true for a mesh that was never given data, as it has no parts.
bool Mesh::HasEdges() const {
    return std::ranges::all_of(edges, [](const auto& part) { return part != nullptr; });
}

const Geometry& Mesh::GetGeometry() const {
    if (geometry && geometry->IsUploaded())
        return *geometry;

    std::vector<MeshVertex> vertices(data.positions.size());
    std::vector<VertexAttribute> attributes;
    // An empty list adds no attribute, though its bytes stay in each vertex. `T::length()` is the
    // number of components, such as 2 for `uvs`.
    const auto add = [&]<class T>(const std::vector<T>& values, T MeshVertex::*member, VertexInput input,
                                  size_t offset) {
        for (size_t index = 0; index < values.size(); ++index)
            vertices[index].*member = values[index];
        using enum VertexAttribute::Format;
        if (!values.empty())
            attributes.push_back({input, T::length(), offset, input == VertexInput::Joints ? Byte : Float});
    };
    add(data.positions, &MeshVertex::position, VertexInput::Position, offsetof(MeshVertex, position));
    add(data.normals, &MeshVertex::normal, VertexInput::Normal, offsetof(MeshVertex, normal));
    add(data.uvs, &MeshVertex::uv, VertexInput::Uv, offsetof(MeshVertex, uv));
    add(data.colors, &MeshVertex::color, VertexInput::Color, offsetof(MeshVertex, color));
    add(data.joints, &MeshVertex::joints, VertexInput::Joints, offsetof(MeshVertex, joints));
    add(data.weights, &MeshVertex::weights, VertexInput::Weights, offsetof(MeshVertex, weights));

    geometry.emplace(sizeof(MeshVertex), std::move(attributes)).Upload(vertices, data.indices);
    return *geometry;
}

} // namespace brisklane::engine
