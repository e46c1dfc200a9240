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
#include "game/ironing/ClothAnimator.h"
#include "game/ironing/StampTexture.h"
#include "tests/support/display/DisplayTest.h"

#include <fmt/format.h>
#include <glm/gtx/component_wise.hpp>

namespace brisklane::game {
namespace {

constexpr int MapSize = 512;
/// Half the side of the board's square that the camera shows, which is the garment's.
constexpr float HalfView = 2.3f / 2;

/// Looks straight down, so that a pixel of the screen is a texel of the garment's maps.
class GarmentsTest : public tests::DisplayTest {
protected:
    GarmentsTest() : DisplayTest(MapSize, MapSize) {
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        RegisterGameTypes();
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = HalfView;
        camera->Owner().GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler({90, 0, 0}));
    }

    static Cloth& Spawn(WearType type) {
        return Instantiate(Resources::RequireTemplate(Paths::Wear::Get(type))).RequireComponent<Cloth>();
    }

    /// Takes every step of the garment's folding, each to its end.
    void FoldUp(Cloth& cloth) {
        for (int step = 1; !cloth.ClothAnimator().IsLastState(); ++step) {
            bool ended = false;
            cloth.ClothAnimator().SwitchToNextState(step, [&] { ended = true; });
            ASSERT_TRUE(StepUntil([&] { return ended; }, 1)) << "step " << step;
        }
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

/// Calls `visit(corners, shares)` for each triangle of the first part of a mesh that holds `point` where `place`
/// puts its vertices, with the point's share of each corner.
template <class Place, class Visit>
void ForEachTriangleAround(const MeshData& mesh, Vector2 point, Place place, Visit visit) {
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    for (int first = 0; first < mesh.parts.at(0).indexCount; first += 3) {
        const std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
        const Vector2 a = place(corners[0]) - point, b = place(corners[1]) - point, c = place(corners[2]) - point;
        const Vector3 shares = Vector3(cross(b, c), cross(c, a), cross(a, b)) / cross(b - a, c - a);
        if (shares.x > 0 && shares.y > 0 && shares.z > 0)
            visit(corners, shares);
    }
}

/// The heights, in order, at which an upright line passes through the first part of a mesh.
std::vector<float> LayersAt(const MeshData& mesh, Vector2 point) {
    std::vector<float> heights;
    ForEachTriangleAround(
        mesh, point, [&](std::uint32_t i) { return Vector2(mesh.positions[i].x, mesh.positions[i].z); },
        [&](const auto& corners, Vector3 shares) {
            heights.push_back(glm::dot(
                shares, {mesh.positions[corners[0]].y, mesh.positions[corners[1]].y, mesh.positions[corners[2]].y}));
        });
    std::ranges::sort(heights);
    return heights;
}

/// Where a point of the drawing (x from -50 to 50, y from 0 at the top) lies in a mesh of the garment.
Vector3 PlaceOf(const MeshData& mesh, Vector2 drawn) {
    std::optional<Vector3> place;
    ForEachTriangleAround(
        mesh, {(drawn.x + 50) / 100, 1 - drawn.y / 100}, [&](std::uint32_t i) { return mesh.uvs[i]; },
        [&](const auto& corners, Vector3 shares) {
            place = shares.x * mesh.positions[corners[0]] + shares.y * mesh.positions[corners[1]] +
                    shares.z * mesh.positions[corners[2]];
        });
    EXPECT_TRUE(place) << "the garment has no point " << drawn.x << ", " << drawn.y;
    return place.value_or(Vector3(0));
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

TEST_F(GarmentsTest, FurNeitherCreasesNorCountsAndTheRestOfTheHatIronsAsCloth) {
    const float threshold = DataHub::Instance().WearData().OriginalHeightmapThreshold();
    Cloth& cloth = Spawn(WearType::Hat);
    cloth.ShowFlatBelow(threshold);
    const Picture heights = cloth.Heightmap()->ToPicture();
    const Picture crumpled = IronedTo(cloth, 0);
    const Picture ironed = IronedTo(cloth, 255);

    // The brim and the pompom, a sixth of the picture, are all the cloth that the heightmap leaves at nothing, well
    // inside the outline.
    int fur = 0;
    int furChanged = 0;
    int counted = 0;
    int clothChanged = 0;
    for (int y = 2; y < MapSize - 2; ++y) {
        for (int x = 2; x < MapSize - 2; ++x) {
            const bool onCloth = Brightness(ironed.At(x, y)) > 100;
            const float height = heights.At(x, y).ToColor().a;
            const bool isFur = onCloth &&
                               std::ranges::all_of(std::array{-2, 2},
                                                   [&](int step) {
                                                       return Brightness(ironed.At(x + step, y)) > 100 &&
                                                              Brightness(ironed.At(x, y + step)) > 100;
                                                   }) &&
                               height == 0;
            const int change = std::abs(Brightness(crumpled.At(x, y)) - Brightness(ironed.At(x, y)));
            fur += isFur;
            furChanged += isFur && change > 6;
            if (height >= threshold) {
                ++counted;
                clothChanged += change > 6;
            }
        }
    }
    EXPECT_GT(fur, MapSize * MapSize / 10);
    EXPECT_LT(furChanged, fur / 100);
    EXPECT_GT(clothChanged, counted / 2);
}

TEST_F(GarmentsTest, PressedSilkKeepsItsSheenAndPressedCottonStaysMatte) {
    const float threshold = DataHub::Instance().WearData().OriginalHeightmapThreshold();
    for (const auto& [type, gleams] : {std::pair(WearType::Tie, true), {WearType::Shirt, false}}) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        cloth.ShowFlatBelow(threshold);
        const Picture ironed = IronedTo(cloth, 255);
        for (const auto& material : cloth.MeshMaterials())
            material->SetFloat("_Sheen", 0);
        const Picture dull = IronedTo(cloth, 255);
        int onCloth = 0;
        int shining = 0;
        for (int y = 0; y < MapSize; ++y) {
            for (int x = 0; x < MapSize; ++x) {
                onCloth += Brightness(dull.At(x, y)) > 100;
                shining += Brightness(ironed.At(x, y)) - Brightness(dull.At(x, y)) > 24;
            }
        }
        if (gleams)
            EXPECT_GT(shining, onCloth / 20) << "of " << onCloth;
        else
            EXPECT_LT(shining, onCloth / 200) << "of " << onCloth;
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
        ASSERT_NO_FATAL_FAILURE(FoldUp(cloth));

        const Picture picture = Screenshot(EnumName(type));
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

TEST_F(GarmentsTest, AFoldedGarmentKeepsTheDetailsThatTellItApartOnTop) {
    // Points of the drawing that must end on the top layer of the stack.
    const std::pair<WearType, std::vector<Vector2>> cases[] = {
        {WearType::TShirt, {{38.5f, 40.3f}, {34, 43.2f}}}, // The cuff of the sleeve folded in last.
        {WearType::Shorts, {{-15, 21}}},                   // The waistband.
    };
    for (const auto& [type, details] : cases) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        ASSERT_NO_FATAL_FAILURE(FoldUp(cloth));
        Mesh stack;
        cloth.Owner().GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(stack);
        for (const Vector2& detail : details) {
            const Vector3 place = PlaceOf(stack.Data(), detail);
            const std::vector<float> layers = LayersAt(stack.Data(), {place.x, place.z});
            EXPECT_TRUE(!layers.empty() && layers.back() - place.y < 0.001f) << detail.x << ", " << detail.y;
        }
        cloth.Owner().DestroyNow();
    }
}

TEST_F(GarmentsTest, AFlapTurnedOverShowsTheBackOfItsClothAndNoneOfTheFrontsDetails) {
    struct Case {
        WearType type;
        Vector2 detail; ///< A point of the drawing on a pocket, a print or a button of a flap that ends on top.
        Vector2 plain;  ///< One of plain cloth on the same flap.
    };
    const Case cases[] = {
        {WearType::Top, {0.4f, 60}, {-10, 80}},        // The heart.
        {WearType::Hoodie, {13.97f, 69.7f}, {-6, 68}}, // The trim of the pocket.
        {WearType::Shirt, {0.4f, 63}, {-10, 60}},      // A button.
    };
    for (const auto& [type, detail, plain] : cases) {
        SCOPED_TRACE(Paths::Wear::Get(type));
        Cloth& cloth = Spawn(type);
        ASSERT_NO_FATAL_FAILURE(FoldUp(cloth));
        const Picture shot = IronedTo(cloth, 255);
        auto& renderer = *cloth.Owner().GetComponentInChildren<SkinnedMeshRenderer>();
        Mesh stack;
        renderer.BakeMesh(stack);

        // The mean colour of the pixels around a point of the drawing, which must lie on the top layer of the
        // stack.
        const auto colorAt = [&](Vector2 drawn) {
            const Vector3 place = PlaceOf(stack.Data(), drawn);
            const std::vector<float> layers = LayersAt(stack.Data(), {place.x, place.z});
            EXPECT_TRUE(!layers.empty() && layers.back() - place.y < 0.001f) << drawn.x << ", " << drawn.y;
            const Vector4 onBoard = renderer.GetTransform().LocalToWorld() * Vector4(place, 1);
            const glm::ivec2 pixel = (Vector2(onBoard.x, onBoard.z) / HalfView + 1.0f) * (MapSize / 2.0f);
            Vector3 sum(0);
            for (int i = 0; i < 9; ++i) {
                const Texel texel = shot.At(pixel.x + i % 3 - 1, pixel.y + i / 3 - 1);
                sum += Vector3(texel.r, texel.g, texel.b);
            }
            return sum / 9.0f;
        };
        const Vector3 onDetail = colorAt(detail);
        const Vector3 onPlain = colorAt(plain);
        // The light varies a little over the stack; a detail's white or trim stands out far more.
        EXPECT_LT(glm::compMax(glm::abs(onDetail - onPlain)), 30)
            << fmt::format("rgb {:.0f} against {:.0f}", fmt::join(&onDetail.x, &onDetail.x + 3, " "),
                           fmt::join(&onPlain.x, &onPlain.x + 3, " "));
        cloth.Owner().DestroyNow();
    }
}

} // namespace
} // namespace brisklane::game
