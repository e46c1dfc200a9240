/*
 * Turns the running scene into board points and wrinkle densities that the iron can be steered by.
 * A look refreshes the hazards' positions and speeds, but searches the scene for obstacles and
 * stainers only when the garment has changed. Where the iron, the stainers and the wrinkles are is
 * read at the moment of asking.
 */
#include "tools/pilot/Board.h"

#include "engine/scene/Scene.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/WrinkleCounter.h"
#include "game/obstacles/ObstacleItem.h"
#include "game/obstacles/ObstacleMotion.h"

namespace brisklane::tools {

using namespace game;

namespace {

constexpr int PatchTexels = 32;
constexpr int SampleStep = 4;
/// An object below this has fallen off the board.
constexpr float FallenHeight = -0.1f;

} // namespace

void Board::Look() {
    const LevelDef* level = ServicesHub::Instance().LevelService().ActiveLevel();
    if (WearDef* wear = level ? &level->GetCurrentWearDef() : nullptr; wear != seenWear) {
        seenWear = wear;
        hazards.clear();
        // Starting from the present position gives a new hazard a speed of zero on its first look.
        for (const auto* motion : Scene::Current().FindComponents<ObstacleMotion>())
            hazards.push_back({motion->GetTransform(), OnBoard(motion->GetTransform())});
        stainers.clear();
        for (const auto* item : Scene::Current().FindComponents<ObstacleItem>())
            if (dynamic_cast<const DirtObstacleInfo*>(item->ObstacleInfo()))
                stainers.emplace_back(item->GetTransform());
    }
    // Obstacles that are gone must leave first, as the loop below dereferences each handle.
    std::erase_if(hazards, [](const Hazard& hazard) { return !hazard.transform; });
    for (Hazard& hazard : hazards) {
        const BoardPoint now = OnBoard(*hazard.transform);
        // The exchange stores the new position and hands back the old one: from 0.10 to 0.13 is a
        // speed of 0.03.
        hazard.velocity = now - std::exchange(hazard.position, now);
    }
}

BoardPoint Board::Iron() {
    return OnBoard(LevelBootstrap::Instance().Iron().GetTransform());
}

std::vector<BoardPoint> Board::Stainers() const {
    std::vector<BoardPoint> points;
    for (const auto& stainer : stainers)
        if (stainer && stainer->Position().y > FallenHeight)
            points.push_back(OnBoard(*stainer));
    return points;
}

std::vector<WrinklePatch> Board::Wrinkles(const WearDef& wear) {
    const SceneObject& garment = wear.WearObject();
    const Vector2Int size = garment.RequireComponent<Cloth>().Heightmap()->Size();
    const Vector3 box = garment.RequireComponent<BoxCollider>().Size();
    const WrinkleCounter& wrinkles = wear.Wrinkles();

    std::vector<WrinklePatch> patches;
    // A strip at the far edges that is narrower than a patch is left out.
    for (int bottom = 0; bottom + PatchTexels <= size.y; bottom += PatchTexels) {
        for (int left = 0; left + PatchTexels <= size.x; left += PatchTexels) {
            int count = 0, sumX = 0, sumY = 0;
            for (int y = bottom; y < bottom + PatchTexels; y += SampleStep) {
                for (int x = left; x < left + PatchTexels; x += SampleStep) {
                    if (wrinkles.IsWrinkleLeft(x, y)) {
                        ++count;
                        sumX += x;
                        sumY += y;
                    }
                }
            }
            if (count == 0)
                continue;
            // The mean of the wrinkled samples as a share of the map: samples at x 0 and 4 on a
            // map 256 wide give 4 / 512, which is texel 2.
            const Vector2 uv = Vector2(sumX, sumY) / Vector2(size * count);
            const Vector3 world =
                garment.GetTransform().TransformPoint(Vector3(0.5f - uv.x, 0, 0.5f - uv.y) * box / 2.0f);
            // Each sample stands for 16 texels, so 16 wrinkled ones of the 64 give 256 / 1024, a
            // density of 0.25.
            patches.push_back({{world.x, world.z},
                               static_cast<float>(count * SampleStep * SampleStep) / (PatchTexels * PatchTexels)});
        }
    }
    return patches;
}

} // namespace brisklane::tools
