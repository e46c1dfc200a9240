#pragma once

#include "base/Delegate.h"

#include <string>

namespace brisklane::platform {

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    [[nodiscard]] virtual std::string LocalizedStringOrSource(const std::string& source) const = 0;
};

/// The system's popups. Android has none, so showing and hiding only insist on `Initialize`; dialogs there go through
/// `QvActivity::ShowPopup`. The helpers serve a platform that reports presses back by key. Main thread only.
class QvSystemPopupManager {
public:
    using Text = const std::string&;

    /// Only the first call counts. The manager may be null.
    static void Initialize(std::shared_ptr<ILocalizationManager> manager);

    static void ShowPopupWithoutButtons(Text title, Text message);
    static void HidePopupWithoutButtons();
    static void ShowPopUp(Text title, Text message, Text buttonTitle, const Action<>& callback);
    static void ShowPopUpWithTwoButtons(Text title, Text message, Text firstButtonTitle, Text secondButtonTitle,
                                        const Action<>& firstButtonCallback, const Action<>& secondButtonCallback,
                                        bool isVerticalLayout);

    /// The text in the player's language.
    [[nodiscard]] static std::string CheckText(Text value);
    /// The key under which `PopUpManagerCallback` runs the callback, once; empty for an empty callback.
    [[nodiscard]] static std::string CheckCallback(Action<> callback);
    static void PopUpManagerCallback(Text callbackName);
};

} // namespace brisklane::platform
