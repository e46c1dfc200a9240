#pragma once

#include "core/services/CrossPromoContracts.h"
#include "platform/http/HttpClient.h"

namespace brisklane::platform {

/// Reports promotions to the attribution service. A device without an advertising identifier reports nothing.
/// It passes on the first conversion report only, on a Java thread. Main thread only.
class AppsFlyerCrossPromoTracker final : public core::ICrossPromoTracker, public Trackable {
public:
    static constexpr const char* AdIdentifierKey = "advertising_id";

    [[nodiscard]] std::string CampaignName() const override;
    void Initialize() override;
    void TrackImpression(const core::ICrossPromoAdData& data, const std::string& placement,
                         const std::string& version) override;
    void TrackClickAndOpenStore(const core::ICrossPromoAdData& data, const std::string& placement,
                                const std::string& version) override;
    /// Goes straight to the SDK, so event sampling does not apply.
    void TrackAdShow(const std::string& eventName, const std::string& status, const core::ICrossPromoAdData& data,
                     const std::string& isWatched) override;

    /// The tracking parameters, but for the advertising identifier. What the promotion lacks is left out.
    [[nodiscard]] static HttpFields GetData(const core::ICrossPromoAdData& data, const std::string& placement,
                                            const std::string& version);
    [[nodiscard]] static std::string BuildUrl(const std::string& baseUrl, const std::string& storeId,
                                              const HttpFields& parameters);

private:
    void QvAppsFlyerManager_OnConversionDataReceived();
};

} // namespace brisklane::platform
