/*
 * Works out which lines of one mesh part to draw for a given eye. The constructor welds vertices
 * by place, then finds the sides of the triangles and, without bones, the lines where triangles
 * cut through each other. `Visible` compares the eye's heights over the two planes at each edge.
 * `triangles`, `planes` and `heights` run parallel, and edges index into `vertices`, a copy of the
 * mesh's own with those of the crossings appended.
 */
#include "engine/render/MeshEdges.h"

#include <algorithm>
#include <numeric>

namespace brisklane::engine {
namespace {

/// For each vertex, one that stands for all at its place.
std::vector<std::uint32_t> Weld(std::span<const Vector3> positions) {
    constexpr float StepsPerUnit = 8192;
    std::vector<std::pair<std::array<int, 3>, std::uint32_t>> places;
    for (const Vector3& position : positions) {
        // Rounds to the nearest step: 1.00003 lands on 8192, just like 1. `floor` keeps the steps
        // equally wide on both sides of zero.
        const glm::ivec3 place = glm::floor(position * StepsPerUnit + 0.5f);
        places.push_back({{place.x, place.y, place.z}, static_cast<std::uint32_t>(places.size())});
    }
    std::ranges::sort(places);
    std::vector<std::uint32_t> welded(positions.size());
    // Sorted by place and then by index, each run starts with its lowest index and passes it on:
    // 2, 5 and 7 at one place all become 2.
    for (size_t i = 0; i < places.size(); ++i)
        welded[places[i].second] =
            i > 0 && places[i].first == places[i - 1].first ? welded[places[i - 1].second] : places[i].second;
    return welded;
}

// Unit normals 0.1 apart differ by about 6 degrees. `uvs` are not compared, so a texture seam
// alone makes no sharp edge.
bool LookAlike(const MeshData& data, std::uint32_t a, std::uint32_t b) {
    const auto isNear = [=](const auto& values) {
        return values.empty() || glm::distance(values[a], values[b]) < 0.1f;
    };
    return a == b || (isNear(data.normals) && isNear(data.colors));
}

/// A point of a triangle, as the weights of its corners.
struct Cut {
    Vector3 weights;
    /// How far it lies along the line where two planes meet.
    float along;
};

/// The stretch of that line inside a triangle, if `plane` cuts it.
std::optional<std::array<Cut, 2>> CutBy(const Vector4& plane, const glm::mat3& corners, Vector3 line) {
    const Vector3 heights = Vector3(plane) * corners + plane.w;
    std::array<Cut, 2> cuts{};
    size_t count = 0;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        // Around a triangle the sign changes at no side or at two, so two cuts are enough, and the
        // divisor below is never zero. Heights 3 and -1 give `to` the weight 3/4 and `from` 1/4,
        // where the height is 0.
        if ((heights[from] > 0) == (heights[to] > 0))
            continue;
        Cut& cut = cuts[count++];
        cut.weights[to] = heights[from] / (heights[from] - heights[to]);
        cut.weights[from] = 1 - cut.weights[to];
        cut.along = glm::dot(corners * cut.weights, line);
    }
    if (count == 0)
        return std::nullopt;
    return cuts[0].along < cuts[1].along ? cuts : std::array{cuts[1], cuts[0]};
}

// Joints and weights get no entry, so this suits only a mesh without bones.
std::uint32_t AddVertex(MeshData& data, const std::array<std::uint32_t, 3>& corners, Vector3 weights) {
    const auto add = [&](auto& values) {
        if (!values.empty())
            values.push_back(values[corners[0]] * weights.x + values[corners[1]] * weights.y +
                             values[corners[2]] * weights.z);
    };
    add(data.positions);
    add(data.normals);
    add(data.uvs);
    add(data.colors);
    return static_cast<std::uint32_t>(data.positions.size() - 1);
}

} // namespace

