#include "base/Guid.h"
#include "base/Utf8.h"
#include "core/json/JSONCustomConverter.h"
#include "core/json/JsonConvert.h"

#include <bit>
#include <cmath>

namespace brisklane::core {
namespace {

/// The enumerator's name, the names of a combination of flags, or else the number.
std::string EnumText(const Type& type, std::int64_t value) {
    if (const Enumerator* exact = type.FindEnumerator(value))
        return exact->name;
    std::string names;
    std::int64_t unnamed = value;
    for (const auto& [name, flag] : type.Enumerators()) {
        if (std::has_single_bit(static_cast<std::uint64_t>(flag)) && (unnamed & flag) != 0) {
            names += (names.empty() ? "" : ", ") + name;
            unnamed &= ~flag;
        }
    }
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

bool IsAbsent(const Type& type, const void* value) {
    if (type.Kind() == TypeKind::Optional) {
        bool isEmpty = true;
        type.Operations().forEach(value, [&](const void*, const void*) { isEmpty = false; });
        return isEmpty;
    }
    if (type.Operations().getTarget)
        return !type.Operations().getTarget(value);
    return type == TypeOf<JsonAny>() && static_cast<const JsonAny*>(value)->IsNull();
}

class JSONSerializer {
public:
    explicit JSONSerializer(bool serializeEnumAsString) : serializeEnumAsString(serializeEnumAsString) {}

    void SerializeValue(const Type& type, const void* value) {
        const TypeOperations& operations = type.Operations();
        if (IsAbsent(type, value)) {
            builder += "null";
            return;
        }
        switch (type.Kind()) {
        case TypeKind::Bool: builder += *static_cast<const bool*>(value) ? "true" : "false"; break;
        case TypeKind::Integer:
        case TypeKind::Enum: SerializeInteger(type, operations.getInteger(value)); break;
        case TypeKind::Real:
            if (type == TypeOf<float>())
                SerializeReal(*static_cast<const float*>(value));
            else
                SerializeReal(*static_cast<const double*>(value));
            break;
        case TypeKind::String: SerializeString(*static_cast<const std::string*>(value)); break;
        case TypeKind::List:
        case TypeKind::Map: SerializeContainer(type, value); break;
        case TypeKind::Optional:
            operations.forEach(value,
                               [&](const void*, const void* element) { SerializeValue(type.Element(), element); });
            break;
        case TypeKind::Shared:
        case TypeKind::Handle: SerializeTarget(operations.getTarget(value)); break;
        case TypeKind::Record: SerializeRecord(type, value); break;
        }
    }

    std::string builder;

private:
    void Open(char bracket) {
        if (++depth > Json::MaxDepth)
            throw InvalidOperationError("The value is nested too deeply to be written as JSON, or contains itself.");
        builder += bracket;
    }

    /// Every part is followed by a comma; the last one's gives way to the bracket.
    void Close(char bracket) {
        --depth;
        if (builder.back() == ',')
            builder.pop_back();
        builder += bracket;
    }

    void SerializeInteger(const Type& type, std::int64_t value) {
        if (type == TypeOf<char>())
            SerializeString(std::string(1, static_cast<char>(value)));
        else if (type.Kind() == TypeKind::Enum && serializeEnumAsString)
            SerializeString(EnumText(type, value));
        else
            builder += type.IsSigned() ? fmt::to_string(value) : fmt::to_string(static_cast<std::uint64_t>(value));
    }

    /// JSON has no word for an infinity or a NaN. Null keeps the text readable everywhere, and our reader leaves the
    /// field that it was meant for as it was, instead of losing the whole record to a word that it does not know.
    template <class Real>
    void SerializeReal(Real value) {
        builder += std::isfinite(value) ? fmt::to_string(value) : "null";
    }

    void SerializeString(std::string_view text) {
        constexpr std::u32string_view Special = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Letters = "\"\\bfnrt";
        const auto escape = [this](std::uint32_t unit) { builder += fmt::format("\\u{:04x}", unit); };
        builder += '"';
        for (size_t byte = 0; byte < text.size();) {
            const char32_t code = DecodeUtf8(text, byte);
            if (const size_t special = Special.find(code); special != std::u32string_view::npos) {
                builder += {'\\', Letters[special]};
            } else if (code >= 32 && code <= 126) {
                builder += static_cast<char>(code);
            } else if (code < 0x10000) {
                escape(code);
            } else {
                escape(0xD800 + ((code - 0x10000) >> 10));
                escape(0xDC00 + (code & 0x3FF));
            }
        }
        builder += '"';
    }

    void SerializeContainer(const Type& type, const void* container) {
        const bool isMap = type.Kind() == TypeKind::Map;
        Open(isMap ? '{' : '[');
        type.Operations().forEach(container, [&](const void* key, const void* element) {
            if (isMap) {
                SerializeValue(type.GenericArguments().front()(), key);
                builder += ':';
            }
            SerializeValue(type.Element(), element);
            builder += ',';
        });
        Close(isMap ? '}' : ']');
    }

    void SerializeTarget(const ObjectRef& target) {
        if (target)
            SerializeValue(target.GetType(), target.Get());
        else
            builder += "null";
    }

    template <class T>
    void SerializeTyped(const T& value) {
        SerializeValue(TypeOf<T>(), &value);
    }

    void SerializeRecord(const Type& type, const void* record) {
        if (type == TypeOf<JsonAny>())
            std::visit([this](const auto& value) { SerializeTyped(value); },
                       static_cast<const JsonAny*>(record)->value);
        else if (type == TypeOf<ObjectRef>())
            SerializeTarget(*static_cast<const ObjectRef*>(record));
        else if (type == TypeOf<Guid>())
            SerializeString(static_cast<const Guid*>(record)->ToString());
        else if (const auto* converter = JSONCustomConverter::For(type))
            SerializeTyped(converter->Serialize(record));
        else
            SerializeFields(type, record);
    }

    void SerializeFields(const Type& type, const void* record) {
        Open('{');
        for (const Field& field : type.Fields()) {
            if (type.FindField(field.name) != &field)
                throw ArgumentError(fmt::format("{} has two fields named \"{}\".", type.Name(), field.name));
            const void* value = field.address(const_cast<void*>(record));
            if (IsAbsent(field.type(), value))
                continue;
            SerializeString(field.name);
            builder += ':';
            SerializeValue(field.type(), value);
            builder += ',';
        }
        Close('}');
    }

    bool serializeEnumAsString;
    int depth = 0;
};

} // namespace

std::string Json::Serialize(const Type& type, const void* source, bool serializeEnumAsString) {
    JSONSerializer serializer(serializeEnumAsString);
    serializer.SerializeValue(type, source);
    return std::move(serializer.builder);
}

} // namespace brisklane::core
