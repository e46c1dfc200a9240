/*
 * Plays sounds by key on pooled objects and keeps a list of the active ones for calls that address
 * all of them, a category or a key. PlaySound takes an object from the pool and adds it to the
 * list; StopSound reverses both, and a Sound calls it when its clip ends. Ads mute the active
 * sounds through TempMute while they show.
 */
#include "game/audio/SoundsService.h"

#include "ads/crosspromo/CrossPromoService.h"
#include "core/pools/PoolManager.h"
#include "core/services/Services.h"
#include "core/util/CustomDebug.h"
#include "engine/resources/Resources.h"
#include "game/audio/Sound.h"
#include "game/data/DataHub.h"
#include "game/data/Paths.h"
#include "game/data/PrefsService.h"
#include "game/hub/GameStage.h"
#include "game/hub/ServicesHub.h"

namespace brisklane::game {

using core::AdActionResultType;
using core::AdModule;

SoundsServiceImpl::SoundsServiceImpl(std::shared_ptr<IPrefsService> prefsService)
    : prefsService(std::move(prefsService)),
      soundTemplate(Resources::RequireTemplate(Paths::Sounds::SoundTemplatePath)) {
    ListenToAds();
}

void SoundsServiceImpl::ListenToAds() {
    auto& crossPromo = ads::CrossPromoService::Instance();
    crossPromo.AdStarted.Subscribe(this, [this](ads::AdType type) {
        if (type == ads::AdType::Interstitial)
            SetAdShowing(true);
    });
    crossPromo.AdClosed.Subscribe(this, [this](ads::AdType type, const ads::AdImpressionResult& /*result*/) {
        if (type == ads::AdType::Interstitial)
            SetAdShowing(false);
    });

    const auto adManager = core::Services::AdvertisingManager();
    // Without a manager, only the cross promotion's interstitials mute the sounds.
    if (!adManager)
        return;
    adManager->OnAdShow.Subscribe(this, [this](AdModule module, AdActionResultType result) {
        // No hide follows a show that failed.
        if (module != AdModule::Banner && result != AdActionResultType::Error)
            SetAdShowing(true);
    });
    adManager->OnAdHide.Subscribe(this, [this](AdModule module, AdActionResultType /*result*/) {
        if (module != AdModule::Banner)
            SetAdShowing(false);
    });
}

void SoundsServiceImpl::SetAdShowing(bool value) {
    // The flag is read late, so that a show from another thread cannot overtake the hide that followed it.
    isAdShowing = value;
    // On the main thread the change is immediate; from elsewhere it is posted. If a show is posted
    // and the hide arrives before the job runs, the job finds false and unmutes.
    if (MainThread::IsCurrent())
        TempMute(value);
    else
        MainThread::Post({this, [this] { TempMute(isAdShowing); }});
}

template <class F>
void SoundsServiceImpl::ForEachSound(F visit, std::optional<SoundCategoryType> category) {
    // Runs backwards because a visitor may stop the sound it is given, which erases that entry and
    // shifts only those already visited. With three sounds, erasing index 2 leaves 0 and 1 in
    // place. A visitor must not remove other sounds. Empty handles are skipped, and no category
    // means every sound.
    for (size_t index = sounds.size(); index-- > 0;)
        if (Sound* sound = sounds[index]; sound && (!category || sound->CategoryType() == *category))
            visit(*sound);
}

bool SoundsServiceImpl::IsMuteSounds() const {
    return prefsService->GetBool(IsMuteSoundsKey, false);
}

void SoundsServiceImpl::SetMuteSounds(bool value) {
    // Stored first, since UpdateMute reads the setting back through IsMuteSounds.
    prefsService->SetBool(IsMuteSoundsKey, value);
    ForEachSound([](Sound& sound) { sound.UpdateMute(); });
}

Sound& SoundsServiceImpl::PlaySound(std::string_view soundKey) {
    const SoundPath* entry = DataHub::Instance().SoundsData().GetSoundPathByKey(soundKey);
    // An unknown key throws before anything is taken from the pool, whereas a missing clip is only
    // logged and the sound is still set up and returned.
    if (!entry)
        throw KeyNotFoundError(fmt::format("Sound not found! [{}]", soundKey));
    const std::string path = fmt::format("{}{}", Paths::SoundsRoot, entry->path);
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip)
        core::CustomDebug::LogFormat("Missing audio clip at the path {0}", path);

    Sound& sound = core::PoolManager::Instance().PoolForObject(*soundTemplate).Pop()->RequireComponent<Sound>();
    sound.SetSettings(soundKey, std::move(clip), entry->soundSettings);
    // Listed so that StopSound can find it; an object that is not in the list is not returned to
    // the pool.
    sounds.emplace_back(sound);
    sound.GetTransform().SetParent(&GameStage::Instance().GameRoot());
    return sound;
}

void SoundsServiceImpl::StopSound(Sound& sound) {
    const auto found = std::ranges::find(sounds, &sound, &Handle<Sound>::Get);
    // A sound that was already stopped is ignored, so its object cannot enter the pool twice.
    if (found == sounds.end())
        return;
    sounds.erase(found);
    // Also kills a running fade, whose completion would otherwise hand back an object that may be
    // in use again.
    sound.ResetAudioSettings();
    core::PoolManager::Instance().PoolForObject(*soundTemplate).Push(sound.Owner());
}

void SoundsServiceImpl::StopByKey(std::string_view soundKey) {
    // The same key may be playing several times, and all of them stop.
    ForEachSound([&](Sound& sound) {
        if (sound.SoundKey() == soundKey)
            StopSound(sound);
    });
}

void SoundsServiceImpl::PauseAllSounds(bool isPaused) {
    ForEachSound([&](Sound& sound) { sound.Pause(isPaused); });
}

void SoundsServiceImpl::StopAllSounds() {
    ForEachSound([&](Sound& sound) { StopSound(sound); });
}

void SoundsServiceImpl::StopSoundsCategory(SoundCategoryType type) {
    ForEachSound([&](Sound& sound) { StopSound(sound); }, type);
}

void SoundsServiceImpl::ChangeVolumeSoundsCategory(SoundCategoryType type, float volume, float changeDuration) {
    // Each sound fades from its own current volume.
    ForEachSound([&](Sound& sound) { sound.SetVolume(volume, changeDuration); }, type);
}

void SoundsServiceImpl::MuteSoundsCategory(SoundCategoryType type, bool isMute) {
    ForEachSound([&](Sound& sound) { sound.Mute(isMute); }, type);
}

void SoundsServiceImpl::PauseSoundsCategory(SoundCategoryType type, bool isPaused) {
    ForEachSound([&](Sound& sound) { sound.Pause(isPaused); }, type);
}

void SoundsServiceImpl::TempMute(bool isMute) {
    // Sets the same flag as MuteSoundsCategory, so the later call wins. The player's setting is
    // kept apart and goes on muting after an ad closes.
    ForEachSound([&](Sound& sound) { sound.Mute(isMute); });
}

Sound& PlaySound(std::string_view soundKey) {
    return ServicesHub::Instance().SoundsService().PlaySound(soundKey);
}

} // namespace brisklane::game
