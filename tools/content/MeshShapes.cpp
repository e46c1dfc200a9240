/*
 * Turns one recipe piece into a closed triangle surface. The table at the end picks a maker by the
 * field the piece holds; the maker reads its numbers, has corners traced into curves where it
 * needs them, and ends up with a list of rings that Skin stitches into triangles. Skin pairs
 * points column by column, so all rings of a shape must be equally long. The result holds
 * positions and indices, without colours or normals.
 */
#include "tools/content/MeshShapes.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace brisklane::tools {
namespace {

using Points = std::vector<glm::vec4>;
using Ring = std::vector<glm::vec3>;

constexpr float DefaultRound = 0.01f;
constexpr float Pi = glm::pi<float>();

// Six times the enclosed volume: each triangle adds the signed tetrahedron it spans with the
// origin. For a closed surface the sum is positive if the triangles face outward, wherever the
// origin lies. Skin uses just the sign.
float SignedVolume(const ModelMesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions[mesh.indices[first + offset]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return volume;
}

/// Joins rings of equal length into a surface that faces outward. Points that coincide become one vertex, which
/// closes the poles.
ModelMesh Skin(const std::vector<Ring>& rings, bool isLoop = false) {
    ModelMesh mesh;
    std::vector<std::vector<std::uint32_t>> vertices;
    for (const auto& ring : rings) {
        auto& row = vertices.emplace_back();
        for (const auto& point : ring) {
            // The first point of a ring gets a new vertex, so neighbouring rings share none. Later
            // points are compared with the last vertex added, which shrinks a ring of radius 0 to
            // one vertex. The tolerance is needed because the sine of the rounded Pi is about
            // -8.7e-8, not 0.
            if (row.empty() || glm::distance(point, mesh.positions.back()) > 1e-6f)
                mesh.positions.push_back(point);
            row.push_back(static_cast<std::uint32_t>(mesh.positions.size() - 1));
        }
    }

    // Beside a pole, one triangle of each pair has two corners on the same vertex; dropping it
    // leaves a plain fan.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (a != b && b != c && c != a)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    // A loop also joins row 0 to the last ring, which the modulo finds as its lower one: 5 rings
    // give 4 bands, or 5 when looped.
    for (std::size_t row = isLoop ? 0 : 1; row < rings.size(); ++row) {
        const auto& lower = vertices[(row + rings.size() - 1) % rings.size()];
        const auto& upper = vertices[row];
        for (std::size_t column = 0; column < lower.size(); ++column) {
            const auto next = (column + 1) % lower.size();
            addTriangle(lower[column], lower[next], upper[next]);
            addTriangle(lower[column], upper[next], upper[column]);
        }
    }
    // Reversing the whole list turns each (a, b, c) into (c, b, a), which flips the winding. The
    // triangles also change order, which does not matter.
    if (SignedVolume(mesh) < 0)
        std::ranges::reverse(mesh.indices);
    return mesh;
}

/// Reads points of `length` numbers. One more number is that corner's own rounding.
std::vector<Corner> ReadCorners(const Recipe& list, std::size_t length, float round) {
    std::vector<Corner> corners;
    for (const auto& item : list.Items()) {
        const auto numbers = item.Items();
        if (numbers.size() != length && numbers.size() != length + 1)
            item.Fail(fmt::format("expected {} numbers, and optionally a rounding", length));
        auto& corner = corners.emplace_back(glm::vec4(0), round);
        for (std::size_t index = 0; index < length; ++index)
            corner.point[static_cast<int>(index)] = numbers[index].As<float>();
        if (numbers.size() > length)
            corner.round = numbers.back().Within(0, 100);
    }
    // all_of holds for an empty list without calling front, so an empty list is rejected here too.
    // Callers rely on that when they use front and back.
    if (std::ranges::all_of(corners, [&](const Corner& corner) { return corner.point == corners.front().point; }))
        list.Fail("expected at least two different points");
    return corners;
}

template <int Length>
glm::vec<Length, float> ReadSize(const Recipe& field) {
    const auto size = field.As<glm::vec<Length, float>>();
    if (glm::any(glm::lessThanEqual(size, glm::vec<Length, float>(0))))
        field.Fail("expected sizes above 0");
    return size;
}

/// An outline in x and z. One that starts and ends at x = 0 is the right half of a symmetric one.
Points ReadOutline(const Recipe& list, Fineness fineness) {
    auto corners = ReadCorners(list, 2, DefaultRound);
    // The inner corners are added again in reverse with x negated, which carries the loop on round
    // the left side. The two ends lie on the axis and are not repeated: (0, -1), (1, 0), (0, 1)
    // gains (-1, 0). ReadCorners asks for two different points, so size() - 2 does not wrap.
    if (corners.front().point.x == 0 && corners.back().point.x == 0)
        for (auto index = corners.size() - 2; index > 0; --index)
            corners.push_back({corners[index].point * glm::vec4(-1, 1, 1, 1), corners[index].round});
    if (corners.size() < 3)
        list.Fail("expected at least three points");
    return TraceCurve(corners, true, fineness);
}

// Turns a profile of (distance from the y axis, height) about that axis, one ring for each point.
// The widest point sets the step count for all rings, since Skin needs them equally long.
ModelMesh Revolve(const Points& profile, Fineness fineness, bool isLoop = false) {
    const int steps = fineness.StepsOfCircle(std::ranges::max(profile, {}, [](glm::vec4 at) { return at.x; }).x);
    std::vector<Ring> rings;
    for (const auto& point : profile) {
        auto& ring = rings.emplace_back();
        for (int step = 0; step < steps; ++step) {
            const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return Skin(rings, isLoop);
}

/// `steps` + 1 points of a circle in x and y, from its lowest point on.
Points Arc(glm::vec2 centre, float radius, float radians, int steps) {
    Points points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = radians * static_cast<float>(step) / static_cast<float>(steps);
        points.emplace_back(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle), 0, 0);
    }
    return points;
}

// Adds an unrounded point on the axis at the first and the last height, so that the ends are
// closed by flat discs.
ModelMesh Lathe(std::vector<Corner> profile, Fineness fineness) {
    profile.insert(profile.begin(), {{0, profile.front().point.y, 0, 0}});
    profile.push_back({{0, profile.back().point.y, 0, 0}});
    return Revolve(TraceCurve(profile, false, fineness), fineness);
}

/// Extrudes an outline whose every point can be seen from its origin, with bevelled edges.
ModelMesh Slab(const Points& outline, float height, float bevel, Fineness fineness) {
    float area = 0;
    float reach = 0;
    std::vector<glm::vec2> inward;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const glm::vec2 point = outline[index];
        const glm::vec2 next = outline[(index + 1) % outline.size()];
        const glm::vec2 previous = outline[(index + outline.size() - 1) % outline.size()];
        // The mean direction of the two edges that meet here; its quarter turn points inward if
        // the area is positive. In a square, edges heading (0, 1) and then (-1, 0) give along
        // (-0.71, 0.71) and inward (-0.71, -0.71). For a negative area, copysign below flips the
        // inset.
        const auto along = glm::normalize(glm::normalize(next - point) + glm::normalize(point - previous));
        inward.emplace_back(-along.y, along.x);
        area += point.x * next.y - point.y * next.x;
        reach = std::max(reach, glm::length(point));
    }

    // Along the profile, x is the distance from the rim: first across the bevel, then on to the origin.
    bevel = std::min(bevel, height / 2);
    const float top = height / 2;
    const float centre = bevel + reach;
    // Runs from the centre of the bottom to the rim, up the side and back to the centre of the
    // top. The bevel is at most half the height, so both roundings fit on the side.
    const std::vector<Corner> profile = {
        {{centre, -top, 0, 0}}, {{0, -top, 0, 0}, bevel}, {{0, top, 0, 0}, bevel}, {{centre, top, 0, 0}}};
    std::vector<Ring> rings;
    for (const auto& level : TraceCurve(profile, false, fineness)) {
        auto& ring = rings.emplace_back();
        const float inset = std::copysign(std::min(level.x, bevel), area);
        // Stays 1 across the bevel, then falls to 0 at the centre, where the ring becomes a point
        // and closes the cap. With reach 2 and bevel 0.1, centre is 2.1, and level.x = 1.1 gives
        // 0.5.
        const float scale = std::min(1.0f, (centre - level.x) / reach);
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const auto point = (glm::vec2(outline[index]) + inward[index] * inset) * scale;
            ring.emplace_back(point.x, level.y, point.y);
        }
    }
    return Skin(rings);
}

