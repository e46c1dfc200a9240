#include "core/util/ValueExtensions.h"

#include "engine/math/Random.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisklane::core {
namespace {

std::uint8_t ToByte(int value) {
    return static_cast<std::uint8_t>(Clamp(value, 0, 255));
}

std::pair<float, float> ChannelRange(Color color) {
    return std::minmax({color.r, color.g, color.b});
}

} // namespace

float NumericExtension::Cut(float value, int tail) {
    const float power = std::pow(10.0f, static_cast<float>(tail));
    return std::trunc(power * value) / power;
}

Rect RectExtension::ScaleSizeBy(const Rect& rect, float scale, std::optional<Vector2> pivot) {
    const Vector2 fixed = pivot.value_or(rect.Center());
    const Vector2 min = fixed + (rect.Min() - fixed) * scale;
    return {min.x, min.y, rect.width * scale, rect.height * scale};
}

Color32 Color32::From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ColorExtension::RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value()};
}

float ColorExtension::GetBrightness(Color color) {
    const auto [min, max] = ChannelRange(color);
    return (max + min) / 2;
}

float ColorExtension::GetSaturation(Color color) {
    const auto [min, max] = ChannelRange(color);
    if (Approximately(max, min))
        return 0;
    return (max - min) / (GetBrightness(color) <= 0.5f ? max + min : 2 - max - min);
}

float ColorExtension::GetHue(Color color) {
    if (Approximately(color.r, color.g) && Approximately(color.g, color.b))
        return 0;
    const auto [min, max] = ChannelRange(color);
    const float sixths = Approximately(color.r, max)   ? (color.g - color.b) / (max - min)
                         : Approximately(color.g, max) ? (color.b - color.r) / (max - min) + 2
                                                       : (color.r - color.g) / (max - min) + 4;
    return sixths * 60 + (sixths < 0 ? 360 : 0);
}

Color ColorExtension::Shift(Color color, float shift) {
    return {Clamp01(color.r + shift), Clamp01(color.g + shift), Clamp01(color.b + shift), color.a};
}

std::string ColorExtension::ToHex(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color32Extension::RandomColor() {
    return {ToByte(Random::Range(0, 256)), ToByte(Random::Range(0, 256)), ToByte(Random::Range(0, 256))};
}

Color32 Color32Extension::Shift(Color32 color, std::uint8_t shift) {
    return {ToByte(color.r + shift), ToByte(color.g + shift), ToByte(color.b + shift), color.a};
}

std::uint32_t Color32Extension::ToUInt(Color32 color) {
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::int32_t Color32Extension::ToInt(Color32 color) {
    return static_cast<std::int32_t>(ToUInt(color));
}

Color32 Color32Extension::ToColor32(std::uint32_t packed) {
    const auto byteAt = [packed](int bit) { return static_cast<std::uint8_t>(packed >> bit); };
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

} // namespace brisklane::core
