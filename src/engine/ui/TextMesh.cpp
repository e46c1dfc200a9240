/*
 * Draws text as geometry in the world, laying it out and painting it anew on each Submit. The
 * camera's distance and the object's scale give the painter its pixel density, and the painted
 * result is submitted with the object's matrix. A subclass changes wrapping and alignment by
 * supplying a box.
 */
#include "engine/ui/TextMesh.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace brisklane::engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("alignment", &TextMesh::alignment)
        .Field("font", &TextMesh::font);
}

void TextMesh::Submit(RenderPass& pass) {
    if (!font)
        font = Font::Default();
    if (!material)
        material = std::make_shared<Material>(Resources::Require<Shader>("Shaders/Ui/WorldGlyph"));
    const Transform& transform = GetTransform();
    const Camera& camera = *pass.GetCamera();
    // Kept at the near plane or beyond, so text at or behind the camera does not yield a zero or
    // negative scale.
    const float distance = std::max(camera.WorldToViewportPoint(transform.Position()).z, camera.nearClip);
    // A screen 1080 high with a half extent of 5 gives 108 pixels a unit.
    const float pixelsPerWorldUnit = Screen::Size().y / (2 * camera.HalfExtentsAt(distance).y);

    const Rect box = Box();
    // A box without width means no wrapping. Otherwise the width is converted to ems, as Build
    // expects.
    layout.Build(*font, text, box.width > 0 ? box.width / fontSize : std::numeric_limits<float>::max());
    painter.Begin(pixelsPerWorldUnit * std::abs(transform.WorldScale().y));
    TextBlock{layout, box, ToShares(alignment), fontSize, TextBlock::UsualLineSpacing}.Paint(painter, *font,
                                                                                             Uniformly(color));
    geometry.Submit(painter, pass,
                    {.material = material.get(), .model = transform.LocalToWorld(), .center = transform.Position()});
}

void AdvancedText::Describe(TypeBuilder<AdvancedText>& type) {
    type.Base<TextMesh>().Field("size", &AdvancedText::size);
}

} // namespace brisklane::engine
