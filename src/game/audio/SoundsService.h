#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

class IPrefsService;
class Sound;

class ISoundsService {
public:
    virtual ~ISoundsService() = default;

    /// The player's stored switch.
    [[nodiscard]] virtual bool IsMuteSounds() const = 0;
    virtual void SetMuteSounds(bool value) = 0;

    /// Takes one of the `AudioKeys`; any other raises `KeyNotFoundError`.
    virtual Sound& PlaySound(std::string_view soundKey) = 0;
    /// Does nothing for a sound that has been stopped.
    virtual void StopSound(Sound& sound) = 0;
    virtual void StopByKey(std::string_view soundKey) = 0;
};

/// Plays sounds on pooled objects, and mutes those that are playing while a full-screen ad shows.
class SoundsServiceImpl final : public ISoundsService, public Trackable {
public:
    static constexpr char IsMuteSoundsKey[] = "is_mute_sounds";

    explicit SoundsServiceImpl(std::shared_ptr<IPrefsService> prefsService);

    [[nodiscard]] bool IsMuteSounds() const override;
    void SetMuteSounds(bool value) override;
    Sound& PlaySound(std::string_view soundKey) override;
    void StopSound(Sound& sound) override;
    void StopByKey(std::string_view soundKey) override;

    void PauseAllSounds(bool isPaused);
    void StopAllSounds();
    void StopSoundsCategory(SoundCategoryType type);
    void StopMusic() { StopSoundsCategory(SoundCategoryType::Music); }
    void StopSounds() { StopSoundsCategory(SoundCategoryType::Sound); }
    void ChangeVolumeSoundsCategory(SoundCategoryType type, float volume, float changeDuration);
    void MuteSoundsCategory(SoundCategoryType type, bool isMute);
    void PauseSoundsCategory(SoundCategoryType type, bool isPaused);
    /// Applies to the sounds that play at this moment.
    void TempMute(bool isMute);

private:
    void ListenToAds();
    /// Safe on any thread.
    void SetAdShowing(bool value);
    /// Newest first; `visit` may stop the sound that it is given.
    template <class F>
    void ForEachSound(F visit, std::optional<SoundCategoryType> category = {});

    std::shared_ptr<IPrefsService> prefsService;
    Handle<SceneObject> soundTemplate;
    std::vector<Handle<Sound>> sounds;
    std::atomic<bool> isAdShowing = false;
};

/// Plays it through the hub's sound service.
Sound& PlaySound(std::string_view soundKey);

} // namespace brisklane::game
