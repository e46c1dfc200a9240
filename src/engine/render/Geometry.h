#pragma once

#include "engine/render/GpuObject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brisklane::engine {

/// A shader's vertex attributes, `aPosition` to `aData2`. One that a geometry lacks reads as white for the colour and
/// as up for the normal.
enum class VertexInput { Position, Normal, Uv, Color, Joints, Weights, Data0, Data1, Data2 };

struct VertexAttribute {
    /// A shader sees a `UnitByte` as 0..1.
    enum class Format { Float, UnitByte, Byte };

    VertexInput input;
    int components;
    size_t offset;
    Format format = Format::Float;
};

/// Indexed triangles on the graphics device, in a vertex layout of the caller's. It can be refilled every frame.
class Geometry {
public:
    Geometry(size_t stride, std::vector<VertexAttribute> attributes)
        : stride(stride), attributes(std::move(attributes)) {}

    /// Needs a display, so call it from `Drawable::Submit`.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    [[nodiscard]] bool IsUploaded() const { return static_cast<bool>(vertexArray); }

    /// For the renderer.
    void Draw(int firstIndex, int indexCount) const;
    /// Two pixels wide, between pairs of its vertices. These indices replace the uploaded ones.
    void DrawLines(std::span<const std::uint32_t> indices) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Create();

    size_t stride;
    std::vector<VertexAttribute> attributes;
    GpuObject vertexArray;
    GpuObject vertexBuffer;
    GpuObject indexBuffer;
};

} // namespace brisklane::engine
