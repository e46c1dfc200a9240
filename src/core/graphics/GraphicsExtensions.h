#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::core {

namespace EngineClassesExtension {

/// Stretches a UI rectangle over its parent's. Any other object stays as it is.
void FillParent(Transform& transform);

} // namespace EngineClassesExtension

namespace SceneObjectExtension {

/// For the renderers at and below the object. Canvases have no layer, and take only the order.
void SetSortingLayerRecursively(SceneObject& object, int sortingLayer, std::optional<int> sortingOrder = {});

/// Adds the meshes at and below the object to a pass as if the object stood elsewhere. Each part is turned and scaled
/// about its own origin. A `replacement` stands in for every material, and must last until the pass has been drawn.
void Render(RenderPass& pass, const SceneObject& object, Vector3 position, Quaternion rotation,
            Vector3 scale = Vector3(1), const Material* replacement = nullptr);

} // namespace SceneObjectExtension

/// A material's baked light is its "_Lightmap", or else its "_AO".
namespace MaterialExtension {

[[nodiscard]] bool IsAOMaterial(const Material& material);
[[nodiscard]] std::shared_ptr<Texture> GetLightmapTexture(const Material& material);
/// Does nothing for a material that has neither.
void SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture);

} // namespace MaterialExtension

/// These act on the particle systems and the `Animation`s at and below an object.
namespace SceneObjectAnimationExtension {

void PlayFX(SceneObject& object);
/// `cleanup` also removes the particles that are alive.
void StopFX(SceneObject& object, bool cleanup);
void ResetFX(SceneObject& object);
/// Poses the animations' first frames and leaves them stopped.
void ResetAnimationToStart(SceneObject& object);
void SpeedFX(SceneObject& object, float speed);

} // namespace SceneObjectAnimationExtension
} // namespace brisklane::core
