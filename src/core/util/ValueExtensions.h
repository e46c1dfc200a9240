#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <limits>
#include <string>

/// Helpers for numbers, vectors, rectangles and colours. Each gives a changed copy.
namespace brisklane::core {

namespace NumericExtension {

using engine::Clamp;

/// Truncates to `tail` decimals.
[[nodiscard]] float Cut(float value, int tail);
[[nodiscard]] constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}
[[nodiscard]] constexpr bool IsEven(int value) {
    return !IsOdd(value);
}
/// One more, but never past the largest int: for counts that are stored, and so may hold anything.
[[nodiscard]] constexpr int CountOneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace NumericExtension

/// `V` is `Vector2` or `Vector3`.
namespace VectorExtension {

[[nodiscard]] inline Vector2 ToVector2(Vector3 vector) {
    return vector;
}
[[nodiscard]] inline Vector3 ToVector3(Vector2 vector) {
    return {vector, 0};
}

/// Works on x and y alone; the result is of the first vector's kind.
[[nodiscard]] inline Vector3 Add(Vector3 vector, Vector2 other) {
    return vector + ToVector3(other);
}
[[nodiscard]] inline Vector2 Add(Vector2 vector, Vector3 other) {
    return vector + ToVector2(other);
}
template <class V, class Other>
[[nodiscard]] V Sub(V vector, Other other) {
    return Add(vector, -other);
}

template <class V, class Offset>
[[nodiscard]] V Translate(V vector, Offset offset) {
    if constexpr (std::is_same_v<V, Offset>)
        return vector + offset;
    else
        return Add(vector, offset);
}
[[nodiscard]] inline Vector2 Translate(Vector2 vector, float dx, float dy) {
    return vector + Vector2(dx, dy);
}
template <class V>
[[nodiscard]] Vector3 Translate(V vector, float dx, float dy, float dz) {
    return Translate(Vector3(dx, dy, dz), vector);
}

template <class V>
[[nodiscard]] V SetX(V vector, float value) {
    vector.x = value;
    return vector;
}
template <class V>
[[nodiscard]] V SetY(V vector, float value) {
    vector.y = value;
    return vector;
}
template <class V>
[[nodiscard]] V SetZ(V vector, float value) {
    vector.z = value;
    return vector;
}

template <class V>
[[nodiscard]] V FlipX(V vector) {
    return SetX(vector, -vector.x);
}
template <class V>
[[nodiscard]] V FlipY(V vector) {
    return SetY(vector, -vector.y);
}
template <class V>
[[nodiscard]] V FlipZ(V vector) {
    return SetZ(vector, -vector.z);
}

/// Whether every component differs by less than `epsilon`.
template <class V>
[[nodiscard]] bool CompareTo(V a, V b, float epsilon) {
    return glm::all(glm::lessThan(glm::abs(a - b), V(epsilon)));
}

template <class V>
[[nodiscard]] V Clamp(V vector, float min, float max) {
    for (int axis = 0; axis < V::length(); ++axis)
        vector[axis] = engine::Clamp(vector[axis], min, max);
    return vector;
}

} // namespace VectorExtension

namespace RectExtension {

/// About the centre unless a pivot is given.
[[nodiscard]] Rect ScaleSizeBy(const Rect& rect, float scale, std::optional<Vector2> pivot = {});

} // namespace RectExtension

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    [[nodiscard]] static Color32 From(Color color);
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

/// `C` is `Color` or `Color32`.
namespace ColorExtension {

[[nodiscard]] Color RandomColor();

template <class C>
[[nodiscard]] C Set(C, decltype(C::r) r, decltype(C::g) g, decltype(C::b) b, decltype(C::a) a) {
    return {r, g, b, a};
}
template <class C>
[[nodiscard]] C SetR(C color, decltype(C::r) value) {
    color.r = value;
    return color;
}
template <class C>
[[nodiscard]] C SetG(C color, decltype(C::g) value) {
    color.g = value;
    return color;
}
template <class C>
[[nodiscard]] C SetB(C color, decltype(C::b) value) {
    color.b = value;
    return color;
}
template <class C>
[[nodiscard]] C SetA(C color, decltype(C::a) value) {
    color.a = value;
    return color;
}

[[nodiscard]] float GetBrightness(Color color);
[[nodiscard]] float GetSaturation(Color color);
/// In degrees; 0 for a grey.
[[nodiscard]] float GetHue(Color color);
/// Adds to red, green and blue, within their range.
[[nodiscard]] Color Shift(Color color, float shift);
/// As "#RRGGBBAA".
[[nodiscard]] std::string ToHex(Color color);

} // namespace ColorExtension

namespace Color32Extension {

using ColorExtension::GetBrightness, ColorExtension::GetSaturation, ColorExtension::GetHue, ColorExtension::ToHex;
using ColorExtension::Set, ColorExtension::SetR, ColorExtension::SetG, ColorExtension::SetB, ColorExtension::SetA;

[[nodiscard]] Color32 RandomColor();
[[nodiscard]] Color32 Shift(Color32 color, std::uint8_t shift);

/// Packed as 0xAARRGGBB.
[[nodiscard]] std::uint32_t ToUInt(Color32 color);
[[nodiscard]] std::int32_t ToInt(Color32 color);
[[nodiscard]] Color32 ToColor32(std::uint32_t packed);

} // namespace Color32Extension
} // namespace brisklane::core
