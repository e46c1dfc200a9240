#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brisklane::engine {

struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    std::int64_t frameCount = 0;
};

/// The boundary of the decoder module, which is opened at the first video because its libraries load slowly.
/// One thread at a time may use a decoder. Every failure is a `std::runtime_error`.
class VideoDecoder {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    virtual ~VideoDecoder() = default;

    [[nodiscard]] virtual VideoInfo Info() const = 0;
    /// The whole sound track, interleaved; empty when there is none.
    [[nodiscard]] virtual std::vector<std::int16_t> ReadSound() = 0;

    /// Decodes up to the picture that is showing at that time. False when the video ends before it.
    virtual bool AdvanceTo(double seconds) = 0;
    virtual void Rewind() = 0;
    /// The last picture decoded, as RGBA with the bottom row first; valid until the next call.
    [[nodiscard]] virtual std::span<const std::uint8_t> Pixels() = 0;
};

} // namespace brisklane::engine

/// The module's one export. The caller owns the result.
extern "C" [[gnu::visibility("default")]] brisklane::engine::VideoDecoder* BrisklaneOpenVideo(const char* path);
