/*
 * Paints the parts of a garment one over another into a canvas, and derives a smaller back and an
 * icon from such canvases. For each part the tailor measures the path into a shared field and
 * passes the texels within reach to the routine for its kind. The order of the parts matters,
 * because shadows, icon lines and paint beyond the outline depend on the edge that earlier panels
 * left in a texel, which is negative on cloth.
 */
#include "tools/content/garment/Sewing.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

namespace brisklane::tools {
namespace {

using Kind = GarmentPart::Kind;
using Paint = GarmentPart::Paint;

// Of length 1, so its dot product with an outward direction runs from -1, turned away from the
// light, to 1, facing it.
constexpr glm::vec2 TowardLight{-0.6f, -0.8f};
constexpr float IconLineWidth = 1.9f;

/// 1 at 0, easing to 0 at `reach` on either side.
float Bump(float value, float reach) {
    return 1 - glm::smoothstep(0.0f, reach, std::abs(value));
}

ClothTexel Painted(Paint paint) {
    switch (paint) {
    case Paint::Cloth: return {};
    case Paint::Lining: return {.shade = 0.72f};
    case Paint::Trim: return {.trim = 1};
    case Paint::White: return {.white = 1};
    case Paint::Dark: return {.shade = 0.32f, .white = 1};
    }
    return {};
}

void Cover(ClothTexel& texel, const ClothTexel& with, float amount) {
    texel.shade = glm::mix(texel.shade, with.shade, amount);
    texel.trim = glm::mix(texel.trim, with.trim, amount);
    texel.white = glm::mix(texel.white, with.white, amount);
    texel.ink = glm::mix(texel.ink, with.ink, amount);
    texel.fur = glm::mix(texel.fur, with.fur, amount);
}

class Tailor {
public:
    explicit Tailor(int size) : cloth(size), field(size) {}

    void Add(const GarmentPart& part) {
        const bool isArea = part.kind == Kind::Panel || part.kind == Kind::Patch || part.kind == Kind::Print;
        // An area with a width is a band along its path and is not filled. The reach counts from
        // the path, hence the half width: it leaves EdgeReach + 1 beyond the band's rim.
        field.Measure(part.path, isArea && part.width == 0, part.width / 2 + EdgeReach + 1);
        field.ForEach([&](int x, int y, const PathOffset& offset) {
            ClothTexel& texel = cloth.At(x, y);
            switch (part.kind) {
            case Kind::Panel:
            case Kind::Patch: Lay(texel, part, offset, cloth.Centre(x, y)); break;
            case Kind::Print: Print(texel, part, offset); break;
            case Kind::Buttons: Button(texel, part, offset); break;
            case Kind::Seam: Seam(texel, offset); break;
            case Kind::Stitch: Stitch(texel, offset.distance, offset.along); break;
            case Kind::Pleat: Pleat(texel, offset); break;
            }
        });
    }

    Canvas<ClothTexel> Finish(Fabric fabric) && {
        // The threads keep a plain colour from looking like plastic, and ironed cloth from looking like a fill.
        cloth.ForEach([&](int x, int y) {
            if (ClothTexel& texel = cloth.At(x, y); texel.edge < 0)
                texel.shade *= 1 + Threads(fabric, cloth.Centre(x, y));
        });
        return std::move(cloth);
    }

private:
    /// Streaks a few tenths of a unit across, which the screen shows as a fine grain rather than as lines.
    static float Threads(Fabric fabric, glm::vec2 point) {
        // The noise changes about five times as fast along x as along y, which draws it out into
        // streaks that run along y.
        constexpr glm::vec2 Warp{1.7f, 0.35f};
        constexpr glm::vec2 Weft{Warp.y, Warp.x};
        const auto streaks = [&](glm::vec2 across) { return glm::simplex(point * across); };
        const glm::vec2 slanted{point.x + point.y, point.y - point.x};
        switch (fabric) {
        case Fabric::Cotton: return 0.03f * (streaks(Warp) + streaks(Weft));
        case Fabric::Denim:
            return 0.055f * glm::simplex(slanted * glm::vec2(1.6f, 0.22f)) + 0.025f * streaks({0.5f, 0.5f});
        case Fabric::Knit: return 0.045f * streaks({2.2f, 0.45f}) + 0.015f * streaks(Weft);
        case Fabric::Satin: return 0.008f * streaks({0.25f, 1.8f});
        case Fabric::Silk: return 0.014f * streaks({0.18f, 1.5f}) + 0.006f * streaks(Warp);
        }
        return 0;
    }

    // Softens an edge over one and a half texels: 1 at 0.75 texels inside, 0.5 on the edge and 0
    // at 0.75 outside.
    [[nodiscard]] float Coverage(float distance) const {
        return std::clamp(0.5f - distance / (1.5f * cloth.TexelSize()), 0.0f, 1.0f);
    }

