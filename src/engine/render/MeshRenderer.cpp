/*
 * Turns meshes, skinned meshes and sprites into draw calls for a render pass. Both mesh renderers
 * go through `SubmitParts`, which adds the calls for each part of the mesh. The skinned one first
 * ties the mesh's bones to transforms by name; `SkinMatrix` then reads those transforms, both for
 * the rows that go with a draw call and for baking the pose into vertices. The bones belong to the
 * mesh they were bound for, so `Submit` checks that it is still the current one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brisklane::engine {
namespace {

// Depth first, so the first match in that order wins when names repeat. `root` itself is not
// tested.
Transform* FindDescendant(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children())
        if (Transform* found = child->Owner().Name() == name ? child : FindDescendant(*child, name))
            return found;
    return nullptr;
}

} // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::SubmitParts(RenderPass& pass, std::span<const glm::mat3x4> bones) const {
    if (!mesh)
        return;
    for (size_t index = 0; const MeshPart& part : mesh->Data().parts) {
        DrawCall call = MakeCall(mesh->GetGeometry(), index);
        call.firstIndex = part.firstIndex;
        call.indexCount = part.indexCount;
        call.bones = bones;
        call.center = GetTransform().TransformPoint(mesh->Center());
        pass.Add(call);
        // Parts that do not blend are added a second time, as the edge lines that smooth them.
        if (call.material->GetShader()->State().blend == BlendMode::Off) {
            call.edges = &mesh->EdgesOf(index);
            pass.Add(call);
        }
        ++index;
    }
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) {
    BindBones();
    MeshData baked = mesh ? mesh->Data() : MeshData();
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    // An object that is scaled to nothing has no pose to tell, and gives the rest pose.
    if (glm::determinant(toWorld) != 0) {
        std::vector<Matrix4> skin;
        // `SkinMatrix` leads to the world, and the inverse brings the result back into this
        // object's space. For an empty bone the two cancel out, which leaves the rest pose.
        for (size_t bone = 0; bone < bones.size(); ++bone)
            skin.push_back(glm::inverse(toWorld) * SkinMatrix(bone));
        for (size_t vertex = 0; vertex < baked.weights.size(); ++vertex) {
            Matrix4 blended(0);
            for (int i = 0; i < 4; ++i)
                blended += skin[baked.joints[vertex][i]] * baked.weights[vertex][i];
            baked.positions[vertex] = blended * Vector4(baked.positions[vertex], 1);
            // The w of 0 keeps the bones' translation out of the normal.
            if (!baked.normals.empty())
                baked.normals[vertex] = Normalized(blended * Vector4(baked.normals[vertex], 0));
        }
    }
    baked.joints.clear();
    baked.weights.clear();
    baked.bones.clear();
    target.SetData(std::move(baked));
}

void SkinnedMeshRenderer::Submit(RenderPass& pass) {
    boneRows.clear();
    // `SkinMatrix` indexes both lists, so they must match. Otherwise the rows stay empty and the
    // mesh is drawn without bones.
    if (mesh && boundMesh == mesh.get() && bones.size() == mesh->Data().bones.size())
        for (size_t bone = 0; bone < bones.size(); ++bone)
            boneRows.emplace_back(glm::transpose(SkinMatrix(bone)));
    SubmitParts(pass, boneRows);
}

void SkinnedMeshRenderer::BindBones() {
    const size_t count = mesh ? mesh->Data().bones.size() : 0;
    if (boundMesh == mesh.get() && bones.size() == count)
        return;
    boundMesh = mesh.get();
    bones.assign(count, nullptr);
    for (size_t index = 0; index < count; ++index)
        BindBone(index);
}

// Binds the parent first when it has to make a bone, so the list may name a child before its
// parent. The loop in `BindBones` then finds that parent already bound.
Transform& SkinnedMeshRenderer::BindBone(size_t index) {
    const Bone& bone = mesh->Data().bones[index];
    if (!bones[index])
        bones[index] = FindDescendant(GetTransform(), bone.name);
    if (!bones[index]) {
        SceneObject& made = SceneObject::Create(bone.name, bone.parent < 0 ? &GetTransform() : &BindBone(bone.parent));
        made.SetLayer(Owner().Layer());
        bones[index] = made.GetTransform();
        bones[index]->SetLocalPosition(bone.position);
        bones[index]->SetLocalRotation(bone.rotation);
        bones[index]->SetLocalScale(bone.scale);
    }
    return *bones[index];
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(size_t index) const {
    const Transform* bone = bones[index];
    return bone ? bone->LocalToWorld() * mesh->Data().bones[index].inverseBind : GetTransform().LocalToWorld();
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("texture", &SpriteRenderer::texture)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::Submit(RenderPass& pass) {
    DrawCall call = MakeCall(Mesh::Quad().GetGeometry());
    propertyBlock.SetColor(ColorProperty, call.material->MainColor() * color);
    call.indexCount = 6;
    call.mainTexture = texture.get();
    // Multiplied on the right, the size applies before the object's own transform.
    call.model = glm::scale(call.model, Vector3(size, 1));
    pass.Add(call);
}

} // namespace brisklane::engine
