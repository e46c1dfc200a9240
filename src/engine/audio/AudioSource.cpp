/*
 * Plays a clip through an OpenAL voice that Play creates and Stop deletes. Play leaves the voice
 * in its initial state, and the late update starts it once the delay has run out. Whether it
 * waits, plays or has ended is asked of OpenAL each time, while a pause is also noted here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Time.h"

#include <AL/al.h>

namespace brisklane::engine {
namespace {

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // The voice must let go of the old clip's buffer first, since OpenAL refuses to delete a
    // buffer in use.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Apply();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioSource::SetLooping(bool value) {
    loop = value;
    Apply();
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    Apply();
}

void AudioSource::Play(float delay) {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    // This comes before the voice is made, because it brings the output and its context into
    // being.
    const ALuint buffer = clip->Buffer();
    alGenSources(1, &voice);
    if (!voice)
        return;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    Apply();
    // The voice is started at the end of the frame, so that what is set after this call holds from the first sample.
    delayLeft = delay;
}

void AudioSource::Pause() {
    isPaused = true;
    if (voice)
        alSourcePause(voice);
}

void AudioSource::Resume() {
    isPaused = false;
    // A voice still waiting out its delay is not in the paused state, so it is left for the late
    // update to start.
    if (voice && StateOf(voice) == AL_PAUSED)
        alSourcePlay(voice);
}

void AudioSource::Stop() {
    // Without an output the voice has gone with its context, and just the number is cleared.
    if (voice && GlobalIfExists<AudioOutput>())
        alDeleteSources(1, &voice);
    voice = 0;
    isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return voice && !isPaused && StateOf(voice) != AL_STOPPED;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    if (!voice || isPaused || StateOf(voice) != AL_INITIAL)
        return;
    if (delayLeft <= Time::Tolerance)
        alSourcePlay(voice);
    // Counted down after the check, and not at all while paused. With frames of 0.1 s and a
    // tolerance under 0.05, a delay of 0.25 is seen as 0.25, 0.15, 0.05 and -0.05, so the fourth
    // update starts the sound.
    delayLeft -= Time::UnscaledDeltaTime();
}

void AudioSource::Apply() const {
    if (!voice)
        return;
    alSourcef(voice, AL_GAIN, mute ? 0 : volume);
    // OpenAL rejects a negative pitch, so it is applied as 0, though the field keeps what was set.
    alSourcef(voice, AL_PITCH, std::max(pitch, 0.0f));
    alSourcei(voice, AL_LOOPING, loop);
}

void RegisterAudioTypes() {
    RegisterTypes<AudioClip, AudioSource>();
}

} // namespace brisklane::engine
