/*
 * Turns a shader file into GLSL text plus render state, textures and default values, and builds
 * programs from that text as they are asked for. The parser runs once, in the constructor, and
 * rewrites the source line by line, pulling in includes as it goes. `Program` then puts the
 * defines of a variant and a shared prelude in front of the text, and keeps the result for each
 * variant. Mistakes in content surface as `ContentError`, with line numbers from the parser or the
 * shader's name from `Program`.
 */
#include "engine/render/Shader.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/ShaderProgram.h"
#include "engine/resources/Resources.h"

namespace brisklane::engine {
namespace {

constexpr int MaxIncludeDepth = 8;

constexpr std::string_view DefaultVertexStage = R"(
#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * (ObjectToWorld() * vec4(aPosition, 1));
}
#endif
)";

std::string ReadSource(std::string_view path) {
    const auto file = Resources::FindFile(path);
    if (!file)
        throw ContentError(fmt::format("there is no file \"{}\"", path));
    return ReadFile(*file).value_or("");
}

/// The words of a line, without its comment and its punctuation.
std::vector<std::string> WordsOf(std::string_view line) {
    // Punctuation becomes spaces, so `uniform vec4 _Tint = vec4(1, 0, 0, 1);` gives the words
    // uniform, vec4, _Tint, vec4, 1, 0, 0, 1.
    std::string plain(line.substr(0, line.find("//")));
    std::ranges::replace_if(
        plain, [](char letter) { return std::string_view("\t\r\"=(),;").find(letter) != std::string_view::npos; }, ' ');
    auto words = Split(plain, ' ');
    std::erase(words, "");
    return words;
}

template <class T>
T Require(std::optional<T> value, std::string_view word) {
    if (!value)
        throw ContentError(fmt::format("\"{}\" is not a possible value", word));
    return *value;
}

bool ParseSwitch(std::string_view word) {
    return Require(word == "On" || word == "Off" ? std::optional(word == "On") : std::nullopt, word);
}

} // namespace

/// Turns a file into GLSL, line for line so that the compiler's messages fit it, and notes its state and properties.
class Shader::Parser {
public:
    explicit Parser(Shader& shader) : shader(shader) {}

    void Parse(std::string_view source) {
        AddFile(source, 0);
        if (!hasStage)
            throw ContentError("it has no \"#pragma fragment\"");
        shader.text += "#endif\n";
        // The default stage writes `vUv`, which must be declared once, and before its use. The
        // declaration goes ahead of the first #line, so it does not shift the numbering.
        if (!hasVertexStage)
            shader.text = (declaresUv ? "" : "varying vec2 vUv;\n") + shader.text + std::string(DefaultVertexStage);

        const bool blends = shader.state.blend != BlendMode::Off;
        // These wait until the whole source is read, because their defaults depend on a blend mode
        // that may be set further down. A blending shader gets no depth writes and queue 3000
        // unless it says otherwise.
        shader.state.depthWrite = depthWrite.value_or(!blends);
        shader.state.queue = queue.value_or(blends ? 3000 : 2000);
        // Only a texture whose define the text mentions, such as HAS_MainTex for _MainTex, needs
        // programs of its own for being set or not.
        for (auto& texture : shader.textures)
            texture.selectsVariant = shader.text.find("HAS" + texture.name) != std::string::npos;
    }

private:
    void AddFile(std::string_view source, int depth) {
        // The main file has depth 0, so eight levels of includes pass and the ninth throws. This
        // also stops a file that includes itself.
        if (depth > MaxIncludeDepth)
            throw ContentError("the includes are nested too deeply");
        shader.text += fmt::format("#line 1 {}\n", depth);
        int number = 0;
        for (const std::string& line : Split(source, '\n')) {
            ++number;
            try {
                const auto words = WordsOf(line);
                if (words.size() == 2 && words[0] == "#include") {
                    AddFile(ReadSource(words[1]), depth + 1);
                    shader.text += fmt::format("#line {} {}\n", number + 1, depth);
                } else {
                    shader.text += Translate(line, words) + '\n';
                }
            } catch (const ContentError& error) {
                throw ContentError(fmt::format("line {}: {}", number, error.what()));
            }
        }
    }

