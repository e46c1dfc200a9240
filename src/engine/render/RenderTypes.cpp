/*
 * Registers textures, shaders, materials and meshes, then the camera and the renderer components,
 * as one list of template arguments for `RegisterTypes`.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace brisklane::engine {

void RegisterRenderTypes() {
    RegisterTypes<Texture, Shader, Material, Mesh, Camera, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
                  LineRenderer, TrailRenderer, ParticleSystem>();
}

} // namespace brisklane::engine
