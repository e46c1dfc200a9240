#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace brisklane::tools {

struct VideoSource {
    static constexpr int SampleRate = 44100;

    /// Both even.
    int width = 0;
    int height = 0;
    int frameRate = 30;
    int frameCount = 0;
    /// Fills one picture: RGBA, top row first.
    std::function<void(int frame, std::span<std::uint8_t> pixels)> draw;
    /// Mono, from -1 to 1; empty for a silent video.
    std::vector<float> sound;
};

/// Writes an MP4 file with the encoders that every build of FFmpeg has. A failure raises `std::runtime_error`.
void EncodeVideo(const VideoSource& source, const std::filesystem::path& path);

} // namespace brisklane::tools