    static void CastShadow(ClothTexel& texel, float distance, glm::vec2 outward, float reach) {
        // 0 on the side that faces the light and 1 on the side away from it, so a reach of 1.6
        // becomes a shadow of 0.64 or 2.24.
        const float lee = 0.5f - 0.5f * glm::dot(outward, TowardLight);
        texel.shade *= 1 - 0.17f * Bump(distance, reach * (0.4f + lee)) - 0.2f * Bump(distance, 0.45f);
    }

    void Lay(ClothTexel& texel, const GarmentPart& part, const PathOffset& offset, glm::vec2 point) const {
        float distance = offset.distance - part.width / 2;
        const float lit = glm::dot(offset.outward, TowardLight);
        const float padding = part.width > 0 ? std::min(part.width / 2, EdgeReach) : EdgeReach;

        ClothTexel top = Painted(part.paint);
        if (part.fluffy) {
            top.fur = 1;
            const float tufts = glm::simplex(point * 0.33f);
            distance -= 0.55f * std::abs(tufts);
            top.shade *= 0.95f + 0.07f * std::abs(tufts) + 0.02f * glm::simplex(point * 1.1f);
        }
        const float depth = std::max(-distance, 0.0f);
        // Right at a rim that faces the light the factor is 1.095, at one turned away 0.815; both
        // fade with depth.
        top.shade *= 1 + (0.06f * lit - 0.045f) * Bump(depth, padding) + 0.08f * lit * Bump(depth, 0.7f);
        if (part.ribs) {
            const float angle = glm::radians(*part.ribs);
            // The absolute value mirrors the ribs in x = 0.
            const float across = std::abs(point.x) * std::cos(angle) - point.y * std::sin(angle);
            top.shade *= 0.97f + 0.07f * std::cos(across * glm::two_pi<float>() / 1.5f);
        }
        if (part.stitched)
            Stitch(top, distance + 1.1f, offset.along);

        const bool liesOnCloth = texel.edge < 0;
        if (liesOnCloth)
            CastShadow(texel, distance, offset.outward, 1.6f);
        // A panel's paint runs on past the outline, so that filtering finds no other colour there.
        const bool runsOn = part.kind == Kind::Panel && !liesOnCloth && distance < texel.edge;
        Cover(texel, top, runsOn ? 1 : Coverage(distance));
        // Leaves out texels within a line's width of the outline so far. A part up to twice that
        // width gets one line down its path, a wider one a line along its rim. Cover has to come
        // first, or it would wash the line out.
        if (texel.edge < -IconLineWidth) {
            const float fromLine = part.width > 2 * IconLineWidth ? distance : offset.distance;
            texel.ink = std::max(texel.ink, Coverage(std::abs(fromLine) - IconLineWidth / 2));
        }
        // Comes last, since the steps above need the edge as earlier panels left it.
        if (part.kind == Kind::Panel)
            texel.edge = std::min(texel.edge, distance);
    }

    void Print(ClothTexel& texel, const GarmentPart& part, const PathOffset& offset) const {
        ClothTexel dye = Painted(part.paint);
        // Takes on the shade below, so that seams and shadows show through the print.
        dye.shade *= texel.shade;
        dye.ink = std::max(texel.ink, 0.45f);
        dye.fur = texel.fur;
        Cover(texel, dye, Coverage(offset.distance - part.width / 2));
    }

    void Button(ClothTexel& texel, const GarmentPart& part, const PathOffset& offset) const {
        const float radius = part.width / 2;
        const float distance = offset.distance - radius;
        const float lit = glm::dot(offset.outward, TowardLight);
        // Folds the four quarters of the button into one, so that a single hole stands for four.
        // At radius 1 they lie 0.22 from the centre along both axes and have a radius of 0.12.
        const glm::vec2 fromHole = glm::abs(offset.outward * offset.distance) - radius * 0.22f;

        ClothTexel top = Painted(part.paint);
        top.ink = 1;
        top.shade *= 1 + 0.14f * lit * (Bump(distance, radius * 0.35f) - Bump(distance + radius * 0.35f, 0.3f));
        top.shade *= 1 - 0.45f * Coverage(glm::length(fromHole) - radius * 0.12f);
        CastShadow(texel, distance, offset.outward, 0.8f);
        Cover(texel, top, Coverage(distance));
    }

    static void Seam(ClothTexel& texel, const PathOffset& offset) {
        // The sign is the reverse of that in Lay: the side of the seam away from the light
        // brightens, as if the cloth sank into the line.
        const float lit = -glm::dot(offset.outward, TowardLight);
        texel.shade *= 1 - 0.26f * Bump(offset.distance, 0.42f) - 0.04f * Bump(offset.distance, 2.2f) +
                       0.07f * lit * Bump(offset.distance - 0.6f, 0.6f);
    }

