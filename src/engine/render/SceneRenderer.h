#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/StillPicture.h"

namespace brisklane::engine {

class DrawContext;

/// Knows the enabled cameras and drawables, and draws them onto the screen. It is a `Global`.
class SceneRenderer {
public:
    /// Starts the frame's drawing while the scene is still being readied for it, with the still picture that the last
    /// frame began from: a software rasteriser fills it in on its own threads meanwhile. `Draw` covers it anew if the
    /// picture no longer holds.
    void DrawAhead();
    void Draw();
    /// Readies the enabled drawables under `root` for each camera that sees them, so that their first frame on screen
    /// costs no more than any other. It draws nothing, and may take as long as that first frame would have.
    void Prepare(const SceneObject& root);
    /// How many draw calls the last `Draw` made.
    [[nodiscard]] int CallsDrawn() const { return callsDrawn; }

    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;

private:
    /// A null camera stands for the overlay. With a root, only what is under it.
    void Collect(RenderPass& pass, const Camera* camera, const Transform* root = nullptr) const;
    void DrawPass(DrawContext& context, const RenderPass& pass, CameraClear clear, Color background, bool isFirst);
    /// Whether the pass, whose camera clears to `background`, can show the still picture in place of its clear and
    /// its still calls. It draws the picture if need be.
    bool KeepsStill(DrawContext& context, const RenderPass& pass, Color background);
    void DrawStill(const RenderPass& pass, Vector2Int size);

    std::vector<const Camera*> camerasByDepth;
    /// One for each camera by depth, then the overlay's.
    std::vector<RenderPass> passes;
    /// Whether the depth buffer must be cleared before its next use.
    bool isDepthStale = true;
    /// Whether the last `Draw` began with the still picture, and whether `DrawAhead` has shown it for the next.
    bool beganWithStill = false;
    bool isStillShownAhead = false;
    int callsDrawn = 0;
    StillPicture stillPicture;
    std::vector<StillPicture::Call> stillCalls;
};

} // namespace brisklane::engine
