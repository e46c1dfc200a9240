/*
 * Drives the engine's video player through prepare, play and stop, and shows its picture on the
 * same object. `OpenUrl` starts preparing a video, and a `Play` that comes too early is remembered
 * in `isPlayInvoked` and carried out when preparation completes. The engine's events are heard
 * only between `OnEnable` and `OnDisable`, so a preparation that ends outside that time starts
 * nothing here.
 */
#include "ads/crosspromo/AdVideoPlayer.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "engine/ui/Graphic.h"
#include "engine/video/VideoPlayer.h"

namespace brisklane::ads {
namespace {

constexpr auto LogTag = CrossPromoDebug::VideoPlayer;

} // namespace

VideoPlayer& AdVideoPlayer::Player() const {
    return Owner().RequireComponent<VideoPlayer>();
}

void AdVideoPlayer::OnEnable() {
    Player().PrepareCompleted.Subscribe(this, &AdVideoPlayer::OnVideoPrepareCompleted);
    Player().ErrorReceived.Subscribe(this, &AdVideoPlayer::OnErrorReceived);
    Player().LoopPointReached.Subscribe(this, &AdVideoPlayer::OnLoopPointReached);
}

void AdVideoPlayer::OnDisable() {
    Player().PrepareCompleted.Unsubscribe(this, &AdVideoPlayer::OnVideoPrepareCompleted);
    Player().ErrorReceived.Unsubscribe(this, &AdVideoPlayer::OnErrorReceived);
    Player().LoopPointReached.Unsubscribe(this, &AdVideoPlayer::OnLoopPointReached);
}

void AdVideoPlayer::OpenUrl(const std::filesystem::path& url) {
    // `Stop` also forgets a waiting `Play`, so a caller has to call `Play` after `OpenUrl`, not
    // before it.
    Stop();
    isWatched = false;
    CrossPromoDebug::Log(LogTag, "OpenUrl: {0}", url.string());
    Player().Prepare(url);
}

void AdVideoPlayer::Play() {
    if (IsPlaying())
        return;
    // Set when the video is not prepared yet and cleared when it is, so the retry from
    // `OnVideoPrepareCompleted` cannot start it twice.
    isPlayInvoked = !IsReady();
    if (isPlayInvoked)
        return;
    isWatched = false;
    Owner().RequireComponent<RawImage>().SetEnabled(true);
    Player().Play();
    CrossPromoDebug::Log(LogTag, "PLAY");
    VideoPlayStarted.Raise();
}

void AdVideoPlayer::Pause() {
    Player().Pause();
    CrossPromoDebug::Log(LogTag, "PAUSE");
    VideoPlayPaused.Raise();
}

void AdVideoPlayer::Stop() {
    isPlayInvoked = false;
    Owner().RequireComponent<RawImage>().SetEnabled(false);
    Player().Stop();
    CrossPromoDebug::Log(LogTag, "STOP");
    VideoPlayStopped.Raise();
}

void AdVideoPlayer::SetLooping(bool isLooping) {
    Player().SetLooping(isLooping);
}

bool AdVideoPlayer::IsReady() const {
    return Player().IsPrepared();
}

bool AdVideoPlayer::IsPlaying() const {
    return Player().IsPlaying();
}

float AdVideoPlayer::Progress() const {
    const VideoPlayer& player = Player();
    // Frame 30 of 120 gives 0.25; the test for zero frames avoids a division by zero.
    return player.FrameCount() > 0 ? static_cast<float>(player.Frame()) / static_cast<float>(player.FrameCount()) : 0;
}

void AdVideoPlayer::OnVideoPrepareCompleted() {
    const VideoPlayer& player = Player();
    CrossPromoDebug::Log(LogTag, "OnVideoPrepareCompleted: resolution {0}x{1}", player.Width(), player.Height());
    Owner().RequireComponent<RawImage>().SetTexture(player.GetTexture());
    Owner().RequireComponent<AspectRatioFitter>().aspectRatio =
        static_cast<float>(player.Width()) / static_cast<float>(player.Height());
    if (isPlayInvoked)
        Play();
    PrepareCompleted.Raise(*this);
}

void AdVideoPlayer::OnErrorReceived(const std::string& message) {
    CrossPromoDebug::Log(LogTag, "OnErrorReceived: {0}", message);
    // Stopping first drops a waiting `Play` and hides the image, so listeners get
    // `VideoPlayStopped` before `ErrorReceived`.
    Stop();
    ErrorReceived.Raise(*this, message);
}

void AdVideoPlayer::OnLoopPointReached() {
    isWatched = true;
    LoopPointReached.Raise(*this);
}

} // namespace brisklane::ads
