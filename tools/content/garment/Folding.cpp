#include "tools/content/garment/Folding.h"

#include <fmt/format.h>

#include <bit>
#include <map>

namespace brisklane::tools {
namespace {

constexpr int GridCells = 24;
/// How far the mesh reaches past the outline, to leave room for the shadow.
constexpr float MeshMargin = 3.5f;
/// How far inside the mesh's outline the cloth's can be drawn, when creases drag it.
constexpr float HemWidth = 1.8f;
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

void Triangulate(const Face& face, std::vector<std::uint32_t>& indices) {
    for (size_t i = 2; i < face.size(); ++i)
        indices.insert(indices.end(), {face[0], face[i - 1], face[i]});
}

class Rigger {
public:
    explicit Rigger(const Canvas<ClothTexel>& cloth) : cloth(cloth) {
        rig.joints = {{"Spin", -1, {}}, {"Slide", FoldingRig::SpinJoint, {}}};
        LayGrid();
    }

    void Apply(const Fold& fold) {
        const History bit = 1u << rig.hinges.size();
        Cut(fold, 0);
        const float hingeHeight = HingeHeight(fold);
        // Skinning across this band, from staying to turning, bends the cloth into half an ellipse.
        const float band = 1.9f + 0.35f * hingeHeight;
        for (const float share : {-1.0f, -0.36f, 0.36f, 1.0f})
            Cut(fold, share * band);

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
        MeasureStack(rig.hinges.emplace_back());
    }

    FoldingRig Finish() && {
        for (const Vertex& vertex : vertices)
            Emit(vertex);
        for (const Face& face : faces) {
            const bool isShadow = vertices[face[0]].shadow.has_value();
            if (!isShadow)
                Triangulate(face, rig.cloth.indices);
            if (isShadow || TouchesHem(face))
                Triangulate(face, rig.hemIndices);
        }
        return std::move(rig);
    }

private:
    [[nodiscard]] bool IsCloth(const Vertex& vertex) const {
        return !vertex.shadow && cloth.Sample(vertex.rest).edge < 0.5f;
    }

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
                const glm::vec2 min = CanvasCorner + glm::vec2(x, y) * Cell;
                if (EdgeRange(min, min + Cell).first < MeshMargin)
                    faces.push_back({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            }
        }
    }

    [[nodiscard]] std::pair<float, float> EdgeRange(glm::vec2 min, glm::vec2 max) const {
        std::pair range{CanvasSize, -CanvasSize};
        cloth.ForEachIn(min, max, [&](int x, int y) {
            range = {std::min(range.first, cloth.At(x, y).edge), std::max(range.second, cloth.At(x, y).edge)};
        });
        return range;
    }

    [[nodiscard]] bool TouchesHem(const Face& face) const {
        glm::vec2 min = vertices[face[0]].rest;
        glm::vec2 max = min;
        for (const std::uint32_t index : face) {
            min = glm::min(min, vertices[index].rest);
            max = glm::max(max, vertices[index].rest);
        }
        return EdgeRange(min, max).second > -HemWidth;
    }

    /// Splits the faces along a line parallel to the fold, through all layers. Neighbours share the new vertices.
    void Cut(const Fold& fold, float out) {
        const auto offset = [&](std::uint32_t index) {
            const float distance = OnFlap(fold, vertices[index]) - out;
            return std::abs(distance) < 0.01f ? 0.0f : distance;
        };
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> crossings;
        const auto crossing = [&](std::uint32_t a, std::uint32_t b) {
            const auto [entry, isNew] = crossings.try_emplace(std::minmax(a, b), vertices.size());
            if (isNew)
                vertices.push_back(Mix(vertices[a], vertices[b], offset(a) / (offset(a) - offset(b))));
            return entry->second;
        };

        std::vector<Face> pieces;
        for (const Face& face : faces) {
            for (const float side : {-1.0f, 1.0f}) {
                if (std::ranges::none_of(face, [&](std::uint32_t index) { return offset(index) * side > 0; }))
                    continue;
                Face& piece = pieces.emplace_back();
                for (size_t i = 0; i < face.size(); ++i) {
                    const std::uint32_t from = face[i];
                    const std::uint32_t to = face[(i + 1) % face.size()];
                    if (offset(from) * side >= 0)
                        piece.push_back(from);
                    if (offset(from) * offset(to) < 0)
                        piece.push_back(crossing(from, to));
                }
            }
        }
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
        float flapTop = 0;
        float flapLength = 0;
        for (const Vertex& vertex : vertices) {
            if (OnFlap(fold, vertex) >= 0) {
                flapTop = std::max(flapTop, vertex.height);
                flapLength = std::max(flapLength, OnFlap(fold, vertex));
            }
        }
        float baseTop = 0;
        for (const Vertex& vertex : vertices) {
            if (const float out = OnFlap(fold, vertex); out < 0 && -out <= flapLength)
                baseTop = std::max(baseTop, vertex.height);
        }
        return (flapTop + baseTop + LayerGap) / 2;
    }

    void MeasureStack(FoldingRig::Hinge& hinge) const {
        glm::vec3 min(CanvasWorldSize);
        glm::vec3 max(-CanvasWorldSize);
        for (const Vertex& vertex : vertices) {
            if (IsCloth(vertex)) {
                min = glm::min(min, ToLocal(vertex.folded, vertex.height));
                max = glm::max(max, ToLocal(vertex.folded, vertex.height));
            }
        }
        hinge.centre = (min + max) * glm::vec3(0.5f, 0, 0.5f);
        hinge.size = max - min;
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

    void Emit(const Vertex& vertex) {
        std::vector<std::pair<History, float>> strongest(vertex.weights.begin(), vertex.weights.end());
        std::ranges::stable_sort(strongest, std::greater(), &std::pair<History, float>::second);
        glm::u8vec4 joints(0);
        glm::vec4 weights(0);
        for (int i = 0; i < std::min(4, static_cast<int>(strongest.size())); ++i) {
            joints[i] = static_cast<std::uint8_t>(JointOf(strongest[i].first));
            weights[i] = strongest[i].second;
        }
        const glm::vec2 place = (vertex.rest - CanvasCorner) / CanvasSize;
        rig.cloth.positions.push_back(ToLocal(vertex.rest, vertex.shadow ? -LayerGap / 2 : 0));
        rig.cloth.colors.emplace_back(vertex.shadow.value_or(0), 0, 0, vertex.shadow ? 0 : 1);
        rig.cloth.normals.emplace_back(0, 1, 0);
        rig.cloth.uvs.emplace_back(place.x, 1 - place.y);
        rig.cloth.joints.push_back(joints);
        rig.cloth.weights.push_back(weights / (weights.x + weights.y + weights.z + weights.w));
    }

    const Canvas<ClothTexel>& cloth;
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    std::vector<ModelJoint> hingeJoints; ///< One for each fold, to be copied.
    std::map<History, int> jointsByHistory{{0, FoldingRig::SlideJoint}};
    FoldingRig rig;
};

} // namespace

FoldingRig RigForFolding(const Canvas<ClothTexel>& cloth, std::span<const Fold> folds) {
    Rigger rigger(cloth);
    for (const Fold& fold : folds)
        rigger.Apply(fold);
    return std::move(rigger).Finish();
}

} // namespace brisklane::tools
