#pragma once

#include "engine/render/Drawable.h"

namespace brisklane::engine {

/// Draws into one target; making it selects the target. Every call sets all the state that it depends on, and leaves it
/// to the driver to skip what has not changed.
class DrawContext {
public:
    /// Framebuffer 0 is the screen. The view starts as the identity.
    DrawContext(unsigned framebuffer, int width, int height);

    /// Makes its target the current one again, after drawing into another.
    void Select() const;
    void SetView(const Camera& camera);
    /// The world becomes the target in pixels.
    void SetPixelView();

    void Clear(std::optional<Color> color, bool depth);
    /// From now on soft lines over edges write their depth, for a picture that hides what is drawn behind it later.
    /// Lines that write depth hide each other where they cross, so such a picture draws them once more for their depth
    /// alone, with colours masked.
    void WriteEdgeDepth() { edgeState = &EdgeDepthState; }
    void Draw(const DrawCall& call) const;
    /// Does all that the call's first drawing would, such as compiling the driver's code for its state and sending its
    /// textures, and touches no pixel.
    void Prepare(const DrawCall& call) const;

private:
    static constexpr RenderState EdgeState{.blend = BlendMode::Alpha, .depthWrite = false};
    static constexpr RenderState EdgeDepthState{.blend = BlendMode::Alpha};

    void Submit(const DrawCall& call, std::span<const std::uint32_t> lines) const;
    void SetEngineUniforms(const ShaderProgram& program, const DrawCall& call) const;

    unsigned framebuffer;
    const RenderState* edgeState = &EdgeState;
    Vector2 targetSize;
    Matrix4 viewProjection;
    Vector3 cameraPosition;
    bool isOrthographic = true;
    Vector3 cameraForward = Axis::Forward;
    Vector3 lightDirection = -Axis::Forward;
    Color lightColor = Color::Black();
    Color ambientColor = Color::White();
};

} // namespace brisklane::engine
