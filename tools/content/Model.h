#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace brisklane::tools {

/// Triangles in the game's space: left-handed, front faces clockwise (so cross(b - a, c - a) points out), v = 0 at
/// the bottom row of a picture. Each list but `indices` is empty or has one entry a vertex.
struct ModelMesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    /// Indices into the model's joints, with their weights.
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
};

/// A bone at rest.
struct ModelJoint {
    std::string name;
    /// An earlier joint, or -1.
    int parent = -1;
    /// In the model's space, not the parent's.
    glm::vec3 position;
    /// Degrees about y, also in the model's space.
    float yaw = 0;
};

struct Model {
    std::vector<ModelMesh> meshes;
    std::vector<ModelJoint> joints;
};

/// A standard binary glTF file: x is negated, the winding reversed and v flipped on the way, and loaders undo that.
/// Each mesh has a root node of its name; meshes with weights share one skin of all the joints.
[[nodiscard]] std::string EncodeGlb(const Model& model);

} // namespace brisklane::tools
