#pragma once

#include "core/util/ValueExtensions.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::uatools::uamenu {

/// A colour as {"r", "g", "b", "a"}. Null, and a missing channel, read as zero.
template <class C>
struct ChannelConverter {
    [[nodiscard]] static JsonValue Write(const std::optional<C>& color) {
        if (!color)
            return nullptr;
        return JsonValue::Object{{"r", color->r}, {"g", color->g}, {"b", color->b}, {"a", color->a}};
    }
    [[nodiscard]] static C Read(const JsonValue& json) {
        using Channel = decltype(C::r);
        const auto channel = [&](const char* name) {
            const JsonValue* value = json.IsNull() ? nullptr : json.AsObject().Find(name);
            return value ? FromJson<Channel>(*value) : Channel();
        };
        return {channel("r"), channel("g"), channel("b"), channel("a")};
    }
};
using ColorConverter = ChannelConverter<Color>;
using Color32Converter = ChannelConverter<core::Color32>;

/// The forms that values have in the menu's stored file.
namespace Serializer {

template <class T>
[[nodiscard]] JsonValue Write(const T& value) {
    if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, core::Color32>)
        return ChannelConverter<T>::Write(value);
    else if constexpr (std::is_same_v<T, Vector2>)
        return JsonValue::Object{{"x", value.x},
                                 {"y", value.y},
                                 {"magnitude", glm::length(value)},
                                 {"sqrMagnitude", glm::dot(value, value)}};
    else
        return ToJson(value);
}

/// Raises `JsonError`. A null text or list is an empty one.
template <class T>
[[nodiscard]] T Read(const JsonValue& json) {
    if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, core::Color32>)
        return ChannelConverter<T>::Read(json);
    else
        return json.IsNull() && std::ranges::range<T> ? T() : FromJson<T>(json);
}

} // namespace Serializer

} // namespace brisklane::uatools::uamenu
