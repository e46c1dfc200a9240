/*
 * Synthesises a recipe's layers into one mono float buffer and writes it as a WAV file. A layer is
 * generated by Tone or Noise, given its envelope by Shape and added to the mix, which grows as
 * needed. The whole mix then gets room echoes, is folded into a loop if asked, and is scaled to
 * its loudness. One random generator runs through the layers in order, so the draws that one layer
 * takes shift what later layers get.
 */
#include "tools/content/SoundStage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <utility>

namespace brisklane::tools {
namespace {

using Samples = std::vector<float>;

constexpr int Rate = 44100;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float LongestSeconds = 30;
// Lies below half of Rate, 22050, so that partials do not alias and the tangent in Noise stays
// finite and positive. The highest note name, B9, is about 15804 Hz and fits as well.
constexpr float HighestHertz = 18000;

std::size_t ToCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

float ToSeconds(std::size_t count) {
    return static_cast<float>(count) / Rate;
}

// Gives an amplitude factor, not a power factor: -20 dB is 0.1 and -60 dB is 0.001.
float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// The limits apply to a field that is present; the fallback is returned unchecked.
float Read(const Recipe& recipe, std::string_view name, float fallback, float least, float most) {
    const auto field = recipe.Find(name);
    return field ? field->Within(least, most) : fallback;
}

/// From -1 to 1. The standard distributions are avoided because their results differ between libraries.
float Draw(std::mt19937& random) {
    // The top 24 bits fit a float exactly. The result runs from -1 to just below 1.
    return static_cast<float>(random() >> 8) / (1 << 23) - 1;
}

/// A number, or a note from "C0" to "B9" such as "F#5".
float ReadHertz(const Recipe& field) {
    if (field.IsNumber())
        return field.Within(20, HighestHertz);
    constexpr std::array<std::string_view, 12> Names = {"C",  "C#", "D",  "D#", "E",  "F",
                                                        "F#", "G",  "G#", "A",  "A#", "B"};
    const auto text = field.As<std::string>();
    // For empty text the size minus one wraps to the largest value, substr yields an empty name,
    // and no entry matches, so back() below is not reached.
    const auto name = std::ranges::find(Names, std::string_view(text).substr(0, text.size() - 1));
    if (name == Names.end() || text.back() < '0' || text.back() > '9')
        field.Fail("expected hertz, or a note such as \"F#5\"");
    // A is entry 9 of Names. "F#5" gives 6 - 9 + 12 = 9 semitones above A4, so 440 * 2^(9/12),
    // about 740 Hz.
    const auto aboveA4 = (name - Names.begin()) - 9 + 12 * (text.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

/// One frequency, or a list of them that is glided through in the course of a layer.
class Glide {
public:
    explicit Glide(const Recipe& field) {
        for (const auto& stop : field.IsList() ? field.Items() : std::vector{field})
            stops.push_back(ReadHertz(stop));
        if (stops.empty())
            field.Fail("expected at least one frequency");
    }

    // Glides by ratio, so equal times cover equal musical intervals. With stops 200, 400, 800 and
    // index 75 of 100, place is 1.5 and the result 400 * 2^0.5, about 566. The count must not be
    // 0.
    [[nodiscard]] float At(std::size_t index, std::size_t count) const {
        const float place = static_cast<float>(index * (stops.size() - 1)) / static_cast<float>(count);
        const auto stop = static_cast<std::size_t>(place);
        // Covers a single stop, and a place that rounding has lifted to the last one.
        if (stop + 1 >= stops.size())
            return stops.back();
        return stops[stop] * std::pow(stops[stop + 1] / stops[stop], place - static_cast<float>(stop));
    }

private:
    std::vector<float> stops;
};

/// The level after `index` samples of a sound that falls by 60 dB in `decay` seconds; 0 seconds hold it.
float Decayed(std::size_t index, float decay) {
    return decay > 0 ? FromDecibels(-60 * ToSeconds(index) / decay) : 1;
}

/// Sine partials, each [frequency ratio, level, decay].
Samples Tone(const Glide& pitch, const Recipe& layer, std::size_t count) {
    // Without a list, one steady partial at the pitch itself and full level.
    std::vector partials{glm::vec3(1, 1, 0)};
    if (const auto list = layer.Find("partials")) {
        partials.clear();
        for (const auto& item : list->Items())
            partials.push_back(item.As<glm::vec3>());
    }
    Samples samples(count);
    for (const auto& partial : partials) {
        float phase = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const float hertz = pitch.At(index, count) * partial.x;
            // A partial that is too high is muted, but its phase runs on, so it comes back in step
            // when the pitch glides down.
            if (hertz < HighestHertz)
                samples[index] += std::sin(2 * Pi * phase) * partial.y * Decayed(index, partial.z);
            // Phase is summed in turns rather than computed from the time, which avoids jumps
            // while the pitch moves. Keeping the fraction preserves float precision in long
            // sounds.
            phase = glm::fract(phase + hertz / Rate);
        }
    }
    return samples;
}

/// A band of noise about as loud as a tone. With "grains" it is that many clicks a second instead of a steady hiss.
Samples Noise(const Glide& centre, const Recipe& layer, std::size_t count, std::mt19937& random) {
    const float damping = Read(layer, "width", 1, 0.01f, 2);
    // Left out, the density is 1 and the test below passes for each sample, a steady hiss. With
    // 441 grains it is 0.01, so about one sample in a hundred is a click.
    const float density = Read(layer, "grains", Rate, 1, Rate) / Rate;
    Samples samples(count);
    for (auto& sample : samples)
        sample = std::abs(Draw(random)) <= density ? Draw(random) : 0;

    // Two passes of a state-variable band-pass, which stays stable while its centre moves.
    for (int pass = 0; pass < 2; ++pass) {
        float bandState = 0;
        float lowState = 0;
        for (std::size_t index = 0; index < count; ++index) {
            // A larger width means more damping and a broader band. The second pass filters the
            // output of the first, from fresh states.
            const float gain = std::tan(Pi * centre.At(index, count) / Rate);
            const float band = (bandState + gain * (samples[index] - lowState)) / (1 + gain * (gain + damping));
            bandState = 2 * band - bandState;
            lowState += 2 * gain * band;
            samples[index] = band;
        }
    }
    // The tiny starting value prevents a division by zero when no grain was drawn. The target mean
    // power of 0.5 is that of a sine of amplitude 1.
    const float power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 1e-12f);
    for (const float scale = std::sqrt(0.5f * static_cast<float>(count) / power); auto& sample : samples)
        sample *= scale;
    return samples;
}

/// The fades keep the power constant, so that a layer whose ends overlap in a loop is seamless.
void Shape(Samples& samples, const Recipe& layer, std::mt19937& random) {
    const float level = Read(layer, "level", 1, 0, 100);
    const float attack = Read(layer, "attack", 0.002f, 0.0001f, LongestSeconds);
    const float release = Read(layer, "release", 0.02f, 0.0001f, LongestSeconds);
    const float decay = Read(layer, "decay", 0, 0, LongestSeconds);
    const auto flutter = layer.Get("flutter", glm::vec2(0));
    const auto fade = [](float share) { return std::sin(Pi / 2 * std::min(share, 1.0f)); };

    glm::vec2 swing(Draw(random), Draw(random));
    float progress = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Progress runs from 0 to 1 flutter.x times a second, and at 1 a new random target is
        // drawn. A rate of 5 changes target about every 8820 samples, and a depth of 0.2 keeps the
        // level factor between 0.8 and 1.2.
        if (progress += std::abs(flutter.x) / Rate; progress >= 1) {
            progress = 0;
            swing = {swing.y, Draw(random)};
        }
        samples[index] *= level * Decayed(index, decay) * fade(ToSeconds(index) / attack) *
                          fade(ToSeconds(samples.size() - 1 - index) / release) *
                          (1 + flutter.y * glm::mix(swing.x, swing.y, glm::smoothstep(0.0f, 1.0f, progress)));
    }
}

// Place, pitch and choice of generator come from the layer; length, partials and envelope come
// from the voice, which is the instrument's recipe if one is named and the layer itself otherwise.
void AddLayer(Samples& mix, const Recipe& layer, Job& job, std::mt19937& random) {
    const auto file = layer.Find("instrument");
    const auto voice = file ? job.ReadRecipe(*file) : layer;
    const auto count = ToCount(voice["length"].Within(0.001f, LongestSeconds));
    const auto start = Read(layer, "at", 0, 0, LongestSeconds);
    // Shape already applies the voice's level. Without an instrument that is the layer's own, so 1
    // here keeps it from counting twice.
    const float level = file ? Read(layer, "level", 1, 0, 100) : 1;
    const auto add = [&](Samples samples, float seconds) {
        Shape(samples, voice, random);
        const auto first = ToCount(seconds);
        mix.resize(std::max(mix.size(), first + count));
        for (std::size_t index = 0; index < count; ++index)
            mix[first + index] += samples[index] * level;
    };

    if (const auto notes = layer.Find("notes")) {
        for (float delay = 0; const auto& note : notes->Items()) {
            add(Tone(Glide(note), voice, count), start + delay);
            // With 0 the notes sound together as a chord; with 0.25 the third one starts half a
            // second after the first. A note may itself be a list and glide.
            delay += Read(layer, "every", 0, 0, LongestSeconds);
        }
    } else if (const auto pitch = layer.Find("tone")) {
        add(Tone(Glide(*pitch), voice, count), start);
    } else if (const auto centre = layer.Find("noise")) {
        add(Noise(Glide(*centre), voice, count, random), start);
    } else {
        layer.Fail("expected one of: tone, notes, noise");
    }
    // Must follow the generating and shaping above, which are what look up the instrument's
    // fields.
    if (file)
        voice.RejectUnread();
}

/// Adds the sound of a small room: parallel echoes that lose their highs, smeared by all-pass filters.
void AddRoom(Samples& mix, float level) {
    // One second of added silence gives the echoes room to die away.
    mix.resize(mix.size() + ToCount(1));
    Samples room(mix.size());
    // The delays, about 27 to 40 ms, are prime numbers of samples, so their echoes seldom
    // coincide.
    for (const std::size_t delay : {1193, 1327, 1433, 1543, 1657, 1777}) {
        Samples line(delay);
        float dull = 0;
        for (std::size_t index = 0; index < mix.size(); ++index) {
            // The slot holds what was stored one delay ago, so it is read before being
            // overwritten. The feedback of 0.78 is below 1, so echoes fade, and the averaging in
            // dull takes away more highs on each round.
            auto& slot = line[index % delay];
            room[index] += slot / 4;
            dull = glm::mix(dull, slot, 0.7f);
            slot = mix[index] + 0.78f * dull;
        }
    }
    for (const std::size_t delay : {241, 367, 587}) {
        Samples line(delay);
        for (std::size_t index = 0; index < room.size(); ++index) {
            // exchange returns the old slot while storing the new one, and the next line needs
            // both. Using the same 0.6 in both places is what makes the filter all-pass.
            const float delayed = std::exchange(line[index % delay], room[index] + 0.6f * line[index % delay]);
            room[index] = delayed - 0.6f * line[index % delay];
        }
    }
    for (std::size_t index = 0; index < mix.size(); ++index)
        mix[index] += room[index] * level;
}

/// Whatever sounds past the end of the loop sounds at its start.
void Wrap(Samples& mix, std::size_t count) {
    // With a count of 100, sample 250 lands on 50, so long tails fold several times. A mix shorter
    // than the loop is padded with silence by the resize.
    for (auto index = count; index < mix.size(); ++index)
        mix[index % count] += mix[index];
    mix.resize(count);
}

/// Scales the sound so that its loudest tenth of a second has the power that the field asks for.
void SetLoudness(Samples& mix, const Recipe& field) {
    const auto window = ToCount(0.1f);
    double power = 0;
    double loudest = 0;
    float peak = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
        // A running sum: a sample is added as it enters the window and removed 4410 samples later.
        // A sound shorter than the window is still divided by the full window below, as if silence
        // followed.
        power += mix[index] * mix[index] - (index >= window ? mix[index - window] * mix[index - window] : 0);
        loudest = std::max(loudest, power);
        peak = std::max(peak, std::abs(mix[index]));
    }
    // Also catches an empty mix, and comes before the division by the loudest power.
    if (peak == 0)
        field.Fail("the sound is silent");
    const float scale =
        FromDecibels(field.Within(-60, 0)) / static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The added 1 demands 1 dB of headroom: a peak at full scale gives an excess of 1 and fails.
    // Accepted samples stay below about 0.89, so they fit 16 bits.
    if (const float excess = 20 * std::log10(peak * scale) + 1; excess > 0)
        field.Fail(fmt::format("the peak would come too near clipping; lower it by {:.0f}", std::ceil(excess)));
    for (auto& sample : mix)
        sample *= scale;
}

