#include "tools/content/garment/Wrinkles.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include <random>

namespace brisklane::tools {
namespace {

constexpr float Pi = glm::pi<float>();
/// A ridge this tall has the height 1.
constexpr float TallRidge = 1.5f;
/// How far the least height of crumpled cloth lies above the game's threshold: all of the cloth that the player sees
/// crumpled is counted, and the lowest of it is flat after a stamp or two.
constexpr float AboveFlat = 0.05f;
/// The least height on and around the cloth, where the hem's strip is not counted: one step of the map, so that only
/// fur, which never creases, has none.
constexpr float LeastOnCloth = 1.0f / 255;
/// How far a ridge's height spreads onto its flanks, so that a crease counts as a whole and is flat once all of it is.
constexpr float RidgeReach = 2.5f;

glm::vec2 Heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

struct Crease {
    glm::vec2 start;
    float angle;
    float length;
    float width;  ///< From the crest to the foot.
    float height; ///< Negative for a furrow.
};

class Crumpler {
public:
    Crumpler(const Canvas<ClothTexel>& cloth, std::span<const glm::vec2> pulls, std::uint32_t seed, int size,
             float flatBelow)
        : cloth(cloth), pulls(pulls), lowestHeight(std::min(flatBelow + AboveFlat, 1.0f)), random(seed), field(size),
          cubedRidges(size), facets(size) {
        cubedRidges.ForEach([&](int x, int y) {
            if (cloth.Sample(cubedRidges.Centre(x, y)).edge < 0)
                spots.push_back(cubedRidges.Centre(x, y));
        });
    }

    Canvas<WrinkleTexel> Run() {
        const float area = static_cast<float>(spots.size()) * facets.TexelSize() * facets.TexelSize();
        for (const glm::vec2& pull : pulls)
            Fan(pull);
        for (int i = 0; i < static_cast<int>(area / 105); ++i)
            AddRidge(Across(LowestSpot(), Between(20, 40), Between(2.4f, 3.8f), 0.42f), 2);
        for (int i = 0; i < static_cast<int>(area / 75); ++i)
            AddRidge(Across(LowestSpot(), Between(9, 18), Between(1.3f, 2.1f), 0.42f), 1);
        for (int i = 0; i < static_cast<int>(area / 55); ++i)
            AddFacetEdge(Across(AnySpot(), Between(12, 30), Between(3, 6), i % 2 == 0 ? 0.1f : -0.1f));
        // A broad flank is too even to read as wrinkled once all around it has been ironed.
        for (int i = 0; i < static_cast<int>(area / 45); ++i)
            AddFacetEdge(Across(EvenestSpot(), Between(7, 13), Between(1.1f, 1.6f), -0.24f));
        return Surface();
    }

private:
    // The standard distributions differ between libraries; the engine does not.
    float Between(float low, float high) { return glm::mix(low, high, static_cast<float>(random() >> 8) / 0x1p24f); }
    float EitherSign() { return random() % 2 == 0 ? 1.0f : -1.0f; }
    glm::vec2 AnySpot() { return spots[random() % spots.size()]; }

    /// Of some random spots, the one with the least `measure(spot, offset)` over a ring of offsets.
    template <class Measure>
    glm::vec2 LeastSpot(Measure measure) {
        glm::vec2 best{0};
        float least = std::numeric_limits<float>::max();
        for (int attempt = 0; attempt < 40; ++attempt) {
            const glm::vec2 spot = AnySpot();
            float sum = 0;
            for (int i = 0; i < 12; ++i)
                sum += measure(spot, Heading(static_cast<float>(i) * Pi / 6) * (i % 2 == 0 ? 1.3f : 2.8f));
            if (sum < least) {
                least = sum;
                best = spot;
            }
        }
        return best;
    }

    glm::vec2 LowestSpot() {
        return LeastSpot(
            [&](glm::vec2 spot, glm::vec2 offset) { return std::cbrt(cubedRidges.Sample(spot + offset)); });
    }

    glm::vec2 EvenestSpot() {
        const auto height = [&](glm::vec2 at) { return std::cbrt(cubedRidges.Sample(at)) + facets.Sample(at); };
        return LeastSpot([&](glm::vec2 spot, glm::vec2 offset) {
            return std::abs(height(spot + offset / 2.0f) + height(spot - offset / 2.0f) - 2 * height(spot));
        });
    }

    /// A crease through `middle`. Most follow the tension from the nearest pull; some were pressed in across it.
    Crease Across(glm::vec2 middle, float length, float width, float steepness) {
        const glm::vec2 away =
            middle - *std::ranges::min_element(pulls, {}, [&](glm::vec2 pull) { return glm::distance(pull, middle); });
        float angle = std::atan2(away.y, away.x) + 0.7f * glm::simplex(middle * 0.025f) + Between(-0.3f, 0.3f);
        if (Between(0, 1) < 0.3f) {
            const float side = EitherSign();
            angle += side * Between(0.6f, 1.3f);
        }
        return {middle - Heading(angle) * (length / 2), angle, length, width, width * steepness * Between(0.8f, 1.2f)};
    }

    void Fan(glm::vec2 pull) {
        for (float angle = Between(0, 1); angle < 2 * Pi; angle += Between(0.5f, 0.95f)) {
            if (cloth.Sample(pull + Heading(angle) * 11.0f).edge < 0)
                AddRidge({pull, angle, Between(20, 38), Between(2.4f, 3.4f), Between(1.1f, 1.5f)}, 1);
        }
    }

