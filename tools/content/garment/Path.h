#pragma once

#include "tools/content/garment/Canvas.h"

#include <string_view>

namespace brisklane::tools {

using Polyline = std::vector<glm::vec2>;
using Path = std::vector<Polyline>;

/// Flattens SVG path data made of the absolute commands M, L, H, V, Q, C and Z.
/// Throws `std::invalid_argument` on anything else.
[[nodiscard]] Path ParsePath(std::string_view data);

/// The path and its mirror image in x = 0.
[[nodiscard]] Path WithMirroredCopy(Path path);
/// Continues each line by its mirror image, walked backwards: half an outline becomes the whole.
[[nodiscard]] Path JoinedWithMirror(Path path);

/// Where a texel lies relative to the nearest point of a path.
struct PathOffset {
    float distance = CanvasSize; ///< Negative inside a filled path.
    float along = 0;             ///< From the start of the nearest line.
    float progress = 0;          ///< `along` as a share of that line's length.
    float side = 1;              ///< 1 or -1.
    glm::vec2 outward{0};
};

/// The offsets of the texels around one path at a time.
class PathField {
public:
    explicit PathField(int size) : offsets(size) {}

    /// Replaces the field. Distances are exact up to `reach` and are capped there.
    void Measure(const Path& path, bool filled, float reach);

    /// Calls `visit(x, y, offset)` for every texel inside the path or within reach of it.
    template <class Visit>
    void ForEach(Visit visit) const {
        offsets.ForEachIn(min, max, [&](int x, int y) {
            if (offsets.At(x, y).distance < reach)
                visit(x, y, offsets.At(x, y));
        });
    }

private:
    void MeasureLine(const Polyline& line);
    void NegateInside(const Path& path);

    Canvas<PathOffset> offsets;
    glm::vec2 min{0};
    glm::vec2 max{0};
    float reach = 0;
};

} // namespace brisklane::tools
