#pragma once

#include "ads/crosspromo/AdContent.h"

namespace brisklane::ads {

/// Keeps the next promotion of one ad type ready to show. Main thread only.
class AdSource : public Trackable {
public:
    explicit AdSource(ads::AdType adType) : adType(adType) {}

    [[nodiscard]] ads::AdType AdType() const { return adType; }
    [[nodiscard]] std::string Identifier() const { return EnumName(adType); }
    [[nodiscard]] bool IsShowing() const { return currentAdContent != nullptr; }
    [[nodiscard]] bool IsAdAvailable() const { return nextAdContent != nullptr; }

    /// Starts a new waterfall.
    void Configure(const AdSourcesConfiguration& context);
    /// Takes the new promotions and keeps its place among them.
    void Refresh(const AdSourcesConfiguration& context);
    /// Loads a promotion whenever none is ready, until it is cancelled or has none to offer.
    Task<> RunLoadingCycleAsync(std::shared_ptr<ContentProvider> contentProvider, CancellationToken cancellationToken);

    /// When it is busy or has nothing ready, the callback hears so at once and no event is raised.
    void ShowAd(const std::string& placement, ImpressionCallback callback = {});
    /// Makes the ready content the one on screen, for a view that will set its result. Null in the same two cases.
    std::shared_ptr<AdContent> CheckoutAdContentToShow(const std::string& placement, ImpressionCallback callback = {});

protected:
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
    Task<std::shared_ptr<AdContent>> LoadWithRetriesAsync(CrossPromoAdData adData,
                                                          std::shared_ptr<ContentProvider> provider,
                                                          CancellationToken cancellationToken);
    void OnAdClosed(const AdImpressionResult& result);

    ads::AdType adType;
    std::optional<AdImpressionWaterfall> impressionQueue;
    std::shared_ptr<AdContent> currentAdContent;
    std::shared_ptr<AdContent> nextAdContent;
};

/// Shows a video, and its end card if it has one, over the whole screen.
class InterstitialAdSource final : public AdSource {
public:
    InterstitialAdSource() : AdSource(AdType::Interstitial) {}

private:
    Task<std::shared_ptr<AdContent>> LoadAdContentAsync(CrossPromoAdData adData,
                                                        std::shared_ptr<ContentProvider> provider,
                                                        CancellationToken cancellationToken) override;
    void ShowAdContent(const std::shared_ptr<AdContent>& content) override;
};

/// Its content is checked out by an `InGameVideoViewController`; `ShowAd` raises an error.
class InGameVideoAdSource final : public AdSource {
public:
    InGameVideoAdSource() : AdSource(AdType::InGameVideo) {}

private:
    Task<std::shared_ptr<AdContent>> LoadAdContentAsync(CrossPromoAdData adData,
                                                        std::shared_ptr<ContentProvider> provider,
                                                        CancellationToken cancellationToken) override;
    void ShowAdContent(const std::shared_ptr<AdContent>& content) override;
};

/// Owns a source, and starts and stops its loading cycle.
class AdSourceDirector final : public Trackable {
public:
    explicit AdSourceDirector(std::unique_ptr<ads::AdSource> adSource) : adSource(std::move(adSource)) {}

    [[nodiscard]] ads::AdSource& AdSource() const { return *adSource; }

    /// Does nothing while a cycle runs, but raises `InvalidOperationError` while one is shutting down.
    void StartLoadingCycle(std::shared_ptr<ContentProvider> contentProvider);
    Task<> ShutdownLoadingCycle();

private:
    Task<> RunCycleAsync(std::shared_ptr<ContentProvider> contentProvider);

    std::unique_ptr<ads::AdSource> adSource;
    Task<> loadingCycleTask;
    CancellationSource loadingCycleCancellation;
};

} // namespace brisklane::ads
