#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brisklane::engine {

class Texture;

/// How one coat of a graphic differs from the graphic itself. Shadows and outlines are coats painted under it.
struct Coat {
    Vector2 offset;
    /// How far the edge moves outwards, and the width over which it fades. Pictures know neither.
    float spread = 0;
    float softness = 0;
    /// Replaces the colour; the graphic's alpha still counts.
    std::optional<Color> color;
};

/// Bottom left, bottom right, top left, top right.
using CornerColors = std::array<Color, 4>;

[[nodiscard]] inline CornerColors Uniformly(Color color) {
    return {color, color, color, color};
}

/// Turns what graphics paint into as few batches of quads as their overlaps allow. It keeps its memory between frames.
class Painter {
public:
    /// Each has a shader of its name in "Shaders/Ui".
    enum class Brush { Shape, Picture, ShrunkPicture, Glyph };

    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        /// What the brush's shader needs besides.
        Vector4 parameters;
    };

    struct Batch {
        Brush brush;
        const Texture* texture;
        /// Four for each quad, in the order of `CornerColors`.
        std::vector<Vertex> vertices;
        Vector2 min;
        Vector2 max;
    };

    /// What the ancestors of a graphic impose on it.
    struct State {
        Color tint = Color::White();
        /// In the canvas's space.
        std::optional<Rect> clip;
    };

    State state;
    Coat coat;

    /// Starts afresh. Vertices are given in the canvas's space, whose unit covers that many pixels.
    void Begin(float canvasPixelsPerUnit);
    /// Sets the space in which the following rectangles are given.
    void SetSpace(const Matrix4& localToCanvas);
    /// Narrows the clip to a rectangle of the current space. Clipping is exact for what is not rotated against it.
    void ClipTo(const Rect& rect);

    /// An antialiased rectangle with round corners; only its rim if `rim` is above 0.
    void DrawShape(const Rect& rect, const CornerColors& colors, float cornerRadius = 0, float rim = 0);
    /// Stays smooth down to a quarter of the picture's size without mipmaps.
    void DrawPicture(const Rect& rect, const CornerColors& colors, const Texture& texture, const Rect& uv);
    /// `range` is the distance, in the current space, from the glyph's edge to where its distance field ends.
    void DrawGlyph(const Rect& rect, const CornerColors& colors, const Texture& atlas, const Rect& uv, float range);

    [[nodiscard]] std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

private:
    void AddQuad(Brush brush, const Texture* texture, Rect rect, const Rect& shown, const Rect& uv,
                 const CornerColors& colors, Vector4 parameters);
    Batch& BatchFor(Brush brush, const Texture* texture, Vector2 min, Vector2 max);

    std::vector<Batch> batches;
    size_t batchCount = 0;
    Matrix4 toCanvas;
    float canvasScale = 1;
    float pixelsPerUnit = 1;
};

/// The smallest upright rectangle around a transformed one, seen along z.
[[nodiscard]] Rect BoundsOf(const Rect& rect, const Matrix4& transformation);

} // namespace brisklane::engine