MeshEdges::MeshEdges(const MeshData& data, MeshPart part) {
    const auto place = Weld(data.positions);
    std::vector<Triangle> welded;
    for (int first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
        const Triangle corners{data.indices[first], data.indices[first + 1], data.indices[first + 2]};
        const Triangle places{place[corners[0]], place[corners[1]], place[corners[2]]};
        // With two corners at one place a triangle spans no plane.
        if (places[0] != places[1] && places[1] != places[2] && places[2] != places[0]) {
            triangles.push_back(corners);
            welded.push_back(places);
        }
    }
    SetPlanes(data.positions);
    heights.resize(triangles.size());

    MeshData extended = data;
    extended.indices = {};
    extended.parts = {};
    AddSides(data, welded);
    // The triangles of a skinned mesh move against each other, so a crossing would not stay where
    // it was found.
    if (data.bones.empty())
        AddCrossings(extended, welded);
    vertices.SetData(std::move(extended));
    visible.reserve(2 * edges.size());
}

void MeshEdges::AddSides(const MeshData& data, std::span<const Triangle> welded) {
    struct Side {
        std::uint64_t ends;
        std::uint32_t from, to, face;
    };
    // Holds this part's triangles alone, so a side shared with another part counts as a border.
    std::vector<Side> sides;
    sides.reserve(3 * triangles.size());
    for (std::uint32_t face = 0; face < triangles.size(); ++face)
        for (size_t corner = 0; corner < 3; ++corner) {
            size_t from = corner, to = (corner + 1) % 3;
            // Both triangles at a side must give the same key and direction: places 7 and 3 put 3
            // in the high half and 7 in the low one either way round.
            if (welded[face][from] > welded[face][to])
                std::swap(from, to);
            sides.push_back({std::uint64_t{welded[face][from]} << 32 | welded[face][to], triangles[face][from],
                             triangles[face][to], face});
        }
    std::ranges::stable_sort(sides, {}, &Side::ends);

    for (size_t i = 0; i < sides.size(); ++i) {
        const Side& side = sides[i];
        if (i + 1 == sides.size() || sides[i + 1].ends != side.ends) {
            // A skinned sheet is cut out by its shader, well inside its border.
            if (data.bones.empty())
                edges.push_back({side.from, side.to, side.face, side.face, FaceFlatter});
            continue;
        }
        // Triangles are paired two at a time, so a third at the same side is treated as a border.
        const Side& other = sides[++i];
        const bool isSmooth = LookAlike(data, side.from, other.from) && LookAlike(data, side.to, other.to);
        edges.push_back(
            {side.from, side.to, side.face, other.face, FaceAlone | (isSmooth ? NeighbourAlone : FaceSteeper)});
        // A sharp side gets a second edge, with the other triangle's vertices and the two faces
        // exchanged.
        if (!isSmooth)
            edges.push_back({other.from, other.to, other.face, side.face, FaceAlone | FaceSteeper});
    }
}

void MeshEdges::AddCrossings(MeshData& data, std::span<const Triangle> welded) {
    const auto cornersOf = [&](std::uint32_t face) {
        const auto [a, b, c] = triangles[face];
        return glm::mat3(data.positions[a], data.positions[b], data.positions[c]);
    };
    const auto areJoined = [&](std::uint32_t face, std::uint32_t other) {
        return std::ranges::find_first_of(welded[face], welded[other]) != welded[face].end();
    };
    const auto addCrossing = [&](std::uint32_t face, std::uint32_t other) {
        // Not of unit length, so `along` is scaled by the length of `line`. Parallel planes make
        // it zero, and the overlap test below turns them away.
        const Vector3 line = glm::cross(Vector3(planes[face]), Vector3(planes[other]));
        const auto own = CutBy(planes[other], cornersOf(face), line);
        const auto others = own ? CutBy(planes[face], cornersOf(other), line) : std::nullopt;
        if (!others)
            return false;
        const auto [first, last] = *own;
        // The stretch inside both triangles: 1 to 4 and 2 to 6 leave 2 to 4, which starts a third
        // of the way from `first` to `last`.
        const float start = std::max(first.along, others->front().along);
        const float end = std::min(last.along, others->back().along);
        const auto addEnd = [&](float along) {
            return AddVertex(data, triangles[face],
                             glm::mix(first.weights, last.weights, (along - first.along) / (last.along - first.along)));
        };
        // Drops overlaps of up to 0.0001 units, which also keeps `addEnd` from dividing by zero.
        if (end - start <= 1e-4f * glm::length(line))
            return false;
        edges.push_back({addEnd(start), addEnd(end), face, other, FaceSteeper});
        return true;
    };

    struct Box {
        Vector3 least, most;
        std::uint32_t face;
    };
    std::vector<Box> boxes;
    for (std::uint32_t face = 0; face < triangles.size(); ++face) {
        const glm::mat3 c = cornersOf(face);
        boxes.push_back({glm::min(glm::min(c[0], c[1]), c[2]), glm::max(glm::max(c[0], c[1]), c[2]), face});
    }
    std::ranges::sort(boxes, {}, [](const Box& box) { return box.least.x; });
    // In order of least x, the inner loop can stop at the first box that starts past the end of
    // `a`. Triangles that share a corner are skipped. A crossing is entered twice, once with the
    // vertices of each triangle.
    for (auto a = boxes.begin(); a != boxes.end(); ++a)
        for (auto b = a + 1; b != boxes.end() && b->least.x < a->most.x; ++b)
            if (std::max(std::max(b->least.y - a->most.y, a->least.y - b->most.y),
                         std::max(b->least.z - a->most.z, a->least.z - b->most.z)) < 0 &&
                !areJoined(a->face, b->face) && addCrossing(a->face, b->face))
                addCrossing(b->face, a->face);
}

