/*
 * Looks up a strength and a duration for the kind of haptic, has one shared device rumble with
 * them, and then tells the listeners. A missing device silences only the rumble, not the event.
 */
#include "engine/audio/Haptics.h"

#include "base/Clock.h"
#include "base/Global.h"

#include <SDL.h>

namespace brisklane::engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// By `HapticKind`.
constexpr std::array<Pulse, 7> Pulses{{{0.2f, 15}, {0.6f, 90}, {0.7f, 130}, {1, 200}, {0.3f, 20}, {0.6f, 40}, {1, 80}}};

class RumbleDevice {
public:
    // Under a virtual clock the check stops before SDL is touched, so no device is opened.
    RumbleDevice() : isInitialized(!Clock::IsVirtual() && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (isInitialized && SDL_NumHaptics() > 0)
            device = SDL_HapticOpen(0);
        // A device may open and still be unable to rumble, so `device` decides what to close and
        // `canRumble` what to play.
        canRumble = device && SDL_HapticRumbleInit(device) == 0;
    }
    RumbleDevice(const RumbleDevice&) = delete;
    ~RumbleDevice() {
        if (device)
            SDL_HapticClose(device);
        if (isInitialized)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) const {
        if (canRumble)
            SDL_HapticRumblePlay(device, pulse.strength, pulse.milliseconds);
    }

private:
    bool isInitialized;
    SDL_Haptic* device = nullptr;
    bool canRumble = false;
};

struct HapticEvents {
    Event<HapticKind> played;
};

} // namespace

void Haptics::Play(HapticKind kind) {
    // `None` has the index 7, one past the table of 7 pulses, where `at` would throw.
    if (kind == HapticKind::None)
        return;
    Global<RumbleDevice>().Play(Pulses.at(static_cast<size_t>(kind)));
    OnPlayed().Raise(kind);
}

Event<HapticKind>& Haptics::OnPlayed() {
    return Global<HapticEvents>().played;
}

} // namespace brisklane::engine
