#pragma once

#include "desktop/phone/JavaStandIn.h"

#include <map>
#include <set>

namespace brisklane::desktop {

/// The mediation SDK. It starts, and has no ads until a test loads some.
class MediationStandIn final : JavaStandIn {
public:
    /// The values are those on the wire.
    enum class Ad { Video = 1, Interstitial = 2, Banner = 4 };
    enum class Result { Error, Success, Skip, NoInternet, NotAvailable };

    explicit MediationStandIn(JavaThread& thread);

    std::atomic<Result> startResult = Result::Success;
    /// What the following shows report.
    std::atomic<Result> showResult = Result::Success;

    /// Reports a request and its answer. Showing a full-screen ad uses it up; a banner stays.
    void Load(Ad ad, Result result = Result::Success);
    void Expire(Ad ad);
    void Click(Ad ad);
    void Close(Ad ad, Result result = Result::Success);
    void ReportImpression(Ad ad, const std::string& json);

private:
    void DefineAd(Ad ad, std::string_view isAvailableMethod, std::string_view showMethod);
    void ReportConsent();
    /// Calls back with the kind of ad, the details and the unit id.
    void Report(const Proxy& callback, Ad ad, JavaArguments details = {});

    std::optional<bool> consent;
    std::map<Ad, std::string> unitIds;
    std::set<Ad> loaded;
    Proxy onConsentStatus, onImpression, onRequested, onRespond, onShow, onHide, onClick, onExpire;
};

} // namespace brisklane::desktop
