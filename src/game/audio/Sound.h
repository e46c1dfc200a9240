#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/data/SoundsData.h"

namespace brisklane::game {

/// A sound that the sound service plays. Its object is pooled and goes back by itself when the clip ends, so hold on
/// only to a looping one.
class Sound final : public Component {
public:
    /// Empty while it is idle.
    [[nodiscard]] const std::string& SoundKey() const { return soundKey; }
    [[nodiscard]] SoundCategoryType CategoryType() const { return categoryType; }
    void SetCategoryType(SoundCategoryType value) { categoryType = value; }

    /// Starts playing.
    void SetSettings(std::string_view key, std::shared_ptr<AudioClip> clip, const SoundSettings& settings);
    /// Applies the player's switch and the temporary mute.
    void UpdateMute();
    void Mute(bool value);
    void Pause(bool value);
    /// A change without a duration leaves a running fade to go on.
    Tween SetVolume(float volume, float changeDuration);
    /// Fades out and hands the sound back.
    void Stop(float durationVolumeSoundStop);
    void ResetAudioSettings();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { ResetAudioSettings(); }
    void HandBack();

    Handle<AudioSource> audioSource;
    std::string soundKey;
    SoundCategoryType categoryType = SoundCategoryType::None;
    bool isMute = false;
    bool isPaused = false;
    bool isWasPlaying = false;
    Tween volumeChangeTween;
};

} // namespace brisklane::game
