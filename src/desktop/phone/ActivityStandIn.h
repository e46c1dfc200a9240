#pragma once

#include "desktop/phone/JavaStandIn.h"

#include <array>

namespace brisklane::desktop {

struct NativeDialog {
    enum Slot { Positive, Negative, Neutral, SlotCount };

    struct Button {
        /// Empty for a slot without a button.
        std::string label;
        Proxy onClick;
    };

    /// Tells one showing from the next.
    int serial = 0;
    std::string title;
    std::string message;
    bool isCancelable = false;
    bool isPositiveBold = false;
    std::array<Button, SlotCount> buttons;
};

/// The app's activity: its visibility, dialogs and toasts. It keeps what is to be shown, and `PhoneOverlay` draws it.
class ActivityStandIn final : JavaStandIn {
public:
    explicit ActivityStandIn(JavaThread& thread);

    /// Reports a change, and only a change, to the app.
    void SetVisible(bool isNowVisible);

    /// The newest open dialog, which covers the others.
    [[nodiscard]] std::optional<NativeDialog> TopDialog() const;
    /// Closes the top dialog through its button of that label. False when it has none.
    bool Press(std::string_view label);
    /// A tap beside the top dialog, which closes it if it is cancelable.
    void Cancel();

    /// The oldest toast that has not been shown.
    [[nodiscard]] std::optional<std::string> TakeToast();

    std::atomic<bool> needsUpdate = false;

private:
    Proxy onVisibilityChanged;
    bool isVisible = true;
    std::vector<NativeDialog> dialogs;
    int dialogCount = 0;
    std::deque<std::string> toasts;
};

} // namespace brisklane::desktop
