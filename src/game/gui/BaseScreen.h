#pragma once

#include "engine/scene/SceneObject.h"
#include "game/hub/IScreenService.h"

namespace brisklane::game {

class IUaService;

/// The root component of every screen and popup. From its first frame on it follows the UA switch for the GUI, unless
/// a derived `OnStart` leaves this one out. A screen's buttons go with it, so it binds them once, when it is created.
class BaseScreen : public Component {
public:
    [[nodiscard]] game::GuiElementType GuiElementType() const { return guiElementType; }

    void Show(game::GuiElementType type);
    void AnimateHide();
    /// Destroys the screen within the call. Others close it through the screen service.
    void Close();

protected:
    void OnStart() override;

    /// Does nothing on a screen without an animator.
    void SetTrigger(std::string_view trigger);
    [[nodiscard]] static IScreenService& ScreenService();

private:
    void UaService_OnSettingsUpdated(const IUaService& sender);

    game::GuiElementType guiElementType = game::GuiElementType::None;
};

} // namespace brisklane::game
