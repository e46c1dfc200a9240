/*
 * Passes each popup request unchanged to the static functions of `QvSystemPopupManager`; the
 * service keeps no popup state of its own. `Register` initializes that manager before it binds the
 * service, so whoever gets the interface from the container afterwards finds the manager ready.
 */
#include "platform/bridge/SystemPopupService.h"

#include "platform/bridge/QvSystemPopupManager.h"

namespace brisklane::platform {

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    QvSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    QvSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                                   Action<> callback) {
    QvSystemPopupManager::ShowPopUp(title, message, buttonTitle, callback);
}

void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle, Action<> firstButtonCallback,
                                                 Action<> secondButtonCallback, bool isVerticalLayout) {
    QvSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  firstButtonCallback, secondButtonCallback, isVerticalLayout);
}

// The error callback is unnamed because nothing here reports through it: an exception from either
// step leaves this function, and `onCompleteCallback` is then not called. Completion comes last,
// when the binding exists.
void SystemPopupService::Register(core::IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback) {
    QvSystemPopupManager::Initialize(nullptr);
    container.CreateService<SystemPopupService>(*this).BindTo<ISystemPopupService>().AsSingleton();
    onCompleteCallback();
}

} // namespace brisklane::platform
