/*
 * Builds one mesh recipe into its output files. AddPiece walks the tree of pieces, handing a
 * restyled copy of the style down and placing each finished part in its parent's mesh on the way
 * back up, so nested placements multiply. The whole mesh then gets normals, occlusion and, if
 * asked for, uvs, a shadow and a portrait. The mesh itself is written last because that step moves
 * it away.
 */
#include "tools/content/MeshStage.h"

#include "tools/content/MeshBaking.h"
#include "tools/content/MeshShapes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace brisklane::tools {
namespace {

/// What a piece hands down to the pieces inside it.
struct Style {
    /// A prop spans some 150 pixels of the portrait screen: this strays under a pixel, which its soft outline covers,
    /// and a finer cut costs the renderer vertex work that does not show.
    Fineness fineness{0.006f, 0.15f};
    std::map<std::string, glm::vec3> palette;
    /// The colours at a shape's lowest and highest points.
    glm::vec3 bottom{1};
    glm::vec3 top{1};
    // Paint stores this in the alpha of the vertex colours.
    float gloss = 0.5f;
    int depth = 0;
};

glm::vec3 ReadColor(const Recipe& field, const Style& style) {
    const auto name = field.As<std::string>();
    if (name.starts_with('#'))
        return field.Color();
    const auto found = style.palette.find(name);
    if (found == style.palette.end())
        field.Fail(fmt::format("the palette has no colour \"{}\"", name));
    return found->second;
}

// Works on a copy, so sibling pieces do not see each other's changes. The palette is read first so
// that a piece can name colours it defines itself.
Style Restyled(Style style, const Recipe& piece) {
    if (const auto palette = piece.Find("palette"))
        for (const auto& [name, color] : palette->Members())
            style.palette[name] = color.Color();
    if (const auto color = piece.Find("color")) {
        const auto ends = color->IsList() ? color->Items() : std::vector{*color, *color};
        if (ends.size() != 2)
            color->Fail("expected a colour, or a list of two");
        style.bottom = ReadColor(ends.front(), style);
        style.top = ReadColor(ends.back(), style);
    }
    if (const auto gloss = piece.Find("gloss"))
        style.gloss = gloss->Within(0, 1);
    if (const auto tolerance = piece.Find("tolerance"))
        style.fineness.tolerance = tolerance->Within(0.0001f, 1);
    if (const auto edge = piece.Find("longestEdge"))
        style.fineness.longestEdge = edge->Within(0.01f, 100);
    // The top recipe has depth 1, and a 17th level is rejected. AddPiece restyles before it
    // recurses, so this also ends a recipe that uses itself.
    if (constexpr int Deepest = 16; ++style.depth > Deepest)
        piece.Fail("pieces are nested too deeply; does a file use itself?");
    return style;
}

/// Scales, turns (about z, then x, then y) and moves.
glm::mat4 ReadPlacement(const Recipe& piece) {
    const auto turn = glm::radians(piece.Get("turn", glm::vec3(0)));
    const auto scale = piece.Get("scale", glm::vec3(1));
    // One zero factor is enough to make the product 0. Negative factors pass: they mirror the
    // piece, and Append corrects the winding.
    if (scale.x * scale.y * scale.z == 0)
        piece["scale"].Fail("must not be 0");
    // The factor multiplied in last acts on the points first, hence the reverse order.
    auto matrix = glm::translate(glm::mat4(1), piece.Get("at", glm::vec3(0)));
    matrix = glm::rotate(matrix, turn.y, {0, 1, 0});
    matrix = glm::rotate(matrix, turn.x, {1, 0, 0});
    return glm::scale(glm::rotate(matrix, turn.z, {0, 0, 1}), scale);
}

/// Where each copy of a piece goes.
std::vector<glm::mat4> ReadCopies(const Recipe& piece) {
    std::vector copies{ReadPlacement(piece)};
    if (const auto repeat = piece.Find("repeat")) {
        // Each copy is the step applied to the one before, and the count includes the first. A
        // piece at x = 0.5 with a step of 1 and a count of 3 stands at 0.5, 1.5 and 2.5.
        const auto step = ReadPlacement(*repeat);
        const auto count = static_cast<std::size_t>((*repeat)["count"].Within(1, 200));
        while (copies.size() < count)
            copies.push_back(step * copies.back());
    }
    // Mirrors across x = 0 of the enclosing piece, after the repeats, so 3 copies become 6. The
    // loop runs over a copy of the list because push_back may move the original's storage.
    if (piece.Get("mirror", false))
        for (const auto& copy : std::vector(copies))
            copies.push_back(glm::scale(glm::mat4(1), {-1, 1, 1}) * copy);
    return copies;
}

// Runs before the shape is placed, so the blend follows the shape's own y and turns with it.
void Paint(ModelMesh& shape, const Style& style) {
    const auto [lowest, highest] = std::ranges::minmax(shape.positions, {}, [](glm::vec3 at) { return at.y; });
    for (const auto& position : shape.positions) {
        // Heights from -0.5 to 0.5 give a share of 0.75 at y = 0.25. The lower limit avoids
        // dividing by 0 when the shape is flat.
        const float share = (position.y - lowest.y) / std::max(highest.y - lowest.y, 1e-6f);
        shape.colors.emplace_back(glm::mix(style.bottom, style.top, share), style.gloss);
    }
}

void Append(ModelMesh& mesh, const ModelMesh& part, const glm::mat4& placement) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const auto firstIndex = static_cast<std::ptrdiff_t>(mesh.indices.size());
    for (const auto& position : part.positions)
        mesh.positions.emplace_back(placement * glm::vec4(position, 1));
    mesh.colors.insert(mesh.colors.end(), part.colors.begin(), part.colors.end());
    for (const auto index : part.indices)
        mesh.indices.push_back(base + index);
    // A placement that mirrors turns triangles inside out. Reversing just the indices added here
    // flips them back and leaves earlier parts alone.
    if (glm::determinant(placement) < 0)
        std::reverse(mesh.indices.begin() + firstIndex, mesh.indices.end());
}

