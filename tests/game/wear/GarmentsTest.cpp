#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "game/data/DataHub.h"
#include "game/data/Paths.h"
#include "game/data/WearData.h"
#include "game/flow/GameTypes.h"
#include "game/flow/Wardrobe.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/StampTexture.h"
#include "tests/support/display/DisplayTest.h"

#include <fmt/format.h>

namespace brisklane::game {
namespace {

constexpr int MapSize = 512;

/// Looks straight down, so that a pixel of the screen is a texel of the garment's maps.
class GarmentsTest : public tests::DisplayTest {
protected:
    GarmentsTest() : DisplayTest(MapSize, MapSize) {
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        RegisterGameTypes();
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2.3f / 2;
        camera->Owner().GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler({90, 0, 0}));
    }

    static Cloth& Spawn(WearType type) {
        return Instantiate(Resources::RequireTemplate(Paths::Wear::Get(type))).RequireComponent<Cloth>();
    }

    /// The cloth with every texel of its mask at that red.
    static Picture IronedTo(Cloth& cloth, std::uint8_t red) {
        RenderTexture& mask = *cloth.MaskTexture()->GetTexture();
        Blit(Texture(Picture(mask.Width(), mask.Height(), {red, 0, 0, 0})), mask);
        return Screenshot(fmt::format("{}", red));
    }

    Camera* camera = nullptr;
};

int Brightness(Texel texel) {
    return texel.r + texel.g + texel.b;
}

/// The heights, in order, at which an upright line passes through the first part of a mesh.
std::vector<float> LayersAt(const MeshData& mesh, Vector2 point) {
    const auto cross = [](Vector3 a, Vector3 b) { return a.x * b.z - a.z * b.x; };
    std::vector<float> heights;
    for (int first = 0; first < mesh.parts.at(0).indexCount; first += 3) {
        const auto corner = [&](int i) {
            return mesh.positions[mesh.indices[first + i]] - Vector3(point.x, 0, point.y);
        };
        const Vector3 a = corner(0), b = corner(1), c = corner(2);
        const Vector3 shares = Vector3(cross(b, c), cross(c, a), cross(a, b)) / cross(b - a, c - a);
        if (shares.x > 0 && shares.y > 0 && shares.z > 0)
            heights.push_back(glm::dot(shares, {a.y, b.y, c.y}));
    }
    std::ranges::sort(heights);
    return heights;
}

TEST_F(GarmentsTest, EveryCountedWrinkleIsOnTheClothAndAnyPatchOfThemShows) {
    const float threshold = DataHub::Instance().WearData().OriginalHeightmapThreshold();
    for (const WearType type : WearTypeExtension::All()) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        const Picture heights = cloth.Heightmap()->ToPicture();
        const Picture crumpled = Screenshot();
        cloth.ChangeDefaultNormalMapUse(ClothMapsUsage::None);
        const Picture smooth = Screenshot();

        constexpr int Patch = 16; // A tenth of the iron's length.
        int patches = 0;
        for (int patch = 0; patch < (MapSize / Patch) * (MapSize / Patch); ++patch) {
            int counted = 0;
            int contrast = 0;
            for (int texel = 0; texel < Patch * Patch; ++texel) {
                const int x = patch % (MapSize / Patch) * Patch + texel % Patch;
                const int y = patch / (MapSize / Patch) * Patch + texel / Patch;
                if (heights.At(x, y).ToColor().a < threshold)
                    continue;
                ++counted;
                ASSERT_GT(Brightness(smooth.At(x, y)), 100) << "no cloth at " << x << ", " << y;
                contrast = std::max(contrast, std::abs(Brightness(smooth.At(x, y)) - Brightness(crumpled.At(x, y))));
            }
            if (counted > Patch * Patch / 4) {
                ++patches;
                EXPECT_GT(contrast, 30) << "patch " << patch;
            }
        }
        EXPECT_GT(patches, 100);
        cloth.Owner().DestroyNow();
    }
}

