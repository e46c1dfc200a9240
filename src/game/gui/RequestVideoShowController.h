#pragma once

#include "core/services/AdvertisingContracts.h"
#include "engine/scene/Component.h"

namespace brisklane::game {

/// Holds one request for a rewarded video until the ad manager has a video for it, however long that takes. A banner
/// makes way meanwhile.
class RequestVideoShowController final : public Component {
public:
    /// Replaces a pending request, without calling its cancel callback.
    void ShowVideo(Action<core::AdActionResultType> showVideoCallBack, std::string adShowingPlacement,
                   Action<> startShowingCallback, Action<> cancelShowingCallback);
    void CancelRequest();
    /// Forgets the request without calling anything.
    void ClearCallbacks() { request.reset(); }

private:
    struct Request {
        Action<core::AdActionResultType> showVideoCallBack;
        std::string adShowingPlacement;
        Action<> startShowingCallback;
        Action<> cancelShowingCallback;
        bool hasHiddenBanner = false;
    };

    void OnUpdate() override;

    std::optional<Request> request;
};

} // namespace brisklane::game
