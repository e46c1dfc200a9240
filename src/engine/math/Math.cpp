/*
 * Parses colors, adds scalar, vector and rotation helpers on top of glm, and describes the fields
 * of these types. The rotation functions build on `Normalized`, which gives a zero vector for
 * input too short to have a direction; some callers test for that to choose a fallback. Angles go
 * in and out in degrees.
 */
#include "engine/math/Math.h"

#include "base/Type.h"

#include <charconv>

namespace brisklane::engine {

std::optional<Color> Color::TryParse(std::string_view text) {
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so the channels are 1, 0.502,
    // 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Color::Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void Rect::Describe(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // -90 with length 360 wraps to 270. A tiny negative value can round up to `length` itself,
    // which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3();
}

Quaternion FromEuler(Vector3 degrees) {
    // Products apply from right to left: roll first, then pitch, then yaw. `ToEuler` undoes this
    // order, so the two must change together.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-5) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; yaw takes it all.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vector3 degrees(glm::degrees(radians));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(up, z));
    // Zero if `up` runs along `forward` or either is zero; a zero `forward` ends as no rotation.
    if (x == Vector3())
        return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // For opposite directions the quaternion below nears zero and has no axis, so half a turn
    // about a perpendicular is used; `Up` serves when `from` lies along `Right`.
    if (glm::dot(from, to) < -0.999999f) {
        const Vector3 side = Normalized(glm::cross(from, Axis::Right));
        return AngleAxis(180, side == Vector3() ? Axis::Up : side);
    }
    // Adding 1 to the cosine halves the angle: for 90 degrees, w and the length of the axis part
    // are both 1, and normalizing gives 0.707 each.
    return glm::normalize(Quaternion(1 + glm::dot(from, to), glm::cross(from, to)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; `abs` picks the shorter turn, so the
    // result is 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Each basis column takes its own scale, so scale applies first, then rotation, then position.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace brisklane::engine

namespace brisklane::base {

void Describe(TypeBuilder<Vector2>& type) {
    type.Copyable().Field("x", &Vector2::x).Field("y", &Vector2::y);
}

void Describe(TypeBuilder<Vector3>& type) {
    type.Copyable().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

void Describe(TypeBuilder<Vector4>& type) {
    type.Copyable().Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}

void Describe(TypeBuilder<Vector2Int>& type) {
    type.Copyable().Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
}

void Describe(TypeBuilder<Quaternion>& type) {
    type.Copyable()
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
}

} // namespace brisklane::base
