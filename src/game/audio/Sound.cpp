/*
 * Drives one pooled audio source from SetSettings until it is handed back. OnUpdate notices the
 * end of the clip and Stop ends it early; both go through HandBack to the sound service, which
 * resets the object and pools it.
 */
#include "game/audio/Sound.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundsService.h"
#include "game/hub/ServicesHub.h"

namespace brisklane::game {

void Sound::OnCreate() {
    audioSource = Owner().RequireComponent<AudioSource>();
}

void Sound::OnUpdate() {
    // Silence counts as the end only after the source has been heard to play, and not during a
    // pause, when it is silent too.
    if (audioSource->IsPlaying())
        isWasPlaying = true;
    else if (isWasPlaying && !isPaused)
        HandBack();
}

void Sound::SetSettings(std::string_view key, std::shared_ptr<AudioClip> clip, const SoundSettings& settings) {
    soundKey = key;
    categoryType = settings.categoryType;
    audioSource->SetClip(std::move(clip));
    audioSource->SetVolume(settings.volume);
    audioSource->SetLooping(settings.isLooping);
    audioSource->SetPitch(settings.pitch);
    // Comes before Play, so that a muted sound is not heard at its start.
    UpdateMute();
    audioSource->Play(settings.delay);
    // Noted at once, because a very short clip could end before the next update.
    isWasPlaying = audioSource->IsPlaying();
}

void Sound::UpdateMute() {
    audioSource->SetMuted(isMute || ServicesHub::Instance().SoundsService().IsMuteSounds());
}

void Sound::Mute(bool value) {
    isMute = value;
    UpdateMute();
}

void Sound::Pause(bool value) {
    isPaused = value;
    if (isPaused)
        audioSource->Pause();
    else
        audioSource->Resume();
}

Tween Sound::SetVolume(float volume, float changeDuration) {
    if (changeDuration <= 0)
        audioSource->SetVolume(volume);
    else if (volumeChangeTween)
        volumeChangeTween.Redirect(volume, changeDuration);
    else
        volumeChangeTween = Tweens::To(
            *this, [this] { return audioSource->Volume(); }, [this](float value) { audioSource->SetVolume(value); },
            volume, changeDuration);
    return volumeChangeTween;
}

void Sound::Stop(float durationVolumeSoundStop) {
    if (durationVolumeSoundStop <= 0)
        HandBack();
    else
        SetVolume(0, durationVolumeSoundStop).OnComplete(this, &Sound::HandBack);
}

void Sound::ResetAudioSettings() {
    // A fade that ran on would turn down, or stop, whatever this object plays next.
    std::exchange(volumeChangeTween, {}).Kill();
    isWasPlaying = isMute = isPaused = false;
    soundKey.clear();
    // OnDisable leads here too, and the source may be absent then.
    if (!audioSource)
        return;
    audioSource->SetClip(nullptr);
    audioSource->SetMuted(false);
    audioSource->SetLooping(false);
    audioSource->SetPlayOnEnable(false);
    audioSource->SetVolume(1);
    audioSource->SetPitch(1);
}

void Sound::HandBack() {
    ServicesHub::Instance().SoundsService().StopSound(*this);
}

} // namespace brisklane::game
