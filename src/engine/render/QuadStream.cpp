/*
 * Collects quad corners and uploads them with matching triangle indices. The index pattern depends
 * only on a quad's position in the list, so indices outlive a `Clear` and are merely extended.
 */
#include "engine/render/QuadStream.h"

namespace brisklane::engine {

QuadStream::QuadStream()
    : geometry(sizeof(Vertex), {{VertexInput::Position, 3, offsetof(Vertex, position)},
                                {VertexInput::Uv, 2, offsetof(Vertex, uv)},
                                {VertexInput::Color, 4, offsetof(Vertex, color), VertexAttribute::Format::UnitByte}}) {}

void QuadStream::Reserve(size_t quadCount) {
    vertices.reserve(quadCount * 4);
    indices.reserve(quadCount * 6);
}

const Geometry& QuadStream::Upload() {
    // Starts at the first quad without indices: with 12 indices kept and 12 corners, `first` is 8
    // and adds 8, 9, 10, 8, 10, 11.
    for (auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4); first < vertices.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    geometry.Upload(vertices, std::span(indices).first(IndexCount()));
    return geometry;
}

} // namespace brisklane::engine
