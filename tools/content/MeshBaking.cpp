/*
 * Draws a mesh into small depth pictures in memory and derives shading from them. A View does all
 * its drawing in its constructor and is then just looked up. BakeOcclusion compares vertices with
 * views from many sky directions, darkens their colours and drops hidden triangles. BakeShadow
 * blurs one view from above into a grid of transparent vertices, and DrawPortrait shades one view
 * as a grey picture.
 */
#include "tools/content/MeshBaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace brisklane::tools {
namespace {

constexpr float Far = std::numeric_limits<float>::max();

/// An orthographic rendering of a mesh into a square that it just fills, less a margin.
class View {
public:
    // What a pixel shows: the nearest triangle, by the place of its first index, and the weight of
    // each of its corners. While the depth is Far nothing was drawn there, and the other fields
    // mean nothing.
    struct Sample {
        float depth = Far;
        std::size_t firstIndex = 0;
        glm::vec3 shares;
    };

    View(const ModelMesh& mesh, glm::vec3 direction, int size, float margin)
        : size(size), samples(static_cast<std::size_t>(size) * size) {
        const auto forward = glm::normalize(direction);
        // Looking almost straight up or down, the y axis would be nearly parallel to the view and
        // the cross product close to zero, so z takes its place.
        const auto above = std::abs(forward.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        const auto right = glm::normalize(glm::cross(above, forward));
        axes = glm::mat3(right, glm::cross(forward, right), forward);

        glm::vec2 least(Far), most(-Far);
        for (const auto& position : mesh.positions) {
            // With the vector on the left, the product holds its dot products with the columns of
            // `axes`: right, up and forward.
            least = glm::min(least, glm::vec2(position * axes));
            most = glm::max(most, glm::vec2(position * axes));
        }
        const float width = std::max(most.x - least.x, most.y - least.y) + 2 * margin;
        // Centres the mesh in the square. If it spans 0 to 4 by 0 to 2 with a margin of 1, the
        // width is 6 and the corner (-1, -2).
        corner = (least + most - width) / 2.0f;
        pixelSize = width / static_cast<float>(size);
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
            DrawTriangle(mesh, first);
    }

    /// Pixels in x and y, from the bottom left, and the depth in z.
    [[nodiscard]] glm::vec3 Project(glm::vec3 position) const {
        const auto turned = position * axes;
        return {(glm::vec2(turned) - corner) / pixelSize, turned.z};
    }

    [[nodiscard]] glm::vec2 Unproject(glm::vec2 pixel) const { return corner + pixel * pixelSize; }
    [[nodiscard]] const std::vector<Sample>& Samples() const { return samples; }
    [[nodiscard]] float PixelSize() const { return pixelSize; }

    [[nodiscard]] const Sample& At(int x, int y) const {
        // A place outside the picture takes the nearest edge pixel.
        return samples[std::clamp(y, 0, size - 1) * size + std::clamp(x, 0, size - 1)];
    }

private:
    void DrawTriangle(const ModelMesh& mesh, std::size_t first) {
        const auto a = Project(mesh.positions[mesh.indices[first]]);
        const auto b = Project(mesh.positions[mesh.indices[first + 1]]);
        const auto c = Project(mesh.positions[mesh.indices[first + 2]]);
        // Twice the signed area, positive if the corners run clockwise in the picture. Triangles
        // that face away or are seen edge-on are therefore skipped, which also keeps `whole` from
        // being zero below.
        const auto area = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
            return (q.y - p.y) * (r.x - p.x) - (q.x - p.x) * (r.y - p.y);
        };
        const float whole = area(a, b, c);
        if (whole <= 0)
            return;
        const auto least = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const auto most = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
        for (int y = least.y; y <= most.y; ++y)
            for (int x = least.x; x <= most.x; ++x) {
                const auto pixel = glm::vec2(x, y) + 0.5f;
                // Each share is the area opposite a corner over the whole. For (0, 0), (0, 4), (4,
                // 0) and the pixel centre (0.5, 0.5) they are 12/16, 2/16 and 2/16.
                const auto shares = glm::vec3(area(pixel, b, c), area(a, pixel, c), area(a, b, pixel)) / whole;
                const float depth = glm::dot(shares, glm::vec3(a.z, b.z, c.z));
                // The small negative limit keeps rounding from leaving gaps along edges that two
                // triangles share. At equal depth the triangle drawn first stays.
                if (auto& sample = samples[y * size + x];
                    std::min({shares.x, shares.y, shares.z}) >= -1e-4f && depth < sample.depth)
                    sample = {depth, first, shares};
            }
    }

