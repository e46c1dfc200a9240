#pragma once

#include "base/Namespace.h"

#include <string>

namespace brisklane::game {

/// Decides when the player is asked for a rating, and remembers that one was given.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    [[nodiscard]] virtual bool WasRated() const = 0;
    /// True when it has replaced the open screens with the popup.
    virtual bool TryShowRateUs() = 0;
    virtual bool TryShowNativeRatePopupiOS() = 0;
    virtual void RateApp() = 0;
    virtual void SendFeedback(const std::string& feedbackText) = 0;
};

} // namespace brisklane::game
