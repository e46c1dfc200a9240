/*
 * Keeps one promotion per ad type downloaded ahead of its showing. A director starts the loading
 * cycle, which takes promotions from the waterfall, downloads them with retries and parks the
 * result in `nextAdContent`. Showing moves it to `currentAdContent`, which frees the slot for the
 * next download. The impression result then runs `OnAdClosed`, which disposes the content and
 * raises the closed event. `Configure` has to come before the cycle starts, because a cycle
 * without a queue ends at once.
 */
#include "ads/crosspromo/AdSource.h"

#include "ads/crosspromo/Constants.h"
#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/InterstitialViewController.h"
#include "engine/input/Screen.h"
#include "platform/http/TaskExtensions.h"

namespace brisklane::ads {
namespace {

using platform::TaskExtensions::DelayWithoutException;

constexpr int MaxAttempts = 3;
/// In milliseconds.
constexpr int PollInterval = 1000;
// The pause grows with the attempt: a promotion that fails three times costs 1000 and 2000 ms
// between its attempts, then `PauseAfterFailedLoad` before the cycle takes another.
constexpr int PausePerAttempt = 1000;
constexpr int PauseAfterFailedLoad = 2000;

constexpr auto InterstitialViewPath = "InterstitialPromo/InterstitialView";

} // namespace

void CommonAdSource::Log(std::string_view message) const {
    CrossPromoDebug::Log("[{0}] {1}", Identifier(), message);
}

void CommonAdSource::RaiseAdAvailableEvent() const {
    CrossPromoService::Instance().RaiseAdAvailableEvent(adType);
}

void CommonAdSource::RaiseAdStartedEvent() const {
    CrossPromoService::Instance().RaiseAdStartedEvent(adType);
}

void CommonAdSource::RaiseAdClosedEvent(const AdImpressionResult& result) const {
    CrossPromoService::Instance().RaiseAdClosedEvent(adType, result);
}

void CommonAdSource::Configure(const AdSourcesConfiguration& context) {
    impressionQueue = context.CreateAdImpressionQueue(adType);
}

void CommonAdSource::Refresh(const AdSourcesConfiguration& context) {
    // A type missing from the new configuration keeps its old queue, and a source without a queue
    // does not gain one here; only `Configure` does that.
    if (const auto items = context.CreateAdImpressionQueue(adType); items && impressionQueue)
        impressionQueue->RefreshQueue(*items);
}

// The parameters are taken by value, since a coroutine can outlive the call that started it and
// references could dangle.
Task<> CommonAdSource::RunLoadingCycleAsync(std::shared_ptr<ContentProvider> contentProvider,
                                            CancellationToken cancellationToken) {
    if (!impressionQueue || impressionQueue->Count() == 0) {
        Log("Shutdown loading cycle. Impression queue is empty.");
        co_return;
    }
    while (!cancellationToken.IsCancellationRequested()) {
        // Nothing is loaded while one promotion is ready. The slot is looked at again every
        // `PollInterval`, so the next download starts about a second after a checkout at the
        // latest.
        if (nextAdContent) {
            co_await DelayWithoutException(PollInterval, cancellationToken);
            continue;
        }
        // The queue is tested again on each turn, as `Configure` may have dropped it during a
        // wait. Nothing also comes back when the game of every promotion is installed, and then
        // the cycle ends until the director starts a new one.
        const auto adData = impressionQueue ? impressionQueue->GetNextItem() : std::nullopt;
        if (!adData) {
            Log("Impression queue is empty.");
            break;
        }
        nextAdContent = co_await LoadAdContentInternalAsync(*adData, contentProvider, cancellationToken);
        if (nextAdContent) {
            Log("next ad content is available");
            RaiseAdAvailableEvent();
        } else {
            // The waterfall has already moved on, so the next turn tries the promotion after the
            // failed one.
            co_await DelayWithoutException(PauseAfterFailedLoad, cancellationToken);
        }
    }
    // What is on screen is left to its close handler.
    Log("Exit from loading cycle.");
    if (const auto unused = std::exchange(nextAdContent, nullptr))
        unused->Dispose();
    // Comes after the unused content is released. A cancelled cycle thus ends in `CancelledError`,
    // which `RunCycleAsync` logs as a shutdown, while one that ran out of promotions ends
    // normally.
    cancellationToken.ThrowIfCancellationRequested();
}

Task<std::shared_ptr<AdContent>> CommonAdSource::LoadAdContentInternalAsync(CrossPromoAdData adData,
                                                                            std::shared_ptr<ContentProvider> provider,
                                                                            CancellationToken cancellationToken) {
    for (int attempt = 1; !cancellationToken.IsCancellationRequested(); ++attempt) {
        try {
            co_await platform::TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
            // `adData` is copied and not moved, as a later attempt needs it again.
            co_return co_await LoadAdContentAsync(adData, provider, cancellationToken);
        } catch (const CancelledError&) {
            break;
        } catch (const std::exception&) {
            Log("Failed to download ad content.");
        }
        if (attempt == MaxAttempts) {
            Log("Failed to request ad content.");
            co_return nullptr;
        }
        // The pause stands after the handlers because C++ allows no `co_await` inside one.
        co_await DelayWithoutException(attempt * PausePerAttempt, cancellationToken);
    }
    Log("Cancel to download ad content.");
    co_return nullptr;
}

Task<ContentFile> CommonAdSource::RequestVideoAsync(std::string url, std::shared_ptr<ContentProvider> provider,
                                                    CancellationToken cancellationToken) {
    ContentFile file;
    if (!url.empty())
        file = co_await provider->RequestFileAsync(url, Constants::VideoFileDefaultExtension, Identifier(),
                                                   cancellationToken);
    // An error and not a null file, because `InterstitialAdSource::ShowAdContent` uses the video
    // without checking it.
    if (!file)
        throw IoError("The promotion has no video.");
    co_return file;
}

std::shared_ptr<AdContent> CommonAdSource::CheckoutAdContentToShow(const std::string& placement,
                                                                   ImpressionCallback callback) {
    if (IsShowing() || !IsAdAvailable()) {
        callback({IsShowing() ? AdImpressionStatus::Busy : AdImpressionStatus::NotAvailable, placement});
        return nullptr;
    }
    // Emptying the slot lets the loading cycle fetch the next promotion while this one is on
    // screen.
    currentAdContent = std::exchange(nextAdContent, nullptr);
    currentAdContent->placement = placement;
    // The source's own callback goes first, so by the time the caller's runs, the content is
    // disposed and the source is no longer busy.
    currentAdContent->AddImpressionCallback({this, &CommonAdSource::OnAdClosed});
    currentAdContent->AddImpressionCallback(std::move(callback));
    return currentAdContent;
}

void CommonAdSource::ShowAd(const std::string& placement, ImpressionCallback callback) {
    // This local pointer keeps the content alive while its callbacks run, after `OnAdClosed` has
    // dropped the source's own.
    const auto content = CheckoutAdContentToShow(placement, std::move(callback));
    if (!content)
        return;
    RaiseAdStartedEvent();
    // If the view has set a result before the error, the one set in the handler reaches nobody, as
    // the callbacks are used up by then.
    try {
        ShowAdContent(content);
    } catch (...) {
        // Whoever muted the game at the start must hear of an end, and the source must not stay busy.
        content->SetImpressionResult({AdImpressionStatus::NotSupported, placement});
        throw;
    }
}

void CommonAdSource::OnAdClosed(const AdImpressionResult& result) {
    Log("ShowAdResult: " + result.ToString() + ".");
    // Not null here: the callback is added only after checkout has set the content, and it is
    // called once. The member is emptied before the event, so that its handlers find the source
    // free.
    std::exchange(currentAdContent, nullptr)->Dispose();
    RaiseAdClosedEvent(result);
}

InterstitialAdSource::InterstitialAdSource(InterstitialViewController* view)
    : CommonAdSource(AdType::Interstitial), interstitialViewController(view) {}

Task<std::shared_ptr<AdContent>> InterstitialAdSource::LoadAdContentAsync(CrossPromoAdData adData,
                                                                          std::shared_ptr<ContentProvider> provider,
                                                                          CancellationToken cancellationToken) {
    // The orientation is that of the moment of loading, not of showing. A square screen counts as
    // landscape, and an empty video URL for the chosen orientation is not replaced by the other
    // one.
    const bool isPortrait = Screen::Width() < Screen::Height();
    const std::string videoUrl = isPortrait ? adData.portraitAdUrl : adData.landscapeAdUrl;
    const std::string imageUrl = isPortrait ? adData.adCardPortraitUrl : adData.adCardLandscapeUrl;

    const ContentFile video = co_await RequestVideoAsync(videoUrl, provider, cancellationToken);
    ContentFile image;
    if (imageUrl.empty())
        Log("Failed to download image. Url is null.");
    else
        image = co_await provider->RequestFileAsync(imageUrl, Constants::ImageFileDefaultExtension, Identifier(),
                                                    cancellationToken);
    co_return std::make_shared<AdContent>(std::move(adData), video, image);
}

void InterstitialAdSource::ShowAdContent(const std::shared_ptr<AdContent>& content) {
    CrossPromoDebug::Log(CrossPromoDebug::Interstitial, "Show interstitial '{0}'",
                         content->VideoFile()->Path().string());
    // The template is looked up at the first show without a view and kept for later ones.
    if (!interstitialViewController)
        interstitialViewController =
            Resources::RequireTemplate(InterstitialViewPath).RequireComponent<InterstitialViewController>();
    Instantiate(*interstitialViewController).ShowAd(content);
    CrossPromoService::Instance().ReloadWaterfall();
}

Task<std::shared_ptr<AdContent>> InGameVideoAdSource::LoadAdContentAsync(CrossPromoAdData adData,
                                                                         std::shared_ptr<ContentProvider> provider,
                                                                         CancellationToken cancellationToken) {
    // The portrait video is preferred whatever the screen's shape; the landscape one only stands
    // in when there is none.
    const std::string url = adData.portraitAdUrl.empty() ? adData.landscapeAdUrl : adData.portraitAdUrl;
    const ContentFile video = co_await RequestVideoAsync(url, provider, cancellationToken);
    co_return std::make_shared<AdContent>(std::move(adData), video);
}

void InGameVideoAdSource::ShowAdContent(const std::shared_ptr<AdContent>&) {
    // `ShowAd` answers this with a `NotSupported` result and passes the error on. The content that
    // was ready is used up by then.
    throw InvalidOperationError("Cannot show ad of this type by direct invokation.");
}

void AdSourceDirector::StartLoadingCycle(std::shared_ptr<ContentProvider> contentProvider) {
    if (!loadingCycleTask.IsCompleted()) {
        // A cancelled cycle goes on until its task completes, so wait for the task from
        // `ShutdownLoadingCycle` before starting again.
        if (loadingCycleCancellation.IsCancellationRequested())
            throw InvalidOperationError("Cannot start loading cycle because it's shutting down.");
        return;
    }
    CrossPromoDebug::Log("[{0} Director] Start loading cycle.", adSource->Identifier());
    // A new source has to be in place before `RunCycleAsync` takes its token, or a restart would
    // begin already cancelled.
    loadingCycleCancellation = {};
    loadingCycleTask = RunCycleAsync(std::move(contentProvider));
}

Task<> AdSourceDirector::RunCycleAsync(std::shared_ptr<ContentProvider> contentProvider) {
    // Exceptions stop here, so whoever awaits the shutdown sees the cycle end and not how it
    // failed.
    try {
        co_await adSource->RunLoadingCycleAsync(contentProvider, loadingCycleCancellation.Token());
    } catch (const CancelledError&) {
        CrossPromoDebug::Log("[{0} Director] Shutdown loading cycle.", adSource->Identifier());
    } catch (const std::exception&) {
        CrossPromoDebug::Log(std::current_exception());
    }
}

Task<> AdSourceDirector::ShutdownLoadingCycle() {
    loadingCycleCancellation.Cancel();
    return loadingCycleTask;
}

} // namespace brisklane::ads
