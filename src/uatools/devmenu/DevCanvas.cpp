/*
 * Switches between the menu panel and the button that opens it, keeping just one of the two
 * active. The button's click, the panel's close event and a four-finger lift all end in
 * ChangeDevMenuVisibility, which also raises the shared visibility event. Requests for opacity and
 * button visibility come through BaseDevContent's events and are passed on to the panel and the
 * button.
 */
#include "uatools/devmenu/DevCanvas.h"

#include "engine/input/Input.h"
#include "uatools/devmenu/BaseDevContent.h"
#include "uatools/devmenu/DevMenu.h"
#include "uatools/devmenu/MenuControls.h"

namespace brisklane::uatools::devmenu {

void DevCanvas::Describe(TypeBuilder<DevCanvas>& type) {
    type.Field("buttonDevMenu", &DevCanvas::buttonDevMenu, Required())
        .Field("devMenu", &DevCanvas::devMenu, Required())
        .Field("eventSystemTemplate", &DevCanvas::eventSystemTemplate, Required());
}

DevCanvas::ResourceInstance<DevCanvas>& DevCanvas::Resource() {
    struct CanvasResource : ResourceInstance<DevCanvas> {
        CanvasResource() : ResourceInstance("DevCanvas") {}
    };
    // The local type gives Global something it can construct without arguments, with the
    // template's path built in.
    return Global<CanvasResource>();
}

void DevCanvas::ShowDevMenuIfHidden() {
    // Without this check a lift over an open menu would raise the visibility event again.
    if (!devMenu->Owner().IsActiveSelf())
        ChangeDevMenuVisibility(true);
}

void DevCanvas::ChangeDevMenuVisibility(bool isDevMenuVisible) {
    devMenu->Owner().SetActive(isDevMenuVisible);
    buttonDevMenu->Owner().SetActive(!isDevMenuVisible);
    // Raised after both switches, so a listener finds the new state in place.
    OnDevContentEnable().Raise(isDevMenuVisible);
}

void DevCanvas::OnCreate() {
    buttonDevMenu->OnClick.Subscribe(this, &DevCanvas::ButtonDevMenu_OnClick);
    devMenu->OnClose.Subscribe(this, &DevCanvas::DevMenu_OnClose);
    BaseDevContent::OnChangeDebugButtonVisibility().Subscribe(this,
                                                              &DevCanvas::BaseDevContent_OnChangeDebugButtonVisibility);
    BaseDevContent::OnChangeMenuOpacity().Subscribe(this, &DevCanvas::BaseDevContent_OnChangeMenuOpacity);
    EnsureEventSystem(*eventSystemTemplate, GetTransform());
}

void DevCanvas::BaseDevContent_OnChangeDebugButtonVisibility(bool isVisible) {
    if (isVisible)
        buttonDevMenu->ShowImage();
    else
        buttonDevMenu->HideImage();
}

void DevCanvas::BaseDevContent_OnChangeMenuOpacity(float value) {
    devMenu->SetOpacity(value);
}

void DevCanvas::OnLateUpdate() {
    const auto touches = Input::Touches();
    // Exactly four touches must end in the same frame; three ended and one still moving do
    // nothing.
    if (touches.size() == OpeningFingers &&
        std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; }))
        ShowDevMenuIfHidden();
}

} // namespace brisklane::uatools::devmenu
