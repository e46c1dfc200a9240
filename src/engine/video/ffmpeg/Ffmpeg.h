/*
 * Wraps FFmpeg objects in unique pointers with the matching free function, and turns negative
 * result codes into exceptions.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <memory>
#include <stdexcept>

/// Ownership and error handling for FFmpeg's C interface.
namespace brisklane::engine::ffmpeg {

// Most of these functions want the address of a pointer, which they set to null; the by-value
// parameter provides one.
struct Deleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Passes results of zero or more through, so a call can be checked inside an expression.
inline int Check(int result) {
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

} // namespace brisklane::engine::ffmpeg
