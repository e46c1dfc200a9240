/*
 * Decodes a binary glTF model into one MeshData, mirrored along X. The constructor parses the
 * bytes; Read then lists the skin's bones and walks the scene's node tree, which fills in rest
 * poses and appends each primitive's vertices and triangles. Bones come first because the walk
 * writes into them by index. Vertex lists grow in step, so that one index serves them all, and
 * input that does not fit raises FormatError.
 */
#include "engine/render/GlbReader.h"

#include "base/Text.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace brisklane::engine {
namespace {

// It is its own inverse, so Mirror * m * Mirror restates a transform in the mirrored space: a
// shift by (2, 3, 4) becomes one by (-2, 3, 4).
const Matrix4 Mirror = Compose({}, {}, {-1, 1, 1});

template <class T>
const T& Item(const std::vector<T>& items, int index) {
    // The file's indices are unchecked, and -1 stands for an absent reference, so both ends are
    // tested.
    if (index < 0 || index >= std::ssize(items))
        throw FormatError("the model refers to something that it lacks");
    return items[index];
}

template <class T>
double Load(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied because the bytes need not be aligned for T. A normalized byte of 51 gives 51 / 255 =
    // 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

double LoadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes, false);
    default: throw FormatError("the model has numbers of an unsupported type");
    }
}

/// In the file's space.
Matrix4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16)
        return glm::make_mat4(node.matrix.data());
    // The file stores a rotation as x, y, z, w, while the constructor takes w first.
    const auto& turn = node.rotation;
    return Compose(node.translation.size() == 3 ? Vector3(glm::make_vec3(node.translation.data())) : Vector3(),
                   turn.size() == 4 ? Quaternion(glm::dquat(turn[3], turn[0], turn[1], turn[2])) : Quaternion(),
                   node.scale.size() == 3 ? Vector3(glm::make_vec3(node.scale.data())) : Vector3(1));
}

class GlbReader {
public:
    explicit GlbReader(std::string_view bytes) {
        tinygltf::TinyGLTF loader;
        // Pictures come from materials, so any inside the file are left undecoded.
        loader.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size())))
            throw FormatError(fmt::format("the model cannot be decoded: {}", Trim(error)));
        visited.resize(file.nodes.size());
    }

    MeshData Read() && {
        if (file.skins.size() > 1)
            throw FormatError("the model has more than one skin");
        if (!file.skins.empty())
            ReadBones(file.skins.front());
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int node : Item(file.scenes, std::max(file.defaultScene, 0)).nodes)
            AddNode(node, Matrix4(), -1, Matrix4());
        if (mesh.indices.empty())
            throw FormatError("the model has no triangles");
        // A member is not moved from implicitly. This empties the reader, which is why Read can
        // only be called on an rvalue.
        return std::move(mesh);
    }

