#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace brisklane::engine {

/// Plays one clip at a time, without a position and whatever the time scale. Every setting applies at once, also to a
/// sound that is playing. Disabling it stops the sound.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Stops the sound.
    void SetClip(std::shared_ptr<AudioClip> value);
    [[nodiscard]] float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    [[nodiscard]] float Pitch() const { return pitch; }
    void SetPitch(float value);
    [[nodiscard]] bool IsLooping() const { return loop; }
    void SetLooping(bool value);
    [[nodiscard]] bool IsMuted() const { return mute; }
    void SetMuted(bool value);
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Starts from the beginning, after that many seconds. Nothing happens without a clip or while disabled.
    void Play(float delay = 0);
    void Pause();
    void Resume();
    void Stop();
    /// True during a delay too, and false while paused.
    [[nodiscard]] bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void Apply() const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// The mixer's voice, held from `Play` to `Stop`.
    unsigned voice = 0;
    float delayLeft = 0;
    bool isPaused = false;
};

void RegisterAudioTypes();

} // namespace brisklane::engine
