#pragma once

#include "core/events/IEvent.h"
#include "core/services/IStatisticsManager.h"

namespace brisklane::core {

/// Dispatched just before the first consent popup.
struct PrivacyFirstGdprPopupReadyToShow : IEvent {};
/// Dispatched when the user's personal data are found to have been deleted.
struct PrivacyPersonalDataDeletingDetected : IEvent {};

class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;

    [[nodiscard]] virtual bool IsPrivacyButtonAvailable() const = 0;
    [[nodiscard]] virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool value) = 0;
    /// Calls back with whether it succeeded, and the address of the terms and privacy page.
    virtual void GetTermsAndPolicyURI(Action<bool, const std::string&> callback) = 0;
};

class IGeoService {
public:
    virtual ~IGeoService() = default;

    /// Stores the country code in the statistics, and calls back with whether one is known.
    virtual void Initialize(std::shared_ptr<IStatisticsManager> statisticsManager, Action<bool> onComplete) = 0;
};

/// The system's own dialogs.
class ISystemPopupService {
public:
    virtual ~ISystemPopupService() = default;

    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           Action<> callback) = 0;
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         Action<> firstButtonCallback, Action<> secondButtonCallback,
                                         bool isVerticalLayout) = 0;
};

} // namespace brisklane::core
