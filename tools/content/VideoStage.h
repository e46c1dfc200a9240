#pragma once

#include "tools/content/Job.h"

namespace brisklane::tools {

/// Animates SVG pictures into an MP4 video, with a JPEG end card; docs/content.md explains the recipe.
void BuildVideo(Job& job);

} // namespace brisklane::tools
