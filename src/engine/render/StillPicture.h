#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/GpuObject.h"

namespace brisklane::engine {

/// What a camera sees of the renderers that are still, drawn once over its background with its depth, and then shown in
/// each frame in place of the camera's clear and of their calls, while none of them, their materials or the camera
/// change. Their meshes and textures must not change in place, nor their shaders depend on time. Their soft edges blend
/// into the background, not into what else lies behind them.
class StillPicture {
public:
    /// What makes a still call look as it does.
    struct Call {
        const Geometry* geometry;
        int firstIndex, indexCount;
        const Material* material;
        const Shader* shader;
        std::uint64_t materialStamp;
        const MaterialPropertyBlock* properties;
        std::uint64_t propertiesStamp;
        const Texture* mainTexture;
        Matrix4 model;
        const MeshEdges* edges;
        std::optional<PixelRect> scissor;

        explicit Call(const DrawCall& call);
        bool operator==(const Call&) const = default;
    };

    /// What makes the camera's view of them look as it does.
    struct View {
        const Camera* camera = nullptr;
        Matrix4 toWorld, projection;
        Vector3 lightDirection;
        Color lightColor, ambientColor;
        Vector2Int size;
        Color background;

        bool operator==(const View&) const = default;
    };

    /// Whether the picture shows those calls in that view. Calls or a view that differ from its own make it forget the
    /// picture, and take the place of its own, which `calls` gets back so that neither vector allocates once grown.
    /// The same again make it stale: worth drawing, now that they have stood still for a frame.
    enum class State { Changed, Stale, Drawn };
    State Compare(const View& view, std::vector<Call>& calls);

    /// Makes it the target of drawing, cleared to the background, and counts it as drawn from then on. Raises
    /// `InvalidOperationError` if the device cannot draw or show it, which then says that the calls changed in every
    /// frame.
    [[nodiscard]] unsigned BeginDrawing();
    /// Covers the current target with the picture and its depth, as a clear would.
    void Show() const;

private:
    void Allocate(Vector2Int size);

    View drawnView;
    std::vector<Call> drawnCalls;
    bool isDrawn = false;
    bool cannotDraw = false;

    GpuObject color, depth, framebuffer, program, vertexArray;
    Vector2Int allocated;
};

} // namespace brisklane::engine
