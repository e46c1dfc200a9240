/*
 * Opens an OpenAL device, or a loopback one that renders into memory, and makes its context
 * current for clips and sources. OpenAhead leaves a future in a global, and the constructor
 * collects its result or opens the mixer itself. From then on frames drive a mixer in memory, and
 * pause events drive a real device.
 */
#include "engine/audio/AudioOutput.h"

#include "base/Clock.h"
#include "engine/app/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <future>

namespace brisklane::engine {
namespace {

constexpr int MixRate = 44100;
constexpr int MixChannels = 2;
constexpr std::array<ALCint, 7> MixFormat{
    ALC_FREQUENCY, MixRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};

} // namespace

struct AudioOutput::Mixer {
    Mixer(ALCdevice* device, const ALCint* format)
        : device(device), context(device ? alcCreateContext(device, format) : nullptr), isInMemory(format != nullptr) {}
    Mixer(const Mixer&) = delete;
    ~Mixer() {
        // OpenAL does not close a device that still has a context, so the context goes first.
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    static std::unique_ptr<Mixer> Open() {
        if (!Clock::IsVirtual()) {
            // A device that gives no context counts as none; it is closed again before the
            // loopback device is opened.
            if (auto audible = std::make_unique<Mixer>(alcOpenDevice(nullptr), nullptr); audible->context)
                return audible;
            Log::Warning("There is no sound device, so the game plays silently.");
        }
        return std::make_unique<Mixer>(alcLoopbackOpenDeviceSOFT(nullptr), MixFormat.data());
    }

    struct Opening {
        std::future<std::unique_ptr<Mixer>> result;
    };

    ALCdevice* device;
    ALCcontext* context;
    bool isInMemory;
};

void AudioOutput::OpenAhead() {
    Global<Mixer::Opening>().result = std::async(std::launch::async, &Mixer::Open);
}

AudioOutput::AudioOutput() {
    auto& opening = Global<Mixer::Opening>().result;
    // Waits for a worker that is still opening. Taking the result leaves the future invalid, so an
    // output made later opens its own mixer.
    mixer = opening.valid() ? opening.get() : Mixer::Open();
    alcMakeContextCurrent(mixer->context);
    if (mixer->isInMemory)
        FrameLoop::On(FramePhase::PreRender).Subscribe(this, &AudioOutput::MixFrame);
    else
        Application::OnPause().Subscribe(this, &AudioOutput::SetPaused);
}

AudioOutput::~AudioOutput() {
    // The mixer is destroyed after this body, and its context must not be current by then.
    alcMakeContextCurrent(nullptr);
}

void AudioOutput::MixFrame() {
    unmixedSamples += std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime) * double{MixRate};
    const auto count = static_cast<ALCsizei>(unmixedSamples);
    // The fraction is carried over, so that rounding loses no time: a frame of 1/144 s is 306.25
    // samples, of which 306 are mixed now and 0.25 wait for the next frame.
    unmixedSamples -= count;
    mix.resize(size_t{MixChannels} * count);
    if (count > 0)
        alcRenderSamplesSOFT(mixer->device, mix.data(), count);
}

void AudioOutput::SetPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(mixer->device);
    else
        alcDeviceResumeSOFT(mixer->device);
}

} // namespace brisklane::engine
