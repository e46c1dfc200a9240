/*
 * Renders a short film from SVG pictures that move over a background, with a synthesised melody,
 * and a still picture to go with it. ReadLayers turns the recipe into pictures with timed keys,
 * PoseAt interpolates those keys, and Draw blends a posed picture onto the canvas. The encoder
 * gets a callback that composes a frame on request, so the frames are not held in memory together
 * here.
 */
#include "tools/content/VideoStage.h"

#include "tools/content/Files.h"
#include "tools/content/Picture.h"
#include "tools/video/VideoEncoder.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace brisklane::tools {
namespace {

constexpr int FrameRate = 30;

// The order must match EaseNames, whose index is cast to this type, and the shares in PoseAt,
// which are indexed by it.
enum class Ease { Smooth, Linear, In, Out };
constexpr std::string_view EaseNames[] = {"smooth", "linear", "in", "out"};

struct Pose {
    glm::vec2 at{0};
    glm::vec2 scale{1};
    float turn = 0;
};

struct Key {
    float time = 0;
    Pose pose;
    // Shapes the movement that arrives at this key, not the one that leaves it.
    Ease ease = Ease::Smooth;
};

struct Layer {
    Picture picture;
    std::vector<Key> keys;
};

/// What a key leaves out stays as in the one before.
Key ReadKey(const Recipe& recipe, const Pose& before) {
    // The time and the ease are not carried over: left out, they are 0 and Smooth.
    const auto ease = recipe.Find("ease");
    return {recipe.Get("time", 0.0f),
            {recipe.Get("at", before.at), recipe.Get("scale", before.scale), recipe.Get("turn", before.turn)},
            ease ? static_cast<Ease>(ease->OneOf(EaseNames)) : Ease::Smooth};
}

/// A layer plays a shared motion, moved in time and space, or stands still.
std::vector<Layer> ReadLayers(Job& job, const Recipe& list) {
    std::vector<Layer> layers;
    for (const Recipe& recipe : list.Items()) {
        std::string svg = job.Read(recipe.Get<std::string>("picture"));
        // Puts the attribute directly after the tag name, where it sets the colour that
        // currentColor refers to in the drawing.
        if (const auto color = recipe.Find("color"))
            svg.insert(svg.find("<svg") + 4, fmt::format(" color=\"{}\"", color->As<std::string>()));
        const Key base = ReadKey(recipe, {});
        Layer& layer = layers.emplace_back(Layer{RenderSvg(svg), {}});
        if (const auto motion = recipe.Find("motion")) {
            Pose pose;
            for (const Recipe& item : job.SourceRecipe()["motions"][motion->As<std::string>()].Items()) {
                // The pose is kept in the motion's own terms, and the layer's base is applied just
                // to the stored key; otherwise inherited values would take on the base repeatedly.
                // With a base time of 2, a key at 0.5 plays at 2.5.
                const Key key = ReadKey(item, pose);
                pose = key.pose;
                layer.keys.push_back(
                    {base.time + key.time,
                     {base.pose.at + pose.at, base.pose.scale * pose.scale, base.pose.turn + pose.turn},
                     key.ease});
            }
        }
        // No motion, or an empty one, leaves a single key. PoseAt relies on there being at least
        // one.
        if (layer.keys.empty())
            layer.keys.push_back(base);
    }
    return layers;
}

Pose PoseAt(const std::vector<Key>& keys, float time) {
    // Keys must be in order of time. The search finds the first key strictly later than the time,
    // so the division below is not by zero even if two keys share a time; the picture then jumps
    // to the later one. Outside the keys, the nearest end pose holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().pose : next->pose;
    const Key& previous = next[-1];
    const float t = (time - previous.time) / (next->time - previous.time);
    // Halfway, at t = 0.5, these are 0.5, 0.5, 0.25 and 0.75.
    const float shares[] = {t * t * (3 - 2 * t), t, t * t, t * (2 - t)};
    const float share = shares[static_cast<int>(next->ease)];
    return {glm::mix(previous.pose.at, next->pose.at, share), glm::mix(previous.pose.scale, next->pose.scale, share),
            glm::mix(previous.pose.turn, next->pose.turn, share)};
}

// Blends the four pixels around the point, where whole numbers are pixel centres; beyond the
// border the edge pixels repeat. Colours are mixed without regard to alpha, which works because
// RenderSvg has coloured the transparent pixels.
glm::vec4 Sample(const Picture& picture, glm::vec2 point) {
    const glm::ivec2 corner = glm::floor(point);
    const glm::vec2 share = point - glm::vec2(corner);
    const auto at = [&](int dx, int dy) {
        return glm::vec4(picture.At(glm::clamp(corner.x + dx, 0, picture.width - 1),
                                    glm::clamp(corner.y + dy, 0, picture.height - 1)));
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

/// Draws the picture with its centre at the pose's position.
void Draw(const Picture& picture, const Pose& pose, Picture& canvas) {
    // A scale of 0 has no inverse matrix, so the picture is simply not drawn.
    if (pose.scale.x <= 0 || pose.scale.y <= 0)
        return;
    const glm::vec2 half = glm::vec2(picture.width, picture.height) / 2.0f;
    const float cosine = std::cos(glm::radians(pose.turn));
    const float sine = std::sin(glm::radians(pose.turn));
    const glm::mat2 toCanvas(glm::vec2(cosine, sine) * pose.scale.x, glm::vec2(-sine, cosine) * pose.scale.y);
    const glm::mat2 toPicture = glm::inverse(toCanvas);
    // Half the size of the upright box around the turned picture: 100 by 50 turned by 90 degrees
    // reaches 25 across and 50 down. Outside the canvas the loops below have nothing to run over.
    const glm::vec2 reach = glm::abs(toCanvas[0]) * half.x + glm::abs(toCanvas[1]) * half.y;
    const glm::ivec2 first = glm::max(pose.at - reach, 0.0f);
    const glm::ivec2 last = glm::min(pose.at + reach + 1.0f, glm::vec2(canvas.width, canvas.height));

    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            // Half a pixel is added to test the pixel's centre, and taken off again below to match
            // Sample's coordinates.
            const glm::vec2 local = toPicture * (glm::vec2(x, y) + 0.5f - pose.at);
            if (std::abs(local.x) > half.x || std::abs(local.y) > half.y)
                continue;
            const glm::vec4 color = Sample(picture, local + half - 0.5f);
            // The 0.5 rounds to nearest, since the conversion to bytes cuts off. The canvas stays
            // opaque.
            canvas.At(x, y) =
                glm::vec4(glm::mix(glm::vec3(canvas.At(x, y)), glm::vec3(color), color.a / 255) + 0.5f, 255);
        }
    }
}

// The canvas is taken by value, so a caller's background is left untouched. Later layers cover
// earlier ones.
Picture Compose(Picture canvas, const std::vector<Layer>& layers, float time) {
    for (const Layer& layer : layers)
        Draw(layer.picture, PoseAt(layer.keys, time), canvas);
    return canvas;
}

/// Each note is a time and a frequency, and sounds like a soft mallet.
std::vector<float> PlayNotes(const Recipe& notes, float seconds) {
    constexpr float Rate = VideoSource::SampleRate;
    std::vector<float> sound(static_cast<size_t>(seconds * Rate));
    for (const Recipe& recipe : notes.Items()) {
        const auto note = recipe.As<glm::vec2>();
        const auto start = static_cast<size_t>(std::max(note.x, 0.0f) * Rate);
        // A note stops after one second, when exp(-8) has brought it to about 0.0003. The 2.5 ms
        // rise avoids a click at the start.
        for (size_t i = start; i < std::min(sound.size(), start + VideoSource::SampleRate); ++i) {
            const float time = static_cast<float>(i - start) / Rate;
            sound[i] += 0.2f * std::sin(glm::two_pi<float>() * note.y * time) * std::min(time * 400, 1.0f) *
                        std::exp(-8 * time);
        }
    }
    return sound;
}

std::string Encode(const VideoSource& source) {
    // Process and thread are both in the name, so that builds running side by side do not share a
    // file.
    const auto file =
        std::filesystem::temp_directory_path() /
        fmt::format("brisklane-{}-{}.mp4", getpid(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    EncodeVideo(source, file);
    std::string bytes = ReadBytes(file);
    std::filesystem::remove(file);
    return bytes;
}

} // namespace

void BuildVideo(Job& job) {
    const Recipe& recipe = job.SourceRecipe();
    const Picture background = RenderSvg(job.Read(recipe.Get<std::string>("background")));
    if (background.width % 2 != 0 || background.height % 2 != 0)
        recipe["background"].Fail("must be of even width and height");
    const float seconds = recipe["seconds"].Within(0.1f, 60);
    const auto layers = ReadLayers(job, recipe["layers"]);

    // Refers to the background and layers of this call, so it must not be used after the function
    // returns. The span may be no larger than a picture's four bytes per pixel.
    const auto draw = [&](int frame, std::span<std::uint8_t> pixels) {
        const Picture picture = Compose(background, layers, static_cast<float>(frame) / FrameRate);
        std::memcpy(pixels.data(), picture.pixels.data(), pixels.size());
    };
    job.Write(".mp4", Encode({background.width, background.height, FrameRate, static_cast<int>(seconds * FrameRate),
                              draw, PlayNotes(recipe["notes"], seconds)}));
    // The still shows the moment at which the film ends, with the end card drawn over it; those
    // layers do not appear in the video.
    job.Write(".jpg",
              EncodeJpeg(Compose(Compose(background, layers, seconds), ReadLayers(job, recipe["endCard"]), seconds)));
}

} // namespace brisklane::tools
