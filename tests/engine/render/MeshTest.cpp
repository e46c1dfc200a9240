/*
 * Builds a two-part model in memory, encodes it as a GLB file and loads it back as engine content.
 * Arm is the source for the tests: they compare the loaded data with it, turn one of its bones and
 * look at the screen and a baked mesh, or damage it and expect an error that names the file.
 */
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/content/Model.h"

namespace brisklane::tests {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MeshTest = RenderTest;

/// A square of side 2 that faces the camera and follows one bone.
tools::ModelMesh Square(Vector2 center, std::uint8_t bone) {
    tools::ModelMesh square{.name = "Square", .indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        square.positions.emplace_back(center + uv * 2.0f - 1.0f, 0);
        // The slanted normal has different x and z, so an axis swapped or flipped on the way
        // through the file shows.
        square.normals.push_back(Normalized({1, 0, -2}));
        square.uvs.push_back(uv);
        square.joints.emplace_back(bone, 0, 0, 0);
        square.weights.emplace_back(1, 0, 0, 0);
    }
    return square;
}

// Bone positions are in the model's space, not relative to the parent: the elbow is at x = 1
// although the shoulder stands at -2.
tools::Model Arm() {
    return {{Square({-2, 0}, 0), Square({3, 0}, 1)}, {{"Shoulder", -1, {-2, 0, 0}}, {"Elbow", 0, {1, 0, 0}}}};
}

TEST_F(MeshTest, AModelComesBackInOurSpace) {
    WriteContent("Arm.glb", tools::EncodeGlb(Arm()));
    const MeshData& data = Resources::Require<Mesh>("Arm")->Data();
    const tools::ModelMesh hand = Arm().meshes[1];

    ASSERT_EQ(data.parts.size(), 2);
    EXPECT_EQ(data.parts[1].firstIndex, 6);
    // Comparing through the indices lets vertices be stored in another order, but the triangles
    // and their winding must come back unchanged.
    for (size_t corner = 0; corner < hand.indices.size(); ++corner) {
        const size_t loaded = data.indices[6 + corner];
        EXPECT_EQ(data.positions[loaded], hand.positions[hand.indices[corner]]);
        EXPECT_EQ(data.uvs[loaded], hand.uvs[hand.indices[corner]]);
        EXPECT_LT(glm::distance(data.normals[loaded], hand.normals[0]), 1e-5);
    }
}

TEST_F(MeshTest, BonesBecomeObjectsThatMoveTheirPartsOnScreenAndWhenBaked) {
    WriteContent("Arm.glb", tools::EncodeGlb(Arm()));
    const SceneObject& original =
        Add(R"({"position": [0, -1, 0], "components": [{"type": "SkinnedMeshRenderer", "mesh": "Arm",
        "materials": [{"shader": "Shaders/Unlit", "colors": {"_Color": "#ff0000"}}, "Materials/Unlit"]}]})");
    EXPECT_THAT(SeenAt(-2, -1), IsNear(Red));
    EXPECT_THAT(SeenAt(3, -1), IsNear(Color::White()));

    // A copy takes up the bones that were copied with it.
    SceneObject& arm = Instantiate(original);
    EXPECT_EQ(arm.GetTransform().Children().size(), 1);
    arm.GetTransform().Find("Shoulder/Elbow")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(SeenAt(1, 1), IsNear(Color::White()));

    Mesh baked;
    arm.RequireComponent<SkinnedMeshRenderer>().BakeMesh(baked);
    // A quarter turn about the elbow at (1, 0) takes the hand's first corner (2, -1) from the
    // offset (1, -1) to (1, 1), so to (2, 1). The object's own y of -1 is not baked in.
    EXPECT_LT(glm::distance(baked.Data().positions[4], Vector3(2, 1, 0)), 1e-5);
    EXPECT_EQ(baked.Data().uvs.size(), 8);
}

TEST_F(MeshTest, DamagedModelsAreNamed) {
    const std::string whole = tools::EncodeGlb(Arm());
    tools::Model strayIndex = Arm();
    strayIndex.meshes[1].indices[0] = 4;
    tools::Model strayBone = Arm();
    strayBone.meshes[0].joints[0].x = 2;
    std::string overlong = whole;
    // The first and the last such count now claim 9 indices where 6 are stored. The text keeps its
    // length, so the file's sizes still agree.
    overlong.replace(overlong.find("\"count\":6"), 9, "\"count\":9");
    overlong.replace(overlong.rfind("\"count\":6"), 9, "\"count\":9");

    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 40), overlong,
                                     tools::EncodeGlb(strayIndex), tools::EncodeGlb(strayBone)}) {
        WriteContent("Bad.glb", bytes);
        EXPECT_THAT([] { static_cast<void>(Resources::Load<Mesh>("Bad")); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.glb")));
    }
}

} // namespace
} // namespace brisklane::tests
