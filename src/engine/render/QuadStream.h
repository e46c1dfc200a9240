#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Picture.h"

#include <array>

namespace brisklane::engine {

/// Coloured quads that are made anew for each pass, in memory that is kept.
class QuadStream {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Texel color;
    };

    QuadStream();

    void Reserve(size_t quadCount);
    void Clear() { vertices.clear(); }
    /// The corners go round clockwise.
    void Add(const std::array<Vertex, 4>& corners) { vertices.insert(vertices.end(), corners.begin(), corners.end()); }

    [[nodiscard]] int IndexCount() const { return static_cast<int>(vertices.size() / 4 * 6); }
    const Geometry& Upload();

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Geometry geometry;
};

} // namespace brisklane::engine