void MeshEdges::SetPlanes(std::span<const Vector3> positions) {
    planes.clear();
    for (const auto [a, b, c] : triangles) {
        // Scaled, or a small triangle's would be taken for zero.
        const Vector3 normal = Normalized(glm::cross(positions[b] - positions[a], positions[c] - positions[a]) * 1e6f);
        // `dot(normal, p) + w` is the height of p, above zero on the front: the clockwise corners
        // (0,0,0), (0,1,0), (1,1,0) give the normal (0,0,-1).
        planes.emplace_back(normal, -glm::dot(normal, positions[a]));
    }
}

void MeshEdges::Pose(std::span<const glm::mat3x4> bones) {
    const MeshData& data = vertices.Data();
    posed.assign(data.positions.size(), Vector3());
    // Each column of a bone's matrix holds one row of its transform, hence the vector on the left.
    for (size_t vertex = 0; vertex < posed.size(); ++vertex)
        for (int i = 0; i < 4; ++i)
            posed[vertex] +=
                Vector4(data.positions[vertex], 1) * bones[data.joints[vertex][i]] * data.weights[vertex][i];
    SetPlanes(posed);
}

std::span<const std::uint32_t> MeshEdges::Visible(const DrawCall& call, Vector4 eye) {
    // Without bones the eye is brought into the mesh's space, where the planes stay valid, and an
    // unmoved eye gets the last answer again. With bones the planes are made anew on each call,
    // and the matrices must lead into the space of `eye`.
    if (call.bones.empty()) {
        eye = glm::inverse(call.model) * eye;
        if (std::exchange(visibleFrom, eye) == eye)
            return visible;
    } else {
        Pose(call.bones);
    }

    for (size_t face = 0; face < planes.size(); ++face)
        heights[face] = glm::dot(planes[face], eye);
    visible.clear();
    for (const Edge& edge : edges) {
        const float own = heights[edge.face], other = heights[edge.neighbour];
        // Picks a bit of `showing`: 0 when neither plane faces the eye, 1 for the face alone, 2
        // for the neighbour alone, 3 for both, 4 for both with the face's height the smaller. A
        // border, being its own neighbour, gives 0 or 3.
        if (edge.showing >> ((own > 0) + 2 * (other > 0) + (own > 0 && own < other)) & 1) {
            visible.push_back(edge.from);
            visible.push_back(edge.to);
        }
    }
    // Refers to the member's storage, which the next call may overwrite.
    return visible;
}

std::optional<std::array<std::uint32_t, 2>> MeshEdges::AnyEdge() const {
    if (edges.empty())
        return std::nullopt;
    return std::array{edges.front().from, edges.front().to};
}

} // namespace brisklane::engine
