#pragma once

#include "core/json/JsonConvert.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

/// Holders for values whose type a component or an asset does not know in advance.
namespace brisklane::core::Serialization {

/// Any described object, stored as JSON together with the name of its type.
class JSONSerializedValue {
public:
    static void Describe(TypeBuilder<JSONSerializedValue>& builder);

    /// Read from the stored text at first use; a `JsonAny` when no registered type is named.
    [[nodiscard]] const ObjectRef& Value() const;
    void SetValue(ObjectRef newValue);
    /// Brings the stored text up to date with changes made to the value in place.
    void OnBeforeSerialize();

private:
    std::string json;
    std::string type;
    mutable ObjectRef value;
};

/// Only the kinds up to `Vector3` carry a value.
enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic
};

/// A named value of one of a few kinds.
struct SerializedValue {
    using Variant = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>, Vector2, Vector3>;

    SerializedValue() = default;
    /// Both raise `KeyNotFoundError` for what no kind holds. An enumeration is held as its number.
    SerializedValue(const Variant& value, std::string name);
    SerializedValue(const Type& type, std::string name);
    static void Describe(TypeBuilder<SerializedValue>& type);

    void SetParameterType(const Type& type);
    [[nodiscard]] Variant Value() const;
    /// Raises `InvalidCastError` for a value of another kind than `parameterType`.
    void SetValue(const Variant& value);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Handle<Object> objectValue;
    Vector2 vector2Value;
    Vector3 vector3Value;
    SerializedType parameterType{};
    std::string parameterName;
};

/// A new value for one field of an object.
struct SerializedField {
    std::string field;
    std::string jsonValue;

    static void Describe(TypeBuilder<SerializedField>& type);

    /// Does nothing for a missing target or field, or a value that does not suit the field.
    void ApplyValue(const ObjectRef& target) const;
};

namespace SerializeUtility {

/// A type's own fields come before the inherited ones.
[[nodiscard]] inline const Field* GetDeepField(const Type& type, std::string_view name) {
    return type.FindField(name);
}
[[nodiscard]] inline std::span<const Field> GetDeepFields(const Type& type) {
    return type.Fields();
}

/// The fields that carry the attribute, by name.
template <class Attribute>
[[nodiscard]] OrderedMap<std::string, const Field*> FindFields(const ObjectRef& object) {
    OrderedMap<std::string, const Field*> marked;
    for (const Field& field : object.GetType().Fields())
        if (field.attributes.Find<Attribute>() && !marked.Contains(field.name))
            marked[field.name] = &field;
    return marked;
}

/// What must be applied to `source` so that its marked fields equal those of `instance`.
template <class Attribute>
[[nodiscard]] std::vector<SerializedField> DiffFields(const ObjectRef& source, const ObjectRef& instance) {
    const auto textOf = [](const Field& field, const ObjectRef& object) {
        return Json::Serialize(field.type(), field.address(object.Get()));
    };
    const auto sourceFields = FindFields<Attribute>(source);
    std::vector<SerializedField> differences;
    for (const auto& [name, field] : FindFields<Attribute>(instance)) {
        const std::string text = textOf(*field, instance);
        if (sourceFields.Contains(name) && text != textOf(*sourceFields.At(name), source)) {
            differences.push_back({name, text});
            CustomDebug::LogFormat("{0} : {1}", name, text);
        }
    }
    return differences;
}

} // namespace SerializeUtility
} // namespace brisklane::core::Serialization
