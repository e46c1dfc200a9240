/*
 * Takes a reference to each media file on construction and gives it back once on disposal, however
 * often that is called.
 */
#include "ads/crosspromo/AdContent.h"

namespace brisklane::ads {

AdContent::AdContent(CrossPromoAdData adData, ContentFile video, ContentFile image)
    : adData(std::move(adData)), videoFile(std::move(video)), imageFile(std::move(image)) {
    for (const ContentFile& file : {videoFile, imageFile})
        if (file)
            file->RetainReference();
}

void AdContent::SetImpressionResult(const AdImpressionResult& result) {
    // The list is taken out first, since `CommonAdSource::OnAdClosed` disposes the content, which
    // clears `callbacks` in the middle of the loop.
    for (const ImpressionCallback& callback : std::exchange(callbacks, {}))
        Guarded([&] { callback(result); });
}

void AdContent::Dispose() {
    callbacks.clear();
    for (const ContentFile& file : {std::exchange(videoFile, {}), std::exchange(imageFile, {})})
        if (file)
            file->ReleaseReference();
}

} // namespace brisklane::ads