    std::string Translate(const std::string& line, const std::vector<std::string>& words) {
        if (words.size() == 2 && words[0] == "#pragma" && (words[1] == "vertex" || words[1] == "fragment")) {
            hasVertexStage |= words[1] == "vertex";
            // The first stage opens the chain with #if and later ones continue it with #elif. What
            // stands before the first is thus seen by both stages.
            return fmt::format("#{} defined({})", std::exchange(hasStage, true) ? "elif" : "if",
                               words[1] == "vertex" ? "VERTEX" : "FRAGMENT");
        }
        if (words.size() < 3)
            return line;
        if (words[0] == "#pragma") {
            SetState(words[1], words[2]);
            return "";
        }
        if (words[0] == "uniform" && words[2].starts_with('_')) {
            AddProperty(words[1], words[2], std::span(words).subspan(3));
            // The default is dropped from the declaration, since GLSL ES allows no initialisers on
            // uniforms.
            return fmt::format("uniform {} {};", words[1], words[2]);
        }
        declaresUv |= words[0] == "varying" && words[2] == "vUv";
        return line;
    }

    void SetState(std::string_view name, std::string_view value) {
        if (name == "blend")
            shader.state.blend = Require(ParseEnum<BlendMode>(value), value);
        else if (name == "cull")
            shader.state.cull = Require(ParseEnum<CullMode>(value), value);
        else if (name == "depthTest")
            shader.state.depthTest = ParseSwitch(value);
        else if (name == "depthWrite")
            depthWrite = ParseSwitch(value);
        else if (name == "queue")
            queue = Require(ParseNumber<int>(value), value);
        else
            throw ContentError(fmt::format("there is no \"#pragma {}\"", name));
    }

    void AddProperty(std::string_view type, const std::string& name, std::span<const std::string> initial) {
        if (type == "sampler2D") {
            if (shader.textures.size() == MaxTextures)
                throw ContentError("there are too many textures");
            shader.textures.push_back({name, name, !initial.empty() && initial[0] == "black"});
            return;
        }

        constexpr std::array<std::string_view, 4> Types{"float", "vec2", "vec3", "vec4"};
        const auto components = static_cast<size_t>(std::ranges::find(Types, type) - Types.begin()) + 1;
        // An unknown type is found at the end of the list, which makes `components` 5, one more
        // than there are types.
        if (components > Types.size())
            throw ContentError(fmt::format("a property cannot be of type {}", type));
        // A constructor's name comes through as a word of its own, as in vec3(1, 0, 0), and is no
        // number.
        if (!initial.empty() && initial[0] == type)
            initial = initial.subspan(1);
        if (initial.size() > 1 && initial.size() != components)
            throw ContentError(fmt::format("the default of {} needs {} numbers", name, components));
        Vector4 value;
        for (size_t i = 0; i < components && !initial.empty(); ++i) {
            // A single number fills each component, so a vec3 with the default 0.5 gets 0.5 three
            // times.
            const std::string& number = initial[std::min(i, initial.size() - 1)];
            value[static_cast<int>(i)] = Require(ParseNumber<float>(number), number);
        }
        shader.values.push_back({name, name, static_cast<int>(components), value});
    }

    Shader& shader;
    std::optional<bool> depthWrite;
    std::optional<int> queue;
    bool hasStage = false;
    bool hasVertexStage = false;
    bool declaresUv = false;
};

Shader::Shader(std::string_view source) {
    Parser(*this).Parse(source);
}

Shader::~Shader() = default;

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Asset>().Attribute(
        AssetLoader{{".shader"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
                        // An unreadable file becomes an empty source, which the parser refuses for
                        // having no stage.
                        return std::make_shared<Shader>(ReadFile(file).value_or(""));
                    }});
}

const ShaderProgram* Shader::Program(Variant variant) const {
    if (const auto* known = programs.Find(variant))
        return known->get();

    std::string source = variant.skinned ? "#define SKINNED\n" : "";
    for (size_t index = 0; index < textures.size(); ++index)
        if (variant.setTextures >> index & 1)
            source += fmt::format("#define HAS{}\n", textures[index].name);

    // The entry is made before anything can fail. A variant that fails throws once and leaves a
    // null behind, which later calls return without trying again, so callers must expect null.
    auto& program = programs[variant];
    try {
        source += ReadSource("Shaders/Prelude.glsl");
        // For edges, the shader's own main is compiled under the name Shade, so that Edges.glsl
        // can supply the entry point.
        source += variant.drawsEdges ? "#define main Shade\n" + text + ReadSource("Shaders/Edges.glsl") : text;
        program = std::make_unique<ShaderProgram>(*this, source);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}.shader: {}", Name(), error.what()));
    }
    return program.get();
}

} // namespace brisklane::engine