ModelMesh MakeBall(const Recipe&, const Recipe& field, Fineness fineness) {
    const auto radii = ReadSize<3>(field) / 2.0f;
    // The ball is built as a sphere of the largest radius and then squashed, so the longest axis
    // decides how finely it is cut.
    const float largest = std::max({radii.x, radii.y, radii.z});
    auto mesh = Revolve(Arc({}, largest, Pi, std::max(4, fineness.StepsOfArc(largest, Pi))), fineness);
    for (auto& position : mesh.positions)
        position *= radii / largest;
    return mesh;
}

ModelMesh MakeBox(const Recipe& piece, const Recipe& field, Fineness fineness) {
    const auto half = ReadSize<3>(field) / 2.0f;
    // Corners can be no rounder than half the shorter side of the footprint: sizes [2, 1, 4] allow
    // up to 1. Height is left out because Slab limits the bevel by it.
    const float round = std::min({piece.Get("round", DefaultRound), half.x, half.z});
    std::vector<Corner> corners;
    for (const auto& sign : {glm::vec2(1, 1), {-1, 1}, {-1, -1}, {1, -1}})
        corners.push_back({{half.x * sign.x, half.z * sign.y, 0, 0}, round});
    // A bevel as deep as the corners are round would shrink them to points.
    return Slab(TraceCurve(corners, true, fineness), 2 * half.y, 0.85f * round, fineness);
}

