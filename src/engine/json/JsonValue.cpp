#include "engine/json/JsonValue.h"

#include "base/Text.h"
#include "base/Type.h"

#include <nlohmann/json.hpp>

namespace brisklane::engine {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a document from the library's parse events, which lets us stop at a depth and stay linear in wide objects.
class Builder final : public nlohmann::json_sax<Library> {
public:
    JsonValue result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& bytes) override { return Add(JsonValue::Array(bytes.begin(), bytes.end())); }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(JsonValue::Object(std::move(open.back().members))); }
    bool end_array() override { return Close(std::move(open.back().elements)); }

    bool key(string_t& name) override {
        Level& level = open.back();
        const auto [entry, isNew] = level.indexOfKey.try_emplace(name, level.members.size());
        if (isNew)
            level.members.emplace_back(std::move(name), nullptr);
        level.current = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    struct Level {
        bool isObject = false;
        JsonValue::Array elements;
        std::vector<JsonValue::Object::value_type> members;
        std::unordered_map<std::string, size_t> indexOfKey;
        size_t current = 0;
    };

    bool Add(JsonValue value) {
        if (open.empty())
            result = std::move(value);
        else if (Level& level = open.back(); level.isObject)
            level.members[level.current].second = std::move(value);
        else
            level.elements.push_back(std::move(value));
        return true;
    }
    bool Open(bool isObject) {
        if (open.size() == JsonValue::MaxDepth)
            throw JsonError("the document is nested too deeply");
        open.push_back({isObject});
        return true;
    }
    bool Close(JsonValue value) {
        open.pop_back();
        return Add(std::move(value));
    }

    std::vector<Level> open;
};

JsonValue Read(std::string_view bytes, Library::input_format_t format) {
    Builder builder;
    if (!Library::sax_parse(bytes, &builder, format, /*strict*/ true, /*ignore comments*/ true))
        throw JsonError("the document is malformed");
    return std::move(builder.result);
}

Library ToLibrary(const JsonValue& json) {
    if (json.IsArray()) {
        Library array = Library::array();
        for (const JsonValue& element : json.AsArray())
            array.push_back(ToLibrary(element));
        return array;
    }
    if (json.IsObject()) {
        Library object = Library::object();
        for (const auto& [key, member] : json.AsObject())
            object[key] = ToLibrary(member);
        return object;
    }
    if (json.IsString())
        return json.AsString();
    if (json.IsNumber())
        return json.IsInteger() ? Library(json.AsInteger()) : Library(json.AsNumber());
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

} // namespace

JsonValue::JsonValue(float real) : value(ParseNumber<double>(fmt::to_string(real)).value_or(real)) {}

JsonValue JsonValue::Parse(std::string_view text) {
    return Read(text, Library::input_format_t::json);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

JsonValue JsonValue::FromBson(std::string_view bytes) {
    size_t stated = 0;
    for (size_t i = 0; i < 4 && i < bytes.size(); ++i)
        stated |= size_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    if (stated != bytes.size())
        throw JsonError("the BSON document is not of its stated size");
    return Read(bytes, Library::input_format_t::bson);
}

void JsonValue::Describe(TypeBuilder<JsonValue>& type) {
    type.Copyable();
}

std::string JsonValue::ToString(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

std::string JsonValue::ToBson() const {
    try {
        std::string bytes;
        Library::to_bson(ToLibrary(*this), bytes);
        return bytes;
    } catch (const Library::exception& error) {
        throw JsonError(error.what());
    }
}

template <class T>
const T& JsonValue::Expect(const char* expected) const {
    static constexpr std::array Kinds{"null", "a boolean", "a number", "a number", "a text", "an array", "an object"};
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(fmt::format("expected {}, found {}", expected, Kinds[value.index()]));
}

bool JsonValue::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t JsonValue::AsInteger() const {
    return Expect<std::int64_t>("a whole number");
}

double JsonValue::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return Expect<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return Expect<Array>("an array");
}

JsonValue::Array& JsonValue::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    return Expect<Object>("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const JsonValue& JsonValue::Get(std::string_view key) const {
    static const JsonValue missing;
    const JsonValue* found = Find(key);
    return found ? *found : missing;
}

JsonValue& JsonValue::operator[](const std::string& key) {
    if (IsNull())
        value = Object();
    return AsObject()[key];
}

bool JsonValue::operator==(const JsonValue& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value == other.value;
}

} // namespace brisklane::engine
