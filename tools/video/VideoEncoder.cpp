#include "tools/video/VideoEncoder.h"

#include "engine/video/ffmpeg/Ffmpeg.h"

#include <algorithm>
#include <optional>

namespace brisklane::tools {
namespace {

using engine::ffmpeg::Check;
using engine::ffmpeg::Owned;

constexpr int PictureQuantizer = 3;

struct OutputCloser {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};

/// One stream of the output, with its encoder.
class StreamWriter {
public:
    StreamWriter(AVFormatContext& output, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
        : output(output), stream(avformat_new_stream(&output, nullptr)),
          codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(*codec);
        Check(avcodec_open2(codec.get(), codec->codec, nullptr));
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
        stream->time_base = codec->time_base;
    }

    [[nodiscard]] const AVCodecContext& Codec() const { return *codec; }

    /// A null frame ends the stream.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(codec.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(&output, packet.get()));
        }
    }

private:
    AVFormatContext& output;
    AVStream* stream;
    Owned<AVCodecContext> codec;
};

void WritePictures(const VideoSource& source, StreamWriter& writer) {
    const Owned<SwsContext> scaler(sws_getContext(source.width, source.height, AV_PIX_FMT_RGBA, source.width,
                                                  source.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                                  nullptr));
    const size_t size = size_t{4} * source.width * source.height;
    std::vector<std::uint8_t> pixels(size + AV_INPUT_BUFFER_PADDING_SIZE);
    const std::array<const std::uint8_t*, 4> planes{pixels.data()};
    const std::array<int, 4> strides{4 * source.width};
    for (int index = 0; index < source.frameCount; ++index) {
        source.draw(index, std::span(pixels).first(size));
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = source.width;
        frame->height = source.height;
        frame->pts = index;
        frame->quality = writer.Codec().global_quality;
        Check(av_frame_get_buffer(frame.get(), 0));
        Check(sws_scale(scaler.get(), planes.data(), strides.data(), 0, source.height, frame->data, frame->linesize));
        writer.Write(frame.get());
    }
    writer.Write(nullptr);
}

void WriteSound(std::span<const float> sound, StreamWriter& writer) {
    const auto frameSize = static_cast<size_t>(writer.Codec().frame_size);
    for (size_t start = 0; start < sound.size(); start += frameSize) {
        const auto samples = sound.subspan(start, std::min(frameSize, sound.size() - start));
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = static_cast<int>(samples.size());
        frame->pts = static_cast<std::int64_t>(start);
        av_channel_layout_default(&frame->ch_layout, 1);
        Check(av_frame_get_buffer(frame.get(), 0));
        std::ranges::copy(samples, reinterpret_cast<float*>(frame->data[0]));
        writer.Write(frame.get());
    }
    writer.Write(nullptr);
}

} // namespace

void EncodeVideo(const VideoSource& source, const std::filesystem::path& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* allocated = nullptr;
    Check(avformat_alloc_output_context2(&allocated, nullptr, "mp4", nullptr));
    const std::unique_ptr<AVFormatContext, OutputCloser> output(allocated);

    StreamWriter pictures(*output, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = source.width;
        codec.height = source.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, source.frameRate};
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        codec.global_quality = PictureQuantizer * FF_QP2LAMBDA;
    });
    std::optional<StreamWriter> sound;
    if (!source.sound.empty())
        sound.emplace(*output, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = VideoSource::SampleRate;
            codec.time_base = {1, VideoSource::SampleRate};
            av_channel_layout_default(&codec.ch_layout, 1);
        });

    Check(avio_open(&output->pb, ("file:" + path.string()).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(output.get(), nullptr));
    WritePictures(source, pictures);
    if (sound)
        WriteSound(source.sound, *sound);
    Check(av_write_trailer(output.get()));
}

} // namespace brisklane::tools
