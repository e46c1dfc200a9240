/*
 * Declares the sound interfaces, with no behaviour of their own. Sounds are added under a text
 * key, `Play` turns a key into a wrapper for one playing sound, and the calls for a single sound
 * take that wrapper back.
 */
#pragma once

#include "base/Delegate.h"
#include "engine/math/Math.h"

#include <string>

namespace brisklane::engine {
// A declaration is enough, because clips are only passed here as shared pointers.
class AudioClip;
}

namespace brisklane::core {

class ISoundConfig {
public:
    virtual ~ISoundConfig() = default;
    virtual void Initialize(std::shared_ptr<AudioClip> currentClip) = 0;
};

/// A sound that is playing.
class IAudioSourceWrapper {
public:
    // The virtual destructor is the only member, so callers can merely hold a wrapper and hand it
    // back. It also makes the type polymorphic, which lets an implementation cast to its own
    // class.
    virtual ~IAudioSourceWrapper() = default;
};

/// A sound service that a game may bind. Advertising then mutes it while a full-screen ad shows.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    [[nodiscard]] virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    [[nodiscard]] virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual void SetIsMutedGlobally(bool value) = 0;

    // The two overloads differ only in the second argument, so a bare `nullptr` there is ambiguous
    // and does not compile.
    virtual void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists,
                          int limiter) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, bool replaceIfExists,
                          int limiter) = 0;
    [[nodiscard]] virtual bool ContainsSound(const std::string& key) const = 0;

    virtual std::shared_ptr<IAudioSourceWrapper> Play(const std::string& key, Action<> finishPlayCallback) = 0;
    virtual std::shared_ptr<IAudioSourceWrapper> Play(const std::string& key, Vector3 position,
                                                      Action<> finishPlayCallback) = 0;
    // Takes neither `replaceIfExists` nor `limiter`, so what happens to a key already in use is up
    // to the implementation.
    virtual std::shared_ptr<IAudioSourceWrapper>
    AddSoundAndPlay(const std::string& key, std::shared_ptr<AudioClip> soundClip, Action<> finishPlayCallback) = 0;

    // `Play` returns a pointer while these calls take a reference, so a caller must rule out null
    // before dereferencing the result.
    virtual void Pause(IAudioSourceWrapper& wrapper, const std::string& reason) = 0;
    virtual void PauseAll(const std::string& reason) = 0;
    virtual void Unpause(IAudioSourceWrapper& wrapper, const std::string& reason) = 0;
    virtual void UnpauseAll(const std::string& reason) = 0;
    virtual void Mute(IAudioSourceWrapper& wrapper, const std::string& reason) = 0;
    virtual void MuteAll(const std::string& reason) = 0;
    virtual void Unmute(IAudioSourceWrapper& wrapper, const std::string& reason) = 0;
    virtual void UnmuteAll(const std::string& reason) = 0;
    virtual bool Stop(IAudioSourceWrapper& wrapper) = 0;
    virtual void StopAll() = 0;
    // Takes the wanted state as a value, for callers that hold a flag and would otherwise branch
    // between `Mute` and `Unmute`.
    virtual void SetMuted(IAudioSourceWrapper& wrapper, bool isMuted, const std::string& reason) = 0;
    virtual void SetMutedAll(bool isMuted, const std::string& reason) = 0;
    virtual void ToggleSoundAvailability(bool isEnabled) = 0;
};

} // namespace brisklane::core
