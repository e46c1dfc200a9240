/*
 * Ties each source suffix to the function that builds it, and holds the SVG-to-PNG stage itself
 * because that is one chain of calls.
 */
#include "tools/content/Stages.h"

#include "tools/content/MeshStage.h"
#include "tools/content/Picture.h"
#include "tools/content/SoundStage.h"
#include "tools/content/VideoStage.h"
#include "tools/content/garment/GarmentStage.h"
#include "tools/content/garment/ThemeStage.h"

namespace brisklane::tools {
namespace {

void BuildPicture(Job& job) {
    job.Write(".png", EncodePng(RenderSvg(job.ReadSource())));
}

constexpr Stage Stages[] = {
    {".svg", BuildPicture},          {".mesh.json", BuildMesh},     {".sound.json", BuildSound},
    {".garment.json", BuildGarment}, {".themes.json", BuildThemes}, {".video.json", BuildVideo},
};

} // namespace

// The span views a constant array that lives as long as the program.
std::span<const Stage> AllStages() {
    return Stages;
}

} // namespace brisklane::tools
