#pragma once

#include "engine/render/Shader.h"

namespace brisklane::engine {

/// One compiled variant of a shader, and where its uniforms are. The texture of property n is read from unit n.
class ShaderProgram {
public:
    /// Raises `ContentError` with the compiler's message.
    ShaderProgram(const Shader& shader, const std::string& source);

    GpuObject program{GpuObject::Kind::Program};
    /// Each is -1 where the variant does not use the uniform.
    int model, viewProjection, bones, cameraPosition, cameraForward, lightDirection, lightColor, ambientColor,
        targetSize, time;
    /// In the order of the shader's properties.
    std::vector<int> values;
    std::vector<int> textures;
};

} // namespace brisklane::engine
