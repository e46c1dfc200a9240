/*
 * Encodes a model as a binary glTF file in memory. The constructor fills a tinygltf document,
 * joints first and then meshes, and Bytes serializes it. Vertex, index and joint data all go
 * through AddAccessor into one shared buffer, and the document refers to it by index, so the order
 * in which nodes, views and accessors are added matters. The change of handedness is made on the
 * way in, on copies, and leaves the caller's model as it was.
 */
#include "tools/content/Model.h"

#include "tools/content/ContentError.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <limits>
#include <sstream>

namespace brisklane::tools {
namespace {

glm::vec3 Mirrored(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// The joint's pose in the file's mirrored space. Negating x reverses the sense of turns about y,
// so a yaw of 90 becomes -90.
glm::mat4 RestPose(const ModelJoint& joint) {
    return glm::rotate(glm::translate(glm::mat4(1), Mirrored(joint.position)), glm::radians(-joint.yaw), {0, 1, 0});
}

template <class T, class Convert>
auto Converted(const std::vector<T>& values, Convert convert) {
    // The call to front stands inside decltype and is not evaluated, so an empty list is fine and
    // gives an empty result.
    std::vector<decltype(convert(values.front()))> result;
    result.reserve(values.size());
    for (const auto& value : values)
        result.push_back(convert(value));
    return result;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) {
        file.asset.version = "2.0";
        file.asset.generator = "brisklane-content";
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        // Joints go first so that the node of joint i has index i. AddSkin relies on this when it
        // uses a parent's joint number as a node number.
        if (!model.joints.empty())
            AddSkin(model.joints);
        for (const auto& mesh : model.meshes)
            AddMesh(mesh);
    }

    std::string Bytes() {
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true))
            throw ContentError("cannot encode the model");
        return std::move(stream).str();
    }

private:
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType, int target) {
        auto& data = file.buffers.front().data;
        auto& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads to a multiple of 4, so 10 bytes take up 12, because glTF wants the next accessor's
        // data aligned. byteLength was set before and leaves the padding out.
        data.resize((data.size() + 3) / 4 * 4);

        auto& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return static_cast<int>(file.accessors.size()) - 1;
    }

    void AddSkin(const std::vector<ModelJoint>& joints) {
        auto& skin = file.skins.emplace_back();
        std::vector<glm::mat4> inverseBinds;
        for (const auto& joint : joints) {
            const auto index = static_cast<int>(file.nodes.size());
            const bool isRoot = joint.parent < 0;
            const glm::mat4 rest = RestPose(joint);
            // Joints are given in model space but nodes are relative to their parent, so the
            // parent's pose is taken out: a parent at y = 1 and a child at y = 1.5, both without
            // yaw, give a translation of 0.5. The parent's node must exist by now, hence the rule
            // that parents come earlier.
            const glm::mat4 local = isRoot ? rest : glm::inverse(RestPose(joints.at(joint.parent))) * rest;
            const glm::quat rotation = glm::quat_cast(local);
            (isRoot ? file.scenes.front().nodes : file.nodes.at(joint.parent).children).push_back(index);
            auto& node = file.nodes.emplace_back();
            node.name = joint.name;
            node.translation = {local[3].x, local[3].y, local[3].z};
            node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
            skin.joints.push_back(index);
            // Takes a vertex from model space into the joint's space at rest, so it uses the full
            // pose, not the local one.
            inverseBinds.push_back(glm::inverse(rest));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, 0);
    }

    void AddMesh(const ModelMesh& mesh) {
        if (mesh.indices.empty())
            throw ContentError("the mesh " + mesh.name + " has no triangles");

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        const auto add = [&](const char* name, const auto& values, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
            // The codes of the vector types are their lengths.
            if (!values.empty())
                primitive.attributes[name] =
                    AddAccessor(values, values.front().length(), componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        const auto positions = Converted(mesh.positions, Mirrored);
        add("POSITION", positions);
        // Must come straight after POSITION is added, since it takes the last accessor. glTF
        // requires bounds for positions.
        SetBounds(file.accessors.back(), positions);
        add("NORMAL", Converted(mesh.normals, Mirrored));
        add("TEXCOORD_0", Converted(mesh.uvs, [](glm::vec2 uv) { return glm::vec2(uv.x, 1 - uv.y); }));
        add("COLOR_0", mesh.colors);
        add("JOINTS_0", mesh.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        add("WEIGHTS_0", mesh.weights);

        auto indices = mesh.indices;
        // Negating x turned the triangles inside out; swapping two corners, (0, 1, 2) to (0, 2,
        // 1), makes them face outward again.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        // The size before emplace_back is the index the new node will get; node.mesh below is set
        // in the same way.
        file.scenes.front().nodes.push_back(static_cast<int>(file.nodes.size()));
        auto& node = file.nodes.emplace_back();
        node.name = mesh.name;
        node.mesh = static_cast<int>(file.meshes.size());
        // -1 means no skin, and 0 is the one that AddSkin made.
        node.skin = mesh.weights.empty() ? -1 : 0;
        auto& stored = file.meshes.emplace_back();
        stored.name = mesh.name;
        stored.primitives.push_back(std::move(primitive));
    }

    static void SetBounds(tinygltf::Accessor& accessor, const std::vector<glm::vec3>& positions) {
        glm::vec3 least(std::numeric_limits<float>::max());
        glm::vec3 most = -least;
        for (const auto& position : positions) {
            least = glm::min(least, position);
            most = glm::max(most, position);
        }
        accessor.minValues = {least.x, least.y, least.z};
        accessor.maxValues = {most.x, most.y, most.z};
    }

    tinygltf::Model file;
};

} // namespace

std::string EncodeGlb(const Model& model) {
    return GlbWriter(model).Bytes();
}

} // namespace brisklane::tools
