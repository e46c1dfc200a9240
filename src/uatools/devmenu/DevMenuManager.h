#pragma once

#include "uatools/devmenu/BaseDevContent.h"

namespace brisklane::uatools::devmenu {

namespace DevMenuManager {

/// Makes the canvas if there is none, and adds a row for each descriptor. The content must outlive the rows for their
/// callbacks to be called. A descriptor of an unknown kind raises `NotSupportedError`.
void Initialize(BaseDevContent& baseDevContent);
void HideDevMenu();

} // namespace DevMenuManager

/// Starts the example scene "Scenes/DevMenuExample".
class ColorSchemeTestMain final : public Component {
    void OnStart() override { DevMenuManager::Initialize(content.emplace()); }

    std::optional<TestCanvas> content;
};

} // namespace brisklane::uatools::devmenu
