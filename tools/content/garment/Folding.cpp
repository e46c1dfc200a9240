#include "tools/content/garment/Folding.h"

#include <fmt/format.h>

#include <bit>
#include <functional>
#include <map>

namespace brisklane::tools {
namespace {

/// Few, since a software rasteriser pays for every edge, but enough for a stain to find a vertex within its reach.
constexpr int GridCells = 8;
/// How far creases drag the outline.
constexpr float Drag = 1.0f;
/// The distances from the outline between which the rim and the shadow are drawn.
constexpr float HemInside = -0.4f - Drag;
constexpr float HemOutside = 2.8f;
/// How far, in texels, the cloth's mesh reaches past the last texel that may show cloth.
constexpr float TrimMargin = 2.0f;
/// Closer vertices are one.
constexpr float SamePlace = 1e-3f;
/// The room between two layers of a stack, in canvas units like every length in this file.
constexpr float LayerGap = 0.7f;
constexpr float WorldScale = CanvasWorldSize / CanvasSize;

/// Bit i is set if fold i turns the cloth over. Each history that occurs gets a joint.
using History = unsigned;
/// Convex.
using Face = std::vector<std::uint32_t>;

struct Vertex {
    glm::vec2 rest;
    glm::vec2 folded; ///< Where the folds so far put it, were they sharp.
    float height = 0;
    std::map<History, float> weights{{0, 1.0f}};
    /// Not cloth but the shadow beside a fold: from 1 under the bend out to 0.
    std::optional<float> shadow;
};

Vertex Mix(const Vertex& a, const Vertex& b, float share) {
    Vertex mixed{
        glm::mix(a.rest, b.rest, share), glm::mix(a.folded, b.folded, share), glm::mix(a.height, b.height, share), {}};
    for (const auto& [history, weight] : a.weights)
        mixed.weights[history] += weight * (1 - share);
    for (const auto& [history, weight] : b.weights)
        mixed.weights[history] += weight * share;
    if (a.shadow && b.shadow)
        mixed.shadow = glm::mix(*a.shadow, *b.shadow, share);
    return mixed;
}

/// How far out on the flap a vertex lies; negative on the side that stays.
float OnFlap(const Fold& fold, const Vertex& vertex) {
    return glm::dot(fold.at - vertex.folded, fold.toward);
}

glm::vec3 ToLocal(glm::vec2 point, float height) {
    const glm::vec2 local = CanvasToLocal(point);
    return {local.x, height * WorldScale, local.y};
}

class Rigger {
public:
    explicit Rigger(const Canvas<ClothTexel>& cloth) : cloth(cloth) {
        rig.joints = {{"Spin", -1, {}}, {"Slide", FoldingRig::SpinJoint, {}}};
        LayGrid();
        const Canvas<int> lattice(100);
        lattice.ForEach([&](int x, int y) {
            if (cloth.Sample(lattice.Centre(x, y)).edge < 0.5f)
                samples.push_back(lattice.Centre(x, y));
        });
    }

    void Apply(const Fold& fold, bool isLast) {
        const History bit = 1u << rig.hinges.size();
        Cut(fold, 0);
        const float hingeHeight = HingeHeight(fold);
        // Skinning across this band, from staying to turning, bends the cloth into half an ellipse.
        const float band = 1.9f + 0.35f * hingeHeight;
        Cut(fold, -band);
        Cut(fold, band);
        if (isLast) { // Only this bend is seen from the side, in the wardrobe.
            Cut(fold, -0.36f * band);
            Cut(fold, 0.36f * band);
        }

        const size_t turning = vertices.size();
        LeaveShadow(fold, band);
        for (Vertex& vertex : std::span(vertices).first(turning)) {
            const float out = OnFlap(fold, vertex);
            const float toGo = std::max(1 - 1.01f * std::abs(out) / band, 0.0f);
            const float turned = 0.5f + std::copysign(0.5f - 0.5f * toGo * toGo, out);
            std::map<History, float> weights;
            for (const auto& [history, weight] : vertex.weights) {
                if (turned < 1)
                    weights[history] = weight * (1 - turned);
                if (turned > 0)
                    weights[history | bit] = weight * turned;
            }
            vertex.weights = std::move(weights);
            vertex.height = glm::mix(vertex.height, 2 * hingeHeight - vertex.height, turned);
            vertex.folded += 2 * std::max(out, 0.0f) * fold.toward;
        }
        const glm::vec3 travel = glm::normalize(ToLocal(fold.toward, 0) - ToLocal({0, 0}, 0));
        const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), travel);
        hingeJoints.push_back({.name = fmt::format("Fold{}", hingeJoints.size() + 1),
                               .position = ToLocal(fold.at, hingeHeight),
                               .yaw = glm::degrees(std::atan2(axis.x, axis.z))});
        rig.hinges.push_back(FoldSamples(fold));
    }

