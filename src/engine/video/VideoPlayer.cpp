/*
 * Plays a video by sharing the work between the main thread and workers. Prepare starts Open,
 * which has a worker open the file, read its sound and convert the first picture. OnUpdate then
 * keeps the clock and starts a Decode when another picture is due. Both run as the single task in
 * work, which keeps two jobs from using the decoder at once. Stop clears the state, and errors go
 * through Fail.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace brisklane::engine {
namespace {

// The picture is a view into the decoder's own buffer, so the decoder travels with it to keep it
// alive.
struct OpenedVideo {
    std::shared_ptr<VideoDecoder> decoder;
    std::vector<std::int16_t> sound;
    std::span<const std::uint8_t> firstPicture;
};

std::shared_ptr<VideoDecoder> OpenDecoder(const std::filesystem::path& file) {
    const auto module = Runtime::ShareFolder() / "../../lib/brisklane/video-decoder.so";
    // NODELETE keeps the module mapped for the life of the process, so the code behind a decoder's
    // virtual calls and destructor stays in place.
    void* library = dlopen(module.c_str(), RTLD_LAZY | RTLD_NODELETE);
    if (!library)
        throw IoError(dlerror());
    const auto open = reinterpret_cast<decltype(&BrisklaneOpenVideo)>(dlsym(library, "BrisklaneOpenVideo"));
    return std::shared_ptr<VideoDecoder>(open(file.c_str()));
}

OpenedVideo OpenVideo(const std::filesystem::path& file) {
    const std::shared_ptr<VideoDecoder> decoder = OpenDecoder(file);
    // Braces evaluate from left to right, so the picture is fetched after the sound is read.
    return {decoder, decoder->ReadSound(), decoder->Pixels()};
}

/// Gives no pixels past the end.
Task<std::span<const std::uint8_t>> DecodeOnWorker(std::shared_ptr<VideoDecoder> decoder, bool rewind, double seconds) {
    // The job owns a share of the decoder, so a Stop while it runs cannot destroy the decoder
    // under it.
    return RunOnWorker([decoder = std::move(decoder), rewind, seconds] {
        if (rewind)
            decoder->Rewind();
        return decoder->AdvanceTo(seconds) ? decoder->Pixels() : std::span<const std::uint8_t>();
    });
}

Task<OpenedVideo> OpenOnWorker(std::filesystem::path file) {
    return RunOnWorker([file = std::move(file)] { return OpenVideo(file); });
}

} // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("isLooping", &VideoPlayer::isLooping);
}

void VideoPlayer::Prepare(std::filesystem::path videoFile) {
    // Stop also clears shouldPlay, so Play has to come after Prepare.
    Stop();
    file = std::move(videoFile);
    work = Open();
}

void VideoPlayer::Play() {
    shouldPlay = true;
    if (sound)
        sound->Resume();
}

void VideoPlayer::Pause() {
    shouldPlay = false;
    if (sound)
        sound->Pause();
}

void VideoPlayer::Stop() {
    // Dropped first, so that the old task does not go on to fill in the fields cleared below.
    std::exchange(work, {}).Abandon();
    if (sound)
        sound->SetClip(nullptr);
    decoder = nullptr;
    texture = nullptr;
    info = {};
    frame = 0;
    shouldPlay = false;
    isAtStart = true;
    needsRewind = false;
}

void VideoPlayer::OnUpdate() {
    if (!IsPlaying())
        return;
    if (std::exchange(isAtStart, false)) {
        position = 0;
        sound->Play();
    }
    // A long stall moves the video on by at most MaxDeltaTime.
    position += std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    // At 30 pictures a second, 0.1 seconds gives picture 3; the tolerance stops a product just
    // under 3 from being cut to 2.
    const auto due = static_cast<std::int64_t>(position * info.frameRate + Time::Tolerance);
    // While a job runs the clock goes on, so slow decoding skips pictures. The rewind flag matters
    // for a video of one picture, where due and frame are both 0 on a restart.
    if (work.IsCompleted() && (due != frame || needsRewind))
        work = Decode(due);
}

Task<> VideoPlayer::Open() {
    try {
        const auto opening = OpenOnWorker(file);
        // Puts the outcome in a later frame, even if the worker is done at once.
        co_await Yield();
        OpenedVideo opened = co_await opening;
        decoder = std::move(opened.decoder);
        info = decoder->Info();
        texture = std::make_shared<Texture>(info.width, info.height);
        texture->Write(texture->Bounds(), opened.firstPicture);

        sound = Owner().GetComponent<AudioSource>();
        if (!sound)
            sound = Owner().AddComponent<AudioSource>();
        if (!opened.sound.empty())
            sound->SetClip(
                std::make_shared<AudioClip>(std::move(opened.sound), VideoDecoder::Channels, VideoDecoder::SampleRate));
    } catch (const std::runtime_error& error) {
        Fail(error);
        co_return;
    }
    PrepareCompleted.RaiseGuarded();
}

Task<> VideoPlayer::Decode(std::int64_t index) {
    try {
        const auto decoding =
            DecodeOnWorker(decoder, std::exchange(needsRewind, false), static_cast<double>(index) / info.frameRate);
        co_await Yield();
        if (const auto pixels = co_await decoding; !pixels.empty()) {
            texture->Write(texture->Bounds(), pixels);
            frame = index;
            // A file that states a length cannot keep a player waiting beyond it.
            if (frame < info.frameCount)
                co_return;
        }
    } catch (const std::runtime_error& error) {
        Fail(error);
        co_return;
    }
    // Reached when no picture is left or the index is at the stated count: with 90 pictures, index
    // 90 ends here and frame becomes 89.
    frame = info.frameCount - 1;
    shouldPlay = shouldPlay && isLooping;
    isAtStart = true;
    needsRewind = true;
    LoopPointReached.RaiseGuarded();
}

void VideoPlayer::Fail(const std::exception& error) {
    // Stop leaves the file name alone for the message, and comes first so that a handler may
    // prepare another video.
    Stop();
    ErrorReceived.RaiseGuarded(fmt::format("Cannot play {}: {}", file.string(), error.what()));
}

VideoInfo ProbeVideo(const std::filesystem::path& file) {
    const std::shared_ptr<VideoDecoder> decoder = OpenDecoder(file);
    // Called only for its error, when the pixel format cannot be converted.
    static_cast<void>(decoder->Pixels());
    return decoder->Info();
}

void RegisterVideoTypes() {
    RegisterTypes<VideoPlayer>();
}

} // namespace brisklane::engine
