#pragma once

#include "ads/crosspromo/AdContent.h"

namespace brisklane::ads {

class InterstitialViewController;

/// Keeps the next promotion of one ad type ready to show. Main thread only.
class IAdSource {
public:
    virtual ~IAdSource() = default;

    [[nodiscard]] virtual std::string Identifier() const = 0;
    [[nodiscard]] virtual ads::AdType AdType() const = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    [[nodiscard]] virtual bool IsAdAvailable() const = 0;

    /// Starts a new waterfall.
    virtual void Configure(const AdSourcesConfiguration& context) = 0;
    /// Takes the new promotions and keeps its place among them.
    virtual void Refresh(const AdSourcesConfiguration& context) = 0;
    /// Loads a promotion whenever none is ready, until it is cancelled or has none to offer.
    virtual Task<> RunLoadingCycleAsync(std::shared_ptr<ContentProvider> contentProvider,
                                        CancellationToken cancellationToken) = 0;
    /// When it is busy or has nothing ready, the callback hears so at once and no event is raised.
    virtual void ShowAd(const std::string& placement, ImpressionCallback callback) = 0;
};

/// The waterfall, the retries and the content's life; a derived source says what to download and how to show it.
class CommonAdSource : public IAdSource, public Trackable {
public:
    explicit CommonAdSource(ads::AdType adType) : adType(adType) {}

    [[nodiscard]] std::string Identifier() const final { return EnumName(adType); }
    [[nodiscard]] ads::AdType AdType() const final { return adType; }
    [[nodiscard]] bool IsShowing() const final { return currentAdContent != nullptr; }
    [[nodiscard]] bool IsAdAvailable() const final { return nextAdContent != nullptr; }

    void Configure(const AdSourcesConfiguration& context) final;
    void Refresh(const AdSourcesConfiguration& context) final;
    Task<> RunLoadingCycleAsync(std::shared_ptr<ContentProvider> contentProvider,
                                CancellationToken cancellationToken) final;
    void ShowAd(const std::string& placement, ImpressionCallback callback) final;

    /// They raise the service's events for this source's type.
    void RaiseAdAvailableEvent() const;
    void RaiseAdStartedEvent() const;
    void RaiseAdClosedEvent(const AdImpressionResult& result) const;

protected:
    /// Makes the ready content the one on screen, for a view that will set its result. Null when `ShowAd` would refuse.
    std::shared_ptr<AdContent> CheckoutAdContentToShow(const std::string& placement, ImpressionCallback callback = {});

    virtual Task<std::shared_ptr<AdContent>> LoadAdContentAsync(CrossPromoAdData adData,
                                                                std::shared_ptr<ContentProvider> provider,
                                                                CancellationToken cancellationToken) = 0;
    virtual void ShowAdContent(const std::shared_ptr<AdContent>& content) = 0;

    /// Fails unless it gives a file.
    Task<ContentFile> RequestVideoAsync(std::string url, std::shared_ptr<ContentProvider> provider,
                                        CancellationToken cancellationToken);
    void Log(std::string_view message) const;

private:
    /// Null when every attempt has failed or it was cancelled.
    Task<std::shared_ptr<AdContent>> LoadAdContentInternalAsync(CrossPromoAdData adData,
                                                                std::shared_ptr<ContentProvider> provider,
                                                                CancellationToken cancellationToken);
    void OnAdClosed(const AdImpressionResult& result);

    ads::AdType adType;
    std::optional<AdImpressionWaterfall> impressionQueue;
    std::shared_ptr<AdContent> currentAdContent;
    std::shared_ptr<AdContent> nextAdContent;
};

/// Shows a video, and its end card if it has one, over the whole screen.
class InterstitialAdSource final : public CommonAdSource {
public:
    /// Each show copies the view; without one it copies the shipped template.
    explicit InterstitialAdSource(InterstitialViewController* view = nullptr);

private:
    Task<std::shared_ptr<AdContent>> LoadAdContentAsync(CrossPromoAdData adData,
                                                        std::shared_ptr<ContentProvider> provider,
                                                        CancellationToken cancellationToken) override;
    void ShowAdContent(const std::shared_ptr<AdContent>& content) override;

    Handle<InterstitialViewController> interstitialViewController;
};

/// Its content is checked out by an `InGameVideoViewController`; `ShowAd` raises an error.
class InGameVideoAdSource final : public CommonAdSource {
public:
    InGameVideoAdSource() : CommonAdSource(AdType::InGameVideo) {}

    std::shared_ptr<AdContent> CheckoutAdContentToShowInternal(const std::string& placement) {
        return CheckoutAdContentToShow(placement);
    }

private:
    Task<std::shared_ptr<AdContent>> LoadAdContentAsync(CrossPromoAdData adData,
                                                        std::shared_ptr<ContentProvider> provider,
                                                        CancellationToken cancellationToken) override;
    void ShowAdContent(const std::shared_ptr<AdContent>& content) override;
};

/// Owns a source, and starts and stops its loading cycle.
class AdSourceDirector final : public Trackable {
public:
    explicit AdSourceDirector(std::unique_ptr<IAdSource> adSource) : adSource(std::move(adSource)) {}

    [[nodiscard]] IAdSource& AdSource() const { return *adSource; }

    /// Does nothing while a cycle runs, but raises `InvalidOperationError` while one is shutting down.
    void StartLoadingCycle(std::shared_ptr<ContentProvider> contentProvider);
    Task<> ShutdownLoadingCycle();

private:
    Task<> RunCycleAsync(std::shared_ptr<ContentProvider> contentProvider);

    std::unique_ptr<IAdSource> adSource;
    Task<> loadingCycleTask;
    CancellationSource loadingCycleCancellation;
};

} // namespace brisklane::ads
