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
    /// Empty when there is no such file.
    [[nodiscard]] std::filesystem::path VideoPath() const { return videoFile ? videoFile->Path() : ""; }
    [[nodiscard]] std::filesystem::path ImagePath() const { return imageFile ? imageFile->Path() : ""; }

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
