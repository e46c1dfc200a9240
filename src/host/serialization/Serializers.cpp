#include "host/serialization/Serializers.h"

#include "engine/json/Bson.h"
#include "engine/json/JsonMapper.h"
#include "engine/math/Math.h"
#include "host/util/Base64.h"

namespace brisklane::host {
namespace {

const IJsonConverter* FindConverter(const JsonSerializerSettings& settings, const Type& type) {
    // The first match wins, so the order of the converters in the settings matters when two accept
    // the same type.
    for (const auto& converter : settings.converters)
        if (converter->CanConvert(type))
            return converter.get();
    return nullptr;
}

class Reader final : public JsonReader {
public:
    explicit Reader(const JsonSerializerSettings& settings) : settings(settings) {}

private:
    void ReadValue(const JsonValue& json, const Type& type, void* target) override {
        // A converter takes over the whole value, so the object replacement below does not apply
        // to it.
        if (const IJsonConverter* converter = FindConverter(settings, type))
            return converter->ReadJson(json, target);
        // Clearing the pointer first leaves no constructor-made object for the stored one to be
        // read into.
        if (settings.replacesObjects && type.Kind() == TypeKind::Shared)
            type.Operations().setTarget(target, nullptr);
        JsonReader::ReadValue(json, type, target);
    }

    const JsonSerializerSettings& settings;
};

class Writer final : public JsonWriter {
public:
    explicit Writer(const JsonSerializerSettings& settings) : settings(settings) {}

    JsonValue Write(const Type& type, const void* source) override {
        const IJsonConverter* converter = FindConverter(settings, type);
        return converter ? converter->WriteJson(source) : JsonWriter::Write(type, source);
    }

private:
    const JsonSerializerSettings& settings;
};

void WriteAndDispose(Stream& stream, std::string_view bytes) {
    stream.Write(bytes);
    stream.Dispose();
}

} // namespace

bool EngineColorConverter::CanConvert(const Type& type) const {
    return type == TypeOf<Color>();
}

JsonValue EngineColorConverter::WriteJson(const void* value) const {
    return ToJson(*static_cast<const Color*>(value));
}

void EngineColorConverter::ReadJson(const JsonValue& json, void* value) const {
    const auto channel = [&](std::string_view name) { return static_cast<float>(json.Get(name).AsNumber()); };
    *static_cast<Color*>(value) = {channel("r"), channel("g"), channel("b"), channel("a")};
}

JsonSerializerSettings JsonSerializerBase::CreateDefaultSettings() {
    return {.replacesObjects = true, .converters = {std::make_shared<EngineColorConverter>()}};
}

JsonValue JsonSerializerBase::ToDocument(const ObjectRef& value) const {
    // An empty reference has no type to ask for, so it becomes a default JsonValue without
    // reaching the writer.
    return value ? Writer(serializerSettings).Write(value.GetType(), value.Get()) : JsonValue();
}

ObjectRef JsonSerializerBase::FromDocument(const JsonValue& document, const Type& type) const {
    // Checked before the object is created, so a stored null comes back as null and not as a
    // default-constructed object.
    if (document.IsNull())
        return nullptr;
    ObjectRef value = type.Create();
    Reader(serializerSettings).Read(document, type, value.Get());
    return value;
}

void BsonSerializer::Serialize(Stream& stream, const ObjectRef& value) const {
    WriteAndDispose(stream, ToBytes(value));
}

ObjectRef BsonSerializer::Deserialize(Stream& stream, const Type& type) const {
    const std::string bytes = stream.ReadToEnd();
    // The bytes are already in memory, so the stream is disposed before parsing and a malformed
    // document does not leave it open.
    stream.Dispose();
    return FromDocument(FromBson(bytes), type);
}

std::string BsonSerializer::Serialize(const ObjectRef& value) const {
    return ToBase64(ToBytes(value));
}

std::string BsonSerializer::ToBytes(const ObjectRef& value) const {
    // A null value has no declared type to guide the BSON kinds, so a null type pointer goes along
    // with its document.
    return ToBson(ToDocument(value), value ? &value.GetType() : nullptr);
}

ObjectRef BsonSerializer::Deserialize(std::string_view value, const Type& type) const {
    return FromDocument(FromBson(FromBase64(std::string(value))), type);
}

void JsonTextSerializer::Serialize(Stream& stream, const ObjectRef& value) const {
    WriteAndDispose(stream, Serialize(value));
}

ObjectRef JsonTextSerializer::Deserialize(Stream& stream, const Type& type) const {
    const std::string text = ReadText(stream);
    stream.Dispose();
    return Deserialize(text, type);
}

std::string JsonTextSerializer::Serialize(const ObjectRef& value) const {
    return ToDocument(value).ToString();
}

ObjectRef JsonTextSerializer::Deserialize(std::string_view value, const Type& type) const {
    return FromDocument(JsonValue::Parse(value), type);
}

std::string ReadText(Stream& stream) {
    const std::string bytes = stream.ReadToEnd();
    const bool isBigEndian = bytes.starts_with("\xfe\xff");
    // Without a UTF-16 mark the bytes are returned as they are, less the three bytes of a UTF-8
    // mark if there is one.
    if (!isBigEndian && !bytes.starts_with("\xff\xfe"))
        return bytes.substr(bytes.starts_with("\xef\xbb\xbf") ? 3 : 0);

    std::u16string units;
    // Starts after the two-byte mark, and an odd byte at the end is dropped. The flag picks the
    // high byte: for FE FF 00 41 it is bytes[2] and the low one bytes[3], for FF FE 41 00 the
    // reverse, and both give 0x0041. The casts to uint8_t keep bytes above 0x7F from being
    // sign-extended.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i + !isBigEndian]) << 8 |
                                       static_cast<std::uint8_t>(bytes[i + isBigEndian]));
    // A path is the standard library's one converter between the two that is not deprecated.
    return std::filesystem::path(units).string();
}

} // namespace brisklane::host
