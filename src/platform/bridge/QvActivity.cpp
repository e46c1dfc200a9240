/*
 * Forwards activity requests to the Java class and turns its visibility reports into an event. The
 * first subscriber makes Java start reporting, through a proxy that runs on a Java thread. From
 * there a report of hiding is raised directly, while a report of showing goes through the
 * scheduler. Popup buttons get proxies of their own, one for each slot that is filled.
 */
#include "platform/bridge/QvActivity.h"

#include "base/Event.h"
#include "core/scheduling/Scheduler.h"
#include "core/util/CustomDebug.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<QvActivity>;
using Callback = QvAndroidJavaCallback;

constexpr auto METHOD_DEBUG_ENABLE = "QvActivitySetDebugEnable";
constexpr auto METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "QvActivitySetCallbackChangeVisibleState";
constexpr auto METHOD_SHOW_TOAST = "QvActivityShowToast";
constexpr auto METHOD_SHOW_POPUP = "QvActivityShowPopup";
constexpr auto METHOD_IS_NEED_TO_UPDATE = "QvActivityIsNeedToUpdate";

struct VisibleState {
    Event<bool> callbackChangeVisibleState;
};

void InvokeOnChangeVisibleState(bool isVisible) {
    const Event<bool>& handlers = Global<VisibleState>().callbackChangeVisibleState;
    if (!isVisible) {
        // Raised inside Java's call, because a scheduled call would have to wait for the next
        // update.
        handlers.Raise(false);
    } else if (handlers.HasSubscribers()) {
        core::IScheduler& scheduler = core::Scheduler::Instance();
        // The reference leads to the global event, not to a local, so it is still valid when the
        // lambda runs. The handlers called are those subscribed at that later moment.
        scheduler.CallMethodWithDelay(
            &scheduler, [&handlers] { handlers.Raise(true); }, 0);
    }
}

} // namespace

void QvActivity::VisibleStateEvent::Subscribe(Action<bool> handler) const {
    auto& handlers = Global<VisibleState>().callbackChangeVisibleState;
    // This test must come before the handler is added, or the event would already count a
    // subscriber and Java would get no proxy. It holds again once all handlers have left, and then
    // a new proxy is set.
    if (!handlers.HasSubscribers())
        Java::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE,
                         {Callback::ProxyCallback(&InvokeOnChangeVisibleState, Callback::OnJavaThread)});
    handlers.Subscribe(std::move(handler));
}

void QvActivity::VisibleStateEvent::Unsubscribe(const Action<bool>& handler) const {
    Global<VisibleState>().callbackChangeVisibleState.Unsubscribe(handler);
}

bool QvActivity::IsNeedUpdate() {
    return Java::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}

void QvActivity::SetDebugEnable(bool value) {
    Java::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void QvActivity::ShowToast(const std::string& text) {
    Java::CallStatic(METHOD_SHOW_TOAST, {text});
}

void QvActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<QvAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    core::CustomDebug::LogFormat("ShowPopup {0}: {1}", title, message);

    constexpr size_t SlotCount = 3;
    // Labels and proxies are placed by button index, not by their order in the list. A single
    // Neutral button fills labels[2] and proxies[2] and leaves slots 0 and 1 empty.
    std::vector<std::optional<std::string>> labels(SlotCount);
    std::array<JavaValue, SlotCount> proxies;
    for (const auto& button : buttons) {
        // The cast to an unsigned type turns a negative index into a huge one, so a single
        // comparison drops values on both sides of the range.
        if (const auto slot = static_cast<size_t>(button.index); slot < SlotCount) {
            labels[slot] = button.label;
            proxies[slot] = Callback::ProxyCallback(button.clickCallback, Callback::OnJavaThread);
        }
    }
    // Java takes the three proxies as separate arguments, so a change to SlotCount must be matched
    // in this call and in the Java method.
    Java::CallStatic(METHOD_SHOW_POPUP,
                     {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

} // namespace brisklane::platform