    void Stitch(ClothTexel& texel, float distance, float along) const {
        constexpr float Pitch = 1.7f;
        // 0 along a dash, then the distance past its end, which rounds the ends off. Of each 1.7
        // the dash fills 2 * (0.408 + 0.16), about 1.14, and the rest is gap.
        const float pastEnd = std::max(std::abs(glm::mod(along, Pitch) - Pitch / 2) - Pitch * 0.24f, 0.0f);
        const float thread = Coverage(glm::length(glm::vec2(distance, pastEnd)) - 0.16f);
        // White thread would vanish on white cloth.
        texel.shade *= 1 - 0.05f * Bump(distance, 0.6f) - 0.2f * thread * texel.white;
        // Follows the shade, which needs the whiteness from before the thread.
        texel.white = glm::mix(texel.white, 1.0f, 0.6f * thread);
    }

    static void Pleat(ClothTexel& texel, const PathOffset& offset) {
        const float lit = -glm::dot(offset.outward, TowardLight);
        // The pleat widens along its path, from 1.2 at the start to 4 at the end, so the direction
        // in which the path is drawn matters.
        const float reach = 1.2f + 2.8f * offset.progress;
        const float slope = Bump(offset.distance, reach) * glm::smoothstep(0.0f, 0.35f, offset.distance);
        texel.shade *= 1 + glm::smoothstep(0.0f, 0.3f, offset.progress) *
                               (0.1f * lit * slope - 0.07f * Bump(offset.distance, reach / 2));
    }

    Canvas<ClothTexel> cloth;
    PathField field;
};

} // namespace

Canvas<ClothTexel> Sew(std::span<const GarmentPart> parts, Fabric fabric, int size) {
    Tailor tailor(size);
    for (const GarmentPart& part : parts)
        tailor.Add(part);
    return std::move(tailor).Finish(fabric);
}

Canvas<ClothTexel> SewBack(std::span<const GarmentPart> parts, Fabric fabric, int size) {
    std::vector<GarmentPart> round;
    std::ranges::copy_if(parts, std::back_inserter(round), &GarmentPart::goesRound);
    // Sewn at twice the size and averaged by fours, so that thin seams and stitches are not lost
    // between the texels of the small back.
    const Canvas<ClothTexel> fine = Sew(round, fabric, 2 * size);
    Canvas<ClothTexel> back(size);
    back.ForEach([&](int x, int y) {
        ClothTexel& texel = back.At(x, y);
        texel = {.shade = 0, .edge = 0};
        for (int corner = 0; corner < 4; ++corner) {
            const ClothTexel& part = fine.At(2 * x + corner % 2, 2 * y + corner / 2);
            texel.shade += part.shade / 4;
            texel.trim += part.trim / 4;
            texel.white += part.white / 4;
            texel.ink += part.ink / 4;
            texel.edge += part.edge / 4;
        }
    });
    return back;
}

std::pair<glm::vec2, glm::vec2> ClothBounds(const Canvas<ClothTexel>& cloth) {
    // Starts inside out, so that the first texel of cloth sets both corners; with no cloth at all,
    // min stays beyond max.
    glm::vec2 min = CanvasCorner + CanvasSize;
    glm::vec2 max = CanvasCorner;
    cloth.ForEach([&](int x, int y) {
        if (cloth.At(x, y).edge < 0) {
            min = glm::min(min, cloth.Centre(x, y));
            max = glm::max(max, cloth.Centre(x, y));
        }
    });
    return {min, max};
}

Canvas<float> DrawIcon(const Canvas<ClothTexel>& cloth, int size) {
    constexpr int Samples = 4;
    constexpr float Margin = 1.06f;
    const auto [min, max] = ClothBounds(cloth);
    // A square around the longer side: cloth of 100 by 80 gives 106, centred, so the shorter side
    // gets the wider margin.
    const float side = std::max(max.x - min.x, max.y - min.y) * Margin;

    Canvas<float> icon(size);
    icon.ForEach([&](int x, int y) {
        for (int sample = 0; sample < Samples * Samples; ++sample) {
            const glm::vec2 within = (glm::vec2(sample % Samples, sample / Samples) + 0.5f) / float{Samples};
            const glm::vec2 place = (glm::vec2(x, y) + within) / static_cast<float>(size) - 0.5f;
            const ClothTexel& texel = cloth.Sample((min + max) / 2.0f + place * side);
            // Reaches 0.4 past the outline. A pixel wholly on cloth without ink adds up to 1 and a
            // fully inked one to 0.25, which shows as a line.
            if (texel.edge < 0.4f)
                icon.At(x, y) += (1 - 0.75f * texel.ink) / (Samples * Samples);
        }
    });
    return icon;
}

} // namespace brisklane::tools