ModelMesh MakeCylinder(const Recipe& piece, const Recipe& field, Fineness fineness) {
    const auto half = ReadSize<2>(field) / 2.0f;
    const float round = piece.Get("round", DefaultRound);
    return Lathe({{{half.x, -half.y, 0, 0}, round}, {{half.x, half.y, 0, 0}, round}}, fineness);
}

ModelMesh MakeRing(const Recipe&, const Recipe& field, Fineness fineness) {
    const auto radii = ReadSize<2>(field) / 2.0f;
    auto profile = Arc({radii.x, 0}, radii.y, 2 * Pi, fineness.StepsOfCircle(radii.y));
    // The last point of the full circle repeats the first. The loop joins the last ring to the
    // first instead; keeping both would add a band of no width.
    profile.pop_back();
    return Revolve(profile, fineness, true);
}

ModelMesh MakeLathe(const Recipe& piece, const Recipe& field, Fineness fineness) {
    return Lathe(ReadCorners(field, 2, piece.Get("round", DefaultRound)), fineness);
}

ModelMesh MakeSlab(const Recipe& piece, const Recipe& field, Fineness fineness) {
    // Here "round" bevels the rims. The outline's corners take their rounding from their own third
    // number or the default.
    return Slab(ReadOutline(field, fineness), piece["height"].Within(0.001f, 100), piece.Get("round", DefaultRound),
                fineness);
}

/// Each level, [y, half width, back z, front z], stretches the outline to those bounds.
ModelMesh MakeLoft(const Recipe& piece, const Recipe& field, Fineness fineness) {
    const auto outline = ReadOutline(field, fineness);
    glm::vec2 least = outline.front();
    glm::vec2 most = least;
    for (const auto& point : outline) {
        least = glm::min(least, glm::vec2(point));
        most = glm::max(most, glm::vec2(point));
    }

    auto levels = ReadCorners(piece["levels"], 4, piece.Get("round", DefaultRound));
    // Shrinks an end level to a point at its height and middle depth, which closes the surface:
    // [1, 0.5, -0.2, 0.6] becomes [1, 0, 0.2, 0.2].
    const auto cap = [](const Corner& level) {
        const float middle = (level.point.z + level.point.w) / 2;
        return Corner{{level.point.x, 0, middle, middle}};
    };
    levels.insert(levels.begin(), cap(levels.front()));
    levels.push_back(cap(levels.back()));

    std::vector<Ring> rings;
    for (const auto& level : TraceCurve(levels, false, {fineness.tolerance * 2, fineness.longestEdge * 1.5f})) {
        auto& ring = rings.emplace_back();
        for (const auto& point : outline) {
            // Where the point lies within the outline's bounds, from 0 to 1 on each axis. If x
            // spans -1 to 3, x = 0 has share 0.25, and a half width of 2 puts it at -1.
            const auto share = (glm::vec2(point) - least) / (most - least);
            ring.emplace_back(glm::mix(-level.y, level.y, share.x), level.x, glm::mix(level.z, level.w, share.y));
        }
    }
    return Skin(rings);
}