TEST_F(GarmentsTest, ClothLooksFlatWhereTheGameCountsItFlatAndShowsEveryCreaseItStillCounts) {
    const float threshold = DataHub::Instance().WearData().OriginalHeightmapThreshold();
    for (const WearType type : WearTypeExtension::All()) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        cloth.ShowFlatBelow(threshold);
        const Picture heights = cloth.Heightmap()->ToPicture();
        const Picture ironed = IronedTo(cloth, 255);

        // Half-ironed cloth, as a hasty stroke leaves it: the lowest creases are flat, the highest not yet.
        int flatPatches = 0;
        int creasedPatches = 0;
        int misleading = 0;
        for (const std::uint8_t red : {60, 120, 170}) {
            const Picture shot = IronedTo(cloth, red);
            constexpr int Patch = 8;
            for (int patch = 0; patch < (MapSize / Patch) * (MapSize / Patch); ++patch) {
                int flat = 0;
                int creased = 0;
                int contrast = 0;
                for (int texel = 0; texel < Patch * Patch; ++texel) {
                    const int column = texel % Patch;
                    const int row = texel / Patch;
                    const int x = patch % (MapSize / Patch) * Patch + column;
                    const int y = patch / (MapSize / Patch) * Patch + row;
                    const float height = heights.At(x, y).ToColor().a;
                    if (height < threshold)
                        continue;
                    const bool isFlat = (1 - threshold) + (1 - static_cast<float>(red) / 255) * height < 1;
                    flat += isFlat;
                    creased += !isFlat;
                    // A pixel at the patch's border may take a little of the next patch.
                    if (column > 0 && row > 0 && column < Patch - 1 && row < Patch - 1)
                        contrast =
                            std::max(contrast, std::abs(Brightness(shot.At(x, y)) - Brightness(ironed.At(x, y))));
                }
                if (flat == Patch * Patch) {
                    ++flatPatches;
                    misleading += contrast > 6; // Not as flat as ironed cloth.
                } else if (creased == Patch * Patch) {
                    ++creasedPatches;
                    misleading += contrast <= 30; // Looks ironed.
                }
            }
        }
        EXPECT_GT(flatPatches, 100);
        EXPECT_GT(creasedPatches, 100);
        // A patch's texels take a little of the next one's, where a crease goes flat between them.
        EXPECT_LT(misleading, (flatPatches + creasedPatches) / 50)
            << flatPatches << " flat and " << creasedPatches << " creased";
        cloth.Owner().DestroyNow();
    }
}

/// Neighbouring pixels that differ by far, as they do across a seam, or around a speck.
int BreaksIn(const Picture& shot) {
    int breaks = 0;
    for (int y = 1; y < shot.height; ++y) {
        for (int x = 1; x < shot.width; ++x) {
            const int here = Brightness(shot.At(x, y));
            breaks += std::abs(here - Brightness(shot.At(x - 1, y))) > 24;
            breaks += std::abs(here - Brightness(shot.At(x, y - 1))) > 24;
        }
    }
    return breaks;
}

TEST_F(GarmentsTest, ClothBlendsSmoothlyAcrossAStrokesRimWhereAMaskTexelSpansSeveralPixels) {
    camera->orthographicSize /= 4;
    Cloth& cloth = Spawn(WearType::TShirt);
    cloth.ShowFlatBelow(DataHub::Instance().WearData().OriginalHeightmapThreshold());
    // Crumpled or ironed, the garment is as sharp as its seams and edges.
    const int seams = std::max(BreaksIn(Screenshot("crumpled")), BreaksIn(IronedTo(cloth, 255)));

    Material sole(Resources::Require<Shader>("Shaders/Brush"));
    sole.SetTexture(BrushId, Resources::Require<Texture>("Textures/Brushes/Sole"));
    sole.SetFloat(BrushSizeId, 0.5f);
    // From calm to so hasty that the stroke's rim is even in places, some straight and some turning.
    for (const auto& [spacing, turn] : {std::pair(0.003f, 0.0f), {0.07f, 0.0f}, {0.1f, 0.0f}, {0.01f, 2.0f}}) {
        IronedTo(cloth, 0);
        float heading = 90;
        for (float x = 0.2f; x < 0.8f; x += spacing) {
            sole.SetFloat(BrushRotationId, heading += turn);
            sole.SetVector(BrushPositionId, {x, 0.44f, 0, 0});
            cloth.MaskTexture()->Stamp(sole);
        }
        EXPECT_LT(BreaksIn(Screenshot(fmt::format("{}-{}", spacing, turn))), seams * 6 / 5)
            << "every " << spacing << ", turning by " << turn;
    }
}

TEST_F(GarmentsTest, EveryGarmentFoldsStepByStepIntoASmallStackOfSeparateLayers) {
    for (const WearType type : WearTypeExtension::All()) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        for (int step = 1; !cloth.ClothAnimator().IsLastState(); ++step) {
            bool ended = false;
            cloth.ClothAnimator().SwitchToNextState(step, [&] { ended = true; });
            ASSERT_TRUE(StepUntil([&] { return ended; }, 1)) << "step " << step;
        }

        const Picture picture = Screenshot();
        const int halfSlot = MapSize * 11 / 46;
        for (int y = 0; y < MapSize; ++y) {
            for (int x = 0; x < MapSize; ++x) {
                const bool inSlot = std::max(std::abs(x - MapSize / 2), std::abs(y - MapSize / 2)) <= halfSlot;
                ASSERT_TRUE(inSlot || Brightness(picture.At(x, y)) < 150) << "cloth at " << x << ", " << y;
            }
        }

        Mesh stack;
        cloth.Owner().GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(stack);
        EXPECT_GE(LayersAt(stack.Data(), {0.013f, 0.027f}).size(), 2u);
        for (const Vector2& point : {Vector2(0.013f, 0.027f), {-0.11f, 0.19f}, {0.12f, -0.21f}}) {
            const std::vector<float> layers = LayersAt(stack.Data(), point);
            EXPECT_THAT(layers, testing::Each(testing::Gt(-0.001f)));
            for (size_t i = 1; i < layers.size(); ++i)
                EXPECT_GT(layers[i] - layers[i - 1], 0.003f) << "at " << point.x << ", " << point.y;
        }
        cloth.Owner().DestroyNow();
    }
}

} // namespace
} // namespace brisklane::game
