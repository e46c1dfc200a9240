#pragma once

#include "base/Namespace.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

namespace brisklane::base {
template <class>
class TypeBuilder;
}

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Default vectors are zero, and default rotations
/// and matrices the identity.
namespace brisklane::engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Down{0, -1, 0};
inline const Vector3 Forward{0, 0, 1};
} // namespace Axis

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);
    static void Describe(TypeBuilder<Color>& type);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vector4 ToVector() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static void Describe(TypeBuilder<Rect>& type);

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;

    [[nodiscard]] Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Unlike `std::clamp` it is defined for `min` above `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, and gives exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
/// Clamped to 0..1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal within a millionth of the larger magnitude.
[[nodiscard]] bool Approximately(float a, float b);
/// Wraps into 0..length.
[[nodiscard]] float Repeat(float value, float length);
/// The shortest turn between two angles, -180..180.
[[nodiscard]] float DeltaAngle(float from, float to);
/// Zero for a vector too short to have a direction.
[[nodiscard]] Vector3 Normalized(Vector3 vector);

/// Applies z, then x, then y.
[[nodiscard]] Quaternion FromEuler(Vector3 degrees);
/// Each angle is in 0..360.
[[nodiscard]] Vector3 ToEuler(Quaternion rotation);
[[nodiscard]] Quaternion AngleAxis(float degrees, Vector3 axis);
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
[[nodiscard]] Quaternion FromToRotation(Vector3 from, Vector3 to);
[[nodiscard]] float Angle(Quaternion a, Quaternion b);
/// Along the shorter arc, with `t` clamped to 0..1.
[[nodiscard]] Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Scales, then rotates, then moves.
[[nodiscard]] Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace brisklane::engine

namespace brisklane::base {
void Describe(TypeBuilder<glm::vec2>& type);
void Describe(TypeBuilder<glm::vec3>& type);
void Describe(TypeBuilder<glm::vec4>& type);
void Describe(TypeBuilder<glm::ivec2>& type);
void Describe(TypeBuilder<glm::quat>& type);
} // namespace brisklane::base
