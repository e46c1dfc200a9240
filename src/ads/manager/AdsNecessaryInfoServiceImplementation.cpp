/*
 * Answers queries from the privacy and statistics services, looked up anew on each call, and
 * passes on their change events.
 */
#include "ads/manager/AdsNecessaryInfoServiceImplementation.h"

#include "core/services/EventDispatcher.h"
#include "core/services/Services.h"

namespace brisklane::ads {

bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted() const {
    const auto privacy = core::Services::PrivacyManager();
    // The flag is set only once the service exists, so earlier queries leave the subscription to a
    // later one, and it is made once.
    if (privacy && !std::exchange(isFollowingPrivacy, true))
        core::EventDispatcher::Subscribe<core::PrivacyPersonalDataDeletingDetected>(
            {this, [this](const auto&) { OnPersonalDataDeletingDetect.Raise(); }});
    return privacy && privacy->WasPersonalDataDeleted();
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    const auto statistics = core::Services::StatisticsManager();
    if (statistics && !std::exchange(isFollowingLevel, true))
        statistics->OnCurrentLevelChanged.Subscribe(this,
                                                    [this](int) { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
    return statistics ? statistics->CurrentLevelNumber() : -1;
}

} // namespace brisklane::ads
