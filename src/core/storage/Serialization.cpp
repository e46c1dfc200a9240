/*
 * Keeps values of varying types in a form that can be written out, and turns them back into live
 * ones. `JSONSerializedValue` holds JSON text with a type name and parses it on demand,
 * `SerializedValue` holds one plain field per kind and picks the active one through `VisitField`,
 * and `SerializedField` writes a JSON text into a field found by name. In the first two, the type
 * name or the kind decides how the data is read, so it has to change together with the data.
 */
#include "core/storage/Serialization.h"

namespace brisklane::core::Serialization {
namespace {

/// Calls `visit` with the field that holds the value, if the kind has one.
template <class Holder, class Visit>
void VisitField(Holder& holder, Visit visit) {
    // A kind without a field, such as the initial zero, falls to the default and `visit` is not
    // called. `Value` then gives `std::monostate`, and `SetValue` stores nothing and raises
    // nothing.
    switch (holder.parameterType) {
    case SerializedType::Boolean: return visit(holder.boolValue);
    case SerializedType::Integer: return visit(holder.intValue);
    case SerializedType::Float: return visit(holder.floatValue);
    case SerializedType::String: return visit(holder.stringValue);
    case SerializedType::ObjectReference: return visit(holder.objectValue);
    case SerializedType::Vector2: return visit(holder.vector2Value);
    case SerializedType::Vector3: return visit(holder.vector3Value);
    default: return;
    }
}

} // namespace

void JSONSerializedValue::Describe(TypeBuilder<JSONSerializedValue>& builder) {
    // The object itself is left out, since it can be rebuilt from these two.
    builder.Field("json", &JSONSerializedValue::json).Field("type", &JSONSerializedValue::type);
}

const ObjectRef& JSONSerializedValue::Value() const {
    if (!value && !json.empty()) {
        const Type* named = Type::Find(type);
        value = Json::Deserialize(json, named ? *named : TypeOf<JsonAny>());
    }
    return value;
}

void JSONSerializedValue::SetValue(ObjectRef newValue) {
    value = std::move(newValue);
    // Read from the member, as the argument has been moved from.
    type = value ? value.GetType().FullName() : "";
    json = Json::Serialize(value);
}

void JSONSerializedValue::OnBeforeSerialize() {
    // A null value may just mean that nobody has read the text yet. Serializing it would overwrite
    // the only copy.
    if (value)
        json = Json::Serialize(value);
}

// The type of the alternative in use sets the kind first, because `SetValue` checks against it. So
// 2.5f selects `Float` and then lands in `floatValue`.
SerializedValue::SerializedValue(const Variant& value, std::string name)
    : SerializedValue(std::visit([]<class T>(const T&) -> const Type& { return TypeOf<T>(); }, value),
                      std::move(name)) {
    SetValue(value);
}

SerializedValue::SerializedValue(const Type& type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::Describe(TypeBuilder<SerializedValue>& type) {
    type.Field("boolValue", &SerializedValue::boolValue)
        .Field("intValue", &SerializedValue::intValue)
        .Field("floatValue", &SerializedValue::floatValue)
        .Field("stringValue", &SerializedValue::stringValue)
        .Field("objectValue", &SerializedValue::objectValue)
        .Field("vector2Value", &SerializedValue::vector2Value)
        .Field("vector3Value", &SerializedValue::vector3Value)
        .Field("parameterType", &SerializedValue::parameterType)
        .Field("parameterName", &SerializedValue::parameterName);
}

void SerializedValue::SetParameterType(const Type& type) {
    static const OrderedMap<const Type*, SerializedType> Kinds{
        {&TypeOf<bool>(), SerializedType::Boolean},
        {&TypeOf<int>(), SerializedType::Integer},
        {&TypeOf<float>(), SerializedType::Float},
        {&TypeOf<std::string>(), SerializedType::String},
        {&TypeOf<Object>(), SerializedType::ObjectReference},
        {&TypeOf<Handle<Object>>(), SerializedType::ObjectReference},
        {&TypeOf<Vector2>(), SerializedType::Vector2},
        {&TypeOf<Vector3>(), SerializedType::Vector3},
    };
    // Enumerations are tested first because the table has no entry for them. The other types must
    // match an entry exactly.
    parameterType = type.Kind() == TypeKind::Enum ? SerializedType::Integer : Kinds.At(&type);
}

SerializedValue::Variant SerializedValue::Value() const {
    Variant value;
    VisitField(*this, [&]<class T>(const T& field) { value.emplace<T>(field); });
    return value;
}

void SerializedValue::SetValue(const Variant& value) {
    VisitField(*this, [&]<class T>(T& field) {
        // Nothing is converted: an int given to a `Float` kind raises the error, and the old value
        // stays.
        if (!std::holds_alternative<T>(value))
            throw InvalidCastError(
                fmt::format("\"{}\" holds a value of kind {}.", parameterName, EnumName(parameterType)));
        field = std::get<T>(value);
    });
}

void SerializedField::Describe(TypeBuilder<SerializedField>& type) {
    type.Field("field", &SerializedField::field).Field("jsonValue", &SerializedField::jsonValue);
}

void SerializedField::ApplyValue(const ObjectRef& target) const {
    const Field* found = target ? target.GetType().FindField(field) : nullptr;
    if (!found)
        return;
    // A trial on a scratch value first, so that a mismatch deep inside leaves the field whole.
    try {
        if (!Json::Deserialize(jsonValue, found->type()))
            return;
    } catch (const InvalidCastError&) {
        // Other errors pass on to the caller, with the field still untouched.
        return;
    }
    Json::Deserialize(jsonValue, found->type(), found->address(target.Get()));
}

} // namespace brisklane::core::Serialization
