/*
 * Keeps indexed vertices in GPU buffers and draws them as triangles or lines. The first upload
 * creates the vertex array and records the attribute layout in it; later uploads only replace the
 * buffers' contents, so the layout is fixed from then on.
 */
#include "engine/render/Geometry.h"

#include <GLES3/gl3.h>

namespace brisklane::engine {
namespace {

/// The interface takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Asked before Create, which makes IsUploaded true: the first upload is hinted as static, and
    // any refill as changing often.
    const GLenum usage = IsUploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!IsUploaded())
        Create();
    // The vertex array brings its index buffer binding along, but not GL_ARRAY_BUFFER, which has
    // to be bound by hand.
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Create() {
    vertexArray = GpuObject(GpuObject::Kind::VertexArray);
    vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
    indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    for (const auto& [input, components, offset, format] : attributes) {
        glEnableVertexAttribArray(static_cast<GLuint>(input));
        // Takes the buffer now bound to GL_ARRAY_BUFFER as the attribute's source. A byte of 255
        // reaches the shader as 1.0 from UnitByte and as 255.0 from Byte.
        glVertexAttribPointer(static_cast<GLuint>(input), components,
                              format == VertexAttribute::Format::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              format == VertexAttribute::Format::UnitByte, static_cast<GLsizei>(stride),
                              Offset(offset));
    }
    // These belong to the context, and serve every geometry that lacks the attribute.
    glVertexAttrib4f(static_cast<GLuint>(VertexInput::Color), 1, 1, 1, 1);
    glVertexAttrib3f(static_cast<GLuint>(VertexInput::Normal), 0, 1, 0);
}

void Geometry::Draw(int firstIndex, int indexCount) const {
    if (!IsUploaded())
        return;
    glBindVertexArray(vertexArray.Name());
    // The offset is in bytes: firstIndex 6 starts at 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::DrawLines(std::span<const std::uint32_t> indices) const {
    glBindVertexArray(vertexArray.Name());
    // Overwrites the index buffer of the bound vertex array, so Draw needs a new upload before it
    // can show triangles again.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glLineWidth(2);
    glDrawElements(GL_LINES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace brisklane::engine
