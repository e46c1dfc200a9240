#include "desktop/phone/Phone.h"

#include "engine/app/Application.h"

namespace brisklane::desktop {

Phone::Phone() {
    // The runtime keeps an attachment for longer than the application's state.
    Application::SetDevice(std::shared_ptr<Device>(std::shared_ptr<void>(), &device));
    Application::OnPause().Subscribe(this, [this](bool isPaused) { activity.SetVisible(!isPaused); });
    // Before the scene goes, since callbacks reach into it.
    Application::OnQuit().Subscribe(&thread, &JavaThread::Stop);
}

} // namespace brisklane::desktop