    FoldingRig Finish() && {
        std::vector<Face> clothFaces;
        std::vector<Face> hemFaces;
        for (const Face& face : faces) {
            if (!TexelsOf(face, -CanvasSize, Drag).empty())
                (vertices[face[0]].shadow ? hemFaces : clothFaces).push_back(face);
            if (!vertices[face[0]].shadow)
                hemFaces.push_back(HemOf(face));
        }
        rig.cloth = MakeMesh("Cloth", TrimmedToCloth(std::move(clothFaces)));
        rig.hem = MakeMesh("Hem", hemFaces);
        return std::move(rig);
    }

private:
    using Crossings = std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t>;

    void LayGrid() {
        constexpr float Cell = CanvasSize / GridCells;
        std::map<std::pair<int, int>, std::uint32_t> corners;
        const auto corner = [&](int x, int y) {
            const auto [entry, isNew] = corners.try_emplace({x, y}, vertices.size());
            if (const glm::vec2 point = CanvasCorner + glm::vec2(x, y) * Cell; isNew)
                vertices.push_back({point, point});
            return entry->second;
        };
        for (int y = 0; y < GridCells; ++y) {
            for (int x = 0; x < GridCells; ++x) {
                const Face face{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
                if (!TexelsOf(face, -CanvasSize, HemOutside).empty())
                    faces.push_back(face);
            }
        }
    }

    /// The texels of a face whose distance from the outline is in a range.
    [[nodiscard]] std::vector<glm::ivec2> TexelsOf(const Face& face, float least, float most) const {
        glm::vec2 min = vertices[face[0]].rest;
        glm::vec2 max = min;
        for (const std::uint32_t index : face) {
            min = glm::min(min, vertices[index].rest);
            max = glm::max(max, vertices[index].rest);
        }
        std::vector<glm::ivec2> texels;
        cloth.ForEachIn(min, max, [&](int x, int y) {
            if (cloth.At(x, y).edge > least && cloth.At(x, y).edge < most)
                texels.emplace_back(x, y);
        });
        return texels;
    }

    /// The strip of a face that the hem passes through; empty if there is none.
    Face HemOf(Face face) {
        const std::vector<glm::ivec2> texels = TexelsOf(face, HemInside, HemOutside);
        if (texels.empty())
            return {};
        glm::vec2 outward(1e-3f, 0);
        for (const glm::ivec2& texel : texels) {
            const float here = cloth.At(texel.x, texel.y).edge;
            outward +=
                glm::vec2(cloth.Clamped(texel.x + 1, texel.y).edge, cloth.Clamped(texel.x, texel.y + 1).edge) - here;
        }
        for (const glm::vec2& direction : {glm::normalize(outward), -glm::normalize(outward)}) {
            float farthest = -2 * CanvasSize;
            for (const glm::ivec2& texel : texels)
                farthest = std::max(farthest, glm::dot(cloth.Centre(texel.x, texel.y), direction) + cloth.TexelSize());
            Crossings crossings;
            face = Clip(face, crossings,
                        [&](const Vertex& vertex) { return farthest - glm::dot(vertex.rest, direction); });
        }
        return face;
    }

    /// The faces cut down to the cloth that they hold, with room for the creases' drag. Whatever of a face lies beyond
    /// is shaded in every frame only to be discarded, which in software costs as much as cloth does.
    std::vector<Face> TrimmedToCloth(std::vector<Face> clothFaces) {
        const auto firstCut = static_cast<std::uint32_t>(vertices.size());
        for (Face& face : clothFaces) {
            const std::vector<glm::ivec2> texels = TexelsOf(face, -CanvasSize, Drag);
            for (int turn = 0; turn < 8; ++turn) {
                const float angle = glm::radians(45.0f * static_cast<float>(turn));
                const glm::vec2 direction(std::cos(angle), std::sin(angle));
                float farthest = -2 * CanvasSize;
                for (const glm::ivec2& texel : texels)
                    farthest = std::max(farthest, glm::dot(cloth.Centre(texel.x, texel.y), direction));
                farthest += TrimMargin * cloth.TexelSize();
                Crossings crossings;
                face = Clip(face, crossings,
                            [&](const Vertex& vertex) { return farthest - glm::dot(vertex.rest, direction); });
            }
        }
        std::erase(clothFaces, Face());
        // Neighbours cut along one line share its ends.
        std::vector<std::uint32_t> cuts;
        for (Face& face : clothFaces) {
            for (std::uint32_t& index : face) {
                if (index < firstCut)
                    continue;
                const auto same = std::ranges::find_if(cuts, [&](std::uint32_t cut) {
                    return glm::distance(vertices[cut].rest, vertices[index].rest) < SamePlace;
                });
                if (same == cuts.end())
                    cuts.push_back(index);
                else
                    index = *same;
            }
        }
        // A neighbour that a cut ends on takes the cut's end into its edge too, or the two would part along it.
        for (Face& face : clothFaces)
            face = WithCutsOnItsEdges(face, cuts);
        return clothFaces;
    }

    /// The face with each of `cuts` that lies inside one of its edges, in order along it.
    [[nodiscard]] Face WithCutsOnItsEdges(const Face& face, std::span<const std::uint32_t> cuts) const {
        Face ring;
        for (size_t i = 0; i < face.size(); ++i) {
            const glm::vec2 from = vertices[face[i]].rest;
            const glm::vec2 along = vertices[face[(i + 1) % face.size()]].rest - from;
            const float length = glm::length(along);
            ring.push_back(face[i]);
            if (length < SamePlace)
                continue;
            std::vector<std::pair<float, std::uint32_t>> onEdge;
            for (const std::uint32_t index : cuts) {
                const glm::vec2 offset = vertices[index].rest - from;
                const float share = glm::dot(offset, along) / (length * length);
                const float aside = std::abs(offset.x * along.y - offset.y * along.x) / length;
                if (aside < SamePlace && share * length > SamePlace && (1 - share) * length > SamePlace)
                    onEdge.emplace_back(share, index);
            }
            std::ranges::sort(onEdge);
            for (const auto& [share, index] : onEdge)
                if (std::ranges::find(face, index) == face.end())
                    ring.push_back(index);
        }
        return ring;
    }

    /// The part of a face where `distance` is positive. Faces clipped with the same `crossings` share new vertices.
    Face Clip(const Face& face, Crossings& crossings, const std::function<float(const Vertex&)>& distance) {
        const auto offset = [&](std::uint32_t index) {
            const float value = distance(vertices[index]);
            return std::abs(value) < 0.01f ? 0.0f : value;
        };
        if (std::ranges::none_of(face, [&](std::uint32_t index) { return offset(index) > 0; }))
            return {};
        Face piece;
        for (size_t i = 0; i < face.size(); ++i) {
            const std::uint32_t from = face[i];
            const std::uint32_t to = face[(i + 1) % face.size()];
            if (offset(from) >= 0)
                piece.push_back(from);
            if (offset(from) * offset(to) >= 0)
                continue;
            const auto [entry, isNew] = crossings.try_emplace(std::minmax(from, to), vertices.size());
            if (isNew)
                vertices.push_back(Mix(vertices[from], vertices[to], offset(from) / (offset(from) - offset(to))));
            piece.push_back(entry->second);
        }
        return piece;
    }

    /// Splits the faces along a line parallel to the fold, through all layers.
    void Cut(const Fold& fold, float out) {
        Crossings crossings;
        std::vector<Face> pieces;
        for (const Face& face : faces) {
            for (const float side : {-1.0f, 1.0f})
                pieces.push_back(
                    Clip(face, crossings, [&](const Vertex& vertex) { return side * (OnFlap(fold, vertex) - out); }));
        }
        std::erase(pieces, Face());
        faces = std::move(pieces);
    }

    /// Copies the strip of the lowest layer along the hinge. The copy hides under the cloth and stays when the flap
    /// turns.
    void LeaveShadow(const Fold& fold, float width) {
        const auto isInStrip = [&](std::uint32_t index) {
            const Vertex& vertex = vertices[index];
            const bool isLowest = vertex.weights.contains(0) && vertex.weights.at(0) > 0.45f;
            return !vertex.shadow && isLowest && std::abs(OnFlap(fold, vertex)) < width * 1.01f;
        };
        std::map<std::uint32_t, std::uint32_t> copies;
        for (Face face : std::vector(faces)) {
            if (!std::ranges::all_of(face, isInStrip))
                continue;
            for (std::uint32_t& index : face) {
                const auto [entry, isNew] = copies.try_emplace(index, vertices.size());
                if (const Vertex source = vertices[index]; isNew) {
                    const float flat = std::clamp(2 * source.weights.at(0) - 1, 0.0f, 1.0f);
                    const float depth = std::clamp(0.6f - 0.6f * OnFlap(fold, source) / width, 0.0f, 1.0f);
                    vertices.push_back({.rest = source.rest, .folded = source.rest, .shadow = depth * flat});
                }
                index = entry->second;
            }
            faces.push_back(face);
        }
    }

    /// High enough for the top of the flap to come down just above whatever it lands on.
    [[nodiscard]] float HingeHeight(const Fold& fold) const {
        float flapLength = 0;
        for (const glm::vec2& sample : samples)
            flapLength = std::max(flapLength, glm::dot(fold.at - sample, fold.toward) + HemOutside);
        float flapTop = 0;
        float baseTop = 0;
        for (const Face& face : faces) {
            const auto out = [&](std::uint32_t index) { return OnFlap(fold, vertices[index]); };
            const float outmost = out(std::ranges::max(face, {}, out));
            if (outmost < -flapLength)
                continue;
            float& top = outmost > 0.02f ? flapTop : baseTop;
            for (const std::uint32_t index : face)
                top = std::max(top, vertices[index].height);
        }
        return (flapTop + baseTop + LayerGap) / 2;
    }

    /// Follows the cloth itself, which the mesh overshoots.
    FoldingRig::Hinge FoldSamples(const Fold& fold) {
        const float top = std::ranges::max(vertices, {}, &Vertex::height).height;
        glm::vec3 min(CanvasWorldSize);
        glm::vec3 max(-CanvasWorldSize);
        bool turnsCloth = false;
        for (glm::vec2& sample : samples) {
            const float out = std::max(glm::dot(fold.at - sample, fold.toward), 0.0f);
            turnsCloth |= out > 0;
            sample += 2 * out * fold.toward;
            min = glm::min(min, ToLocal(sample, 0));
            max = glm::max(max, ToLocal(sample, top));
        }
        return {.turnsCloth = turnsCloth, .centre = (min + max) * glm::vec3(0.5f, 0, 0.5f), .size = max - min};
    }

    int JointOf(History history) {
        if (const auto known = jointsByHistory.find(history); known != jointsByHistory.end())
            return known->second;
        const int earliest = std::countr_zero(history);
        const int parent = JointOf(history & (history - 1));
        const int joint = static_cast<int>(rig.joints.size());
        rig.joints.push_back(hingeJoints[earliest]);
        rig.joints.back().parent = parent;
        if (parent != FoldingRig::SlideJoint)
            rig.joints.back().name += rig.joints[parent].name;
        rig.hinges[earliest].joints.push_back(joint);
        return jointsByHistory[history] = joint;
    }

    ModelMesh MakeMesh(std::string name, std::span<const Face> meshFaces) {
        ModelMesh mesh{.name = std::move(name)};
        std::map<std::uint32_t, std::uint32_t> emitted;
        for (const Face& face : meshFaces) {
            for (size_t i = 2; i < face.size(); ++i) {
                for (const std::uint32_t index : {face[0], face[i - 1], face[i]}) {
                    const auto [entry, isNew] = emitted.try_emplace(index, emitted.size());
                    if (isNew)
                        Emit(vertices[index], mesh);
                    mesh.indices.push_back(entry->second);
                }
            }
        }
        return mesh;
    }

    void Emit(const Vertex& vertex, ModelMesh& mesh) {
        std::vector<std::pair<History, float>> strongest(vertex.weights.begin(), vertex.weights.end());
        std::ranges::stable_sort(strongest, std::greater(), &std::pair<History, float>::second);
        glm::u8vec4 joints(0);
        glm::vec4 weights(0);
        for (int i = 0; i < std::min(4, static_cast<int>(strongest.size())); ++i) {
            joints[i] = static_cast<std::uint8_t>(JointOf(strongest[i].first));
            weights[i] = strongest[i].second;
        }
        const glm::vec2 place = (vertex.rest - CanvasCorner) / CanvasSize;
        mesh.positions.push_back(ToLocal(vertex.rest, vertex.shadow ? -LayerGap / 2 : 0));
        mesh.colors.emplace_back(vertex.shadow.value_or(0), 0, 0, vertex.shadow ? 0 : 1);
        mesh.normals.emplace_back(0, 1, 0);
        mesh.uvs.emplace_back(place.x, 1 - place.y);
        mesh.joints.push_back(joints);
        mesh.weights.push_back(weights / (weights.x + weights.y + weights.z + weights.w));
    }

    const Canvas<ClothTexel>& cloth;
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    Polyline samples;                    ///< Points all over the cloth, as folded so far.
    std::vector<ModelJoint> hingeJoints; ///< One for each fold, to be copied.
    std::map<History, int> jointsByHistory{{0, FoldingRig::SlideJoint}};
    FoldingRig rig;
};

} // namespace

FoldingRig RigForFolding(const Canvas<ClothTexel>& cloth, std::span<const Fold> folds) {
    Rigger rigger(cloth);
    for (const Fold& fold : folds)
        rigger.Apply(fold, &fold == &folds.back());
    return std::move(rigger).Finish();
}

} // namespace brisklane::tools
