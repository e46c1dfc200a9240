/*
 * Moves values between JSON and C++ objects by walking their type information, one recursive step
 * per value. Reading and writing first ask the type for a converter of its own, then switch on its
 * kind and reach the contents through the type's operations or its fields. The reader keeps the
 * route to the current part in a shared path, so an error can name the member. The writer keeps a
 * depth count instead, which stops values that contain themselves.
 */
#include "engine/json/JsonMapper.h"

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/Text.h"

#include <cmath>

namespace brisklane::engine {
namespace {

template <class T>
T Demand(const std::optional<T>& parsed, const JsonValue& json, std::string_view expected) {
    if (!parsed)
        throw JsonError(fmt::format("{} is not {}", json.ToString(), expected));
    return *parsed;
}

// A nonzero number counts as true, so 0.5 does too. A text other than these two words falls
// through to `AsBool`, which raises.
bool ToBool(const JsonValue& json) {
    if (json.IsString() && (EqualsIgnoreCase(json.AsString(), "true") || EqualsIgnoreCase(json.AsString(), "false")))
        return EqualsIgnoreCase(json.AsString(), "true");
    return json.IsNumber() ? json.AsNumber() != 0 : json.AsBool();
}

double ToReal(const JsonValue& json) {
    return json.IsString() ? Demand(ParseNumber<double>(json.AsString()), json, "a number") : json.AsNumber();
}

// A real number passes only if it is whole: 2.0 reads as 2, while 2.5 leaves `integer` empty and
// raises. The bound of 2^63 comes before the cast, which is undefined for a value out of range.
std::int64_t ToInteger(const JsonValue& json, const Type& type) {
    std::optional<std::int64_t> integer;
    if (json.IsString())
        integer = ParseNumber<std::int64_t>(json.AsString());
    else if (json.IsInteger())
        integer = json.AsInteger();
    else if (const double real = json.AsNumber(); real == std::trunc(real) && std::abs(real) < 0x1p63)
        integer = static_cast<std::int64_t>(real);

    // Narrow types get a range check. One signed byte gives a count of 256 and a minimum of -128,
    // so -128 to 127 pass; unsigned, 0 to 255 do. Eight-byte types stay out, as shifting by 64
    // bits is undefined.
    if (integer && type.Size() < sizeof(std::int64_t)) {
        const std::int64_t count = std::int64_t{1} << 8 * type.Size();
        const std::int64_t min = type.IsSigned() ? -count / 2 : 0;
        if (*integer < min || *integer >= min + count)
            integer.reset();
    }
    return Demand(integer, json, "a value of " + type.Name());
}

std::int64_t ToEnumerator(const JsonValue& json, const Type& type) {
    // An exact name wins over one that differs in case, so enumerators such as `on` and `On` stay
    // distinct. A text that names none may still be a number: "3" goes on to `ToInteger`.
    if (json.IsString()) {
        if (const Enumerator* exact = type.FindEnumerator(json.AsString()))
            return exact->value;
        for (const Enumerator& enumerator : type.Enumerators())
            if (EqualsIgnoreCase(enumerator.name, json.AsString()))
                return enumerator.value;
    }
    return ToInteger(json, type);
}

std::string KeyText(const JsonValue& key, const Type& type) {
    if (const Enumerator* named = type.Kind() == TypeKind::Enum ? type.FindEnumerator(key.AsInteger()) : nullptr)
        return named->name;
    return key.IsString() ? key.AsString() : key.ToString();
}

} // namespace

void JsonReader::Read(const JsonValue& json, const Type& type, void* target) {
    // A read that failed leaves its path behind, so the next must start afresh.
    path.clear();
    try {
        ReadValue(json, type, target);
    } catch (const Error& error) {
        // Unwinding leaves the path at the member that failed.
        throw JsonError(path.empty() ? error.what() : path.substr(path.starts_with('.')) + ": " + error.what());
    }
}

void JsonReader::ReadPart(const std::string& step, const JsonValue& json, const Type& type, void* target) {
    const size_t length = path.size();
    path += step;
    ReadValue(json, type, target);
    path.resize(length);
}

void JsonReader::ReadValue(const JsonValue& json, const Type& type, void* target) {
    if (const auto* converter = type.FindAttribute<JsonConverter>(); converter && converter->read)
        return converter->read(json, target);

    const TypeOperations& operations = type.Operations();
    // A list or map is emptied first, or new elements would join the old ones. An optional is
    // cleared for null only, since `insert` supplies the place for any other value.
    if (operations.clear && (json.IsNull() || type.Kind() != TypeKind::Optional))
        operations.clear(target);
    if (operations.clear && json.IsNull())
        return;
    // JSON has no infinite or NaN number, so writers put null in its place; the member keeps its default.
    if (json.IsNull() &&
        (type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Enum || type.Kind() == TypeKind::Real))
        return;

    switch (type.Kind()) {
    case TypeKind::Bool: *static_cast<bool*>(target) = ToBool(json); break;
    case TypeKind::Integer: operations.setInteger(target, ToInteger(json, type)); break;
    case TypeKind::Enum: operations.setInteger(target, ToEnumerator(json, type)); break;
    case TypeKind::Real:
        if (type == TypeOf<float>())
            *static_cast<float*>(target) = static_cast<float>(ToReal(json));
        else
            *static_cast<double*>(target) = ToReal(json);
        break;
    // Null empties a text, though it leaves a number alone. Numbers and booleans take their JSON
    // spelling, so 12 becomes "12"; an array or object raises in `AsString`.
    case TypeKind::String:
        *static_cast<std::string*>(target) = json.IsNull()                      ? std::string()
                                             : json.IsNumber() || json.IsBool() ? json.ToString()
                                                                                : json.AsString();
        break;
    case TypeKind::List:
        for (size_t i = 0; i < json.AsArray().size(); ++i)
            ReadPart(fmt::format("[{}]", i), json.AsArray()[i], type.Element(), operations.insert(target, nullptr));
        break;
    case TypeKind::Map:
        for (const auto& [name, member] : json.AsObject()) {
            // The name is itself read as a value of the key type, so "12" becomes the integer key
            // 12 and an enumerator's name its value. The key must be complete before `insert`
            // receives it.
            const ObjectRef key = type.GenericArguments()[0]().Create();
            ReadPart("." + name, name, key.GetType(), key.Get());
            ReadPart("." + name, member, type.Element(), operations.insert(target, key.Get()));
        }
        break;
    case TypeKind::Optional: ReadValue(json, type.Element(), operations.insert(target, nullptr)); break;
    case TypeKind::Shared: {
        ObjectRef object;
        if (!json.IsNull()) {
            // An object already held is filled in place by the type it reports, which keeps
            // members that the JSON lacks. Only an empty pointer gets a new object, of the
            // declared type.
            object = operations.getTarget(target);
            object = object ? object : type.Element().Create();
            ReadValue(json, object.GetType(), object.Get());
        }
        operations.setTarget(target, object);
        break;
    }
    case TypeKind::Handle: throw JsonError("a handle cannot be read from plain JSON");
    case TypeKind::Record:
        if (type == TypeOf<JsonValue>())
            *static_cast<JsonValue*>(target) = json;
        else if (type == TypeOf<DateTime>())
            *static_cast<DateTime*>(target) = Demand(DateTime::TryParseInstant(json.AsString()), json, "a date");
        else if (type == TypeOf<Guid>())
            *static_cast<Guid*>(target) = Demand(Guid::TryParse(json.AsString()), json, "a GUID");
        else
            ReadRecord(json, type, target);
    }
}

void JsonReader::ReadRecord(const JsonValue& json, const Type& type, void* target) {
    for (const auto& [name, member] : json.AsObject()) {
        // `FindField` decides first; only when it finds nothing does the first field that matches
        // in another case win.
        const Field* field = type.FindField(name);
        for (const Field& candidate : type.Fields())
            if (!field && EqualsIgnoreCase(candidate.name, name))
                field = &candidate;
        if (field)
            ReadPart("." + name, member, field->type(), field->address(target));
    }
}

JsonValue JsonWriter::Write(const Type& type, const void* source) {
    if (const auto* converter = type.FindAttribute<JsonConverter>(); converter && converter->write)
        return converter->write(source);

    const auto writePart = [this](const Type& partType, const void* part) {
        // Only parts of lists, maps and records count. Optionals, pointers and handles add no
        // nesting in the JSON and call `Write` directly, yet a cycle of records still passes here
        // and stops at the 129th level.
        if (++depth > JsonValue::MaxDepth)
            throw JsonError("the value refers to itself or is nested too deeply");
        JsonValue json = Write(partType, part);
        --depth;
        return json;
    };
    const TypeOperations& operations = type.Operations();
    JsonValue json;
    switch (type.Kind()) {
    case TypeKind::Bool: return *static_cast<const bool*>(source);
    case TypeKind::Integer:
    case TypeKind::Enum: return operations.getInteger(source);
    case TypeKind::Real:
        return type == TypeOf<float>() ? JsonValue(*static_cast<const float*>(source))
                                       : JsonValue(*static_cast<const double*>(source));
    case TypeKind::String: return *static_cast<const std::string*>(source);
    case TypeKind::List:
        json = JsonValue::Array();
        operations.forEach(source, [&](const void*, const void* element) {
            json.AsArray().push_back(writePart(type.Element(), element));
        });
        break;
    case TypeKind::Map:
        json = JsonValue::Object();
        operations.forEach(source, [&](const void* key, const void* element) {
            const Type& keyType = type.GenericArguments()[0]();
            json[KeyText(Write(keyType, key), keyType)] = writePart(type.Element(), element);
        });
        break;
    case TypeKind::Optional:
        operations.forEach(source, [&](const void*, const void* element) { json = Write(type.Element(), element); });
        break;
    case TypeKind::Shared:
    case TypeKind::Handle:
        // Writes the object by its own type, not the declared one; without a target `json` stays
        // null.
        if (const ObjectRef object = operations.getTarget(source))
            json = Write(object.GetType(), object.Get());
        break;
    case TypeKind::Record:
        if (type == TypeOf<JsonValue>())
            return *static_cast<const JsonValue*>(source);
        if (type == TypeOf<DateTime>())
            return static_cast<const DateTime*>(source)->ToInstantString();
        if (type == TypeOf<Guid>())
            return static_cast<const Guid*>(source)->ToString();
        json = JsonValue::Object();
        for (const Field& field : type.Fields())
            json[field.name] = writePart(field.type(), field.address(const_cast<void*>(source)));
    }
    return json;
}

} // namespace brisklane::engine