    int size;
    std::vector<Sample> samples;
    glm::mat3 axes;
    glm::vec2 corner;
    float pixelSize = 0;
};

/// Evenly spread directions to the sky, which reaches a little below the horizon.
glm::vec3 SkyDirection(int index, int count) {
    constexpr float GoldenAngle = 2.3999632f;
    // Equal steps in height cut a sphere into bands of equal area, which is what spreads the
    // directions evenly. Of 96, the last 25 lie below the horizon.
    const float y = glm::mix(1.0f, -0.35f, (static_cast<float>(index) + 0.5f) / static_cast<float>(count));
    const float angle = GoldenAngle * static_cast<float>(index);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

/// The share of the surroundings of a point, in pixels, that the mesh covers.
float Coverage(const View& view, glm::vec2 pixel, float radius) {
    float covered = 0;
    float total = 0;
    const auto reach = static_cast<int>(radius) + 1;
    const glm::ivec2 centre = pixel;
    for (int y = centre.y - reach; y <= centre.y + reach; ++y)
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
            // The weight falls smoothly from 1 at the point to 0 at the radius, which gives the
            // shadow its soft edge.
            const float weight = 1 - glm::smoothstep(0.0f, radius, glm::distance(glm::vec2(x, y) + 0.5f, pixel));
            total += weight;
            covered += view.At(x, y).depth < Far ? weight : 0;
        }
    return covered / total;
}

} // namespace

void BakeOcclusion(ModelMesh& mesh, float strength) {
    constexpr int Directions = 96;
    constexpr float Margin = 0.01f;
    // Starting a little above zero leaves undersides, which face no sky, half lit.
    constexpr float Start = 0.25f;
    // Both sums weigh a direction by how directly the vertex faces it. With 8.5 faced and 2 of it
    // unhidden, the ratio is 2.25 / 9, so a quarter counts as open.
    std::vector<float> open(mesh.positions.size(), Start);
    std::vector<float> total(mesh.positions.size(), 2 * Start);
    // Indexed by the first index of a triangle, so just every third entry is used.
    std::vector<bool> wasDrawn(mesh.indices.size());
    for (int index = 0; index < Directions; ++index) {
        const auto toSky = SkyDirection(index, Directions);
        const View view(mesh, -toSky, 160, Margin);
        for (const auto& sample : view.Samples())
            if (sample.depth < Far)
                wasDrawn[sample.firstIndex] = true;
        for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
            const float facing = glm::dot(mesh.normals[vertex], toSky);
            if (facing <= 0)
                continue;
            // Lifted off the surface by one and a half pixels, so that the coarse depth picture
            // does not make a surface hide its own vertices.
            const auto at = view.Project(mesh.positions[vertex] + mesh.normals[vertex] * view.PixelSize() * 1.5f);
            total[vertex] += facing;
            if (at.z <= view.At(static_cast<int>(at.x), static_cast<int>(at.y)).depth)
                open[vertex] += facing;
        }
    }

    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        // Light that bounces in a crease takes on the surface's colour, so shade is more saturated, not grey.
        auto& color = mesh.colors[vertex];
        const float shade = strength * (1 - open[vertex] / total[vertex]);
        // At full shade a red of 0.5 falls to 0.13 but a blue of 0.5 to about 0.17, so shade leans
        // towards blue.
        const auto shaded = glm::vec3(color) * glm::mix(glm::vec3(0.1f, 0.1f, 0.22f), glm::vec3(color), 0.4f);
        color = {glm::mix(glm::vec3(color), shaded, shade), color.a};
    }

    std::vector<std::uint32_t> visible;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto triangle = std::span(mesh.indices).subspan(first, 3);
        // The second test keeps triangles that slipped between the pixel centres but have a corner
        // that some sky direction reached. The vertices all stay, so the remaining indices still
        // hold.
        if (wasDrawn[first] || std::ranges::any_of(triangle, [&](auto vertex) { return open[vertex] > Start; }))
            visible.insert(visible.end(), triangle.begin(), triangle.end());
    }
    mesh.indices = std::move(visible);
}

