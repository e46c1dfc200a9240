#pragma once

#include "engine/json/JsonValue.h"
#include "host/util/Stream.h"

/// Serializers store an object's described fields. Their failures are raised to the caller.
namespace brisklane::host {

struct ISerializer {
    virtual ~ISerializer() = default;
};

/// Both operations dispose the stream.
struct IStreamSerializer : virtual ISerializer {
    virtual void Serialize(Stream& stream, const ObjectRef& value) const = 0;
    [[nodiscard]] virtual ObjectRef Deserialize(Stream& stream, const Type& type) const = 0;
};

struct IStringSerializer : virtual ISerializer {
    [[nodiscard]] virtual std::string Serialize(const ObjectRef& value) const = 0;
    [[nodiscard]] virtual ObjectRef Deserialize(std::string_view value, const Type& type) const = 0;
};

/// Gives some types a JSON form of their own, for the serializers whose settings list it.
struct IJsonConverter {
    virtual ~IJsonConverter() = default;

    [[nodiscard]] virtual bool CanConvert(const Type& type) const = 0;
    [[nodiscard]] virtual JsonValue WriteJson(const void* value) const = 0;
    virtual void ReadJson(const JsonValue& json, void* value) const = 0;
};

/// Stores a `Color` as r, g, b and a, and demands all four when it reads one.
struct EngineColorConverter final : IJsonConverter {
    bool CanConvert(const Type& type) const override;
    JsonValue WriteJson(const void* value) const override;
    void ReadJson(const JsonValue& json, void* value) const override;
};

struct JsonSerializerSettings {
    /// Whether a stored object takes the place of the one that a constructor put into a `shared_ptr` field, rather than
    /// being read into it. Lists and maps are always replaced.
    bool replacesObjects = false;
    std::vector<std::shared_ptr<const IJsonConverter>> converters;
};

class JsonSerializerBase : public IStreamSerializer, public IStringSerializer {
public:
    explicit JsonSerializerBase(JsonSerializerSettings serializerSettings = CreateDefaultSettings())
        : serializerSettings(std::move(serializerSettings)) {}

    static JsonSerializerSettings CreateDefaultSettings();

protected:
    [[nodiscard]] JsonValue ToDocument(const ObjectRef& value) const;
    /// Null for a null document.
    [[nodiscard]] ObjectRef FromDocument(const JsonValue& document, const Type& type) const;

private:
    JsonSerializerSettings serializerSettings;
};

/// One BSON document; as a text, its Base64. Dates and 64-bit integers take the BSON kinds of their declared types.
class BsonSerializer final : public JsonSerializerBase {
public:
    using JsonSerializerBase::JsonSerializerBase;

    void Serialize(Stream& stream, const ObjectRef& value) const override;
    ObjectRef Deserialize(Stream& stream, const Type& type) const override;
    std::string Serialize(const ObjectRef& value) const override;
    ObjectRef Deserialize(std::string_view value, const Type& type) const override;

private:
    [[nodiscard]] std::string ToBytes(const ObjectRef& value) const;
};

/// Compact JSON in UTF-8.
class JsonTextSerializer final : public JsonSerializerBase {
public:
    using JsonSerializerBase::JsonSerializerBase;

    void Serialize(Stream& stream, const ObjectRef& value) const override;
    ObjectRef Deserialize(Stream& stream, const Type& type) const override;
    std::string Serialize(const ObjectRef& value) const override;
    ObjectRef Deserialize(std::string_view value, const Type& type) const override;
};

/// The rest of the stream as UTF-8. It is taken for that unless a byte-order mark says UTF-16.
[[nodiscard]] std::string ReadText(Stream& stream);

} // namespace brisklane::host
