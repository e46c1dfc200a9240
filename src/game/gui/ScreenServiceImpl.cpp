/*
 * Opens and closes the game's screens and popups and passes transition fades on to the fade
 * controller of GameStage. Open makes a copy of the template for a type under the root that
 * GetGuiRoot picks, and the result goes into one of two lists. Showing a screen closes the earlier
 * ones, while popups pile up until ClosePopup is called for their type.
 */
#include "game/gui/ScreenServiceImpl.h"

#include "engine/resources/Resources.h"
#include "game/data/Paths.h"
#include "game/hub/GameStage.h"
#include "game/hub/GuiFadeController.h"

namespace brisklane::game {
namespace {

/// Newest first, and from a copy of the list, as a closing screen may call the service.
template <class Predicate>
void CloseIf(std::vector<Handle<BaseScreen>>& open, Predicate shouldClose) {
    for (const Handle<BaseScreen>& screen : std::vector(open.rbegin(), open.rend()))
        if (screen && shouldClose(*screen))
            screen->Close();
    // Also drops handles of screens that went away by other means since the last call.
    std::erase_if(open, [](const Handle<BaseScreen>& screen) { return !screen; });
}

} // namespace

BaseScreen& ScreenServiceImpl::ShowScreen(GuiElementType guiElementType) {
    HideCurrent();
    // The new screen joins the list after Open has returned, so a HideCurrent called while it is
    // being opened does not close it.
    BaseScreen& screen = Open(guiElementType);
    screens.emplace_back(screen);
    return screen;
}

void ScreenServiceImpl::ShowPopup(GuiElementType guiElementType) {
    popups.emplace_back(Open(guiElementType));
}

void ScreenServiceImpl::HideCurrent() {
    CloseIf(screens, [](const BaseScreen&) { return true; });
}

void ScreenServiceImpl::ClosePopup(GuiElementType guiElementType) {
    // Closes each open popup of this type, should there be several. With none open, nothing
    // happens.
    CloseIf(popups, [guiElementType](const BaseScreen& popup) { return popup.GuiElementType() == guiElementType; });
}

void ScreenServiceImpl::ShowTransitionFade(float duration, Action<> onComplete) {
    GameStage::Instance().FadeController().FadeIn(duration, std::move(onComplete));
}

void ScreenServiceImpl::HideTransitionFade(float duration, Action<> onComplete) {
    GameStage::Instance().FadeController().FadeOut(duration, std::move(onComplete));
}

Transform* ScreenServiceImpl::GetGuiRoot(GuiElementType guiElementType) {
    using enum GuiElementType;
    // The game screen alone goes under the safe root. Popups have a root of their own, apart from
    // the screens. A new type needs a case here, or it gets no parent.
    switch (guiElementType) {
    case Menu:
    case GameOver:
    case WinResult:
    case FoldThings: return &GameStage::Instance().GuiRoot();
    case Game: return &GameStage::Instance().GuiSafeRoot();
    case SettingsPopup:
    case RateUsPopup:
    case DataDeletedPopup:
    case NoInternetPopup:
    case Message: return &GameStage::Instance().GuiPopupsRoot();
    default: return nullptr;
    }
}

BaseScreen& ScreenServiceImpl::Open(GuiElementType guiElementType) {
    // A template without a `BaseScreen` raises an error before anything is made.
    BaseScreen& screen = Instantiate(
        Resources::RequireTemplate(Paths::Screens::GetScreenPath(guiElementType)).RequireComponent<BaseScreen>(),
        GetGuiRoot(guiElementType));
    screen.Show(guiElementType);
    return screen;
}

} // namespace brisklane::game
