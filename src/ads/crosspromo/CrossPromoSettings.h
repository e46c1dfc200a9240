#pragma once

#include "core/util/ScriptableSingleton.h"

namespace brisklane::ads {

class IApiClient;

class ICrossPromoSettings {
public:
    virtual ~ICrossPromoSettings() = default;
    [[nodiscard]] virtual std::shared_ptr<IApiClient> CreateApiClient() const = 0;
};

class CrossPromoSettings final : public core::ScriptableSingleton<CrossPromoSettings>, public ICrossPromoSettings {
public:
    struct Credentials {
        std::string appId;
        std::string secretKey;

        static void Describe(TypeBuilder<Credentials>& type);
    };

    static void Describe(TypeBuilder<CrossPromoSettings>& type);

    [[nodiscard]] const std::string& AppId() const { return androidSettings.appId; }
    [[nodiscard]] const std::string& SecretKey() const { return androidSettings.secretKey; }
    /// An empty endpoint, app id or key raises `NullReferenceError`.
    std::shared_ptr<IApiClient> CreateApiClient() const override;

    /// Sent to the tracker with each impression and click.
    std::string version;
    /// Switches the module's log on.
    bool isDebug = false;
    Credentials androidSettings;
    Credentials iosSettings;
};

class InternalSettings final : public core::ScriptableSingleton<InternalSettings> {
public:
    static void Describe(TypeBuilder<InternalSettings>& type);

    std::string testCampaignName = "CommonxPromo";
    /// The base address of the promotions service.
    std::string endpoint;
};

} // namespace brisklane::ads
