/*
 * Decodes a video file with FFmpeg into RGBA pictures and 16-bit stereo sound. A Track opens the
 * file and yields the frames of one stream. FfmpegDecoder keeps one Track for pictures and holds
 * two frames, the one showing and the one after it, so that AdvanceTo knows when to move on.
 * Pixels converts the showing frame on request, and ReadSound uses a Track of its own.
 */
#include "engine/video/VideoDecoder.h"
#include "engine/video/ffmpeg/Ffmpeg.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brisklane::engine::ffmpeg {
namespace {

constexpr int MaxSide = 4096;
// Five minutes of stereo: 300 * 44100 * 2 = 26,460,000 values.
constexpr size_t MaxSoundSamples = size_t{300} * VideoDecoder::SampleRate * VideoDecoder::Channels;
/// The scaler's vector code may write a little past the end of a row.
constexpr size_t RowOverrun = 64;

struct InputCloser {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};

/// The decoded frames of a file's best stream of one kind.
class Track {
public:
    Track(const std::string& path, AVMediaType kind) {
        // Videos are downloaded, and a playlist in disguise must not open other files or addresses.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm", 0);
        AVFormatContext* opened = nullptr;
        // The prefix makes FFmpeg take the whole name as a path, even one with a colon that could
        // pass for a protocol.
        const int result = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
        // Freed before the check, which may throw. A failed open leaves no context behind to
        // close.
        av_dict_free(&options);
        Check(result);
        input.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr));

        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(opened, kind, -1, -1, &decoder, 0);
        // Without such a stream, or a decoder for it, the track stays empty and Exists tells the
        // caller.
        if (index < 0)
            return;
        stream = opened->streams[index];
        codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        // Must be set before the codec is opened. It limits the area only: 8000 by 2000 passes
        // here and is refused by the side check in FfmpegDecoder.
        codec->max_pixels = std::int64_t{MaxSide} * MaxSide;
        Check(avcodec_open2(codec.get(), decoder, nullptr));
    }

    [[nodiscard]] bool Exists() const { return stream != nullptr; }
    [[nodiscard]] double FrameRate() const { return av_q2d(av_guess_frame_rate(input.get(), stream, nullptr)); }
    // Some containers give no length for a stream; the length of the whole file, in units of
    // AV_TIME_BASE, then stands in.
    [[nodiscard]] double Duration() const {
        return stream->duration > 0 ? Seconds(stream->duration) : static_cast<double>(input->duration) / AV_TIME_BASE;
    }
    // With a time base of 1/90000, 45000 ticks are 0.5 seconds.
    [[nodiscard]] double Seconds(std::int64_t ticks) const {
        return static_cast<double>(ticks) * av_q2d(stream->time_base);
    }

    /// False at the end of the stream.
    bool Read(AVFrame& frame) {
        // One packet may yield no frame or several, so the codec is asked first and fed only when
        // it answers EAGAIN. At the end of the file an empty packet makes it release the frames it
        // still holds, after which it reports the end. Packets of other streams are dropped.
        while (true) {
            const int received = avcodec_receive_frame(codec.get(), &frame);
            if (received != AVERROR(EAGAIN))
                return received != AVERROR_EOF && Check(received) == 0;
            av_packet_unref(packet.get());
            if (const int read = av_read_frame(input.get(), packet.get()); read == AVERROR_EOF)
                Check(avcodec_send_packet(codec.get(), nullptr));
            else if (Check(read) == 0 && packet->stream_index == stream->index)
                Check(avcodec_send_packet(codec.get(), packet.get()));
        }
    }

    void Rewind() {
        Check(avformat_seek_file(input.get(), stream->index, INT64_MIN, 0, INT64_MAX, 0));
        // Discards frames from before the seek and ends the drained state, in which the codec
        // would go on reporting the end.
        avcodec_flush_buffers(codec.get());
    }

private:
    std::unique_ptr<AVFormatContext, InputCloser> input;
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
};

class FfmpegDecoder final : public VideoDecoder {
public:
    explicit FfmpegDecoder(std::string file) : path(std::move(file)), pictures(path, AVMEDIA_TYPE_VIDEO) {
        if (!pictures.Exists())
            throw std::runtime_error("The file has no video stream that can be decoded");
        Start();
        info = {.width = current->width, .height = current->height, .frameRate = pictures.FrameRate()};
        // Written as a negated range so that a rate that is not a number is refused as well.
        if (std::max(info.width, info.height) > MaxSide || !(info.frameRate >= 1 && info.frameRate <= 240))
            throw std::runtime_error("The video's size or frame rate is not supported");
        // A length of 10.01 seconds at 29.97 gives 300. The minimum of 1 keeps the last index,
        // count minus one, from going negative.
        info.frameCount = std::max<std::int64_t>(1, std::llround(pictures.Duration() * info.frameRate));
    }

