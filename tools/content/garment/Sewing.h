#pragma once

#include "tools/content/garment/Path.h"

#include <optional>
#include <span>

namespace brisklane::tools {

/// One thing that is sewn or printed onto what came before it.
struct GarmentPart {
    enum class Kind {
        Panel,   ///< A piece of cloth; the panels together make the outline.
        Patch,   ///< Like a panel, but cut off at the outline.
        Print,   ///< Flat colour.
        Buttons, ///< One at each point of the path.
        Seam,
        Stitch,
        Pleat, ///< A soft fold that stays after ironing and deepens along its path.
    };
    /// The theme decides what colours these are.
    enum class Paint { Cloth, Lining, Trim, White, Dark };

    Kind kind = Kind::Panel;
    Path path;
    Paint paint = Paint::Cloth;
    float width = 0;           ///< Above 0 the part is the path's stroke, not its inside.
    bool stitched = false;     ///< Top-stitched along its edge.
    bool fluffy = false;       ///< Fur.
    bool goesRound = false;    ///< Shows on the back as well, as panels, seams, pleats, hems and cuffs do.
    std::optional<float> ribs; ///< Knitted ribs, at this many degrees from upright.
};

/// What a garment is made of: how its threads show, and how its creases take the light.
enum class Fabric { Cotton, Denim, Knit, Satin, Silk };

/// A texel of a smooth garment, before a theme colours it.
struct ClothTexel {
    float shade = 1; ///< Multiplies the colour; up to 2.
    float trim = 0;
    float white = 0;
    float ink = 0;           ///< How much of a line the icon draws here.
    float fur = 0;           ///< Pile, which does not crease and is never ironed.
    float edge = CanvasSize; ///< The distance to the outline, negative on the cloth.
};

/// How far from the outline `ClothTexel::edge` is exact.
inline constexpr float EdgeReach = 4;

[[nodiscard]] Canvas<ClothTexel> Sew(std::span<const GarmentPart> parts, Fabric fabric, int size);

/// The other face of the cloth, which a flap shows once it turns over: only the parts that go round, so no pocket,
/// print or button, sewn at twice `size` and averaged down so that its threads do not alias.
[[nodiscard]] Canvas<ClothTexel> SewBack(std::span<const GarmentPart> parts, Fabric fabric, int size);

/// The opacity of a pictogram of the garment that fills its square.
[[nodiscard]] Canvas<float> DrawIcon(const Canvas<ClothTexel>& cloth, int size);

/// The corners of the box around the cloth, on the canvas.
[[nodiscard]] std::pair<glm::vec2, glm::vec2> ClothBounds(const Canvas<ClothTexel>& cloth);

} // namespace brisklane::tools
