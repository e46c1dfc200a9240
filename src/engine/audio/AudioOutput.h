#pragma once

#include "base/Global.h"
#include "base/Lifetime.h"

#include <span>
#include <vector>

namespace brisklane::engine {

/// The sound device, opened when the first sound plays and silent while the application is paused. On the virtual
/// clock, or where there is no device, each frame mixes its own length of sound into memory, so that sounds still end
/// when they should.
class AudioOutput final : public Trackable {
public:
    static AudioOutput& Current() { return Global<AudioOutput>(); }

    /// Begins to open the device on a worker, which spares the first sound a wait of several frames.
    static void OpenAhead();

    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput() override;

    /// What the last frame mixed into memory, in stereo; empty when a device plays.
    [[nodiscard]] std::span<const float> LastMix() const { return mix; }

private:
    struct Mixer;

    void MixFrame();
    void SetPaused(bool paused);

    std::unique_ptr<Mixer> mixer;
    std::vector<float> mix;
    double unmixedSamples = 0;
};

} // namespace brisklane::engine
