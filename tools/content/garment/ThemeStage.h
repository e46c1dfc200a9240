#pragma once

#include "tools/content/Job.h"

namespace brisklane::tools {

/// X.themes.json: the game's two theme assets, one for the scenery and one with every garment in every theme.
/// A garment whose colour is too close to the board's or the background's is an error.
void BuildThemes(Job& job);

} // namespace brisklane::tools
