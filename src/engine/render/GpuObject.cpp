/*
 * Ties one OpenGL ES object to a C++ value and to the display that was current when it was made.
 * The destructor deletes only while that display's lifetime token is live, because afterwards the
 * name no longer stands for this object.
 */
#include "engine/render/GpuObject.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>

namespace brisklane::engine {

GpuObject::GpuObject(Kind kind) : kind(kind) {
    if (!Display::Current())
        throw InvalidOperationError("Drawing and reading back need a display.");
    display = Display::Current()->Lifetime();
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
}

GpuObject::~GpuObject() {
    if (!*this)
        return;
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

// `kind` must travel with `name`, as it picks the delete call. A move leaves its source with name
// 0, which deletes nothing.
void GpuObject::Swap(GpuObject& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(display, other.display);
}

} // namespace brisklane::engine
