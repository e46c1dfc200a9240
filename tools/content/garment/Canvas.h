#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace brisklane::tools {

/// A garment is drawn as the player sees it, on a square with x from -50 to 50 and y from 0 (top) to 100.
inline constexpr float CanvasSize = 100;
inline constexpr glm::vec2 CanvasCorner{-50, 0};
/// The side of that square on the board.
inline constexpr float CanvasWorldSize = 2.3f;

/// The (x, z) of a canvas point in the garment's own space, which is turned half round on the board.
[[nodiscard]] inline glm::vec2 CanvasToLocal(glm::vec2 point) {
    return glm::vec2(-point.x, point.y - CanvasSize / 2) * (CanvasWorldSize / CanvasSize);
}

/// A square of texels that covers the canvas, top row first.
template <class T>
class Canvas {
public:
    explicit Canvas(int size, T value = {}) : size(size), texels(static_cast<size_t>(size) * size, value) {}

    [[nodiscard]] int Size() const { return size; }
    [[nodiscard]] float TexelSize() const { return CanvasSize / static_cast<float>(size); }
    [[nodiscard]] glm::vec2 Centre(int x, int y) const { return CanvasCorner + (glm::vec2(x, y) + 0.5f) * TexelSize(); }
    [[nodiscard]] glm::ivec2 TexelAt(glm::vec2 point) const {
        return glm::clamp(glm::ivec2(glm::floor((point - CanvasCorner) / TexelSize())), 0, size - 1);
    }

    [[nodiscard]] T& At(int x, int y) { return texels[static_cast<size_t>(y) * size + x]; }
    [[nodiscard]] const T& At(int x, int y) const { return texels[static_cast<size_t>(y) * size + x]; }
    [[nodiscard]] const T& Clamped(int x, int y) const {
        return At(std::clamp(x, 0, size - 1), std::clamp(y, 0, size - 1));
    }
    [[nodiscard]] const T& Sample(glm::vec2 point) const {
        const glm::ivec2 texel = TexelAt(point);
        return At(texel.x, texel.y);
    }

    /// Calls `visit(x, y)` for the texels between two canvas points.
    template <class Visit>
    void ForEachIn(glm::vec2 min, glm::vec2 max, Visit visit) const {
        const glm::ivec2 first = TexelAt(min);
        const glm::ivec2 last = TexelAt(max);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                visit(x, y);
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        ForEachIn(CanvasCorner, CanvasCorner + CanvasSize, visit);
    }

private:
    int size;
    std::vector<T> texels;
};

/// A nearly Gaussian blur; `radius` is in canvas units.
[[nodiscard]] Canvas<float> Blurred(Canvas<float> canvas, float radius);

/// The slope at a texel, for each canvas unit.
[[nodiscard]] glm::vec2 Gradient(const Canvas<float>& canvas, int x, int y);

} // namespace brisklane::tools