std::string EncodeWav(const Samples& samples) {
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 44100, or 0xAC44, becomes 44 AC. A negative
    // sample wraps when converted, and its low two bytes are the two's complement form.
    const auto put = [&](std::size_t value, int size) {
        for (int index = 0; index < size; ++index)
            bytes += static_cast<char>(value >> 8 * index);
    };
    constexpr int SampleSize = 2;
    bytes += "RIFF";
    // 36 counts the header bytes between this field and the samples.
    put(36 + samples.size() * SampleSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // channels
    put(Rate, 4);
    put(Rate * SampleSize, 4);
    put(SampleSize, 2);
    put(8 * SampleSize, 2);
    bytes += "data";
    put(samples.size() * SampleSize, 4);
    for (const float sample : samples)
        put(static_cast<std::size_t>(std::lround(sample * 32767)), SampleSize);
    return bytes;
}

} // namespace

void BuildSound(Job& job) {
    const auto& recipe = job.SourceRecipe();
    std::mt19937 random(static_cast<unsigned>(recipe.Get("seed", 1)));
    Samples mix;
    for (const auto& layer : recipe["layers"].Items())
        AddLayer(mix, layer, job, random);
    // Comes before the loop is folded, so that the echo tail carries over into the loop's start.
    if (const auto room = recipe.Find("room"))
        AddRoom(mix, room->Within(0, 1));

    const auto loop = recipe.Find("loop");
    if (loop)
        Wrap(mix, ToCount(loop->Within(0.01f, LongestSeconds)));
    SetLoudness(mix, recipe["loudness"]);
    // Trimming follows the scaling because the limit, about 0.0005, refers to the final level. A
    // loop keeps its exact length, and at least one sample remains.
    while (!loop && mix.size() > 1 && std::abs(mix.back()) < FromDecibels(-66))
        mix.pop_back();
    job.Write(".wav", EncodeWav(mix));
}

} // namespace brisklane::tools
