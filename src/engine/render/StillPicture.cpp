/*
 * Keeps a colour and a depth texture of calls that do not change, and copies both to the current
 * target with one triangle. `Compare` comes first in a frame and tells whether the picture can be
 * shown, should be drawn or must wait. `BeginDrawing` then readies the framebuffer for the
 * caller's drawing, and `Show` puts the result on whatever target is bound. Once the device has
 * refused the framebuffer or the program, `cannotDraw` makes `Compare` answer `Changed` from then
 * on.
 */
#include "engine/render/StillPicture.h"

#include <GLES3/gl3.h>

namespace brisklane::engine {
namespace {

// One triangle over the whole target, whose pixels' centres fall on the picture's texels. A software rasteriser reads a
// texture at an interpolated point faster than at a pixel's coordinates.
constexpr const char* VertexStage = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// It writes the stored depth too, so that what is drawn later is hidden behind the still meshes as
// if they had been drawn in this frame.
constexpr const char* FragmentStage = R"(#version 300 es
precision highp float;
uniform highp sampler2D uColor;
uniform highp sampler2D uDepth;
in vec2 uv;
out vec4 fragColor;
void main() {
    fragColor = texture(uColor, uv);
    gl_FragDepth = texture(uDepth, uv).r;
})";

// A stage that does not compile is not reported here: it makes the link fail, which `Allocate`
// checks.
void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

// Nearest filtering is needed for the depth, since OpenGL ES cannot filter 32-bit float depth and
// would treat the texture as incomplete.
void AllocateTexture(const GpuObject& texture, GLenum format, Vector2Int size) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

} // namespace

// The stamps are copied now, so that a later change to the same material or property block makes
// the next call unequal although the pointers are the same.
StillPicture::Call::Call(const DrawCall& call)
    : geometry(call.geometry), firstIndex(call.firstIndex), indexCount(call.indexCount), material(call.material),
      shader(call.material->GetShader().get()), materialStamp(call.material->Stamp()), properties(call.properties),
      propertiesStamp(call.properties ? call.properties->Stamp() : 0), mainTexture(call.mainTexture), model(call.model),
      edges(call.edges), scissor(call.scissor) {}

// For calls that stay the same, the first frame gives `Changed`, the second `Stale` and, if the
// caller then draws the picture, the third `Drawn`.
StillPicture::State StillPicture::Compare(const View& view, std::vector<Call>& calls) {
    if (cannotDraw)
        return State::Changed;
    if (view != drawnView || calls != drawnCalls) {
        drawnView = view;
        std::swap(calls, drawnCalls);
        isDrawn = false;
        return State::Changed;
    }
    // Its textures go with the display that made them.
    return isDrawn && framebuffer ? State::Drawn : State::Stale;
}

unsigned StillPicture::BeginDrawing() {
    if (!framebuffer || allocated != drawnView.size)
        Allocate(drawnView.size);
    // Set only after `Allocate`, which may throw, so that a failure does not count as a picture.
    isDrawn = true;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, allocated.x, allocated.y);
    // `glClear` obeys the scissor and the depth mask, so a state left by earlier drawing could
    // leave part of the old picture or its depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& background = drawnView.background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return framebuffer.Name();
}

void StillPicture::Show() const {
    glUseProgram(program.Name());
    glBindVertexArray(vertexArray.Name());
    // The units match those that `Allocate` gave the samplers: depth on 1, colour on 0. Unit 0 is
    // bound last and so stays active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color.Name());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Depth is written only where it is tested.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    // Vertices 0, 1 and 2 lie at (-1, -1), (3, -1) and (-1, 3), which covers the target. They come
    // from `gl_VertexID`, so the vertex array needs no buffers.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void StillPicture::Allocate(Vector2Int size) {
    // Storage of a texture is immutable, so a new size takes new textures.
    color = GpuObject(GpuObject::Kind::Texture);
    depth = GpuObject(GpuObject::Kind::Texture);
    AllocateTexture(color, GL_RGBA8, size);
    AllocateTexture(depth, GL_DEPTH_COMPONENT32F, size);
    framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
    cannotDraw = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
    if (cannotDraw)
        throw InvalidOperationError("The device cannot draw a still picture, so still renderers are drawn as others.");
    allocated = size;

    // The program does not depend on the size, so a resize stops here and keeps it.
    if (program)
        return;
    program = GpuObject(GpuObject::Kind::Program);
    vertexArray = GpuObject(GpuObject::Kind::VertexArray);
    Attach(program.Name(), GL_VERTEX_SHADER, VertexStage);
    Attach(program.Name(), GL_FRAGMENT_SHADER, FragmentStage);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    cannotDraw = !linked;
    if (cannotDraw)
        throw InvalidOperationError("The device cannot show a still picture, so still renderers are drawn as others.");
    glUseProgram(program.Name());
    glUniform1i(glGetUniformLocation(program.Name(), "uColor"), 0);
    glUniform1i(glGetUniformLocation(program.Name(), "uDepth"), 1);
}

} // namespace brisklane::engine
