/*
 * Keeps the state behind the system popups: whether they were initialized, an optional
 * localization manager, and button callbacks stored by key. Showing and hiding check the first and
 * do nothing more. CheckCallback stores a callback under a new key, and PopUpManagerCallback later
 * takes that key, removes the entry and runs it.
 */
#include "platform/bridge/QvSystemPopupManager.h"

#include "base/Global.h"
#include "base/Guid.h"

#include <map>
#include <utility>

namespace brisklane::platform {
namespace {

constexpr auto NoLocalizationManagerText = "QvSystemPopupManager: You need to Initialize() it first!";

// The flag is separate from the manager because a null manager still counts as initialized.
struct Popups {
    bool initialized = false;
    std::map<std::string, Action<>> sendersCallback;
    std::shared_ptr<ILocalizationManager> localizationManager;
};

void CheckInitialization() {
    if (!Global<Popups>().initialized)
        throw InvalidOperationError(NoLocalizationManagerText);
}

} // namespace

void QvSystemPopupManager::Initialize(std::shared_ptr<ILocalizationManager> manager) {
    if (auto& popups = Global<Popups>(); !std::exchange(popups.initialized, true))
        popups.localizationManager = std::move(manager);
}

void QvSystemPopupManager::ShowPopupWithoutButtons(Text, Text) {
    CheckInitialization();
}

void QvSystemPopupManager::HidePopupWithoutButtons() {
    CheckInitialization();
}

void QvSystemPopupManager::ShowPopUp(Text, Text, Text, const Action<>&) {
    CheckInitialization();
}

void QvSystemPopupManager::ShowPopUpWithTwoButtons(Text, Text, Text, Text, const Action<>&, const Action<>&, bool) {
    CheckInitialization();
}

std::string QvSystemPopupManager::CheckText(Text value) {
    const auto& manager = Global<Popups>().localizationManager;
    // Without a manager, which includes the time before Initialize, the text comes back unchanged.
    // Empty text is not looked up.
    return manager && !value.empty() ? manager->LocalizedStringOrSource(value) : value;
}

std::string QvSystemPopupManager::CheckCallback(Action<> callback) {
    // An empty callback stores nothing, so its empty key finds no entry later.
    if (!callback)
        return {};
    std::string key = Guid::New().ToString();
    Global<Popups>().sendersCallback.emplace(key, std::move(callback));
    return key;
}

void QvSystemPopupManager::PopUpManagerCallback(Text callbackName) {
    // The entry leaves the map before its callback runs, so the callback may register others, and
    // a second report of the same key does nothing. An unknown key is ignored too.
    if (const auto entry = Global<Popups>().sendersCallback.extract(callbackName))
        entry.mapped()();
}

} // namespace brisklane::platform