/// A path with round ends. "radius" is one number, or one for each point.
ModelMesh MakeTube(const Recipe& piece, const Recipe& field, Fineness fineness) {
    auto corners = ReadCorners(field, 3, piece.Get("round", 100.0f));
    const auto radius = piece["radius"];
    if (radius.IsList() && radius.Items().size() != corners.size())
        radius.Fail("expected one number, or one for each point");
    float widest = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The radius travels in w, so it goes through TraceCurve with the position, and the rings
        // read it back from the path.
        corners[index].point.w = (radius.IsList() ? radius.Items()[index] : radius).Within(0.0005f, 100);
        widest = std::max(widest, corners[index].point.w);
    }
    const bool isClosed = piece.Get("closed", false);
    const auto path = TraceCurve(corners, isClosed, fineness);
    const int steps = fineness.StepsOfCircle(widest);

    std::vector<Ring> rings;
    // Starts as the y axis, or as x if the path sets off within about 26 degrees of y, where
    // removing the part along the path would leave almost nothing.
    glm::vec3 side(0);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const bool isFirst = index == 0 && !isClosed;
        const bool isLast = index + 1 == path.size() && !isClosed;
        const glm::vec3 centre = path[index];
        const auto toward = [&](std::size_t other) {
            return glm::normalize(glm::vec3(path[other % path.size()]) - centre);
        };
        // The direction to the next point minus the direction to the previous one gives the
        // heading at a bend; an open end has one neighbour to go by. Adding size() - 1 steps back
        // without going below 0.
        const auto along = glm::normalize((isLast ? glm::vec3(0) : toward(index + 1)) -
                                          (isFirst ? glm::vec3(0) : toward(index + path.size() - 1)));
        // Carrying the side vector from ring to ring keeps the tube from twisting.
        if (index == 0)
            side = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        side = glm::normalize(side - along * glm::dot(side, along));

        // A tilt of 0 gives the plain ring around the path. Towards a quarter turn the ring slides
        // along the path and shrinks to a point one radius away.
        const auto addRing = [&](float tilt) {
            auto& ring = rings.emplace_back();
            for (int step = 0; step < steps; ++step) {
                const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
                const auto out = side * std::cos(angle) + glm::cross(along, side) * std::sin(angle);
                ring.push_back(centre + (out * std::cos(tilt) + along * std::sin(tilt)) * path[index].w);
            }
        };
        const int capSteps = std::max(2, fineness.StepsOfArc(path[index].w, Pi / 2));
        // Inner points add one ring. With capSteps 2, the first point adds tilts of -90, -45 and 0
        // degrees and the last one 0, 45 and 90, so an open tube reaches one radius beyond both
        // ends of its path.
        for (int step = isFirst ? -capSteps : 0; step <= (isLast ? capSteps : 0); ++step)
            addRing(Pi / 2 * static_cast<float>(step) / static_cast<float>(capSteps));
    }
    return Skin(rings, isClosed);
}

struct Shape {
    std::string_view name;
    ModelMesh (*make)(const Recipe& piece, const Recipe& field, Fineness fineness);
};

// Searched in this order, so a piece with both "ball" and "box" becomes a ball.
constexpr Shape Shapes[] = {{"ball", MakeBall},   {"box", MakeBox},   {"cylinder", MakeCylinder}, {"ring", MakeRing},
                            {"lathe", MakeLathe}, {"slab", MakeSlab}, {"loft", MakeLoft},         {"tube", MakeTube}};

} // namespace

std::optional<ModelMesh> MakeShape(const Recipe& piece, Fineness fineness) {
    for (const auto& shape : Shapes)
        if (const auto field = piece.Find(shape.name))
            return shape.make(piece, *field, fineness);
    return std::nullopt;
}

} // namespace brisklane::tools
