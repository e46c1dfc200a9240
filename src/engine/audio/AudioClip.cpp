/*
 * Turns a WAV file into 16-bit samples and those into an OpenAL buffer. The loader converts with
 * SDL and builds the clip, which keeps its samples until the first call of Buffer hands them to
 * the mixer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <SDL.h>

#include <cstring>

namespace brisklane::engine {
namespace {

std::shared_ptr<Asset> LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &loaded, &size))
        throw FormatError(SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> bytes(loaded, SDL_FreeWAV);

    const Uint8 channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          format.freq) < 0)
        throw FormatError(SDL_GetError());
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input. The extra sample makes up for the division: 3 bytes with a factor of 1 need 2
    // samples, not 1.
    std::vector<std::int16_t> samples(size_t{size} * conversion.len_mult / sizeof(std::int16_t) + 1);
    std::memcpy(samples.data(), loaded, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0)
        throw FormatError(SDL_GetError());
    samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(samples), channels, format.freq);
}

} // namespace

// The length is taken here because Buffer empties the samples later: 88200 samples in stereo at
// 44100 Hz last 1 second.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate),
      length(static_cast<float>(this->samples.size()) / static_cast<float>(channels * sampleRate)) {}

AudioClip::~AudioClip() {
    if (buffer && !output.IsExpired())
        alDeleteBuffers(1, &buffer);
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Attribute(AssetLoader{{".wav"}, LoadWav});
}

unsigned AudioClip::Buffer() {
    if (!buffer) {
        // Asking for the output first creates it if need be, and OpenAL calls need its current
        // context.
        output = AudioOutput::Current().Lifetime();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
        samples = std::vector<std::int16_t>();
    }
    return buffer;
}

} // namespace brisklane::engine
