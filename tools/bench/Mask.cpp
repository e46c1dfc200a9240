// What it costs to iron a garment's mask and to measure it.

#include "engine/math/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/IroningProgressChecker.h"
#include "tools/bench/Areas.h"
#include "tools/bench/formula/WrinkleFormula.h"

namespace brisklane::tools {
namespace {

using namespace game;

constexpr int Runs = 300;
constexpr float Threshold = 0.25f;
/// That of the default iron on a garment.
constexpr float BrushSize = 1.45f / 4.6f;

// Evenly spread heights put about three quarters of the texels above the threshold of 0.25, so
// both outcomes of the comparison occur throughout the picture.
Picture RandomHeights() {
    Picture heights(512, 512);
    for (Texel& texel : heights.texels)
        texel.a = static_cast<std::uint8_t>(Random::Range(0, 256));
    return heights;
}

} // namespace

void MeasureMask(Bench& bench) {
    const Baseline referenceFrame = bench.ReferenceFrame();
    Runtime runtime(bench.Options());
    runtime.Attach<Display>(bench.Window());
    const Picture heights = RandomHeights();
    const auto mask = std::make_shared<StampTexture>(heights.width, heights.height, "Mask");
    IroningProgressChecker checker(mask, std::make_shared<Texture>(heights), Threshold, 1);

    Material brush(Resources::Require<Shader>("Shaders/Brush"));
    brush.SetTexture(BrushId, Resources::Require<Texture>("Textures/Brushes/Sole"));
    brush.SetFloat(BrushSizeId, BrushSize);
    float degrees = 0;
    // `TimeRuns` makes 31 warm-up calls before the 300 timed ones, so the angle ends at 331 * 3 =
    // 993 degrees, almost three turns.
    const Samples strokes = TimeRuns(Runs, [&] {
        degrees += 3;
        brush.SetFloat(BrushRotationId, degrees);
        // A circle of radius 0.2 round the mask's centre: at 90 degrees the brush is at (0.5,
        // 0.7). The moving brush keeps the stamps from all landing on the same texels.
        brush.SetVector(BrushPositionId, {0.5f - 0.2f * std::cos(glm::radians(degrees)),
                                          0.5f + 0.2f * std::sin(glm::radians(degrees)), 0, 0});
        mask->Stamp(brush);
        // Checked after each stamp, so that the checker has also seen the last one when its count
        // is compared below.
        static_cast<void>(checker.GetProgress());
    });
    bench.Report("a stamp and a progress check", strokes.Median(), referenceFrame, 1 / 3.0);

    // Taken once the strokes are over, so that the formula, the counter and the checker all judge
    // the same mask.
    const Picture ironed = mask->GetTexture()->ToPicture();
    const WrinkleFormula formula(heights, Threshold);
    WrinkleCounter counter(heights, Threshold);
    int formulaCount = 0;
    const Samples inFloats = TimeRuns(Runs, [&] { formulaCount = formula.CountSmoothed(ironed.texels); });
    // The bounds of the whole texture make the counter go through as many texels as the formula
    // does, though a stamp may touch fewer.
    const Samples inBytes = TimeRuns(Runs, [&] { counter.Update(mask->GetTexture()->Bounds(), ironed.texels); });
    bench.Report("counting a whole mask", inBytes.Median(), {"the formula in floats", inFloats.Median(), "ms"},
                 1 / 5.0);
    // The limit of 0 demands the very same count, so the faster way may not trade exactness for
    // speed.
    bench.ReportPlain("texels by which the check differs from the formula",
                      std::abs(checker.Wrinkles().SmoothedCount() - formulaCount), "", 0);
}

} // namespace brisklane::tools
