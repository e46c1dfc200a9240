/*
 * Declares one object that is both the popup interface for callers and a startup step that binds
 * itself into the container. It derives from `std::enable_shared_from_this`, so an instance must
 * be owned by a `std::shared_ptr` before it can give out shared pointers to itself.
 */
#pragma once

#include "core/services/PlatformContracts.h"
#include "core/services/StartupContracts.h"

namespace brisklane::platform {

/// Offers `QvSystemPopupManager` through the container.
class SystemPopupService final : public core::ISystemPopupService,
                                 public core::IRegisterable,
                                 public std::enable_shared_from_this<SystemPopupService> {
public:
    static void Describe(TypeBuilder<SystemPopupService>& type) { type.Base<ISystemPopupService, IRegisterable>(); }

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   Action<> callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 Action<> firstButtonCallback, Action<> secondButtonCallback,
                                 bool isVerticalLayout) override;

    [[nodiscard]] int Order() const override { return -300; }
    [[nodiscard]] int ServiceId() const override { return 300; }
    // Calls `onCompleteCallback` before it returns, so the caller must be ready for the callback
    // to run inside this call. `onErrorCallback` is not used.
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
};

} // namespace brisklane::platform
