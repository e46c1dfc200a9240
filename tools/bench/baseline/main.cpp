// The benchmark's yardsticks, on bare SDL and GL. With "window" it reports at an empty window's first frame; with
// "frame" it reports the milliseconds of the reference frame: two full-screen passes of four texture reads. A second
// argument WxH gives the window's size.

#include "tools/bench/ProbeReport.h"
#include "tools/bench/Samples.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <system_error>

namespace {

// One triangle that needs no vertex buffer. The ids 0, 1 and 2 give the corners (-1, -1), (3, -1)
// and (-1, 3), which cover the whole screen, with `uv` running from 0 to 1 across the visible
// part.
constexpr const char* VertexStage = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// The four scales make the reads fall on different texels, so that they stay four separate reads.
constexpr const char* FragmentStage = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = (texture(picture, uv) + texture(picture, uv * 0.9) + texture(picture, uv * 0.8) + texture(picture, uv * 0.7)) / 4.0;
})";

/// From "WxH".
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t cross = text.find('x');
    const char* middle = text.data() + cross;
    const char* end = text.data() + text.size();
    // The number must fill its part entirely and be positive: "540x960px", "540x" and "0x960" all
    // fail.
    const auto isWhole = [](const char* first, const char* last, int& side) {
        const auto [stop, error] = std::from_chars(first, last, side);
        return error == std::errc() && stop == last && side > 0;
    };
    // A failure may leave `width` already changed, as "300x0" does, so the sizes are usable only
    // after true.
    return cross != std::string_view::npos && isWhole(text.data(), middle, width) && isWhole(middle + 1, end, height);
}

SDL_Window* OpenWindow(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // SDL applies these attributes when the window and the context are created, so they come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Baseline", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return nullptr;
    // Acts on the current context, which was just created. With vertical sync on, each swap would
    // wait for the screen and hide the cost of the frame.
    SDL_GL_SetSwapInterval(0);
    return window;
}

bool PreparePass() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, VertexStage), std::pair(GL_FRAGMENT_SHADER, FragmentStage)}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }
    // No status is asked for: if a stage does not compile, linking fails, `glUseProgram` raises an
    // error, and the `glGetError` at the end returns it.
    glLinkProgram(program);
    glUseProgram(program);

    constexpr int Side = 512;
    std::vector<std::uint32_t> texels(size_t{Side} * Side);
    std::iota(texels.begin(), texels.end(), 0);
    // Fills the default texture of unit 0, which is also where the sampler looks as long as its
    // uniform is not set.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default filter reads mipmaps. This texture has none and would be incomplete without the
    // change.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return glGetError() == GL_NO_ERROR;
}

void DrawFrame(SDL_Window* window, int passes) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int pass = 0; pass < passes; ++pass)
        glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    // Waits for the GPU, since the swap may return while the passes are still being drawn.
    glFinish();
}

} // namespace

int main(int argc, char** argv) {
    using namespace brisklane::tools;
    const bool timesFrame = argc > 1 && std::string_view(argv[1]) == "frame";
    int width = 540;
    int height = 960;
    if (argc > 2 && !ParseSize(argv[2], width, height)) {
        std::fprintf(stderr, "Expected a size of WxH, not \"%s\".\n", argv[2]);
        return 1;
    }
    SDL_Window* window = OpenWindow(width, height);
    // The program and texture are made only for the frame figure, so that the empty window's time
    // and memory do not include them.
    if (!window || (timesFrame && !PreparePass())) {
        std::fprintf(stderr, "There is no OpenGL ES 3.0 to measure. %s\n", SDL_GetError());
        return 1;
    }
    if (timesFrame) {
        // Eleven frames warm up before the 100 timed ones.
        ReportToBench(TimeRuns(100, [=] { DrawFrame(window, 2); }).Median());
    } else {
        // No passes, just a clear and a swap. The report then holds the window open until the
        // bench has measured the process.
        DrawFrame(window, 0);
        ReportToBench();
    }
    SDL_Quit();
}
