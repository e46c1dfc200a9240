/*
 * Turns draw calls into OpenGL ES state, uniforms and draws for one framebuffer. Draw first picks
 * the edge lines to show, if the call has edges, then Submit chooses the shader variant, binds its
 * program and sets state, uniforms and textures before drawing. Prepare goes through the same
 * Submit with a clipped, tiny draw. Making a context selects its target, so after drawing
 * elsewhere Select must come before further calls here.
 */
#include "engine/render/DrawContext.h"

#include "base/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshEdges.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace brisklane::engine {
namespace {

struct DefaultTextures {
    Texture white{Picture(1, 1, {255, 255, 255, 255})};
    Texture black{1, 1};
};

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void SetBlending(BlendMode mode) {
    SetEnabled(GL_BLEND, mode != BlendMode::Off);
    // GL_MAX ignores the blend factors. Alpha mode has separate factors for the alpha channel so
    // that coverage adds up: 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75, where the colour factors
    // would leave 0.5.
    glBlendEquation(mode == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    switch (mode) {
    case BlendMode::Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE); break;
    case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    case BlendMode::Off:
    case BlendMode::Max: glBlendFunc(GL_ONE, GL_ZERO); break;
    }
}

void SetState(const RenderState& state, const DrawCall& call) {
    SetBlending(state.blend);

    SetEnabled(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // A negative determinant turns triangles inside out, so the winding that counts as front flips
    // with it; otherwise culling would drop the wrong side.
    const bool isMirrored = glm::determinant(glm::mat3(call.model)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);

    // OpenGL writes no depth while the depth test is off, so a state that only writes depth turns
    // the test on and has GL_ALWAYS pass everything.
    SetEnabled(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);

    SetEnabled(GL_SCISSOR_TEST, call.scissor.has_value());
    if (call.scissor)
        glScissor(call.scissor->x, call.scissor->y, call.scissor->width, call.scissor->height);
}

// The call's main texture wins over its property block, and that over the material; the result may
// be null. VariantOf and SetProperties both ask here, so the variant agrees with what is bound.
const Texture* TextureOf(const DrawCall& call, PropertyId id) {
    if (call.mainTexture && id == MainTextureProperty)
        return call.mainTexture;
    const Texture* texture = call.properties ? call.properties->FindTexture(id) : nullptr;
    return texture ? texture : call.material->FindTexture(id);
}

Shader::Variant VariantOf(const Shader& shader, const DrawCall& call) {
    Shader::Variant variant{.skinned = !call.bones.empty(), .drawsEdges = call.edges != nullptr};
    for (size_t index = 0; const auto& property : shader.Textures()) {
        if (property.selectsVariant && TextureOf(call, property.id))
            variant.setTextures |= 1u << index;
        // Textures that select no variant are counted too, so a bit stands for a place in the
        // shader's list: if only the third selects and is set, setTextures is 1 << 2 = 4.
        ++index;
    }
    return variant;
}

void SetProperties(const Shader& shader, const ShaderProgram& program, const DrawCall& call) {
    for (size_t index = 0; index < program.values.size(); ++index) {
        const auto& property = shader.Values()[index];
        const Vector4* overridden = call.properties ? call.properties->FindValue(property.id) : nullptr;
        const Vector4 value = overridden ? *overridden : call.material->GetVector(property.id);
        constexpr std::array Setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        // Components must be 1 to 4: a property of 3 takes Setters[2], glUniform3fv, which reads
        // the first three floats of the vector.
        Setters[property.components - 1](program.values[index], 1, glm::value_ptr(value));
    }
    for (size_t unit = 0; unit < program.textures.size(); ++unit) {
        // A negative location means that the program does not use this texture. The later ones
        // keep their units, as a unit is the place in the shader's list.
        if (program.textures[unit] < 0)
            continue;
        const auto& property = shader.Textures()[unit];
        const auto& defaults = Global<DefaultTextures>();
        const Texture* texture = TextureOf(call, property.id);
        glActiveTexture(GL_TEXTURE0 + unit);
        (texture ? *texture : property.defaultsToBlack ? defaults.black : defaults.white).Bind();
    }
}

} // namespace

DrawContext::DrawContext(unsigned framebuffer, int width, int height)
    : framebuffer(framebuffer), targetSize(width, height) {
    Select();
}

void DrawContext::Select() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

void DrawContext::SetView(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    cameraPosition = transform.Position();
    isOrthographic = camera.orthographic;
    cameraForward = transform.Forward();
    lightDirection = transform.Rotation() * Normalized(camera.lightDirection);
    lightColor = camera.lightColor;
    ambientColor = camera.ambientColor;
}

void DrawContext::SetPixelView() {
    constexpr float Depth = 10000;
    // The origin is the lower left corner: in a target 540 wide, x = 270 lands in the middle.
    // Camera position and light stay as they were.
    viewProjection = glm::ortho(0.0f, targetSize.x, 0.0f, targetSize.y, -Depth, Depth);
    cameraForward = Axis::Forward;
    isOrthographic = true;
}

void DrawContext::Clear(std::optional<Color> color, bool depth) {
    // glClear obeys the scissor box and the depth mask, which an earlier call may have left set.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->r, color->g, color->b, 1);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void DrawContext::Draw(const DrawCall& call) const {
    std::span<const std::uint32_t> lines;
    if (call.edges) {
        // The fourth component tells the two kinds of eye apart: 0 for a direction towards the
        // viewer, 1 for a point in the world.
        lines = call.edges->Visible(call, isOrthographic ? Vector4(-cameraForward, 0) : Vector4(cameraPosition, 1));
        if (lines.empty())
            return;
    }
    Submit(call, lines);
}

void DrawContext::Prepare(const DrawCall& call) const {
    // The driver's code depends on the state, not on how much is drawn.
    DrawCall hidden = call;
    hidden.scissor = PixelRect{};
    // One triangle is enough: 6000 indices become 3, while 0 stays 0.
    hidden.indexCount = std::min(hidden.indexCount, 3);
    if (!call.edges)
        return Submit(hidden, {});
    if (const auto edge = call.edges->AnyEdge())
        Submit(hidden, *edge);
}

void DrawContext::Submit(const DrawCall& call, std::span<const std::uint32_t> lines) const {
    const Shader& shader = *call.material->GetShader();
    const ShaderProgram* program = shader.Program(VariantOf(shader, call));
    if (!program)
        return;
    // Must come before the uniforms, which go to the program in use.
    glUseProgram(program->program.Name());
    SetState(call.edges ? *edgeState : shader.State(), call);
    SetEngineUniforms(*program, call);
    SetProperties(shader, *program, call);
    if (call.edges)
        call.edges->GetGeometry().DrawLines(lines);
    else
        call.geometry->Draw(call.firstIndex, call.indexCount);
}

void DrawContext::SetEngineUniforms(const ShaderProgram& program, const DrawCall& call) const {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(call.model));
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Each matrix stores a row of the bone's matrix as a column of four, hence no transposing. The
    // check keeps bones[0] from being read in an empty span.
    if (!call.bones.empty())
        glUniformMatrix3x4fv(program.bones, static_cast<GLsizei>(call.bones.size()), GL_FALSE,
                             glm::value_ptr(call.bones[0]));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(cameraPosition));
    glUniform3fv(program.cameraForward, 1, glm::value_ptr(cameraForward));
    glUniform3fv(program.lightDirection, 1, glm::value_ptr(lightDirection));
    glUniform3f(program.lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(program.ambientColor, ambientColor.r, ambientColor.g, ambientColor.b);
    glUniform2fv(program.targetSize, 1, glm::value_ptr(targetSize));
    glUniform1f(program.time, static_cast<float>(Time::SinceStart()));
}

} // namespace brisklane::engine
