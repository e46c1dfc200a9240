#include "tools/content/Stages.h"

#include "tools/content/Picture.h"

namespace brisklane::tools {
namespace {

void BuildPicture(Job& job) {
    job.Write(".png", EncodePng(RenderSvg(job.ReadSource())));
}

constexpr Stage Stages[] = {
    {".svg", BuildPicture},
};

} // namespace

std::span<const Stage> AllStages() {
    return Stages;
}

} // namespace brisklane::tools
