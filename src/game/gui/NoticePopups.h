#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gui/BaseScreen.h"

namespace brisklane::game {

class MessagePopup final : public BaseScreen {
public:
    static void Describe(TypeBuilder<MessagePopup>& type);

    /// An empty message is logged as an error, and changes nothing.
    void SetMessage(std::string_view message);

private:
    void OnCreate() override;
    void OnStart() override;
    void OkButton_OnClick();

    Handle<Button> okButton;
    Handle<Text> messageLabel;
    std::string messageText;
};

/// Its button only closes it; trying again is up to the player.
class NoInternetPopup final : public BaseScreen {
public:
    static void Describe(TypeBuilder<NoInternetPopup>& type);

private:
    void OnCreate() override;
    void RetryButton_OnClick();

    Handle<Button> retryButton;
};

} // namespace brisklane::game
