#pragma once

#include "tools/content/Job.h"

#include <span>
#include <string_view>

namespace brisklane::tools {

/// Builds every source whose name ends in `suffix`. It reports bad content with a ContentError.
struct Stage {
    std::string_view suffix;
    void (*build)(Job& job);
};

[[nodiscard]] std::span<const Stage> AllStages();

} // namespace brisklane::tools
