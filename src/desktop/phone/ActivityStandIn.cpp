#include "desktop/phone/ActivityStandIn.h"

namespace brisklane::desktop {

ActivityStandIn::ActivityStandIn(JavaThread& thread) : JavaStandIn(thread, "com.quorvex.QvActivity.QvActivity") {
    Define("QvActivitySetDebugEnable", [](bool) {});
    Define("QvActivityIsNeedToUpdate", [this] { return needsUpdate.load(); });
    Define("QvActivitySetCallbackChangeVisibleState", [this](const Proxy& proxy) { onVisibilityChanged = proxy; });
    Define("QvActivityShowToast", [this](const std::string& text) { toasts.push_back(text); });
    Define("QvActivityShowPopup", [this](const std::string& title, const std::string& message, bool isCancelable,
                                         const std::vector<std::optional<std::string>>& labels, const Proxy& positive,
                                         const Proxy& negative, const Proxy& neutral, bool isPositiveBold) {
        NativeDialog dialog{++dialogCount, title, message, isCancelable, isPositiveBold};
        const std::array proxies{positive, negative, neutral};
        for (size_t slot = 0; slot < dialog.buttons.size(); ++slot)
            dialog.buttons[slot] = {labels.at(slot).value_or(""), proxies[slot]};
        dialogs.push_back(std::move(dialog));
    });
}

void ActivityStandIn::SetVisible(bool isNowVisible) {
    const std::scoped_lock lock(mutex);
    if (std::exchange(isVisible, isNowVisible) != isNowVisible)
        thread.Answer(onVisibilityChanged, {isNowVisible});
}

std::optional<NativeDialog> ActivityStandIn::TopDialog() const {
    const std::scoped_lock lock(mutex);
    return dialogs.empty() ? std::nullopt : std::optional(dialogs.back());
}

bool ActivityStandIn::Press(std::string_view label) {
    const std::scoped_lock lock(mutex);
    if (dialogs.empty() || label.empty())
        return false;
    const auto& buttons = dialogs.back().buttons;
    const auto pressed = std::ranges::find(buttons, label, &NativeDialog::Button::label);
    if (pressed == buttons.end())
        return false;
    thread.Answer(pressed->onClick);
    dialogs.pop_back();
    return true;
}

void ActivityStandIn::Cancel() {
    const std::scoped_lock lock(mutex);
    if (!dialogs.empty() && dialogs.back().isCancelable)
        dialogs.pop_back();
}

std::optional<std::string> ActivityStandIn::TakeToast() {
    const std::scoped_lock lock(mutex);
    if (toasts.empty())
        return std::nullopt;
    std::string toast = std::move(toasts.front());
    toasts.pop_front();
    return toast;
}

} // namespace brisklane::desktop