    [[nodiscard]] VideoInfo Info() const override { return info; }

    std::vector<std::int16_t> ReadSound() override {
        // A second opening of the file, so reading the sound to its end does not move the picture
        // track.
        Track sound(path, AVMEDIA_TYPE_AUDIO);
        const Owned<SwrContext> resampler(swr_alloc());
        const Owned<AVFrame> decoded(av_frame_alloc());
        std::vector<std::int16_t> samples;
        // The limit is tested before each frame, so the result can exceed it by part of one frame.
        while (sound.Exists() && samples.size() < MaxSoundSamples && sound.Read(*decoded)) {
            // A fresh frame each time lets the resampler allocate a buffer that fits this output.
            const Owned<AVFrame> converted(av_frame_alloc());
            converted->format = AV_SAMPLE_FMT_S16;
            converted->sample_rate = SampleRate;
            av_channel_layout_default(&converted->ch_layout, Channels);
            // Some files state only a number of channels; the usual layout for that number is
            // used, such as stereo for 2.
            if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
            Check(swr_convert_frame(resampler.get(), converted.get(), decoded.get()));
            const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            // The frame counts samples per channel: 1024 of them are 2048 values.
            samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * Channels);
        }
        return samples;
    }

    // Moves forward only; going back takes a Rewind. Half a frame of slack absorbs rounded
    // timestamps. At 25 pictures a second the slack is 0.02, so 0.04 shows the picture stamped
    // 0.04 and leaves the one at 0.08 waiting. If 0.08 is the last, a request for 0.12 returns
    // false.
    bool AdvanceTo(double seconds) override {
        const double halfFrame = 0.5 / info.frameRate;
        while (hasNext && TimeOf(*next) <= seconds + halfFrame) {
            current.swap(next);
            hasNext = pictures.Read(*next);
        }
        return hasNext || seconds < TimeOf(*current) + halfFrame;
    }

    void Rewind() override {
        pictures.Rewind();
        Start();
    }

    std::span<const std::uint8_t> Pixels() override {
        // The call reuses the old scaler or frees it, hence the release. Frames may change size or
        // format midway, but the output keeps the size in info.
        scaler.reset(sws_getCachedContext(scaler.release(), current->width, current->height,
                                          static_cast<AVPixelFormat>(current->format), info.width, info.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler)
            throw std::runtime_error("The video's pixel format is not supported");
        const size_t row = size_t{4} * info.width;
        // Rounds up to a multiple of 64 with at least 64 bytes to spare: a width of 100 has rows
        // of 400 bytes and a stride of 512.
        const size_t stride = (row + 2 * RowOverrun - 1) / RowOverrun * RowOverrun;
        topDown.resize(stride * info.height);
        const std::array<std::uint8_t*, 4> planes{topDown.data()};
        const std::array<int, 4> strides{static_cast<int>(stride)};
        Check(sws_scale(scaler.get(), current->data, current->linesize, 0, current->height, planes.data(),
                        strides.data()));
        pixels.resize(row * info.height);
        // Reverses the row order and drops the padding.
        for (int y = 0; y < info.height; ++y)
            std::copy_n(&topDown[stride * (info.height - 1 - y)], row, &pixels[row * y]);
        return pixels;
    }

private:
    void Start() {
        if (!pictures.Read(*current))
            throw std::runtime_error("The video has no pictures");
        // A stream need not begin at zero, so times count from its first picture.
        startTime = pictures.Seconds(current->best_effort_timestamp);
        hasNext = pictures.Read(*next);
    }

    [[nodiscard]] double TimeOf(const AVFrame& frame) const {
        return pictures.Seconds(frame.best_effort_timestamp) - startTime;
    }

    // Declared before pictures, whose constructor reads it.
    std::string path;
    Track pictures;
    VideoInfo info;
    Owned<AVFrame> current{av_frame_alloc()};
    Owned<AVFrame> next{av_frame_alloc()};
    bool hasNext = false;
    double startTime = 0;
    Owned<SwsContext> scaler;
    std::vector<std::uint8_t> topDown;
    std::vector<std::uint8_t> pixels;
};

} // namespace
} // namespace brisklane::engine::ffmpeg

brisklane::engine::VideoDecoder* BrisklaneOpenVideo(const char* path) {
    // The static runs this once; the log level holds for the whole process.
    [[maybe_unused]] static const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);
    return new brisklane::engine::ffmpeg::FfmpegDecoder(path);
}
