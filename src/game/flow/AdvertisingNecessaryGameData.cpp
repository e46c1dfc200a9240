/*
 * Answers from the privacy manager and the player's data at the time of the call, and passes their
 * change events on to its own listeners.
 */
#include "game/flow/AdvertisingNecessaryGameData.h"

#include "game/data/PlayerDataService.h"
#include "game/hub/ServicesHub.h"
#include "platform/privacy/QvPrivacyManager.h"

namespace brisklane::game {

bool AdvertisingNecessaryGameData::IsPersonalDataDeleted() const {
    const auto* privacy = platform::QvPrivacyManager::Instance();
    // Without a privacy manager the answer is false.
    return privacy && privacy->WasPersonalDataDeleted();
}

int AdvertisingNecessaryGameData::CurrentPlayerLevel() const {
    // The index counts from 0, so a new player is on level 1.
    return ServicesHub::Instance().PlayerDataService().ModuleIndex() + 1;
}

void AdvertisingNecessaryGameData::InitListeners() {
    platform::QvPrivacyManager::OnPersonalDataDeletingDetect().Subscribe(
        this, [this] { OnPersonalDataDeletingDetect.Raise(); });
    // The index is stored before its event is raised, so the level sent here is already the new
    // one.
    ServicesHub::Instance().PlayerDataService().OnModuleIndexUpdate.Subscribe(
        this, [this] { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
}

} // namespace brisklane::game
