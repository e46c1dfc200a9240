#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace brisklane::engine {

class Camera;
class MeshEdges;

/// One run of triangles. What it points to must last until the pass has been drawn, which follows its last `Submit`.
struct DrawCall {
    const Geometry* geometry = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    const Material* material = nullptr;
    /// These two override the material; the second does so for "_MainTex".
    const MaterialPropertyBlock* properties = nullptr;
    const Texture* mainTexture = nullptr;
    Matrix4 model;
    /// The top three rows of each bone's matrix into the world.
    std::span<const glm::mat3x4> bones;
    /// With these the call draws soft lines over the edges that show, in place of the triangles.
    MeshEdges* edges = nullptr;
    /// In pixels of the target.
    std::optional<PixelRect> scissor;

    /// Transparent calls are drawn by layer, order, queue and the distance of `center`, a point in the world. Calls
    /// that agree in all of these are drawn in the order added.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 center;
};

/// Collects what one camera sees, or the overlay, whose world is the screen in pixels.
class RenderPass {
public:
    /// Null for the overlay.
    [[nodiscard]] const Camera* GetCamera() const { return camera; }
    void Add(const DrawCall& call);

private:
    friend class SceneRenderer;

    struct Entry {
        DrawCall call;
        std::tuple<bool, int, int, int, float, size_t> order;
        bool isStill;
    };

    const Camera* camera = nullptr;
    bool isAddingStill = false;
    Vector3 viewDirection;
    std::vector<Entry> entries;
};

/// A component that is drawn while it is enabled: by each camera that sees its object's layer, or as an overlay.
/// A derived class that overrides `OnEnable` or `OnDisable` calls the one here.
class Drawable : public Component {
protected:
    /// Called for each pass that shows it, and so not on frames that are not drawn. It must not change the scene.
    virtual void Submit(RenderPass& pass) = 0;
    /// An overlay is drawn once, after all cameras.
    [[nodiscard]] virtual bool IsOverlay() const { return false; }
    /// Whether what it submits goes into a camera's `StillPicture`.
    [[nodiscard]] virtual bool IsStill() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneRenderer;
};

} // namespace brisklane::engine