private:
    /// Components that the file leaves out keep those of `fill`.
    template <class T, class Number = float>
    std::vector<T> ReadAccessor(int index, T fill = {}) const {
        const auto& accessor = Item(file.accessors, index);
        const auto& view = Item(file.bufferViews, accessor.bufferView);
        const auto& data = Item(file.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        std::array<Number, sizeof(T) / sizeof(Number)> numbers;
        // An empty list is refused here, so count - 1 below cannot wrap. So is an element with
        // more components than T can hold.
        if (stride <= 0 || components > std::ssize(numbers) || accessor.sparse.isSparse || accessor.count == 0)
            throw FormatError("the model has a list of an unsupported form");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // Each number is bounded by itself before they are combined. The last element needs only
        // its own bytes, not a full stride: 3 tightly packed Vector3 end at 0 + 2 * 12 + 3 * 4 =
        // 36.
        if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > data.size() ||
            start + (accessor.count - 1) * stride + static_cast<size_t>(components) * componentSize > data.size())
            throw FormatError("a list of the model reaches past its data");

        std::vector<T> values(accessor.count);
        // Set once, since the loop overwrites only the first components: an RGB colour read as
        // Vector4 with fill (0, 0, 0, 1) keeps alpha 1 in every element.
        std::memcpy(numbers.data(), &fill, sizeof(T));
        for (size_t element = 0; element < values.size(); ++element) {
            for (size_t i = 0; i < static_cast<size_t>(components); ++i)
                numbers[i] =
                    static_cast<Number>(LoadComponent(&data[start + element * stride + i * componentSize], accessor));
            std::memcpy(static_cast<void*>(&values[element]), numbers.data(), sizeof(T));
        }
        return values;
    }

    void ReadBones(const tinygltf::Skin& skin) {
        auto inverseBinds =
            skin.inverseBindMatrices < 0 ? std::vector<Matrix4>() : ReadAccessor<Matrix4>(skin.inverseBindMatrices);
        // Joints for which the file gives no matrix get the identity.
        inverseBinds.resize(skin.joints.size());
        for (size_t index = 0; index < skin.joints.size(); ++index) {
            const std::string& name = Item(file.nodes, skin.joints[index]).name;
            // Bones keep the order of the skin's joints, so the joint numbers stored in vertices
            // index mesh.bones directly.
            mesh.bones.push_back({.name = name.empty() ? fmt::format("Bone{}", index) : name,
                                  .inverseBind = Mirror * inverseBinds[index] * Mirror});
        }
    }

    /// `toBone` leads from the parent node's space to that of `parentBone`, the nearest bone above.
    void AddNode(int index, const Matrix4& toModel, int parentBone, Matrix4 toBone) {
        const auto& node = Item(file.nodes, index);
        // Refuses a node reached twice, whether it has two parents or lies on a cycle, which would
        // recurse without end.
        if (visited[index])
            throw FormatError("the nodes of the model do not form a tree");
        visited[index] = true;
        const Matrix4 local = LocalMatrix(node);
        // Nodes between two bones are folded into the lower one: with a plain node N between bones
        // A and B, B's pose relative to A is N * B.
        toBone *= local;

        if (!file.skins.empty()) {
            const auto& joints = file.skins.front().joints;
            if (const auto joint = std::ranges::find(joints, index); joint != joints.end()) {
                const auto bone = static_cast<int>(joint - joints.begin());
                // The exchanges hand over the old parent and pose, and leave this bone and the
                // identity for the children, whose poses then start from here.
                SetRestPose(mesh.bones[bone], std::exchange(parentBone, bone),
                            Mirror * std::exchange(toBone, {}) * Mirror);
            }
        }
        // The format has a skinned mesh ignore its node's pose.
        if (node.mesh >= 0)
            for (const auto& primitive : Item(file.meshes, node.mesh).primitives)
                AddPrimitive(primitive, node.skin < 0 ? Mirror * toModel * local : Mirror);
        // Both matrices are extended by this node, while parentBone and toBone are copies, so
        // siblings do not affect each other.
        for (const int child : node.children)
            AddNode(child, toModel * local, parentBone, toBone);
    }

    static void SetRestPose(Bone& bone, int parent, const Matrix4& pose) {
        bone.parent = parent;
        // The columns of a pose are its scaled axes and its shift: an axis (0, 2, 0) gives scale 2
        // and direction (0, 1, 0). Lengths are never negative, so this suits poses without
        // mirroring or shear.
        bone.position = pose[3];
        bone.scale = {glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])};
        bone.rotation = glm::quat_cast(glm::mat3(Normalized(pose[0]), Normalized(pose[1]), Normalized(pose[2])));
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Matrix4& toMesh) {
        const auto accessorOf = [&](const char* name) {
            // A missing attribute gives -1. For POSITION that makes ReadAccessor throw, so every
            // primitive must have one; the others are optional.
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw FormatError("the model is not made of triangles");

        const size_t first = mesh.positions.size();
        for (const Vector3& position : ReadAccessor<Vector3>(accessorOf("POSITION")))
            mesh.positions.emplace_back(toMesh * Vector4(position, 1));

        // A list that only some primitives have is filled up for the others.
        const auto append = [&]<class T>(std::vector<T>& list, const char* name, T fill, auto convert) {
            if (accessorOf(name) >= 0) {
                // Makes up for earlier primitives without this list. If the first has 4 vertices
                // and no colours, and the second 3 with colours, 4 white ones go in before the 3.
                list.resize(first, fill);
                for (const Vector4& value : ReadAccessor<Vector4>(accessorOf(name), Vector4(0, 0, 0, 1)))
                    list.push_back(T(convert(value)));
            }
            // Once begun, a list ends each primitive as long as positions; one that no primitive
            // has stays empty.
            if (!list.empty())
                list.resize(mesh.positions.size(), fill);
        };
        // The inverse transpose keeps normals at right angles to a surface scaled unevenly: under
        // scale (2, 1, 1), (1, 1, 0) turns into (0.5, 1, 0) before it is normalised.
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(toMesh)));
        append(mesh.normals, "NORMAL", Axis::Up, [&](Vector3 normal) { return Normalized(turnNormal * normal); });
        // Turns the vertical texture axis over: 0.25 becomes 0.75.
        append(mesh.uvs, "TEXCOORD_0", Vector2(), [](Vector2 uv) { return Vector2(uv.x, 1 - uv.y); });
        append(mesh.colors, "COLOR_0", Vector4(1), std::identity());
        append(mesh.joints, "JOINTS_0", glm::u8vec4(), [](Vector4 joints) { return glm::clamp(joints, 0.0f, 255.0f); });
        append(mesh.weights, "WEIGHTS_0", Vector4(1, 0, 0, 0), std::identity());

        // Mirroring reverses the winding, so corners are swapped to restore it. For a node that is
        // itself mirrored the two cancel out, and the order stays.
        AddTriangles(primitive.indices, static_cast<std::uint32_t>(first), glm::determinant(glm::mat3(toMesh)) < 0);
    }

    void AddTriangles(int accessor, std::uint32_t firstVertex, bool reverse) {
        // Without an index list the vertices are taken in order, three to a triangle. This counts
        // the primitive's own, so its positions must have been added already.
        std::vector<std::uint32_t> indices(mesh.positions.size() - firstVertex);
        std::iota(indices.begin(), indices.end(), 0);
        // Read as integers, because a float cannot hold every index: 16777217 would become
        // 16777216.
        if (accessor >= 0)
            indices = ReadAccessor<std::uint32_t, std::uint32_t>(accessor);
        for (size_t corner = 0; reverse && corner + 2 < indices.size(); corner += 3)
            std::swap(indices[corner + 1], indices[corner + 2]);

        // Noted before the indices are added: with 36 present and 12 to come, the part is {36,
        // 12}.
        mesh.parts.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size())});
        // A primitive counts its vertices from 0: with 24 before it, index 3 becomes 27.
        for (const std::uint32_t index : indices)
            mesh.indices.push_back(firstVertex + index);
    }

    tinygltf::Model file;
    std::vector<bool> visited;
    MeshData mesh;
};

} // namespace

MeshData ReadGlb(std::string_view bytes) {
    return GlbReader(bytes).Read();
}

} // namespace brisklane::engine