    /// Cloth bends in long arcs and, now and then, buckles at an angle.
    Polyline Trace(const Crease& crease) {
        constexpr int Steps = 16;
        const float bend = Between(-0.8f, 0.8f);
        const float buckle = Between(-0.55f, 0.55f);
        const float buckleAt = Between(0.3f, 0.7f);
        Polyline line{crease.start};
        for (int step = 0; step < Steps; ++step) {
            const float progress = static_cast<float>(step) / Steps;
            const float turn = bend * (progress - 0.4f) + buckle * glm::smoothstep(-0.1f, 0.1f, progress - buckleAt);
            line.push_back(line.back() + Heading(crease.angle + turn) * (crease.length / Steps));
        }
        return line;
    }

    /// Calls `raise(x, y, height)` over a crease that has one steep flank and runs out to a point at both ends.
    template <class Raise>
    void Press(const Crease& crease, const Polyline& line, float crestRadius, Raise raise) {
        const float lean = Between(-0.4f, 0.4f);
        field.Measure({line}, false, crease.width * (1 + std::abs(lean)));
        field.ForEach([&](int x, int y, const PathOffset& offset) {
            const float swell = std::max(std::sin(offset.progress * Pi), 0.0f);
            const float width = crease.width * (0.45f + 0.55f * swell) * (1 + lean * offset.side);
            const float fromCrest = std::hypot(offset.distance, crestRadius) - crestRadius;
            const float flank = std::max(1 - fromCrest / (std::hypot(width, crestRadius) - crestRadius), 0.0f);
            raise(x, y, crease.height * swell * flank * flank);
        });
    }

    void AddRidge(const Crease& crease, int forks) {
        const Polyline line = Trace(crease);
        // Adding cubes lets ridges merge where they meet instead of piling up.
        Press(crease, line, crease.width * Between(0.1f, 0.4f),
              [&](int x, int y, float height) { cubedRidges.At(x, y) += height * height * height; });
        for (int fork = 0; fork < forks; ++fork) {
            if (Between(0, 1) < 0.4f)
                continue;
            const size_t at = 4 + random() % 6;
            const glm::vec2 heading = (line[at + 1] - line[at]) * EitherSign();
            const float side = EitherSign();
            const float angle = std::atan2(heading.y, heading.x) + side * Between(0.35f, 0.7f);
            const float length = crease.length * Between(0.45f, 0.65f);
            AddRidge(
                {line[at] - Heading(angle) * (length / 5), angle, length, crease.width * 0.75f, crease.height * 0.7f},
                0);
        }
    }

    /// A shallow, sharp kink: between them the cloth breaks into planes that each take the light differently.
    void AddFacetEdge(const Crease& crease) {
        Press(crease, Trace(crease), 0.12f, [&](int x, int y, float height) { facets.At(x, y) += height; });
    }

    [[nodiscard]] float RidgeHeight(int x, int y) const {
        return std::min(std::cbrt(cubedRidges.At(x, y)) / TallRidge, 1.0f);
    }

    [[nodiscard]] Canvas<WrinkleTexel> Surface() const {
        Canvas<float> surface(facets.Size());
        surface.ForEach([&](int x, int y) { surface.At(x, y) = std::cbrt(cubedRidges.At(x, y)) + facets.At(x, y); });
        surface = Blurred(surface, 0.2f);
        // A soft maximum: the fourth root of the mean of the fourth powers. The blur's running sums may leave a mean
        // a hair below 0.
        Canvas<float> reached(facets.Size());
        reached.ForEach([&](int x, int y) { reached.At(x, y) = std::pow(RidgeHeight(x, y), 4.0f); });
        reached = Blurred(reached, RidgeReach);
        Canvas<float> sway(facets.Size());
        sway.ForEach([&](int x, int y) { sway.At(x, y) = glm::simplex(sway.Centre(x, y) * glm::vec2(0.04f, 0.025f)); });

        Canvas<WrinkleTexel> wrinkles(facets.Size());
        wrinkles.ForEach([&](int x, int y) {
            const glm::vec2 point = wrinkles.Centre(x, y);
            const ClothTexel& texel = cloth.Sample(point);
            const float edge = texel.edge;
            if (edge > 2 * EdgeReach)
                return;
            // The hem moves with the weave, so the last strip along it is not counted.
            const float counted = glm::smoothstep(0.8f, 1.1f, -edge);
            const float height =
                counted * std::clamp(std::max(std::pow(std::max(reached.At(x, y), 0.0f), 0.25f), RidgeHeight(x, y)),
                                     lowestHeight, 1.0f);
            wrinkles.At(x, y) = {
                .height = (1 - texel.fur) * std::max(height, LeastOnCloth),
                .slope = Gradient(surface, x, y),
                .drag = std::clamp(0.8f * (surface.At(x, y) - 0.55f) + 0.25f * sway.At(x, y), -1.0f, 1.0f),
                .drape = Gradient(sway, x, y),
            };
        });
        return wrinkles;
    }

    const Canvas<ClothTexel>& cloth;
    std::span<const glm::vec2> pulls;
    float lowestHeight;
    std::mt19937 random;
    std::vector<glm::vec2> spots;
    PathField field;
    Canvas<float> cubedRidges;
    Canvas<float> facets;
};

} // namespace

Canvas<WrinkleTexel> Crumple(const Canvas<ClothTexel>& cloth, std::span<const glm::vec2> pulls, std::uint32_t seed,
                             int size, float flatBelow) {
    return Crumpler(cloth, pulls, seed, size, flatBelow).Run();
}

} // namespace brisklane::tools
