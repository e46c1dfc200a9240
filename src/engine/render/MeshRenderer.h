#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace brisklane::engine {

/// Holds a mesh and draws it, each part with the material of its index or else the last.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer("Materials/Lit") {}
    static void Describe(TypeBuilder<MeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;

protected:
    void Submit(RenderPass& pass) override { SubmitParts(pass, {}); }
    void SubmitParts(RenderPass& pass, std::span<const glm::mat3x4> bones) const;
};

/// Draws a mesh that follows its bones. A bone is the object of its name below this one; those that are not there are
/// made, at rest, when the component is created.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Fills `target` with the mesh as it is posed now, in this object's space and without a skin.
    void BakeMesh(Mesh& target);

private:
    void OnCreate() override { BindBones(); }
    void Submit(RenderPass& pass) override;

    void BindBones();
    Transform& BindBone(size_t index);
    [[nodiscard]] Matrix4 SkinMatrix(size_t index) const;

    Handle<Mesh> boundMesh;
    std::vector<Handle<Transform>> bones;
    std::vector<glm::mat3x4> boneRows;
};

/// A picture or a plain colour on a quad in the object's xy plane.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer("Materials/Transparent") {}
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    std::shared_ptr<Texture> texture;
    /// Multiplies the material's.
    Color color = Color::White();
    Vector2 size{1};

private:
    void Submit(RenderPass& pass) override;
};

} // namespace brisklane::engine
