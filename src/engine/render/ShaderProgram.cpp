/*
 * Compiles one source text twice, once as the vertex and once as the fragment stage, links the two
 * and records where the uniforms are. Each step depends on the one before, and a failed
 * compilation or link ends the constructor with a `ContentError` that carries the driver's log.
 */
#include "engine/render/ShaderProgram.h"

#include "base/Text.h"

#include <GLES3/gl3.h>

namespace brisklane::engine {
namespace {

template <class GetLog>
ContentError Failure(GLuint object, GetLog getLog) {
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    return ContentError(fmt::format("it does not compile: {}", Trim(log.data())));
}

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    // GLSL ES wants the version before all else, so the define that tells the stages apart follows
    // it as a piece of its own, ahead of the shared source.
    const std::array<const char*, 3> pieces{
        "#version 300 es\n", kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", source.c_str()};
    glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // It lasts for as long as it is attached.
    glDeleteShader(stage);

    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw Failure(stage, glGetShaderInfoLog);
}

} // namespace

ShaderProgram::ShaderProgram(const Shader& shader, const std::string& source) {
    AttachStage(program.Name(), GL_VERTEX_SHADER, source);
    AttachStage(program.Name(), GL_FRAGMENT_SHADER, source);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked)
        throw Failure(program.Name(), glGetProgramInfoLog);

    const auto locate = [this](const std::string& name) { return glGetUniformLocation(program.Name(), name.c_str()); };
    model = locate("uModel");
    viewProjection = locate("uViewProjection");
    bones = locate("uBones");
    cameraPosition = locate("uCameraPosition");
    cameraForward = locate("uCameraForward");
    lightDirection = locate("uLightDirection");
    lightColor = locate("uLightColor");
    ambientColor = locate("uAmbientColor");
    targetSize = locate("uTargetSize");
    time = locate("uTime");
    for (const auto& property : shader.Values())
        values.push_back(locate(property.name));

    // `glUniform1i` acts on the program in use, so this has to come first. The unit is the count
    // before the insertion: the third texture gets unit 2. A location of -1 is ignored by the call
    // but still takes its place in the list.
    glUseProgram(program.Name());
    for (const auto& property : shader.Textures()) {
        const auto unit = static_cast<GLint>(textures.size());
        glUniform1i(textures.emplace_back(locate(property.name)), unit);
    }
}

} // namespace brisklane::engine
