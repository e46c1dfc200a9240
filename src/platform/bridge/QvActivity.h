#pragma once

#include "base/Delegate.h"

#include <string>
#include <vector>

namespace brisklane::platform {

struct QvAndroidButtonOnPopup {
    enum class ButtonIndex { Positive, Negative, Neutral };

    std::string label;
    /// Runs on a Java thread.
    Action<> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The app's Android activity. Any thread may call.
class QvActivity {
public:
    /// Raised with false at once, on a Java thread, when the app is hidden; with true in the next frame, on the main
    /// thread, when it is back.
    class VisibleStateEvent {
    public:
        void Subscribe(Action<bool> handler) const;
        void Unsubscribe(const Action<bool>& handler) const;
    };

    [[nodiscard]] static VisibleStateEvent OnChangeVisibleState() { return {}; }

    [[nodiscard]] static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    /// Of two buttons with one index the later counts.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<QvAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);
};

} // namespace brisklane::platform
