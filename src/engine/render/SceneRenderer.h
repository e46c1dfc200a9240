#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace brisklane::engine {

class DrawContext;

/// Knows the enabled cameras and drawables, and draws them onto the screen. It is a `Global`.
class SceneRenderer {
public:
    void Draw();

    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;

private:
    /// A null camera stands for the overlay.
    void Collect(const Camera* camera);
    void DrawPass(DrawContext& context, CameraClear clear, Color background);

    std::vector<const Camera*> camerasByDepth;
    RenderPass pass;
    /// Whether the depth buffer must be cleared before its next use.
    bool isDepthStale = true;
};

} // namespace brisklane::engine
