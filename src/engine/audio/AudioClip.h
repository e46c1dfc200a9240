#pragma once

#include "engine/resources/Asset.h"

namespace brisklane::engine {

/// A sound held in memory, loaded from a WAV file or made from samples.
class AudioClip final : public Asset {
public:
    /// The samples of one or two channels, interleaved.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
    ~AudioClip() override;

    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds.
    [[nodiscard]] float Length() const { return length; }

private:
    friend class AudioSource;

    /// The mixer's copy, which replaces the samples when the clip is first played.
    unsigned Buffer();

    std::vector<std::int16_t> samples;
    int channels;
    int sampleRate;
    float length;
    unsigned buffer = 0;
    LifetimeToken output;
};

} // namespace brisklane::engine