void AddPiece(ModelMesh& mesh, const Recipe& piece, const Style& inherited, Job& job) {
    const auto style = Restyled(inherited, piece);
    ModelMesh part;
    if (const auto pieces = piece.Find("pieces")) {
        for (const auto& inner : pieces->Items())
            AddPiece(part, inner, style, job);
    } else if (const auto use = piece.Find("use")) {
        const auto used = job.ReadRecipe(*use);
        AddPiece(part, used, style, job);
        // Has to follow AddPiece, which does the reading of the used recipe.
        used.RejectUnread();
    } else if (auto shape = MakeShape(piece, style.fineness)) {
        part = *std::move(shape);
        Paint(part, style);
    } else {
        piece.Fail("expected one of: pieces, use, ball, box, cylinder, ring, lathe, slab, loft, tube");
    }
    for (const auto& placement : ReadCopies(piece))
        Append(mesh, part, placement);
}

/// Weighting by area keeps broad faces flat up to their bevels.
void ComputeNormals(ModelMesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0));
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions[mesh.indices[first + offset]]; };
        // This vector is twice as long as the triangle's area, so a face of area 4 pulls a shared
        // vertex four times as hard as one of area 1.
        const auto normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t offset = 0; offset < 3; ++offset)
            mesh.normals[mesh.indices[first + offset]] += normal;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has a zero sum that cannot be
    // normalized, so it points up.
    for (auto& normal : mesh.normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : glm::vec3(0, 1, 0);
}

} // namespace

void BuildMesh(Job& job) {
    const auto& recipe = job.SourceRecipe();
    ModelMesh mesh{.name = std::filesystem::path(job.ResourcePath()).filename().string()};
    AddPiece(mesh, recipe, {}, job);
    if (mesh.indices.empty())
        recipe["pieces"].Fail("expected at least one shape");
    ComputeNormals(mesh);

    const auto occlusion = recipe.Find("occlusion");
    BakeOcclusion(mesh, occlusion ? occlusion->Within(0, 1) : 0.7f);
    // Follows BakeOcclusion, so there is one uv for each vertex it leaves. A size of 2 maps x = 3,
    // z = 1 to (1.5, 0.5).
    if (const auto tile = recipe.Find("uvTile"))
        for (const float size = tile->Within(0.001f, 100); const auto& position : mesh.positions)
            mesh.uvs.push_back(glm::vec2(position.x, position.z) / size);
    if (const auto softness = recipe.Find("shadow"))
        job.Write("_shadow.glb", EncodeGlb({{BakeShadow(mesh, softness->Within(0.01f, 10))}}));
    if (const auto direction = recipe.Find("portrait")) {
        if (direction->As<glm::vec3>() == glm::vec3(0))
            direction->Fail("expected a direction");
        job.Write("_portrait.png", EncodePng(DrawPortrait(mesh, direction->As<glm::vec3>(), 512)));
    }
    job.Write(".glb", EncodeGlb({{std::move(mesh)}}));
}

} // namespace brisklane::tools
