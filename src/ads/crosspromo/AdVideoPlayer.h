#pragma once

#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace brisklane::engine {
class VideoPlayer;
}

namespace brisklane::ads {

/// Shows a promotion's video. Its object also needs a `VideoPlayer`, a `RawImage` and an `AspectRatioFitter`.
class AdVideoPlayer final : public Component {
public:
    /// How much of a video must have played for it to count as watched.
    static constexpr float WatchedProgress = 0.8f;

    Event<AdVideoPlayer&> PrepareCompleted;
    Event<AdVideoPlayer&> LoopPointReached;
    Event<AdVideoPlayer&, const std::string&> ErrorReceived;
    Event<> VideoPlayStarted;
    Event<> VideoPlayPaused;
    Event<> VideoPlayStopped;

    void OpenUrl(const std::filesystem::path& url);
    /// Before the video is prepared it waits for that.
    void Play();
    void Pause();
    void Stop();
    void SetLooping(bool isLooping);

    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] bool IsPlaying() const;
    /// Whether it has reached its end since it was last started.
    [[nodiscard]] bool IsWatched() const { return isWatched; }
    void SetIsWatched(bool value) { isWatched = value; }
    /// From 0 to 1; 0 unless it is ready.
    [[nodiscard]] float Progress() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    [[nodiscard]] VideoPlayer& Player() const;
    void OnVideoPrepareCompleted();
    void OnErrorReceived(const std::string& message);
    void OnLoopPointReached();

    bool isPlayInvoked = false;
    bool isWatched = false;
};

} // namespace brisklane::ads
