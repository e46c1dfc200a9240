/*
 * Shows a message with a tumbler and tells the caller at closing how the tumbler was left. Show
 * fills in the popup and activates it; Hide, which the close button calls, deactivates it and then
 * runs the callback.
 */
#include "uatools/uamenu/Popup.h"

#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

void Popup::Describe(TypeBuilder<Popup>& type) {
    type.Field("text", &Popup::text, Required())
        .Field("dontShowTumbler", &Popup::dontShowTumbler, Required())
        .Field("closeButton", &Popup::closeButton, Required());
}

void Popup::Show(std::string_view message, Action<bool> onClosed) {
    text->SetText(message);
    callback = std::move(onClosed);
    if (!tumblerModel) {
        tumblerModel = MakeModel<TumblerModel>(Labels::DontShowAgain);
        dontShowTumbler->Bind(tumblerModel);
    }
    // The same model serves each showing, so the previous answer has to be cleared.
    tumblerModel->SetValue(false);
    Owner().SetActive(true);
}

void Popup::Hide() {
    Owner().SetActive(false);
    if (callback)
        callback(tumblerModel->Value());
}

} // namespace brisklane::uatools::uamenu
