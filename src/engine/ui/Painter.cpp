#include "engine/ui/Painter.h"

#include "engine/render/Texture.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace brisklane::engine {
namespace {

/// Across one pixel; beyond it a single filtered read starts to shimmer.
constexpr float MaxTexelsPerRead = 1.8f;

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Grown(const Rect& rect, float margin) {
    return Between(rect.Min() - margin, rect.Max() + margin);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Vector2 Corner(const Rect& rect, int index) {
    return rect.Min() + rect.Size() * Vector2(index & 1, index >> 1);
}

} // namespace

Rect BoundsOf(const Rect& rect, const Matrix4& transformation) {
    const Vector2 center = transformation * Vector4(rect.Center(), 0, 1);
    const Vector2 extent =
        (glm::abs(Vector2(transformation[0]) * rect.width) + glm::abs(Vector2(transformation[1]) * rect.height)) / 2.0f;
    return Between(center - extent, center + extent);
}

void Painter::Begin(float canvasPixelsPerUnit) {
    batchCount = 0;
    canvasScale = canvasPixelsPerUnit;
    state = {};
    coat = {};
    SetSpace(Matrix4(1));
}

void Painter::SetSpace(const Matrix4& localToCanvas) {
    toCanvas = localToCanvas;
    pixelsPerUnit = canvasScale * std::sqrt(glm::length(glm::cross(Vector3(toCanvas[0]), Vector3(toCanvas[1]))));
}

void Painter::ClipTo(const Rect& rect) {
    const Rect bounds = BoundsOf(rect, toCanvas);
    state.clip = state.clip ? Intersection(*state.clip, bounds) : bounds;
}

void Painter::DrawShape(const Rect& rect, const CornerColors& colors, float cornerRadius, float rim) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Vector2 half = rect.Size() / 2.0f + coat.spread;
    const float radius = Clamp(cornerRadius + coat.spread, 0.0f, std::min(half.x, half.y));
    const float fade = coat.softness + 1 / pixelsPerUnit;
    const Rect shown = Grown(rect, coat.spread + fade / 2);
    // The shader measures in widths of the fade, from the centre.
    const Vector2 reach = shown.Size() / fade;
    const float rimWidth = rim > 0 ? (rim + 2 * coat.spread) / fade : reach.x + reach.y;
    AddQuad(Brush::Shape, nullptr, shown, shown, Between(-reach / 2.0f, reach / 2.0f), colors,
            {(half - radius) / fade, radius / fade, rimWidth});
}

void Painter::DrawPicture(const Rect& rect, const CornerColors& colors, const Texture& texture, const Rect& uv) {
    const Vector2 uvPerPixel = uv.Size() / (rect.Size() * pixelsPerUnit);
    const Vector2 texelsPerPixel = glm::abs(uvPerPixel * texture.Size());
    const bool isShrunk = std::min(texelsPerPixel.x, texelsPerPixel.y) > MaxTexelsPerRead;
    AddQuad(isShrunk ? Brush::ShrunkPicture : Brush::Picture, &texture, rect, rect, uv, colors, {uvPerPixel, 0, 0});
}

void Painter::DrawGlyph(const Rect& rect, const CornerColors& colors, const Texture& atlas, const Rect& uv,
                        float range) {
    const float fade = std::min(coat.softness + 1 / pixelsPerUnit, 2 * range);
    const float spread = std::min(coat.spread, range - fade / 2);
    // The margin that this coat leaves empty is cut off. Coverage is the field's value times x, plus y.
    AddQuad(Brush::Glyph, &atlas, rect, Grown(rect, spread + fade / 2 - range), uv, colors,
            {2 * range / fade, (spread - range) / fade + 0.5f, 0, 0});
}

void Painter::AddQuad(Brush brush, const Texture* texture, Rect rect, const Rect& shown, const Rect& uv,
                      const CornerColors& colors, Vector4 parameters) {
    if (!(pixelsPerUnit > 1e-4f))
        return;
    Rect visible = Between(shown.Min() + coat.offset, shown.Max() + coat.offset);
    rect = Between(rect.Min() + coat.offset, rect.Max() + coat.offset);
    if (state.clip) {
        Matrix4 flat = toCanvas;
        flat[0].z = flat[1].z = flat[3].z = 0;
        flat[2] = {0, 0, 1, 0};
        visible = Intersection(visible, BoundsOf(*state.clip, glm::affineInverse(flat)));
    }
    if (!(visible.width > 0 && visible.height > 0))
        return;

    const Rect bounds = BoundsOf(visible, toCanvas);
    Batch& batch = BatchFor(brush, texture, bounds.Min(), bounds.Max());
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 point = Corner(visible, corner);
        const Vector2 share = (point - rect.Min()) / rect.Size();
        Color color = Lerp(Lerp(colors[0], colors[1], share.x), Lerp(colors[2], colors[3], share.x), share.y);
        if (coat.color)
            color = coat.color->WithAlpha(coat.color->a * color.a);
        batch.vertices.push_back(
            {toCanvas * Vector4(point, 0, 1), uv.Min() + uv.Size() * share, color * state.tint, parameters});
    }
}

Painter::Batch& Painter::BatchFor(Brush brush, const Texture* texture, Vector2 min, Vector2 max) {
    // A quad may join an earlier batch as long as it passes under nothing that it should cover.
    for (size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.brush == brush && batch.texture == texture) {
            batch.min = glm::min(batch.min, min);
            batch.max = glm::max(batch.max, max);
            return batch;
        }
        if (min.x < batch.max.x && max.x > batch.min.x && min.y < batch.max.y && max.y > batch.min.y)
            break;
    }
    if (batchCount == batches.size())
        batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.brush = brush;
    batch.texture = texture;
    batch.vertices.clear();
    batch.min = min;
    batch.max = max;
    return batch;
}

} // namespace brisklane::engine
