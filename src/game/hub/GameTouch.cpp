#include "game/hub/GameTouch.h"

#include "base/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace brisklane::game::GameTouch {
namespace {

struct Owner {
    std::int64_t frame = -1;
    bool isGuiTouch = false;
};

bool IsGameTouch() {
    Follow();
    return !Global<Owner>().isGuiTouch;
}

} // namespace

void Follow() {
    Owner& owner = Global<Owner>();
    if (owner.frame == Time::FrameCount())
        return;
    owner.frame = Time::FrameCount();
    // Judged where the press lands once the GUI has answered it: the tap that starts a level takes the area it landed
    // on away, and so goes on to the iron.
    if (Input::WasPointerPressed())
        owner.isGuiTouch = EventSystem::Raycast(Input::PointerPosition()) != nullptr;
}

bool WasPressed() {
    return Input::WasPointerPressed() && IsGameTouch();
}

bool IsHeld() {
    return Input::IsPointerHeld() && IsGameTouch();
}

bool WasReleased() {
    return Input::WasPointerReleased() && IsGameTouch();
}

} // namespace brisklane::game::GameTouch
