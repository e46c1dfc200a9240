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

struct JSONDateTimeConverter final : JSONCustomConverter {
    JSONDateTimeConverter() : JSONCustomConverter(TypeOf<DateTime>()) {}

    JsonAny::Map Serialize(const void* source) const override {
        const DateTime utc = static_cast<const DateTime*>(source)->ToUniversalTime();
        return {{TypeMember, {"DateTime"}}, {"iso", {utc.ToString("yyyy-MM-ddTHH:mm:ssZ")}}};
    }

    void Deserialize(const JsonAny::Map& members, void* target) const override {
        const auto date = DateTime::TryParse(Expect<std::string>(members.At("iso")));
        if (!date)
            throw FormatError("The member \"iso\" is not a date.");
        *static_cast<DateTime*>(target) = *date;
    }
};

struct JSONKeyFrameConverter final : JSONCustomConverter {
    JSONKeyFrameConverter() : JSONCustomConverter(TypeOf<Keyframe>()) {}

    JsonAny::Map Serialize(const void* source) const override {
        const auto& key = *static_cast<const Keyframe*>(source);
        return {{"inTangent", {key.inTangent}}, {"outTangent", {key.outTangent}},     {"inWeight", {key.inWeight}},
                {"outWeight", {key.outWeight}}, {"weightedMode", {key.weightedMode}}, {"time", {key.time}},
                {"value", {key.value}}};
    }

    void Deserialize(const JsonAny::Map& members, void* target) const override {
        const auto number = [&](const char* name) { return ToFloat(members.At(name)); };
        *static_cast<Keyframe*>(target) = {.time = number("time"),
                                           .value = number("value"),
                                           .inTangent = number("inTangent"),
                                           .outTangent = number("outTangent"),
                                           .inWeight = number("inWeight"),
                                           .outWeight = number("outWeight"),
                                           .weightedMode = Expect<int>(members.At("weightedMode"))};
    }
};

struct JSONAnimationCurveConverter final : JSONCustomConverter {
    JSONAnimationCurveConverter() : JSONCustomConverter(TypeOf<AnimationCurve>()) {}

    JsonAny::Map Serialize(const void* source) const override {
        JsonAny::Array keys;
        for (const Keyframe& key : static_cast<const AnimationCurve*>(source)->keys)
            keys.push_back({JSONKeyFrameConverter().Serialize(&key)});
        return {{TypeMember, {"AnimationCurve"}}, {"keys", {std::move(keys)}}};
    }

    void Deserialize(const JsonAny::Map& members, void* target) const override {
        AnimationCurve curve;
        for (const JsonAny& key : Expect<JsonAny::Array>(members.At("keys")))
            JSONKeyFrameConverter().Deserialize(Expect<JsonAny::Map>(key), &curve.keys.emplace_back());
        *static_cast<AnimationCurve*>(target) = std::move(curve);
    }
};

template <class Key>
const JSONCustomConverter* FindConverter(const Key& key) {
    static const JSONDateTimeConverter Date;
    static const JSONAnimationCurveConverter Curve;
    static const JSONKeyFrameConverter KeyFrame;
    for (const auto* converter : std::array<const JSONCustomConverter*, 3>{&Date, &Curve, &KeyFrame})
        if (converter->IsCanBeDeserialized(key))
            return converter;
    return nullptr;
}

} // namespace

const JSONCustomConverter* JSONCustomConverter::For(const Type& type) {
    return FindConverter(type);
}

const JSONCustomConverter* JSONCustomConverter::MarkedIn(const JsonAny::Map& members) {
    const JsonAny* mark = members.Find(std::string_view(TypeMember));
    const std::string* marked = mark ? mark->As<std::string>() : nullptr;
    return marked ? FindConverter(*marked) : nullptr;
}

} // namespace brisklane::core