ModelMesh BakeShadow(const ModelMesh& mesh, float softness) {
    constexpr int Size = 160;
    constexpr float Invisible = 0.01f;
    // Seen straight down, the picture's x and y are the world's x and z. The margin is wider than
    // the blur, so the shadow fades out before the edge.
    const View view(mesh, {0, -1, 0}, Size, softness * 1.2f);
    const float radius = softness / view.PixelSize();
    // A cell of two thirds of the blur is still a smooth ramp once the vertex colours are blended across it.
    const int cells = std::clamp(static_cast<int>(1.6f * Size / radius), 8, 48);

    ModelMesh grid{.name = "Shadow"};
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            const auto pixel = glm::vec2(column, row) * (static_cast<float>(Size) / static_cast<float>(cells));
            const auto at = view.Unproject(pixel);
            grid.positions.emplace_back(at.x, 0, at.y);
            // The vertices are white, and the darkness of the shadow is carried in their alpha.
            grid.colors.emplace_back(1, 1, 1, Coverage(view, pixel, radius));
        }

    const auto stride = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t corner = 0; corner + stride + 1 < grid.positions.size(); ++corner) {
        // Two triangles that run clockwise in the view from above, like those that View draws.
        const auto quad = {corner, corner + stride, corner + stride + 1, corner, corner + stride + 1, corner + 1};
        const auto isDark = [&](std::uint32_t vertex) { return grid.colors[vertex].a > Invisible; };
        // The last vertex of a row has no cell beside it: with 8 cells the stride is 9, so corner
        // 8 is skipped. Cells without a visible corner are left out too.
        if ((corner + 1) % stride != 0 && std::ranges::any_of(quad, isDark))
            grid.indices.insert(grid.indices.end(), quad);
    }
    return grid;
}

Picture DrawPortrait(const ModelMesh& mesh, glm::vec3 direction, int size) {
    constexpr int Oversampling = 3;
    const View view(mesh, direction, size * Oversampling, 0.01f);
    // The light comes from above and from the viewer's side. The two cancel out if `direction`
    // points straight up, so it must not.
    const auto toLight = glm::normalize(glm::vec3(0, 1, 0) - glm::normalize(direction));
    const auto brightness = [&](const View::Sample& sample) {
        float sum = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const auto vertex = mesh.indices[sample.firstIndex + corner];
            const float tone = glm::dot(glm::vec3(mesh.colors[vertex]), glm::vec3(0.3f, 0.5f, 0.2f));
            // With tones from 0 to 1 the terms range from 0.46 to 1.04, hence the cap at 1.
            sum += sample.shares[corner] * (0.62f + 0.16f * glm::dot(mesh.normals[vertex], toLight) + 0.26f * tone);
        }
        return std::min(sum, 1.0f);
    };

    Picture picture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            float count = 0;
            for (int part = 0; part < Oversampling * Oversampling; ++part) {
                // The nine parts form a square of three by three samples; part 5 is column 2 of
                // row 1.
                const auto& sample =
                    view.At(x * Oversampling + part % Oversampling, y * Oversampling + part / Oversampling);
                if (sample.depth < Far) {
                    sum += brightness(sample);
                    ++count;
                }
            }
            // Averages brightness over the covered samples alone, so the background does not tint
            // the outline. With 6 of 9 covered, the alpha becomes 170 of 255.
            const glm::vec4 color(glm::vec3(count > 0 ? sum / count : 0.8f), count / (Oversampling * Oversampling));
            // The view counts its rows from the bottom, so they are turned over here.
            picture.At(x, size - 1 - y) = glm::round(color * 255.0f);
        }
    return picture;
}

} // namespace brisklane::tools
