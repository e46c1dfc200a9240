#pragma once

#include "desktop/Options.h"
#include "desktop/phone/Phone.h"
#include "engine/app/Runtime.h"
#include "engine/render/Display.h"

namespace brisklane::desktop {

class PhoneOverlay;

/// One run of the whole application: the runtime, the display, the stand-in phone and every module. The game, the pilot
/// and the play tests all run this. There can be one at a time; destroying it ends the run in order.
class DesktopApplication {
public:
    /// Raises an `Error` whose message is meant for the player.
    explicit DesktopApplication(Options options);

    /// Starts the scene of the options. Script the phone before this.
    void LoadScene();
    /// Plays in the window until the application quits.
    void Run() { display.Run(runtime); }
    /// Runs one frame.
    void Step() { runtime.Step(); }

    [[nodiscard]] Display& GetDisplay() const { return display; }
    [[nodiscard]] Phone& GetPhone() const { return phone; }

    /// The pixel at which a tap presses that button of the native dialog on the screen, if there is such a button.
    /// `GetPhone().activity.TopDialog()` tells what the dialog says.
    [[nodiscard]] std::optional<Vector2> FindDialogButton(std::string_view label) const;

private:
    const Options options;
    Runtime runtime;
    /// Set before the display opens, which takes long enough to decode the first pictures beside it.
    const bool isSceneRead;
    Display& display;
    Phone& phone;
    Handle<PhoneOverlay> overlay;
};

} // namespace brisklane::desktop
