#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Painter.h"

namespace brisklane::engine {

/// Takes what a painter holds to the graphics device, in memory that is kept.
class PaintedGeometry {
public:
    PaintedGeometry();

    /// Adds one call for each batch. `base` gives them their pose and their order, and may give a material to use in
    /// place of the brushes'.
    void Submit(const Painter& painter, RenderPass& pass, DrawCall base);

private:
    const Material& MaterialOf(Painter::Brush brush);

    Geometry geometry;
    std::vector<Painter::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::array<std::shared_ptr<Material>, 4> brushMaterials;
};

} // namespace brisklane::engine
