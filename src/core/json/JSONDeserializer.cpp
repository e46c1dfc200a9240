#include "base/Guid.h"
#include "core/json/JSONCustomConverter.h"
#include "core/json/JSONParser.h"
#include "core/json/JsonConvert.h"

#include <unordered_map>

namespace brisklane::core {
namespace {

using Kind = JsonNode::Kind;

JsonAny ReadUntyped(const JsonNode& node);
void Read(const JsonNode& node, const Type& type, void* target);

template <class Visit>
void ForEachMember(const JsonNode& object, Visit visit) {
    for (const JsonNode* key = object.First(); key != object.Next(); key = key->Next()->Next())
        visit(*key, *key->Next());
}

JsonAny ReadUntypedNumber(std::string_view word) {
    const bool hasPoint = word.find('.') != std::string_view::npos;
    if (hasPoint) {
        if (const auto real = ParseNumber<float>(word))
            return {*real};
    } else if (const auto whole = ParseNumber<std::int64_t>(word)) {
        return std::in_range<int>(*whole) ? JsonAny{static_cast<int>(*whole)} : JsonAny{*whole};
    }
    if (const auto wide = ParseNumber<double>(word))
        return {*wide};
    return hasPoint ? JsonAny{0.0f} : JsonAny{0};
}

/// A repeated key keeps its first place and its last value. A large object is indexed, so that reading stays linear.
JsonAny::Map ReadMembers(const JsonNode& object) {
    constexpr size_t MostUnindexed = 16;
    size_t count = 0;
    ForEachMember(object, [&](const JsonNode&, const JsonNode&) { ++count; });

    std::vector<JsonAny::Map::value_type> members;
    members.reserve(count);
    std::unordered_map<std::string, size_t> places;
    ForEachMember(object, [&](const JsonNode& key, const JsonNode& value) {
        std::string name = key.Unescaped();
        const size_t place = count > MostUnindexed
                                 ? places.try_emplace(name, members.size()).first->second
                                 : std::ranges::find(members, name, &JsonAny::Map::value_type::first) - members.begin();
        if (place == members.size())
            members.emplace_back(std::move(name), ReadUntyped(value));
        else
            members[place].second = ReadUntyped(value);
    });
    return JsonAny::Map(std::move(members));
}

JsonAny ReadUntyped(const JsonNode& node) {
    switch (node.kind) {
    case Kind::None: return {};
    case Kind::Bool: return {node.text == "true"};
    case Kind::Number: return ReadUntypedNumber(node.text);
    case Kind::String: return {node.Unescaped()};
    case Kind::Array: {
        JsonAny::Array elements;
        for (const JsonNode* element = node.First(); element != node.Next(); element = element->Next())
            elements.push_back(ReadUntyped(*element));
        return {std::move(elements)};
    }
    case Kind::Object: break;
    }
    JsonAny::Map members = ReadMembers(node);
    const JSONCustomConverter* converter = JSONCustomConverter::MarkedIn(members);
    if (!converter)
        return {std::move(members)};
    ObjectRef converted = converter->ConvertedType().Create();
    converter->Deserialize(members, converted.Get());
    return {std::move(converted)};
}

/// Whether the node is a value of the kind that the type takes.
bool Suits(const JsonNode& node, const Type& type) {
    switch (type.Kind()) {
    case TypeKind::Bool: return node.kind == Kind::Bool;
    case TypeKind::Integer: return node.kind == (type == TypeOf<char>() ? Kind::String : Kind::Number);
    case TypeKind::Real: return node.kind == Kind::Number;
    case TypeKind::String: return node.kind == Kind::String;
    case TypeKind::Enum: return node.kind == Kind::Number || node.kind == Kind::String;
    case TypeKind::List: return node.kind == Kind::Array;
    case TypeKind::Map: return node.kind == Kind::Object;
    case TypeKind::Optional:
    case TypeKind::Shared: return Suits(node, type.Element());
    case TypeKind::Handle: return false;
    case TypeKind::Record: break;
    }
    if (type == TypeOf<JsonAny>())
        return node.kind != Kind::None;
    return type == TypeOf<Guid>() ? node.kind == Kind::String : node.kind == Kind::Object && node.hasOnlyNames;
}

/// Gives false for no value, and raises an error for one of the wrong kind.
bool ReadStrictly(const JsonNode& node, const Type& type, void* target) {
    if (Suits(node, type)) {
        Read(node, type, target);
        return true;
    }
    if (node.kind == Kind::None || !node.hasOnlyNames)
        return false;
    throw InvalidCastError(
        fmt::format("A JSON value of kind {} cannot be read as {}.", EnumName(node.kind), type.Name()));
}

/// Nothing unless the word is a whole number that the type can hold.
std::optional<std::int64_t> ParseInteger(std::string_view word, const Type& type) {
    const size_t unusedBits = 64 - 8 * type.Size();
    if (!type.IsSigned()) {
        const auto value = ParseNumber<std::uint64_t>(word);
        return value && *value <= UINT64_MAX >> unusedBits ? std::optional<std::int64_t>(*value) : std::nullopt;
    }
    const auto value = ParseNumber<std::int64_t>(word);
    return value && *value <= INT64_MAX >> unusedBits && *value >= INT64_MIN >> unusedBits ? value : std::nullopt;
}

std::int64_t ReadInteger(const JsonNode& node, const Type& type) {
    if (node.kind == Kind::Number)
        return ParseInteger(node.text, type).value_or(0);
    const std::string text = node.Unescaped();
    if (type.Kind() != TypeKind::Enum)
        return text[0];
    if (const Enumerator* enumerator = type.FindEnumerator(text))
        return enumerator->value;
    throw ArgumentError(fmt::format("{} has no value \"{}\".", type.Name(), text));
}

/// Unlike a value, a key is converted: a quoted number serves as a number, and a bare word as a text.
ObjectRef ReadKey(JsonNode key, const Type& type) {
    const bool isNumber = type.Kind() == TypeKind::Integer
                              ? ParseInteger(key.text, type).has_value()
                              : type.Kind() == TypeKind::Real && ParseNumber<double>(key.text);
    if (type.Kind() == TypeKind::String)
        key.kind = Kind::String;
    else if (isNumber && type != TypeOf<char>())
        key.kind = Kind::Number;
    ObjectRef converted = type.Create();
    ReadStrictly(key, type, converted.Get());
    return converted;
}

void ReadRecord(const JsonNode& node, const Type& type, void* target) {
    if (type == TypeOf<JsonAny>()) {
        *static_cast<JsonAny*>(target) = ReadUntyped(node);
    } else if (type == TypeOf<Guid>()) {
        const auto guid = Guid::TryParse(node.Unescaped());
        if (!guid)
            throw FormatError("A JSON text is not a GUID.");
        *static_cast<Guid*>(target) = *guid;
    } else if (const auto* converter = JSONCustomConverter::For(type)) {
        converter->Deserialize(ReadMembers(node), target);
    } else {
        ForEachMember(node, [&](const JsonNode& name, const JsonNode& value) {
            const Field* field = type.FindField(name.Unescaped());
            if (field && Suits(value, field->type()))
                Read(value, field->type(), field->address(target));
        });
    }
}

void Read(const JsonNode& node, const Type& type, void* target) {
    const TypeOperations& operations = type.Operations();
    switch (type.Kind()) {
    case TypeKind::Bool: *static_cast<bool*>(target) = node.text == "true"; break;
    case TypeKind::Integer:
    case TypeKind::Enum: operations.setInteger(target, ReadInteger(node, type)); break;
    case TypeKind::Real:
        if (type == TypeOf<float>())
            *static_cast<float*>(target) = ParseNumber<float>(node.text).value_or(0);
        else if (type == TypeOf<double>())
            *static_cast<double*>(target) = ParseNumber<double>(node.text).value_or(0);
        break;
    case TypeKind::String: *static_cast<std::string*>(target) = node.Unescaped(); break;
    case TypeKind::List:
        operations.clear(target);
        for (const JsonNode* element = node.First(); element != node.Next(); element = element->Next())
            ReadStrictly(*element, type.Element(), operations.insert(target, nullptr));
        break;
    case TypeKind::Map:
        operations.clear(target);
        ForEachMember(node, [&](const JsonNode& key, const JsonNode& value) {
            const ObjectRef typedKey = ReadKey(key, type.GenericArguments().front()());
            ReadStrictly(value, type.Element(), operations.insert(target, typedKey.Get()));
        });
        break;
    case TypeKind::Optional:
        operations.clear(target);
        Read(node, type.Element(), operations.insert(target, nullptr));
        break;
    case TypeKind::Shared: {
        const ObjectRef object = type.Element().Create();
        Read(node, type.Element(), object.Get());
        operations.setTarget(target, object);
        break;
    }
    case TypeKind::Handle: break;
    case TypeKind::Record: ReadRecord(node, type, target); break;
    }
}

} // namespace

bool Json::Deserialize(std::string_view json, const Type& type, void* target) {
    return ReadStrictly(JSONParser::Parse(json).front(), type, target);
}

ObjectRef Json::Deserialize(std::string_view json, const Type& type) {
    ObjectRef value = type.Create();
    return Deserialize(json, type, value.Get()) ? value : nullptr;
}

} // namespace brisklane::core
