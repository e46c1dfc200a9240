#pragma once

#include "uatools/uamenu/Views.h"

namespace brisklane::uatools::uamenu {

/// A message over the menu, with a tumbler that asks not to see it again.
class Popup final : public Component {
public:
    static void Describe(TypeBuilder<Popup>& type);

    /// The callback is told at closing whether the tumbler was on; remembering that is up to the caller.
    void Show(std::string_view message, Action<bool> onClosed = {});
    void Hide();

private:
    void OnCreate() override { closeButton->OnClick.Subscribe(this, &Popup::Hide); }

    Handle<Text> text;
    Handle<TumblerView> dontShowTumbler;
    Handle<Button> closeButton;
    std::shared_ptr<TumblerModel> tumblerModel;
    Action<bool> callback;
};

} // namespace brisklane::uatools::uamenu
