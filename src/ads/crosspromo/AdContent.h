#pragma once

#include "ads/crosspromo/ContentProvider.h"

namespace brisklane::ads {

using ImpressionCallback = Action<const AdImpressionResult&>;

/// A promotion with its media on the device. It holds a reference to each file until it is disposed.
class AdContent {
public:
    /// The end card may be null.
    AdContent(CrossPromoAdData adData, ContentFile videoFile, ContentFile imageFile = nullptr);
    AdContent(const AdContent&) = delete;
    AdContent& operator=(const AdContent&) = delete;

    [[nodiscard]] const CrossPromoAdData& AdData() const { return adData; }
    /// Null once it is disposed.
    [[nodiscard]] const ContentFile& VideoFile() const { return videoFile; }
    [[nodiscard]] const ContentFile& ImageFile() const { return imageFile; }

    void AddImpressionCallback(ImpressionCallback callback) { callbacks.push_back(std::move(callback)); }
    /// Only the first result reaches the callbacks.
    void SetImpressionResult(const AdImpressionResult& result);
    void Dispose();

    std::string placement;

private:
    CrossPromoAdData adData;
    ContentFile videoFile;
    ContentFile imageFile;
    std::vector<ImpressionCallback> callbacks;
};

} // namespace brisklane::ads
