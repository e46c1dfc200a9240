#include "core/json/JSONCustomConverter.h"

#include "base/DateTime.h"
#include "engine/math/AnimationCurve.h"

namespace brisklane::core {
namespace {

constexpr auto TypeMember = "__type";

template <class T>
const T& Expect(const JsonAny& value) {
    if (const T* typed = value.As<T>())
        return *typed;
    throw InvalidCastError("A member of a converted JSON object is of the wrong kind.");
}

float ToFloat(const JsonAny& number) {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<float>(value);
            else
                return Expect<float>(number);
        },
        number.value);
}

JsonAny::Map WriteDate(const void* source) {
    const DateTime utc = static_cast<const DateTime*>(source)->ToUniversalTime();
    return {{TypeMember, {"DateTime"}}, {"iso", {utc.ToString("yyyy-MM-ddTHH:mm:ssZ")}}};
}

void ReadDate(const JsonAny::Map& members, void* target) {
    const auto date = DateTime::TryParse(Expect<std::string>(members.At("iso")));
    if (!date)
        throw FormatError("The member \"iso\" is not a date.");
    *static_cast<DateTime*>(target) = *date;
}

JsonAny::Map WriteKeyframe(const void* source) {
    const auto& key = *static_cast<const Keyframe*>(source);
    return {{"inTangent", {key.inTangent}}, {"outTangent", {key.outTangent}},     {"inWeight", {key.inWeight}},
            {"outWeight", {key.outWeight}}, {"weightedMode", {key.weightedMode}}, {"time", {key.time}},
            {"value", {key.value}}};
}

void ReadKeyframe(const JsonAny::Map& members, void* target) {
    const auto number = [&](const char* name) { return ToFloat(members.At(name)); };
    *static_cast<Keyframe*>(target) = {.time = number("time"),
                                       .value = number("value"),
                                       .inTangent = number("inTangent"),
                                       .outTangent = number("outTangent"),
                                       .inWeight = number("inWeight"),
                                       .outWeight = number("outWeight"),
                                       .weightedMode = Expect<int>(members.At("weightedMode"))};
}

JsonAny::Map WriteCurve(const void* source) {
    JsonAny::Array keys;
    for (const Keyframe& key : static_cast<const AnimationCurve*>(source)->keys)
        keys.push_back({WriteKeyframe(&key)});
    return {{TypeMember, {"AnimationCurve"}}, {"keys", {std::move(keys)}}};
}

void ReadCurve(const JsonAny::Map& members, void* target) {
    AnimationCurve curve;
    for (const JsonAny& key : Expect<JsonAny::Array>(members.At("keys")))
        ReadKeyframe(Expect<JsonAny::Map>(key), &curve.keys.emplace_back());
    *static_cast<AnimationCurve*>(target) = std::move(curve);
}

constexpr JSONCustomConverter Converters[] = {
    {"DateTime", &TypeOf<DateTime>, &WriteDate, &ReadDate},
    {"AnimationCurve", &TypeOf<AnimationCurve>, &WriteCurve, &ReadCurve},
    {"Keyframe", &TypeOf<Keyframe>, &WriteKeyframe, &ReadKeyframe},
};

} // namespace

const JSONCustomConverter* JSONCustomConverter::For(const Type& type) {
    for (const JSONCustomConverter& converter : Converters)
        if (converter.type() == type)
            return &converter;
    return nullptr;
}

const JSONCustomConverter* JSONCustomConverter::MarkedIn(const JsonAny::Map& members) {
    const JsonAny* mark = members.Find(std::string_view(TypeMember));
    const std::string* marked = mark ? mark->As<std::string>() : nullptr;
    for (const JSONCustomConverter& converter : Converters)
        if (marked && converter.name == *marked)
            return &converter;
    return nullptr;
}

} // namespace brisklane::core
