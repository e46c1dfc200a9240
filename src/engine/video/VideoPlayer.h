#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace brisklane::engine {

/// Plays an MP4 or WebM file into a texture, whatever the time scale. Workers do the decoding, and the events come on
/// the main thread. The sound goes through the object's `AudioSource`, which is added if there is none. Disabling the
/// player stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    Event<> PrepareCompleted;
    /// The player has stopped. The message names the file.
    Event<const std::string&> ErrorReceived;
    /// The end was reached: a looping video starts again, any other stays on its last picture.
    Event<> LoopPointReached;

    /// Stops, and begins to open the file. `PrepareCompleted` or `ErrorReceived` follows in a later frame.
    void Prepare(std::filesystem::path videoFile);
    /// Starts, resumes, or starts over after the end. Before the video is prepared it waits for that.
    void Play();
    void Pause();
    /// Closes the video, and drops a preparation that is under way.
    void Stop();

    [[nodiscard]] bool IsPrepared() const { return decoder != nullptr; }
    [[nodiscard]] bool IsPlaying() const { return IsPrepared() && shouldPlay; }
    [[nodiscard]] bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }

    /// These are zero or null until the video is prepared.
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    [[nodiscard]] int Width() const { return info.width; }
    [[nodiscard]] int Height() const { return info.height; }
    [[nodiscard]] std::int64_t FrameCount() const { return info.frameCount; }
    /// The index of the picture in the texture.
    [[nodiscard]] std::int64_t Frame() const { return frame; }

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    Task<> Open();
    Task<> Decode(std::int64_t index);
    void Fail(const std::exception& error);

    bool isLooping = false;

    std::filesystem::path file;
    std::shared_ptr<VideoDecoder> decoder;
    VideoInfo info;
    std::shared_ptr<Texture> texture;
    Handle<AudioSource> sound;
    /// The one job that is using the decoder.
    Task<> work;
    double position = 0;
    std::int64_t frame = 0;
    bool shouldPlay = false;
    bool isAtStart = true;
    bool needsRewind = false;
};

/// Opens the file and converts its first picture, which is what a player does before `PrepareCompleted`; the sound is
/// left alone. Raises `std::runtime_error` for a file that a player could not open. Blocks: call it on a worker.
VideoInfo ProbeVideo(const std::filesystem::path& file);

void RegisterVideoTypes();

} // namespace brisklane::engine
